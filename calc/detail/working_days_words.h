// The working days a difference's description ends with, written apart from
// the rest of its words so that they follow whatever way the rest is laid
// out: "; 753 рабочих дня", signed as the difference's other numbers.
#pragma once

#include "calc/production_calendar.h"
#include "detail/russian.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc::detail {

// Appends "; <sign><count> <noun>" for the working days after `earlier` up to
// and including `later` (no sign before 0), then " (предварительно)" when the
// later day's year has no decree yet; nothing when the production calendar
// does not cover both days. Precondition: earlier <= later.
inline void appendWorkingDays(std::string& text, std::int64_t earlier, std::int64_t later,
                              std::string_view sign, const production::Calendar& calendar) {
    if (!calendar.isCovered(earlier) || !calendar.isCovered(later)) return;
    const std::int64_t count = calendar.workingDaysBetween(earlier, later);  // [0, 2.5e6)
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, count).ptr;
    text += russian::kPartsSeparator;
    if (count != 0) text += sign;
    text.append(digits, end);
    text += ' ';
    text += russian::plural(static_cast<std::uint64_t>(count), russian::kWorkingDays);
    // Provisional years follow every decree year.
    if (calendar.isProvisional(later)) text += russian::kProvisional;
}

}  // namespace calc::detail
