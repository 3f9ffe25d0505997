// Years of a production calendar made from rows (a file's, as the window
// reads them): one validator for every row, then each year as a table of its
// days with running counts, so that a count inside the year is one lookup.
#pragma once

#include "calc/production_calendar.h"
#include "detail/builtin_calendar.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace calc::production::detail {

struct FileDay {
    DayKind kind = DayKind::Working;
    bool shortened = false;
    std::int16_t working = 0;    // working days from 1 January to this day, [0, 366]
    std::int16_t shortenedThrough = 0;  // likewise the shortened ones
};

struct FileYear {
    std::int64_t year = 0;
    std::string source;
    std::vector<FileDay> days;               // one a day, from 1 January
    std::vector<std::int16_t> workingIndex;  // each working day's place in `days`, ascending
    // The holidays the file names by title: a day's place in `days` and the
    // title, ascending by place.
    std::vector<std::pair<std::int16_t, std::string>> titles;

    Counts counts() const noexcept {
        return days.empty() ? Counts{} : Counts{days.back().working, days.back().shortenedThrough};
    }
};

// Checks `years` as the rows of `source` and makes each year: a listed day
// takes its row's type (1 off: a holiday when `holiday` is set or the date
// is a Labour Code holiday, otherwise a transferred day off when the row
// names the day it comes from, otherwise a weekend; 2 a shortened working
// day; 3 a working day), a Saturday or Sunday made to work is a
// TransferredWorking day, one that a row's `from` names and no row lists is
// worked too, and every other day follows the plain week. Throws
// EConvertError (failures.h) for the first row, in order, that names a year
// outside kFirstYear..kLastYear or given twice, a day that does not exist,
// the same day twice, or a type other than 1..3.
std::vector<FileYear> makeFileYears(const std::string& source, const std::vector<YearRows>& years);

}  // namespace calc::production::detail
