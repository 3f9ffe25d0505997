// The characters the readers know: decimal digits, and blanks, which are
// spaces only (no tabs), whatever the locale.
#pragma once

namespace calc::detail {

constexpr bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
constexpr bool isBlank(char c) noexcept { return c == ' '; }

}  // namespace calc::detail
