// The built-in production calendar's running counts, for the calendar value
// that puts years from files in its place (production_calendar_value.cpp)
// and for the tests of the rule.
#pragma once

#include <cstdint>

namespace calc::production::detail {

struct Counts {
    std::int64_t working = 0;    // working days
    std::int64_t shortened = 0;  // of them, the ones an hour shorter
};

// From 1 January kFirstYear to the day before 1 January of `year`.
// Precondition: year in [kFirstYear, kLastYear + 1].
Counts builtinBefore(std::int64_t year) noexcept;

// From 1 January of the day's year to the day itself. Precondition: the
// day is covered.
Counts builtinWithinYear(std::int64_t day) noexcept;

// The built-in calendar's n-th working day from 1 January kFirstYear.
// Precondition: n in [1, builtinBefore(kLastYear + 1).working].
std::int64_t builtinNthWorkingDay(std::int64_t n) noexcept;

// Whether the date is one of the Labour Code's non-working holidays (1-8
// January, 23 February, 8 March, 1 and 9 May, 12 June, 4 November).
bool isLabourCodeHoliday(int month, int day) noexcept;

// The year as the Labour Code's rule alone makes it, decree or not: what
// a year after the last decree gets. Precondition: year in [kFirstYear,
// kLastYear].
Counts ruleYearCounts(std::int64_t year) noexcept;

}  // namespace calc::production::detail
