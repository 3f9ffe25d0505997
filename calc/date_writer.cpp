#include "calc/calc.h"
#include "calc/calendar.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace calc {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86400000;
constexpr std::int64_t kFirstDay = -693593;  // 01.01.0001
constexpr std::int64_t kLastDay = 23242572;  // 31.12.65535, the last year of five digits
constexpr std::int64_t kDayLimit = std::int64_t{1} << 32;

// The fraction of a day from which its nearest millisecond is the next
// day's first: f * 86400000 >= 86399999.5 (a tie rounds to the even
// 86400000), that is f >= 1 - 1/172800000. No double equals that bound, so
// the smallest double above it decides: with the spacing 2^-53 of doubles in
// [0.5, 1), it is (2^53 - floor(2^53 / 172800000)) / 2^53.
constexpr std::uint64_t kTwo53 = std::uint64_t{1} << 53;
constexpr double kNextDayFrom =
    static_cast<double>(kTwo53 - kTwo53 / (2 * kMillisecondsPerDay)) / static_cast<double>(kTwo53);

// The largest whole-day count whose milliseconds fit a signed 64-bit integer
// (2^63 ms is 106751991167.30064 days), and the milliseconds left above it.
constexpr std::int64_t kLastWholeDays = 106751991167;
constexpr std::int64_t kMillisecondsLeft =
    std::numeric_limits<std::int64_t>::max() - kLastWholeDays * kMillisecondsPerDay;  // 25975807

// The whole day of a day number, judged at its nearest millisecond (ties to
// even) and truncated toward day 0: 45639.5 is day 45639, -0.5 is day 0,
// -1.25 day -1. Exact for every double, and raises no floating-point flag.
std::int64_t wholeDays(double dayNumber) {
    const double magnitude = std::fabs(dayNumber);
    if (!(magnitude < static_cast<double>(kLastWholeDays + 1))) {
        throw EMathError("Invalid floating point operation");  // also NaN
    }
    // Whole part by clearing the fraction's bits; the difference is exact.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int exponent = static_cast<int>(bits >> 52) - 1075;  // magnitude = m * 2^exponent
    double whole = magnitude;
    if (exponent < -52) {
        whole = 0;
    } else if (exponent < 0) {
        whole = std::bit_cast<double>(bits & ~((std::uint64_t{1} << -exponent) - 1));
    }
    const double fraction = magnitude - whole;  // [0, 1)
    const auto days = static_cast<std::int64_t>(whole);
    // Up here doubles are 2^-16 apart, so fraction * 86400000 is exact.
    if (days == kLastWholeDays &&
        fraction * static_cast<double>(kMillisecondsPerDay) >= static_cast<double>(kMillisecondsLeft) + 0.5) {
        throw EMathError("Invalid floating point operation");
    }
    const std::int64_t rounded = days + (fraction >= kNextDayFrom ? 1 : 0);
    return dayNumber < 0 ? -rounded : rounded;
}

// Writes value with at least width digits (leading zeros) at out; returns
// the end. value: [0, 65535].
char* putDigits(char* out, std::int64_t value, int width) {
    char digits[8];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int k = n; k < width; ++k) *out++ = '0';
    while (n > 0) *out++ = digits[--n];
    return out;
}

}  // namespace

std::string writeDate(std::string_view pattern, double dayNumber) {
    const std::int64_t days = wholeDays(dayNumber);
    if (days > kLastDay || days <= -kDayLimit) throw EMathError("Arithmetic overflow");

    // Days before the calendar's first write as zeros rather than fail.
    const calendar::Date date = days >= kFirstDay ? calendar::dateOf(days) : calendar::Date{0, 0, 0};

    // Only "yyyy" may write more than its letters, five digits for four.
    std::string out(pattern.size() + pattern.size() / 4, '\0');
    char* end = out.data();
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy")) {
            end = putDigits(end, date.year, 4);
            i += 4;
        } else if (rest.starts_with("dd")) {
            end = putDigits(end, date.day, 2);
            i += 2;
        } else if (rest.starts_with("mm")) {
            end = putDigits(end, date.month, 2);
            i += 2;
        } else {
            *end++ = pattern[i++];
        }
    }
    out.resize(static_cast<std::size_t>(end - out.data()));
    return out;
}

}  // namespace calc
