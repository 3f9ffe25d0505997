// The core's integer arithmetic (detail/): the 128-bit integer, the powers of
// ten it scales with, and rounding to the 64-bit format.
#include "detail/exact_compare.h"
#include "detail/binary_format.h"
#include "detail/power_of_ten.h"
#include "detail/uint128.h"

#include <cstdint>
#include <optional>
#include <gtest/gtest.h>
#include <random>

namespace calc::detail {
namespace {

std::uint64_t highHalf(UInt128 value) { return value.high(); }
std::uint64_t lowHalf(UInt128 value) { return value.low(); }

#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Native;

// Checked against the compiler's own 128-bit integer where it has one, with
// operands of every size so that carries cross between the halves.
TEST(UInt128, AgreesWithTheCompilersType) {
    std::mt19937_64 random(20241214);
    const auto operand = [&random](Native& native) {
        const int bits = static_cast<int>(random() % 129);
        const std::uint64_t high = random(), low = random();
        native = ((Native{high} << 64) | low);
        if (bits < 128) native &= (Native{1} << bits) - 1;
        return (UInt128{static_cast<std::uint64_t>(native >> 64)} << 64) +
               UInt128{static_cast<std::uint64_t>(native)};
    };
    // The bit width counted one shift at a time.
    const auto width = [](Native native) {
        int bits = 0;
        for (; native != 0; native >>= 1) ++bits;
        return bits;
    };
    const auto same = [](UInt128 value, Native native) {
        return highHalf(value) == static_cast<std::uint64_t>(native >> 64) &&
               lowHalf(value) == static_cast<std::uint64_t>(native);
    };
    for (int i = 0; i < 100000; ++i) {
        Native a = 0, b = 0;
        const UInt128 x = operand(a), y = operand(b);
        const auto factor = static_cast<std::uint32_t>(random());
        const int shift = static_cast<int>(random() % 128);
        const int count = static_cast<int>(random() % 129);
        ASSERT_TRUE(same(x, a)) << i;
        ASSERT_TRUE(same(x + y, a + b)) << i;
        ASSERT_TRUE(same(x - y, a - b)) << i;
        ASSERT_TRUE(same(x * factor, a * factor)) << i;
        ASSERT_TRUE(same(multiply(x.low(), y.high()), Native{x.low()} * Native{y.high()})) << i;
        ASSERT_TRUE(same(x << shift, a << shift)) << i << " << " << shift;
        ASSERT_TRUE(same(x >> shift, a >> shift)) << i << " >> " << shift;
        ASSERT_TRUE(same(lowBits(x, count), count == 128 ? a : a & ((Native{1} << count) - 1))) << count;
        ASSERT_EQ(x == y, a == b);
        ASSERT_EQ(x < y, a < b);
        ASSERT_EQ(bitWidth(x), width(a));
        ASSERT_EQ(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(a));
    }
}
#endif

TEST(UInt128, CarriesAndWrapsAtTheEdges) {
    const UInt128 max64{~std::uint64_t{0}};
    const UInt128 max128 = (max64 << 64) + max64;
    EXPECT_EQ(highHalf(max64 + 1), 1u);
    EXPECT_EQ(lowHalf(max64 + 1), 0u);
    EXPECT_EQ(max128 + 1, UInt128{0});
    EXPECT_EQ(highHalf(max64 * 10), 9u);
    EXPECT_EQ(lowHalf(max64 * 10), ~std::uint64_t{0} - 9);
    UInt128 value = max128;
    value >>= 127;
    EXPECT_EQ(value, UInt128{1});
    EXPECT_EQ(UInt128{1} << 127 >> 127, UInt128{1});
}

TEST(UInt128, MultipliesAtTheEdges) {
    const std::uint64_t max = ~std::uint64_t{0};
    EXPECT_EQ(multiply(max, max), (UInt128{max - 1, 1}));  // (2^64 - 1)^2
    EXPECT_EQ(multiply(max, 1), UInt128{max});
    EXPECT_EQ(multiply(std::uint64_t{1} << 32, std::uint64_t{1} << 32), (UInt128{1, 0}));
    EXPECT_EQ(multiply(0xFFFFFFFF, 0xFFFFFFFF), UInt128{0xFFFFFFFE00000001});
    EXPECT_EQ(lowBits(UInt128{max, max}, 64), UInt128{max});
    EXPECT_EQ(lowBits(UInt128{max, max}, 65), (UInt128{1, max}));
    EXPECT_EQ(UInt128{0} - UInt128{1}, (UInt128{max, max}));
}

// 10^p from the table lies below the exact value by less than 2^-112 of it,
// checked in big integers for every power the number texts use.
TEST(PowersOfTen, WithinTheirBoundBelowTheExactValue) {
    for (int p = -kMaxPowerOfTen; p <= kMaxPowerOfTen; ++p) {
        const Approximation a = scaleByPowerOfTen({UInt128{1} << 127, -127}, p);
        const DecimalDigits power{"1", "", p};
        ASSERT_GE(compareExact(power, a.mantissa, a.exponent), 0) << p;  // not above
        // Raised by 2^-112 of itself it is above.
        const UInt128 raised = a.mantissa + (a.mantissa >> 112);
        ASSERT_LT(compareExact(power, raised, a.exponent), 0) << p;
    }
}

// Rounding an exact value to the 64-bit format: half to even, the carry into
// a new bit, the subnormals' fixed last bit 2^-16445, and the edge of range.
TEST(BinaryValue, RoundsHalfToEvenAndKnowsItsRange) {
    const std::uint64_t top = std::uint64_t{1} << 63;
    struct Case {
        Exact value;
        std::optional<BinaryValue> expected;
    };
    const Case cases[] = {
        {{UInt128{top, 0}, 0}, BinaryValue{top, 64}},
        {{UInt128{top, top}, 0}, BinaryValue{top, 64}},                    // tie, to even
        {{UInt128{top + 1, top}, 0}, BinaryValue{top + 2, 64}},            // tie, to even
        {{UInt128{top, top + 1}, 0}, BinaryValue{top + 1, 64}},            // above the tie
        {{UInt128{~std::uint64_t{0}, top}, 0}, BinaryValue{top, 65}},      // carries into a new bit
        {{UInt128{5}, -16447}, BinaryValue{1, -16445}},                    // 1.25 units: down
        {{UInt128{6}, -16447}, BinaryValue{2, -16445}},                    // 1.5 units: to even
        {{UInt128{2}, -16447}, BinaryValue{0, -16445}},                    // half the smallest: to 0
        {{UInt128{3}, -16447}, BinaryValue{1, -16445}},                    // above half of it
        {{UInt128{~std::uint64_t{0}}, 16384 - 64}, BinaryValue{~std::uint64_t{0}, 16384 - 64}},  // the largest
        {{UInt128{~std::uint64_t{0}, top}, 16384 - 128}, std::nullopt},  // rounds up to 2^16384
        {{UInt128{1}, 16384}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto rounded = roundToFormat(c.value, kExtended);
        ASSERT_EQ(rounded.has_value(), c.expected.has_value()) << c.value.exponent;
        if (!rounded) continue;
        EXPECT_EQ(rounded->significand, c.expected->significand) << c.value.exponent;
        if (c.expected->significand != 0) {
            EXPECT_EQ(rounded->exponent, c.expected->exponent);
        }
    }
}

}  // namespace
}  // namespace calc::detail
