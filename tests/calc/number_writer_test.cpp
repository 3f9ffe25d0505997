#include "calc/calc.h"
#include "test_support/settings.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace calc {
namespace {

const RegionalSettings kComma = test::russianSettings();
const RegionalSettings kDot = test::englishSettings();

TEST(NumberWriter, GeneralFormWithFifteenDigits) {
    struct Case {
        long double value;
        const char* comma;
    };
    const Case cases[] = {
        {45640, "45640"},
        {0, "0"},
        {-0.0L, "0"},
        {-365, "-365"},
        {0.5L, "0,5"},
        {0.0001L, "0,0001"},
        {0.00001L, "1E-5"},
        {-0.000123L, "-0,000123"},
        {1e15L, "1E15"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1,23456789012346E15"},
        {999999999999999.9L, "1E15"},  // rounding carries into a new digit
        {0.1L, "0,1"},
        {1.0L / 3, "0,333333333333333"},
        {2.0L / 3, "0,666666666666667"},
        {100, "100"},
        {1e14L, "100000000000000"},
        {1.5e300L, "1,5E300"},
        {-2.5e-300L, "-2,5E-300"},
        {3652058, "3652058"},
        {-3652058, "-3652058"},
        {1e4932L, "1E4932"},
        {12345678901234567890.0L, "1,23456789012346E19"},
        // Exactly halfway between two eighteen-digit forms: the half goes up,
        // and that decides the fifteenth digit.
        {123456789012345499.5L, "1,23456789012346E17"},
        // Whole numbers from 10^18 to 2^64: eighteen digits, rounded half up
        // on the nineteenth and twentieth, then fifteen.
        {1000000000000000000.0L, "1E18"},
        {1234567890123454995.0L, "1,23456789012346E18"},  // ...345499|5 to ...345500
        {1234567890123454949.0L, "1,23456789012345E18"},
        {12345678901234549950.0L, "1,23456789012346E19"},  // ...345499|50 to ...345500
        // Above 2^64: ...34544 99|50 is exactly half way between two
        // eighteen-digit forms. The 128-bit bound, below the value, sees it
        // under the half; only the exact comparison finds the tie, which goes
        // up to ...345450 and so carries the fifteenth digit up.
        {23456789012345449950.0L, "2,34567890123455E19"},
        {9999999999999999999.0L, "1E19"},
        {18446744073709551615.0L, "1,84467440737096E19"},  // 2^64 - 1
        {18446744073709551616.0L, "1,84467440737096E19"},  // 2^64
        {0.000999999999999999999L, "0,001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(writeNumber(c.value, kComma), c.comma) << static_cast<double>(c.value);
        std::string dot = c.comma;
        for (char& ch : dot) ch = ch == ',' ? '.' : ch;
        EXPECT_EQ(writeNumber(c.value, kDot), dot);
    }
}

// Fifteen digits are rounded half up on the sixteenth digit of the value's
// eighteen-digit form, not to even and not on the exact value.
TEST(NumberWriter, RoundsHalfUpOnTheSixteenthOfEighteenDigits) {
    EXPECT_EQ(writeNumber(1234567890123445, kDot), "1.23456789012345E15");
    EXPECT_EQ(writeNumber(1234567890123444, kDot), "1.23456789012344E15");
    EXPECT_EQ(writeNumber(-1234567890123445, kDot), "-1.23456789012345E15");
    // ...345|49996 is ...345|500 in eighteen digits, and then rounds up.
    EXPECT_EQ(writeNumber(0.12345678901234549996L, kDot), "0.123456789012346");
    EXPECT_EQ(writeNumber(0.12345678901234549940L, kDot), "0.123456789012345");
}

// Any value's text reads back within half a unit of its fifteenth digit and
// has no trailing zeros after the separator.
TEST(NumberWriter, RandomValuesReadBackClose) {
    std::mt19937_64 random(45640);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> exponent(-4900, 4900);
    for (int i = 0; i < 20000; ++i) {
        const long double value = static_cast<long double>(mantissa(random)) *
                                  std::pow(10.0L, exponent(random)) * (i % 2 ? -1 : 1);
        const std::string text = writeNumber(value, kDot);
        const long double back = readNumber(text, kDot);
        ASSERT_LE(std::fabs(back - value), std::fabs(value) * 5.0000001e-15L) << text;
        const auto mantissaEnd = text.find('E');
        const std::string digits = text.substr(0, mantissaEnd);
        if (digits.find('.') != std::string::npos) {
            ASSERT_NE(digits.back(), '0') << text;
        }
    }
}

TEST(FormatGeneral, ReplacesEveryPercentG) {
    EXPECT_EQ(formatGeneral("= %g дней", 31, kComma), "= 31 дней");
    EXPECT_EQ(formatGeneral("= %g дней", -366, kComma), "= -366 дней");
    EXPECT_EQ(formatGeneral("%g/%g %d %", 0.5L, kComma), "0,5/0,5 %d %");
    EXPECT_EQ(formatGeneral("", 1, kComma), "");
}

}  // namespace
}  // namespace calc
