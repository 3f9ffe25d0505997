// A start date moved by an increment: by calendar months, then by days, or
// by working days of the production calendar.
#include "calc/calc.h"
#include "calc/calendar.h"
#include "calc/production_calendar.h"

#include <cstdint>
#include <optional>

namespace calc {

std::optional<double> addIncrement(double start, const Increment& increment) {
    return addIncrement(start, increment, production::Calendar());
}

std::optional<double> addIncrement(double start, const Increment& increment,
                                   const production::Calendar& calendar) {
    const auto startDay = static_cast<std::int64_t>(start);  // whole, years 1..9999
    if (increment.workingDays) {
        if (!calendar.isCovered(startDay)) return std::nullopt;
        const std::optional<std::int64_t> shifted =
            calendar.shiftWorkingDays(startDay, *increment.workingDays);
        if (!shifted) return std::nullopt;
        return static_cast<double>(*shifted);
    }
    double day = start;
    // Years and months together, so that 1 г 1 мес from 29.02.2024 is
    // 29.03.2025, not 28.03.2025 (a cut to 28.02.2025, then a month on).
    // Both at most 10^15 (readIncrement): the months, under 1.3 * 10^16, and
    // the year they land in stay far inside addMonths' range, and that
    // year's day number inside int64. Beyond a few thousand years the double
    // is no longer exact, but such a day is beyond the date writer's range.
    const std::int64_t months = increment.years * 12 + increment.months;
    if (months != 0) {
        day = static_cast<double>(
            calendar::dayNumber(calendar::addMonths(calendar::dateOf(startDay), months)));
    }
    const double shifted = day + increment.days;
    if (increment.plain) return shifted;
    // Written in units, it is the program's own form: past the dates it reads
    // and writes it says so rather than write 00.00.0000 or fail in English.
    const std::optional<std::int64_t> written = writtenDay(shifted);
    if (!written || *written < calendar::kFirstDay || *written > calendar::kLastDay) return std::nullopt;
    return shifted;
}

}  // namespace calc
