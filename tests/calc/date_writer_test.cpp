#include "calc/calc.h"
#include "test_support/expect_failure.h"

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <random>
#include <vector>
#include <gtest/gtest.h>
#include <limits>

namespace calc {
namespace {

TEST(DateWriter, WritesTheDayOfTheNearestMillisecond) {
    struct Case {
        const char* pattern;
        double dayNumber;
        const char* expected;
    };
    const Case cases[] = {
        {"dd.mm.yyyy", 0, "30.12.1899"},
        {"dd.mm.yyyy", 0.5, "30.12.1899"},
        {"dd.mm.yyyy", -0.5, "30.12.1899"},
        {"dd.mm.yyyy", -0.0, "30.12.1899"},
        {"dd.mm.yyyy", 45640, "14.12.2024"},
        {"dd.mm.yyyy", -1, "29.12.1899"},
        {"dd.mm.yyyy", -1.25, "29.12.1899"},
        {"dd.mm.yyyy", -1.75, "29.12.1899"},
        {"dd.mm.yyyy", 0.9999999999, "31.12.1899"},
        {"dd.mm.yyyy", 0.99999999, "30.12.1899"},  // 86399999.136 ms: still the same day
        {"dd.mm.yyyy", -693593, "01.01.0001"},
        {"dd.mm.yyyy", -693594, "00.00.0000"},
        {"dd.mm.yyyy", -1000000, "00.00.0000"},
        {"dd.mm.yyyy", -4294967295.0, "00.00.0000"},
        {"dd.mm.yyyy", 2958465, "31.12.9999"},
        {"dd.mm.yyyy", 2958466, "01.01.10000"},
        {"dd.mm.yyyy", 10000000, "24.01.29279"},
        {"dd.mm.yyyy", 23242572, "31.12.65535"},
        {"= dd.mm.yyyy", 45640.5, "= 14.12.2024"},
        {"= dd.mm.yyyy", 45639.5, "= 13.12.2024"},
        {"yyyy-mm-dd, ddd", 45640, "2024-12-14, 14d"},
        {"", 45640, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeDate(c.pattern, c.dayNumber), c.expected)
            << c.pattern << " " << c.dayNumber;
    }
}

TEST(DateWriter, FailsBeyondItsRange) {
    struct Case {
        double dayNumber;
        const char* message;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {1e12, "Invalid floating point operation"},
        {-1e300, "Invalid floating point operation"},
        {106751991167.3007, "Invalid floating point operation"},  // 2^63 ms
        {inf, "Invalid floating point operation"},
        {-inf, "Invalid floating point operation"},
        {std::nan(""), "Invalid floating point operation"},
        {23242573, "Arithmetic overflow"},
        {4294967296.0, "Arithmetic overflow"},
        {-4294967296.0, "Arithmetic overflow"},
        {106751991167.3006, "Arithmetic overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dayNumber);
        test::expectFailure<EMathError>([&] { writeDate("dd.mm.yyyy", c.dayNumber); }, c.message);
    }
}

#ifdef __SIZEOF_INT128__
// The day of the nearest millisecond, from the exact product: a double is
// m * 2^e, so its milliseconds are m * 86400000 / 2^-e, rounded half to even.
__extension__ typedef unsigned __int128 Wide;

std::int64_t exactDay(double dayNumber) {
    int e = 0;
    const double fraction = std::frexp(std::fabs(dayNumber), &e);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int shift = 53 - e;  // |dayNumber| = m / 2^shift
    const Wide product = Wide{m} * 86400000u;  // below 2^80
    Wide ms = 0;
    if (shift <= 0) {
        ms = product << -shift;
    } else if (shift < 100) {
        ms = product >> shift;
        const Wide rest = product - (ms << shift);
        const Wide half = Wide{1} << (shift - 1);
        if (rest > half || (rest == half && (ms & 1) != 0)) ++ms;
    }
    const auto day = static_cast<std::int64_t>(ms / 86400000u);
    return dayNumber < 0 ? -day : day;
}

// Around the last half millisecond of a day, and over random day numbers,
// the written date is the one of the exactly rounded millisecond.
TEST(DateWriter, DecidesTheDayFromTheExactMillisecond) {
    std::vector<double> values;
    // Below 1, doubles are 2^-53 apart and the last half millisecond starts
    // about 52125000 of them down.
    const double nearOne = 1 - 52124000 * std::ldexp(1.0, -53);
    for (double start : {nearOne, 45641.0, 2958466.0, -nearOne, -45640.0}) {
        double x = start;
        for (int k = 0; k < 2000; ++k) {
            values.push_back(x);
            x = std::nextafter(x, 0.0);
        }
    }
    std::mt19937_64 random(2958465);
    std::uniform_real_distribution<double> anyDay(-693593, 2958466);
    for (int k = 0; k < 100000; ++k) values.push_back(anyDay(random));
    for (const double x : values) {
        const std::int64_t day = exactDay(x);
        ASSERT_EQ(writeDate("yyyy-mm-dd", x), writeDate("yyyy-mm-dd", static_cast<double>(day)))
            << std::setprecision(17) << x;
    }
}
#endif

}  // namespace
}  // namespace calc
