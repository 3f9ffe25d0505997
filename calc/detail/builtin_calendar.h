// The built-in production calendar's running counts, for the calendar value
// that puts years from files in its place (production_calendar_value.cpp)
// and for the tests of the rule.
#pragma once

#include <cstdint>
#include <optional>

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

// The Labour Code's non-working holidays (isLabourCodeHoliday) from a
// fixed point far back up to and including the day: only differences of
// two counts mean anything. Any day of years 1..9999.
std::int64_t labourCodeHolidaysThrough(std::int64_t day) noexcept;

// The day on which the `days`-th day from `first` on that is no holiday
// falls, by `holidaysThrough(d)`, a count of the holidays up to d that
// grows by one on each holiday; nothing past `lastDay`. The days up to a
// day d that are no holidays are d - holidaysThrough(d) (plus a constant),
// so the answer is the least d >= first with d - first + 1 - (holidays in
// [first, d]) == days; starting from first - 1 + days, below it, each step
// adds the holidays the last guess took in, and it stops at that least d
// (a holiday there would make the day before it an answer too). Holidays
// are sparse: a few steps whatever `days` is. Preconditions: days >= 1,
// first <= lastDay.
template <typename HolidaysThrough>
std::optional<std::int64_t> vacationEndBy(std::int64_t first, std::int64_t days, std::int64_t lastDay,
                                          HolidaysThrough holidaysThrough) noexcept {
    if (days > lastDay - first + 1) return std::nullopt;
    const std::int64_t before = holidaysThrough(first - 1);
    std::int64_t last = first - 1 + days;
    for (;;) {
        const std::int64_t next = first - 1 + days + (holidaysThrough(last) - before);
        if (next == last) return last;
        if (next > lastDay) return std::nullopt;
        last = next;
    }
}

}  // namespace calc::production::detail
