// The production calendar's rows, as a file's reader hands them over, on any
// input: the calendar either takes them or refuses them with EConvertError
// naming the file, never anything else; it refuses exactly the row sets
// that break a rule (told here on their own: a year outside 2013..9999 or
// given twice, a day or a "from" day that does not exist, a day twice, a
// type other than 1..3); and over each year it takes, the counts, hours and
// shifts agree with its days walked one by one, and each day is named as
// its row means it: a day off a holiday for h or a Labour Code date (with
// h's title, if any), a transfer for f, else a plain day off; a Saturday
// or Sunday that only an f names worked; every other day the plain week's.
//
// The input is read as lines: "y <year>" starts a year, "<month> <day>
// <type> [h [=<title>]] [f <month> <day>]" is a row of it; numbers are
// signed integers, anything unreadable is 0, rows before any year are
// dropped.
#include "fuzz_check.h"

#include "calc/calendar.h"
#include "calc/production_calendar.h"

#include <charconv>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using calc::production::Calendar;
using calc::production::DayKind;
using calc::production::DayRow;
using calc::production::DayType;
using calc::production::YearRows;

constexpr std::string_view kSource = "fuzz.xml";

// The words of a line, split at blanks.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ') ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

std::int64_t number(std::string_view word) {
    std::int64_t value = 0;
    std::from_chars(word.data(), word.data() + word.size(), value);
    return value;
}

int smallNumber(std::string_view word) {
    const std::int64_t value = number(word);
    return value < -100000 || value > 100000 ? 100000 : static_cast<int>(value);
}

std::vector<YearRows> readRows(std::string_view text) {
    std::vector<YearRows> years;
    int lineNumber = 0;
    while (!text.empty() && years.size() < 64) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lineNumber;
        const std::vector<std::string_view> w = words(line);
        if (w.empty()) continue;
        if (w[0] == "y") {
            YearRows year;
            year.year = w.size() > 1 ? number(w[1]) : 0;
            year.line = lineNumber;
            years.push_back(std::move(year));
            continue;
        }
        if (years.empty() || w.size() < 3) continue;
        DayRow row;
        row.month = smallNumber(w[0]);
        row.day = smallNumber(w[1]);
        row.type = static_cast<DayType>(smallNumber(w[2]));
        row.line = lineNumber;
        for (std::size_t i = 3; i < w.size(); ++i) {
            if (w[i] == "h") row.holiday = true;
            if (w[i].starts_with("=")) row.holidayTitle = std::string(w[i].substr(1));
            if (w[i] == "f" && i + 2 < w.size()) {
                row.fromMonth = smallNumber(w[i + 1]);
                row.fromDay = smallNumber(w[i + 2]);
                i += 2;
            }
        }
        years.back().days.push_back(row);
    }
    return years;
}

// Whether the rows break a rule, told without the calendar.
bool breaksARule(const std::vector<YearRows>& years) {
    std::set<std::int64_t> seenYears;
    for (const YearRows& year : years) {
        if (year.year < calc::production::kFirstYear || year.year > calc::production::kLastYear) return true;
        if (!seenYears.insert(year.year).second) return true;
        std::set<std::pair<int, int>> seenDays;
        for (const DayRow& row : year.days) {
            if (!calc::calendar::isValidDate(year.year, row.month, row.day)) return true;
            const int type = static_cast<int>(row.type);
            if (type < 1 || type > 3) return true;
            if ((row.fromMonth != 0 || row.fromDay != 0) &&
                !calc::calendar::isValidDate(year.year, row.fromMonth, row.fromDay)) {
                return true;
            }
            if (!seenDays.insert({row.month, row.day}).second) return true;
        }
    }
    return false;
}

// The Labour Code's non-working holidays, said again here apart from the
// calendar's own list.
bool isLabourCodeHoliday(int month, int day) {
    if (month == 1) return day >= 1 && day <= 8;
    const std::pair<int, int> others[] = {{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}};
    for (const auto& [m, d] : others) {
        if (m == month && d == day) return true;
    }
    return false;
}

struct Named {
    DayKind kind;
    std::string title;
};

// What the rows of a year taken make of each of its days, from 1 January.
std::vector<Named> namedDays(const YearRows& year) {
    using calc::calendar::dayNumber;
    using calc::calendar::weekday;
    const std::int64_t first = dayNumber({year.year, 1, 1});
    const auto index = [&](int month, int day) { return static_cast<std::size_t>(dayNumber({year.year, month, day}) - first); };
    std::vector<Named> days(static_cast<std::size_t>(dayNumber({year.year, 12, 31}) - first + 1));
    for (std::size_t i = 0; i < days.size(); ++i) {
        days[i].kind = weekday(first + static_cast<std::int64_t>(i)) >= 5 ? DayKind::Weekend : DayKind::Working;
    }
    std::vector<bool> listed(days.size());
    for (const DayRow& row : year.days) listed[index(row.month, row.day)] = true;
    for (const DayRow& row : year.days) {
        if (row.fromMonth == 0 && row.fromDay == 0) continue;
        Named& from = days[index(row.fromMonth, row.fromDay)];
        if (!listed[index(row.fromMonth, row.fromDay)] && from.kind == DayKind::Weekend) {
            from.kind = DayKind::TransferredWorking;
        }
    }
    for (const DayRow& row : year.days) {
        Named& day = days[index(row.month, row.day)];
        const bool weekend = day.kind == DayKind::Weekend;
        if (row.type != DayType::DayOff) {
            day.kind = weekend ? DayKind::TransferredWorking : DayKind::Working;
        } else if (row.holiday || isLabourCodeHoliday(row.month, row.day)) {
            day = {DayKind::Holiday, row.holidayTitle};
        } else if (row.fromMonth != 0 || row.fromDay != 0) {
            day.kind = DayKind::TransferredDayOff;
        } else {
            day.kind = DayKind::Weekend;
        }
    }
    return days;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    const std::vector<YearRows> years = readRows(input);
    const bool broken = breaksARule(years);
    const Calendar builtin;
    Calendar loaded;
    try {
        loaded = builtin.withYears(std::string(kSource), years);
    } catch (const calc::EConvertError& e) {
        const std::string message = e.what();
        FUZZ_CHECK(broken, input, message);
        FUZZ_CHECK(message.starts_with("Файл «fuzz.xml»") && message.ends_with("."), input, message);
        return 0;
    }
    FUZZ_CHECK(!broken, input, "rows that break a rule were taken");

    using calc::calendar::dayNumber;
    for (const YearRows& year : years) {
        FUZZ_CHECK(loaded.basisOf(year.year) == calc::production::Basis::File, input, std::to_string(year.year));
        const std::int64_t first = dayNumber({year.year, 1, 1});
        const std::vector<Named> named = namedDays(year);
        for (std::size_t i = 0; i < named.size(); ++i) {
            const std::int64_t d = first + static_cast<std::int64_t>(i);
            FUZZ_CHECK(loaded.kindOf(d) == named[i].kind, input, "kind of " + std::to_string(d));
            FUZZ_CHECK(loaded.holidayTitle(d) == named[i].title, input, "title of " + std::to_string(d));
        }
        const std::int64_t last = dayNumber({year.year, 12, 31});
        // From the day before the year (or its first day, for the first
        // covered year) to each day of it.
        const std::int64_t from = year.year > calc::production::kFirstYear ? first - 1 : first;
        std::int64_t working = 0, hours = 0;
        for (std::int64_t d = from + 1; d <= last; ++d) {
            const bool isWorking = loaded.isWorkingDay(d);
            FUZZ_CHECK(isWorking || !loaded.isShortened(d), input, std::to_string(d));
            if (isWorking) {
                ++working;
                hours += loaded.isShortened(d) ? 7 : 8;
                FUZZ_CHECK(loaded.shiftWorkingDays(from, working) == d, input, std::to_string(d));
            }
            FUZZ_CHECK(loaded.workingDaysBetween(from, d) == working, input, std::to_string(d));
            FUZZ_CHECK(loaded.workingHoursBetween(from, d) == hours, input, std::to_string(d));
        }
    }
    return 0;
}
