#include "calc/calc.h"
#include "calc/calendar.h"
#include "calc/float_env.h"

#include <cmath>
#include <cstdint>

namespace calc {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 86400000;
constexpr std::int64_t kFirstDay = -693593;   // 01.01.0001
constexpr std::int64_t kLastDay = 23242572;   // 31.12.65535, the last year of five digits
constexpr std::int64_t kDayLimit = std::int64_t{1} << 32;

// The whole day of a day number, judged at its nearest millisecond and
// truncated toward day 0: 45639.5 is day 45639, -0.5 is day 0, -1.25 day -1.
std::int64_t wholeDays(double dayNumber) {
    long double milliseconds = 0;
    {
        detail::FloatEnvironmentGuard guard;
        // 53 + 27 significant bits: the 64-bit product is within half a
        // millisecond's rounding of the exact one.
        milliseconds = std::nearbyint(static_cast<long double>(dayNumber) * kMillisecondsPerDay);
    }
    constexpr long double kInt64Limit = 9223372036854775808.0L;  // 2^63
    if (!(milliseconds > -kInt64Limit && milliseconds < kInt64Limit)) {
        throw EMathError("Invalid floating point operation");
    }
    return static_cast<std::int64_t>(milliseconds) / kMillisecondsPerDay;
}

void appendDigits(std::string& out, std::int64_t value, int width) {
    char buffer[20];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i) out += '0';
    while (n > 0) out += buffer[--n];
}

}  // namespace

std::string writeDate(std::string_view pattern, double dayNumber) {
    const std::int64_t days = wholeDays(dayNumber);
    if (days > kLastDay || days <= -kDayLimit) throw EMathError("Arithmetic overflow");

    // Days before the calendar's first write as zeros rather than fail.
    const calendar::Date date = days >= kFirstDay ? calendar::dateOf(days) : calendar::Date{0, 0, 0};

    std::string out;
    out.reserve(pattern.size() + 1);
    for (std::size_t i = 0; i < pattern.size();) {
        const std::string_view rest = pattern.substr(i);
        if (rest.starts_with("yyyy")) {
            appendDigits(out, date.year, 4);
            i += 4;
        } else if (rest.starts_with("dd")) {
            appendDigits(out, date.day, 2);
            i += 2;
        } else if (rest.starts_with("mm")) {
            appendDigits(out, date.month, 2);
            i += 2;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

}  // namespace calc
