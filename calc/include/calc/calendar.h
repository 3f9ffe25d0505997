// Calendar arithmetic on day numbers: the proleptic Gregorian calendar for
// every year, counted from day 0 = 30.12.1899. No I/O, no failures; callers
// check ranges first.
#pragma once

#include <algorithm>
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

// The dates the program reads, writes into its fields and shows in its
// calendar: 01.01.0001..31.12.9999.
inline constexpr Date kFirstDate{1, 1, 1};
inline constexpr Date kLastDate{9999, 12, 31};

// A day of a day number's scale, in milliseconds: the unit of its fraction
// that the clock gives and the date writer rounds to.
inline constexpr std::int64_t kMillisecondsPerDay = 86400000;

// Whether a date exists in kFirstDate..kLastDate, the dates the readers and
// the clock accept.
constexpr bool isValidDate(std::int64_t year, int month, int day) noexcept {
    return year >= kFirstDate.year && year <= kLastDate.year && month >= 1 && month <= 12 &&
           day >= 1 && day <= daysInMonth(year, month);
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

// The weekday of a whole day number: 0 is Monday, 6 Sunday. Day 0,
// 30.12.1899, was a Saturday. Precondition: |days| below 2^62.
constexpr int weekday(std::int64_t days) noexcept {
    const std::int64_t rest = (days + 5) % 7;           // (-7, 7), C++ truncates
    return static_cast<int>(rest < 0 ? rest + 7 : rest);  // [0, 6]
}

// A date moved by whole months (negative: back), its day cut to the length of
// the month it lands in: one month after 31.01.2024 is 29.02.2024, twelve
// after 29.02.2024 is 28.02.2025. Precondition: month in [1, 12], day in
// [1, 31], the years within a sixth of the int64 range.
constexpr Date addMonths(Date date, std::int64_t months) noexcept {
    // Months counted from January of year 0, floored into years.
    const std::int64_t index = date.year * 12 + (date.month - 1) + months;
    const std::int64_t year = (index >= 0 ? index : index - 11) / 12;
    const int month = static_cast<int>(index - year * 12) + 1;  // [1, 12]
    return {year, month, std::min(date.day, daysInMonth(year, month))};
}

// The time from one day to a later one in calendar units.
struct Span {
    std::int64_t years;  // [0, ...)
    int months;          // [0, 11]
    int days;            // [0, 30]
};

// From the earlier day: the largest number of whole years, then of whole
// months, whose sum added to it by addMonths does not pass the later day; the
// rest in days. So 31.01.2024 to 29.02.2024 is 1 month, to 28.02.2024 is 28
// days. Precondition: earlier <= later, both dates of years >= 1. This form
// takes the dates of both days where the caller has them: `from` the earlier
// day's, `to` the later day's, whose day number is `later`.
constexpr Span spanBetween(const Date& from, const Date& to, std::int64_t later) noexcept {
    // Landing in the later day's own month, the day can pass it only when the
    // earlier day of the month is the larger one and is not cut down to the
    // later day (the later day is not the last of its month); one month less
    // then lands in the month before, which is before the later day.
    std::int64_t months = (to.year - from.year) * 12 + (to.month - from.month);  // [0, ...)
    if (dayNumber(addMonths(from, months)) > later) --months;
    const auto days = static_cast<int>(later - dayNumber(addMonths(from, months)));  // [0, 30]
    return {months / 12, static_cast<int>(months % 12), days};
}

// The same from the two day numbers.
constexpr Span spanBetween(std::int64_t earlier, std::int64_t later) noexcept {
    return spanBetween(dateOf(earlier), dateOf(later), later);
}

// The date after a date. Precondition: a valid date.
constexpr Date nextDate(const Date& date) noexcept {
    if (date.day < daysInMonth(date.year, date.month)) return {date.year, date.month, date.day + 1};
    if (date.month < 12) return {date.year, date.month + 1, 1};
    return {date.year + 1, 1, 1};
}

// The day numbers of the first and the last date.
inline constexpr std::int64_t kFirstDay = dayNumber(kFirstDate);
inline constexpr std::int64_t kLastDay = dayNumber(kLastDate);

static_assert(kFirstDay == -693593 && kLastDay == 2958465);
static_assert(dayNumber({1899, 12, 30}) == 0);
static_assert(dayNumber({1900, 1, 1}) == 2);
static_assert(dayNumber({2024, 12, 14}) == 45640);
static_assert(dateOf(2958466).year == 10000);
static_assert(nextDate({2024, 2, 28}).day == 29 && nextDate({2024, 2, 29}).month == 3 &&
              nextDate({2025, 12, 31}).year == 2026 && nextDate({2025, 12, 31}).month == 1 &&
              nextDate({2025, 12, 31}).day == 1 && nextDate({2025, 6, 14}).day == 15);
static_assert(weekday(0) == 5 && weekday(-1) == 4 && weekday(2) == 0);
static_assert(dateOf(23242572).year == 65535 && dateOf(23242572).month == 12 &&
              dateOf(23242572).day == 31);

}  // namespace calc::calendar
