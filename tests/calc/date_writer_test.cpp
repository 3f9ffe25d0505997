#include "calc/calc.h"

#include <cmath>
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
        try {
            writeDate("dd.mm.yyyy", c.dayNumber);
            ADD_FAILURE() << c.dayNumber << " written";
        } catch (const EMathError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.dayNumber;
        }
    }
}

}  // namespace
}  // namespace calc
