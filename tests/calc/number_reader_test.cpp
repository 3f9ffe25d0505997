#include "calc/calc.h"
#include "test_support/expect_failure.h"
#include "test_support/settings.h"

#include <algorithm>
#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace calc {
namespace {

using test::kFails;

const RegionalSettings kComma = test::russianSettings();
const RegionalSettings kDot = test::englishSettings();

struct Case {
    std::string text;
    test::Outcome<long double> comma;  // under ","
    test::Outcome<long double> dot;    // under "."
};

// Values of the format every result is rounded to (64-bit significand,
// 15-bit exponent), written in hexadecimal so that they mean the same where
// long double is wider: its largest value, its smallest subnormal, and the
// step from 1 to the next value up.
constexpr long double kLargest = 0x1.fffffffffffffffep+16383L;
constexpr long double kSmallest = 0x1p-16445L;
constexpr long double kEpsilon = 0x1p-63L;

// The C library's answer as the reference for the reader: strtold rounds
// correctly to long double. Where long double is the 64-bit format that is
// the answer; where it is wider (binary128 on 64-bit ARM Linux), rounding
// its answer once more, to nearest even, gives the correctly rounded 64-bit
// value: a wider value on a tie of the format is the exact value of the text
// (then the tie goes to even, as it should), unless the text lay within
// 2^-113 of the tie without being on it, which no text here does (the
// reader, exact, would then disagree and the test fail).
long double cLibraryReads(const std::string& text) {
    const long double wide = std::strtold(text.c_str(), nullptr);
    if (wide == 0 || !std::isfinite(wide)) return wide;
    int exponent = 0;
    std::frexp(wide, &exponent);
    const long double unit = std::ldexp(1.0L, std::max(exponent - 64, -16445));
    const long double units = wide / unit;  // exact: a division by a power of two
    const long double rounded = std::nearbyint(units) * unit;
    return std::ilogb(rounded) >= 16384 ? std::copysign(HUGE_VALL, wide) : rounded;
}

void expectReads(const std::string& text, const RegionalSettings& settings,
                 const test::Outcome<long double>& expected) {
    SCOPED_TRACE("'" + text.substr(0, 80) + "' with '" + settings.decimalSeparator + "'");
    test::expectOutcome<EConvertError>([&] { return readNumber(text, settings); }, expected,
                                       "'" + text + "' is not a valid floating point value");
}

TEST(NumberReader, UnderBothDecimalSeparators) {
    const Case cases[] = {
        {"0", 0, 0},
        {"1,5", 1.5L, kFails},
        {"1.5", kFails, 1.5L},
        {" 7 ", 7, 7},
        {"-3", -3, -3},
        {"+3", 3, 3},
        {"1e3", 1000, 1000},
        {"1E+3", 1000, 1000},
        {"1,5e-1", 0x9.99999999999999ap-6L, kFails},
        {"45640", 45640, 45640},
        {"18446744073709551616", 0x1p64L, 0x1p64L},  // 20 digits, 2^64: 0 modulo 2^64
        {"000000000000000000000001,5", 1.5L, kFails},  // leading zeros are no digits
        {"1e", 1, 1},
        {"1e+", 1, 1},
        {"5,", 5, kFails},
        {",5", 0.5L, kFails},
        {",", 0, kFails},
        {".", kFails, 0},
        {"1e-4999", 0, 0},
        {"0e4999", 0, 0},  // the exponent's four digits are taken
        {"1e4999", kFails, kFails},  // ... but the value is beyond range
        {"1e5000", kFails, kFails},
        {"0e5000", kFails, kFails},  // a fifth exponent digit is never taken
        {"0e0000000000499", 0, 0},  // leading zeros in the exponent are free
        {"", kFails, kFails},
        {"   ", kFails, kFails},
        {"1 000", kFails, kFails},
        {"abc", kFails, kFails},
        {"-", kFails, kFails},
        {"+", kFails, kFails},
        {"- 3", kFails, kFails},
        {"1 e3", kFails, kFails},
        {"\t1", kFails, kFails},
        {"0x10", kFails, kFails},
        {"e5", kFails, kFails},
        {"1e5e", kFails, kFails},
        {"--1", kFails, kFails},
        {"1,5,", kFails, kFails},
        {"inf", kFails, kFails},
        {"nan", kFails, kFails},
        {"1\xD0\xB5", kFails, kFails},  // a Cyrillic "е" is no exponent
    };
    for (const auto& c : cases) {
        expectReads(c.text, kComma, c.comma);
        expectReads(c.text, kDot, c.dot);
    }
}

TEST(NumberReader, EdgesOfTheExtendedRange) {
    EXPECT_EQ(readNumber("1e500", kDot), 0xf.9b2ff649b8695d7p+1657L);
    EXPECT_EQ(readNumber("1.18973149535723176502e4932", kDot), kLargest);
    EXPECT_EQ(readNumber("1.189731495357231765053e4932", kDot), kLargest);  // just below the tie
    expectReads("1.189731495357231765054e4932", kDot, kFails);  // rounds up past the largest
    EXPECT_EQ(readNumber("3.6451995318824746025e-4951", kDot), kSmallest);
    EXPECT_EQ(readNumber("1e-4952", kDot), 0);
    // Just above the tie between 0 and the smallest subnormal, 2^-16446.
    EXPECT_EQ(readNumber("1.82259976594124e-4951", kDot), kSmallest);
    EXPECT_EQ(readNumber("1.82259976594123e-4951", kDot), 0);
}

// The sign survives a zero, read and narrowed alike, whether written or the
// result of an underflow; the window adds such an increment to a date.
TEST(NumberReader, SignOfZero) {
    struct Row {
        const char* text;
        bool negative;
    };
    const Row rows[] = {{"0", false}, {"+0", false}, {"-0", true}, {"-0,0", true}, {"-,", true},
                        {"-0e5", true}, {"-1e-4999", true}, {"1e-4999", false}};
    for (const Row& row : rows) {
        const long double read = readNumber(row.text, kComma);
        EXPECT_EQ(read, 0) << row.text;
        EXPECT_EQ(std::signbit(read), row.negative) << row.text;
        EXPECT_EQ(std::signbit(narrowToDouble(read)), row.negative) << row.text;
    }
    // Beyond double's range at the small end, narrowing keeps the sign too.
    EXPECT_EQ(narrowToDouble(readNumber("-1e-400", kDot)), 0.0);
    EXPECT_TRUE(std::signbit(narrowToDouble(readNumber("-1e-400", kDot))));
}

TEST(NumberReader, NarrowingToDouble) {
    EXPECT_EQ(narrowToDouble(readNumber("1e-400", kDot)), 0.0);
    EXPECT_EQ(narrowToDouble(readNumber("1e300", kDot)), 1e300);
    EXPECT_EQ(narrowToDouble(readNumber("0.1", kDot)), 0.1);
    test::expectFailure<EMathError>([] { narrowToDouble(readNumber("1e400", kDot)); }, "Floating point overflow");
    test::expectFailure<EMathError>([] { narrowToDouble(readNumber("-1e309", kDot)); }, "Floating point overflow");
}

// Reads any text in time linear in its length, and long digit strings still
// round correctly.
TEST(NumberReader, MegabyteTexts) {
    const std::string zeros(1 << 20, '0');
    EXPECT_EQ(readNumber(zeros + "1", kDot), 1);
    EXPECT_EQ(readNumber("0." + zeros + "1", kDot), 0);
    EXPECT_EQ(readNumber("1" + std::string(4900, '0') + "e-4900", kDot), 1);
    EXPECT_EQ(readNumber("0." + std::string(4900, '0') + "1e4901", kDot), 1);
    expectReads(std::string(1 << 20, '9'), kDot, kFails);
    expectReads(zeros + "x", kDot, kFails);
    // Long digit strings on either side of the tie 1 + 2^-64 between 1 and
    // the next long double up from it.
    const long double epsilon = kEpsilon;
    EXPECT_EQ(readNumber("1.00000000000000000005421010862428" + zeros + "1", kDot), 1 + epsilon);
    EXPECT_EQ(readNumber("1.00000000000000000005421010862427" + zeros + "1", kDot), 1);
    // The exact ties go to the even neighbour; any later digit tips them.
    const std::string tie = "1.0000000000000000000542101086242752217003726400434970855712890625";
    EXPECT_EQ(readNumber(tie, kDot), 1);
    EXPECT_EQ(readNumber(tie + zeros, kDot), 1);
    EXPECT_EQ(readNumber(tie + zeros + "1", kDot), 1 + epsilon);
    EXPECT_EQ(readNumber("1.0000000000000000001626303258728256651011179201304912567138671875", kDot),
              1 + 2 * epsilon);
}

// Up to 19 digits with a fraction are divided in integers; every such text
// rounds as the C library rounds it.
TEST(NumberReader, ShortFractionsAgreeWithTheCLibrary) {
    std::mt19937_64 random(45640);
    std::uniform_int_distribution<std::uint64_t> mantissa(1, 9999999999999999999u);
    std::uniform_int_distribution<int> places(1, 19);
    for (int i = 0; i < 100000; ++i) {
        std::string digits = std::to_string(mantissa(random) >> (i % 64));
        if (digits == "0") digits = "7";
        const int k = places(random);
        const std::string text = digits + "e-" + std::to_string(k);
        ASSERT_EQ(readNumber(text, kDot), cLibraryReads(text)) << text;
    }
}

// Random decimal texts read as the C library reads them in the "C" locale,
// which rounds correctly (cLibraryReads).
TEST(NumberReader, AgreesWithTheCLibraryOnRandomTexts) {
    std::mt19937_64 random(20241214);
    std::uniform_int_distribution<int> digitCount(1, 40);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> exponent(-4980, 4960);
    std::uniform_int_distribution<int> smallExponent(-30, 30);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        const int n = digitCount(random);
        for (int k = 0; k < n; ++k) text += static_cast<char>('0' + digit(random));
        if (i % 3 == 0) text.insert(text.size() / 2, ".");
        text += "e" + std::to_string(i % 2 ? smallExponent(random) : exponent(random));
        const long double expected = cLibraryReads(text);
        if (std::isinf(expected)) {
            expectReads(text, kDot, kFails);
        } else {
            ASSERT_EQ(readNumber(text, kDot), expected) << text;
        }
    }
}

TEST(NumberReader, LeavesTheFloatingPointEnvironmentAsItFoundIt) {
    // A flag the caller had raised stays; the conversions' own do not show.
    std::feclearexcept(FE_ALL_EXCEPT);
    std::feraiseexcept(FE_DIVBYZERO);
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    EXPECT_EQ(narrowToDouble(readNumber("0.1", kDot)), 0.1);         // rounded to nearest
    EXPECT_EQ(readNumber("1e-4999", kDot), 0);                        // underflow
    expectReads("1e4999", kDot, kFails);                               // overflow
    EXPECT_EQ(readNumber("123456789012345678901234567890", kDot), 0xc.77487fb61b9f077p+93L);
    EXPECT_EQ(readNumber("18446744073709551615", kDot), 18446744073709551615.0L);  // 2^64 - 1
    EXPECT_EQ(readNumber("0.3", kDot), 0x9.99999999999999ap-5L);
    EXPECT_EQ(readNumber("9999999999999999999e-19", kDot), 0xf.ffffffffffffffep-4L);
    EXPECT_EQ(std::fegetround(), FE_UPWARD);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), FE_DIVBYZERO);
    if constexpr (std::numeric_limits<long double>::digits > 64) {
        // A caller's value with more bits than the core keeps, less than one
        // unit of the last kept bit below 2: rounded to 64 bits, whatever
        // the rounding mode.
        const long double justBelowTwo = 2 - 0x1.ep-64L;
        EXPECT_EQ(writeNumber(justBelowTwo, kDot), "2");
        EXPECT_EQ(narrowToDouble(justBelowTwo), 2.0);
    }
    std::feclearexcept(FE_ALL_EXCEPT);
    std::fesetround(FE_TONEAREST);
}

}  // namespace
}  // namespace calc
