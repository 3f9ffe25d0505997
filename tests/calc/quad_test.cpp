#include "calc/quad.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace calc::detail {
namespace {

std::uint64_t highHalf(UInt128 value) { return static_cast<std::uint64_t>(value >> 64); }
std::uint64_t lowHalf(UInt128 value) { return static_cast<std::uint64_t>(value); }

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
    const auto same = [](UInt128 value, Native native) {
        return highHalf(value) == static_cast<std::uint64_t>(native >> 64) &&
               lowHalf(value) == static_cast<std::uint64_t>(native);
    };
    for (int i = 0; i < 100000; ++i) {
        Native a = 0, b = 0;
        const UInt128 x = operand(a), y = operand(b);
        const auto factor = static_cast<std::uint32_t>(random());
        const int shift = static_cast<int>(random() % 128);
        ASSERT_TRUE(same(x, a)) << i;
        ASSERT_TRUE(same(x + y, a + b)) << i;
        ASSERT_TRUE(same(x * factor, a * factor)) << i;
        ASSERT_TRUE(same(x << shift, a << shift)) << i << " << " << shift;
        ASSERT_TRUE(same(x >> shift, a >> shift)) << i << " >> " << shift;
        ASSERT_EQ(x == y, a == b);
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

TEST(UInt128, ConvertsToQuadExactlyBelow2To113) {
    Quad twoTo112 = 1;
    for (int i = 0; i < 112; ++i) twoTo112 *= 2;
    EXPECT_TRUE(static_cast<Quad>(UInt128{1} << 112) == twoTo112);
    EXPECT_TRUE(static_cast<Quad>((UInt128{1} << 112) + 1) == twoTo112 + 1);
    EXPECT_TRUE(static_cast<Quad>(UInt128{~std::uint64_t{0}}) == Quad(0x1p64L) - 1);

    // 10^33 - 1, the largest mantissa of the number reader, digit by digit.
    UInt128 nines = 0;
    Quad expected = 0;
    for (int i = 0; i < 33; ++i) {
        nines = nines * 10 + 9;
        expected = expected * 10 + 9;
    }
    EXPECT_TRUE(static_cast<Quad>(nines) == expected);
    EXPECT_TRUE(static_cast<Quad>(nines + 1) == expected + 1);
}

}  // namespace
}  // namespace calc::detail
