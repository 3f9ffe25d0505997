#include "calc/calc.h"
#include "calc/calendar.h"
#include "detail/binary_format.h"
#include "detail/failures.h"
#include "detail/power_of_ten.h"
#include "detail/russian.h"
#include "detail/uint128.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <optional>

namespace calc {
namespace {

constexpr auto kMillisecondsPerDay = static_cast<std::uint64_t>(calendar::kMillisecondsPerDay);
constexpr std::int64_t kLastWritableDay = 23242572;  // 31.12.65535, the last year of five digits
constexpr std::int64_t kDayLimit = std::int64_t{1} << 32;

// Whole numbers of milliseconds below 2^63, as a format whose last bit is 2^0.
constexpr detail::BinaryFormat kMilliseconds{64, 0, 63, 18, -1};
static_assert(detail::decimalRangeMatches(kMilliseconds));

// The whole day of a day number, judged at its nearest millisecond (ties to
// even) and truncated toward day 0: 45639.5 is day 45639, -0.5 is day 0,
// -1.25 day -1. In integers from the double's bits, so exact for every
// double, whatever the floating-point modes.
std::int64_t wholeDays(double dayNumber) {
    const auto bits = std::bit_cast<std::uint64_t>(dayNumber);
    constexpr int kFractionBits = detail::kDouble.significandBits - 1;  // 52
    const auto biased = static_cast<int>((bits >> kFractionBits) & 0x7FF);
    if (biased == 0x7FF) throw detail::invalidOperation();  // infinite, NaN
    // |dayNumber| = m × 2^e exactly, m below 2^53; the subnormals (biased
    // exponent 0) and the smallest normals (1) end at the same last bit.
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
    const std::uint64_t m = biased == 0 ? fraction : fraction | (std::uint64_t{1} << kFractionBits);
    const int e = (biased == 0 ? 1 : biased) - 1 + detail::kDouble.lastBit;
    // From 2^52 days on the milliseconds exceed 2^63 by far; below, e < 0.
    if (e >= 0) throw detail::invalidOperation();
    // The milliseconds m × 86400000 / 2^-e, an exact product below 2^80,
    // rounded half to even to a whole number, which must fit a signed 64-bit
    // integer.
    const auto ms = detail::roundToFormat({detail::multiply(m, kMillisecondsPerDay), e}, kMilliseconds);
    if (!ms) throw detail::invalidOperation();
    const auto days = static_cast<std::int64_t>(ms->significand / kMillisecondsPerDay);
    return bits >> 63 != 0 ? -days : days;
}

// Writes value as two digits at out; value: [0, 99].
char* putTwoDigits(char* out, unsigned value) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
}

// Writes a year of [0, 65535] with at least four digits (leading zeros).
char* putYear(char* out, unsigned year) {
    if (year >= 10000) *out++ = static_cast<char>('0' + year / 10000);
    year %= 10000;
    out = putTwoDigits(out, year / 100);
    return putTwoDigits(out, year % 100);
}

// Throws for whole days beyond the writers' range: after 31.12.65535, or
// before day -2^32 + 1.
void checkWritable(std::int64_t days) {
    if (days > kLastWritableDay || days <= -kDayLimit) throw detail::arithmeticOverflow();
}

// Appended by their count: append with two pointers goes through replace,
// which also guards against the text's own bytes, at twice the cost.
void appendNumber(std::string& out, std::int64_t value) {
    char digits[20];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, static_cast<std::size_t>(end - digits));
}

}  // namespace

std::optional<std::int64_t> writtenDay(double dayNumber) noexcept {
    try {
        const std::int64_t days = wholeDays(dayNumber);
        checkWritable(days);
        return days;
    } catch (const EMathError&) {
        return std::nullopt;
    }
}

std::string writeLongDate(double dayNumber) {
    const std::int64_t days = wholeDays(dayNumber);
    checkWritable(days);
    if (days < calendar::kFirstDay) return {};
    const calendar::Date date = calendar::dateOf(days);
    const std::string_view weekday =
        detail::russian::kWeekdays[static_cast<std::size_t>(calendar::weekday(days))];
    const std::string_view month =
        detail::russian::kMonthsGenitive[static_cast<std::size_t>(date.month - 1)];
    std::string out;
    out.reserve(weekday.size() + month.size() + 24);
    out += weekday;
    out += ", ";
    appendNumber(out, date.day);
    out += ' ';
    out += month;
    out += ' ';
    appendNumber(out, date.year);
    out += detail::russian::kYearMark;
    return out;
}

std::string writeDate(std::string_view pattern, double dayNumber) {
    const std::int64_t days = wholeDays(dayNumber);
    // Days before the calendar's first write as zeros rather than fail. (The
    // date comes before the range check only for speed: after it, GCC 12
    // guesses this never runs and divides by the calendar's constants with
    // slow division instructions.)
    const calendar::Date date = days >= calendar::kFirstDay ? calendar::dateOf(days) : calendar::Date{0, 0, 0};
    checkWritable(days);

    // Only "yyyy" may write more than its letters, five digits for four.
    std::string out(pattern.size() + pattern.size() / 4, '\0');
    char* end = out.data();
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy")) {
            end = putYear(end, static_cast<unsigned>(date.year));
            i += 4;
        } else if (rest.starts_with("dd")) {
            end = putTwoDigits(end, static_cast<unsigned>(date.day));
            i += 2;
        } else if (rest.starts_with("mm")) {
            end = putTwoDigits(end, static_cast<unsigned>(date.month));
            i += 2;
        } else {
            *end++ = pattern[i++];
        }
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

}  // namespace calc
