// Powers of ten to 128 bits, for scaling a number by 10^n when its exact
// value is not needed, only a bound close enough to decide a rounding.
#pragma once

#include "detail/binary_format.h"
#include "detail/uint128.h"

#include <array>

namespace calc::detail {

// A positive number from below: mantissa × 2^exponent with bit 127 of the
// mantissa set, never above the number it stands for.
struct Approximation {
    UInt128 mantissa;
    int exponent;
};

// The product's top 128 bits. The whole 256-bit product is formed from four
// exact 64 × 64-bit products; only the cut at the end loses anything, less
// than 2^-127 of the product, downward.
constexpr Approximation operator*(Approximation a, Approximation b) noexcept {
    const UInt128 hh = multiply(a.mantissa.high(), b.mantissa.high());
    const UInt128 hl = multiply(a.mantissa.high(), b.mantissa.low());
    const UInt128 lh = multiply(a.mantissa.low(), b.mantissa.high());
    const UInt128 ll = multiply(a.mantissa.low(), b.mantissa.low());
    // Bits 64..191 of the product, in two columns: below 3 × 2^64.
    const UInt128 middle = UInt128{ll.high()} + UInt128{hl.low()} + UInt128{lh.low()};
    // Bits 128..255; the product is below 2^256, so no carry leaves them.
    UInt128 upper = hh + UInt128{hl.high()} + UInt128{lh.high()} + UInt128{middle.high()};
    int exponent = a.exponent + b.exponent + 128;
    // Both mantissas are at least 2^127, so the product's top bit is bit 254 or 255.
    if (upper.high() >> 63 == 0) {
        upper = (upper << 1) + UInt128{middle.low() >> 63};
        --exponent;
    }
    return {upper, exponent};
}

namespace powers {

// 10^(2^i) and 10^-(2^i) for i = 0..4, each squared from the one before:
// 10^1..10^16 are exact, and 1/10 starts truncated (0xCC..CC × 2^-131,
// within 2^-127), so 10^-16 is within 31 × 2^-127.
constexpr std::array<Approximation, 5> squares(Approximation first) {
    std::array<Approximation, 5> table{};
    table[0] = first;
    for (std::size_t i = 1; i < table.size(); ++i) table[i] = table[i - 1] * table[i - 1];
    return table;
}
inline constexpr Approximation kOne{{std::uint64_t{1} << 63, 0}, -127};
inline constexpr auto kTenSquared = squares({{0xA000000000000000, 0}, -124});
inline constexpr auto kTenthSquared = squares({{0xCCCCCCCCCCCCCCCC, 0xCCCCCCCCCCCCCCCC}, -131});

// 10^0..10^18, exact: each below 2^64, as integers and as approximations.
inline constexpr int kStep = 19;
inline constexpr std::array<std::uint64_t, kStep> kFineIntegers = [] {
    std::array<std::uint64_t, kStep> table{};
    table[0] = 1;
    for (std::size_t b = 1; b < table.size(); ++b) table[b] = table[b - 1] * 10;
    return table;
}();
inline constexpr std::array<Approximation, kStep> kFine = [] {
    std::array<Approximation, kStep> table{};
    table[0] = kOne;
    for (std::size_t b = 1; b < table.size(); ++b) table[b] = table[b - 1] * kTenSquared[0];
    return table;
}();

// 10^(19a) and 10^(-19a) for a = 0..263, that is up to 10^±4997, each the
// one before times 10^±19. 10^19 is exact (below 2^64), so going up each
// step adds at most one cut of 2^-127: 10^(19a) is within a × 2^-127 <
// 2^-118. 10^-19 = 10^-16 × 10^-2 × 10^-1 is within (31 + 3 + 1 + 2) ×
// 2^-127 < 2^-121, so each step down adds at most 38 × 2^-127: 10^(-19a) is
// within 263 × 38 × 2^-127 < 2^-113.
inline constexpr int kCoarseCount = 264;
constexpr std::array<Approximation, kCoarseCount> coarse(Approximation step) {
    std::array<Approximation, kCoarseCount> table{};
    table[0] = kOne;
    for (std::size_t a = 1; a < table.size(); ++a) table[a] = table[a - 1] * step;
    return table;
}
inline constexpr auto kCoarseUp = coarse(kFine[18] * kTenSquared[0]);
inline constexpr auto kCoarseDown = coarse(kTenthSquared[4] * kTenthSquared[1] * kTenthSquared[0]);

static_assert(kTenSquared[4].mantissa == UInt128{0x8E1BC9BF04000000, 0} &&
              kTenSquared[4].exponent == 54 - 128);  // 10^16 (54 bits), exact

}  // namespace powers

// The largest |power| scaleByPowerOfTen takes.
inline constexpr int kMaxPowerOfTen = powers::kStep * (powers::kCoarseCount - 1);  // 4997

namespace powers {

// power = 19a + b with b in [0, 18] (floored division).
struct Split {
    int a;
    std::size_t b;
};
constexpr Split split(int power) noexcept {
    const int a = power >= 0 ? power / kStep : -((-power + kStep - 1) / kStep);
    return {a, static_cast<std::size_t>(power - a * kStep)};
}

constexpr Approximation timesCoarse(Approximation x, int a) noexcept {
    if (a > 0) return x * kCoarseUp[static_cast<std::size_t>(a)];
    if (a < 0) return x * kCoarseDown[static_cast<std::size_t>(-a)];
    return x;
}

}  // namespace powers

// x × 10^power for |power| <= kMaxPowerOfTen, from below: x × 10^b × 10^(19a)
// with b in [0, 18]. The exact product is above it by less than 2^-112 of it
// (2^-113 from the coarse power, two cuts of 2^-127), plus whatever error x
// had.
constexpr Approximation scaleByPowerOfTen(Approximation x, int power) noexcept {
    const powers::Split s = powers::split(power);
    if (s.b != 0) x = x * powers::kFine[s.b];
    return powers::timesCoarse(x, s.a);
}

// m × 2^exponent × 10^power, m in [1, 2^64), from below by less than 2^-112
// of it: m × 10^b is an exact 128-bit product (10^b < 2^64), so only the
// coarse power and one cut add an error.
constexpr Approximation scaleByPowerOfTen(std::uint64_t m, int exponent, int power) noexcept {
    const powers::Split s = powers::split(power);
    const UInt128 product = multiply(m, powers::kFineIntegers[s.b]);
    const int width = bitWidth(product);
    return powers::timesCoarse({product << (128 - width), exponent + width - 128}, s.a);
}

// How near below a rounding's half the dropped bits of such a bound may lie
// and still be on the wrong side of it: the bound is below the exact value by
// less than 2^-112 of it, so with bit 127 of its mantissa set, by fewer than
// 2^16 units of its last bit. A caller whose own input is a bound adds its
// error: the reader, whose digits after the 38th are left off (less than
// 10^-37 < 2^-122 of the value), stays under 2^17 units. 2^18 covers both
// with room to spare; only dropped bits that close to the half are decided
// by the exact value, in big integers.
inline constexpr UInt128 kNearHalf = UInt128{1} << 18;

// The exponent of the power of two at or below 10^power (|power| <=
// kMaxPowerOfTen): the table's bound lies below 10^power by less than 2^-112
// of it, and no power of ten but 1 is that close above a power of two.
constexpr int floorLog2OfPowerOfTen(int power) noexcept {
    return scaleByPowerOfTen(powers::kOne, power).exponent + 127;
}

// Whether a format's decimal exponents say what its binary ones say.
constexpr bool decimalRangeMatches(const BinaryFormat& format) noexcept {
    const int halfSmallest = format.lastBit - 1;  // half the smallest value is 2^halfSmallest
    return floorLog2OfPowerOfTen(format.largestDecimalExponent) < format.limit &&
           floorLog2OfPowerOfTen(format.largestDecimalExponent + 1) >= format.limit &&
           floorLog2OfPowerOfTen(format.smallestDecimalExponent) < halfSmallest &&
           floorLog2OfPowerOfTen(format.smallestDecimalExponent + 1) >= halfSmallest;
}
static_assert(decimalRangeMatches(kExtended) && decimalRangeMatches(kDouble));

}  // namespace calc::detail
