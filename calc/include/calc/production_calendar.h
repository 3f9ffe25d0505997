// The Russian production calendar: which days are working days. Saturdays
// and Sundays are off, and so are the non-working holidays the Labour Code
// fixes; for each year whose government decree on transfers exists, the
// decree's transfers of days off and of working days apply too. Years after
// the last decree follow the Labour Code's own rule alone and are
// provisional. Years before the first covered one are not known.
//
// Days are whole day numbers (day 0 = 30.12.1899, as calendar.h counts).
// No I/O, no global state; the data is a constant table.
#pragma once

#include <cstdint>
#include <optional>

namespace calc::production {

// The first year whose working days are known.
inline constexpr std::int64_t kFirstYear = 2013;
// The last year whose working days are known (by the rule alone after the
// last decree).
inline constexpr std::int64_t kLastYear = 9999;

// The last year whose decree the table holds; later years are provisional.
std::int64_t lastDecreeYear() noexcept;

enum class DayKind {
    Working,             // a working day
    TransferredWorking,  // a Saturday or Sunday made a working day by a decree
    Weekend,             // a Saturday or Sunday off
    Holiday,             // a non-working holiday of the Labour Code
    TransferredDayOff,   // a weekday made a day off by a transfer
};

// Whether the day's year is within [kFirstYear, kLastYear].
bool isCovered(std::int64_t day) noexcept;

// Whether the day's year is after lastDecreeYear(): known by the rule alone.
bool isProvisional(std::int64_t day) noexcept;

// Precondition: isCovered(day).
DayKind kindOf(std::int64_t day) noexcept;

// Precondition: isCovered(day).
bool isWorkingDay(std::int64_t day) noexcept;

// The working days after `earlier` up to and including `later`.
// Preconditions: earlier <= later, both covered.
std::int64_t workingDaysBetween(std::int64_t earlier, std::int64_t later) noexcept;

// The n-th working day after `start` (n < 0: before it; n == 0: start
// itself, working or not). Nothing when that day would lie outside the
// covered years. Precondition: isCovered(start).
std::optional<std::int64_t> shiftWorkingDays(std::int64_t start, std::int64_t n) noexcept;

}  // namespace calc::production
