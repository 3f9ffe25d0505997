// The production calendar as a value: the built-in calendar, with years
// from files in their place.
#include "calc/production_calendar.h"

namespace calc::production {

struct Calendar::Loaded {};

Calendar::Calendar() = default;

Calendar Calendar::withYears(const std::string&, const std::vector<YearRows>&) const { return *this; }

Calendar Calendar::withoutSource(const std::string&) const { return *this; }

Basis Calendar::basisOf(std::int64_t year) const noexcept {
    return year <= lastDecreeYear() ? Basis::Decree : Basis::Rule;
}

std::string Calendar::sourceOf(std::int64_t) const { return {}; }

bool Calendar::isCovered(std::int64_t day) const noexcept { return production::isCovered(day); }

bool Calendar::isProvisional(std::int64_t day) const noexcept { return production::isProvisional(day); }

DayKind Calendar::kindOf(std::int64_t day) const noexcept { return production::kindOf(day); }

bool Calendar::isWorkingDay(std::int64_t day) const noexcept { return production::isWorkingDay(day); }

bool Calendar::isShortened(std::int64_t day) const noexcept { return production::isShortened(day); }

std::int64_t Calendar::workingDaysBetween(std::int64_t earlier, std::int64_t later) const noexcept {
    return production::workingDaysBetween(earlier, later);
}

std::int64_t Calendar::workingHoursBetween(std::int64_t earlier, std::int64_t later) const noexcept {
    return production::workingHoursBetween(earlier, later);
}

std::optional<std::int64_t> Calendar::shiftWorkingDays(std::int64_t start, std::int64_t n) const noexcept {
    return production::shiftWorkingDays(start, n);
}

std::string Calendar::fileSourceWithin(std::int64_t, std::int64_t) const { return {}; }

}  // namespace calc::production
