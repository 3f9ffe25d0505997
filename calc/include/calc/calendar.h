// Calendar arithmetic on day numbers: the proleptic Gregorian calendar for
// every year, counted from day 0 = 30.12.1899. No I/O, no failures; callers
// check ranges first.
#pragma once

#include <cstdint>

namespace calc::calendar {

struct Date {
    std::int64_t year;
    int month;  // [1, 12]
    int day;    // [1, 31]
};

constexpr bool isLeapYear(std::int64_t year) noexcept {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

// Precondition: month in [1, 12].
constexpr int daysInMonth(std::int64_t year, int month) noexcept {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

// Whether a date exists in 01.01.0001..31.12.9999, the dates the readers
// and the clock accept.
constexpr bool isValidDate(std::int64_t year, int month, int day) noexcept {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInMonth(year, month);
}

// The day number of 1 March of year 0, where the eras below start counting:
// 01.01.0001 is day -693593, and 1 March..31 December of year 0 are 306 days.
inline constexpr std::int64_t kMarch1Year0 = -693593 - 306;

// Whole days from 30.12.1899 to a date; exact for any year >= 1 and, through
// the floored eras below, for earlier years too. Precondition: month in
// [1, 12], day in [1, daysInMonth].
constexpr std::int64_t dayNumber(Date date) noexcept {
    // Count from 1 March so that the leap day ends the counted year.
    const std::int64_t y = date.month <= 2 ? date.year - 1 : date.year;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<std::int64_t>(y - era * 400);          // [0, 399]
    const int mp = (date.month + 9) % 12;                               // [0, 11], March = 0
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;         // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;     // [0, 146096]
    return era * 146097 + doe + kMarch1Year0;
}

// The date of a whole day number. The inverse of dayNumber. Inside an era
// the values are small and never negative, so they are unsigned 32-bit,
// where division by a constant is cheapest.
constexpr Date dateOf(std::int64_t days) noexcept {
    const std::int64_t z = days - kMarch1Year0;  // days from 1 March 0000
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<std::uint32_t>(z - era * 146097);                 // [0, 146096]
    const std::uint32_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;  // [0, 399]
    const std::uint32_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);             // [0, 365]
    const std::uint32_t mp = (5 * doy + 2) / 153;                                   // [0, 11]
    const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);               // [1, 31]
    const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);               // [1, 12]
    const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

static_assert(dayNumber({1, 1, 1}) == -693593);
static_assert(dayNumber({1899, 12, 30}) == 0);
static_assert(dayNumber({1900, 1, 1}) == 2);
static_assert(dayNumber({2024, 12, 14}) == 45640);
static_assert(dayNumber({9999, 12, 31}) == 2958465);
static_assert(dateOf(2958466).year == 10000);
static_assert(dateOf(23242572).year == 65535 && dateOf(23242572).month == 12 &&
              dateOf(23242572).day == 31);

}  // namespace calc::calendar
