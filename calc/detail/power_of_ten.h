// Powers of ten to 128 bits, for scaling a number by 10^n when its exact
// value is not needed, only a bound close enough to decide a rounding.
#pragma once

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

// 10^(2^i) and 10^-(2^i) for i = 0..12, each squared from the one before.
// Going up, 10^1..10^32 are exact (10^32 < 2^107) and each later squaring at
// most doubles the relative error and adds 2^-127: 10^4096 is within 2^-120.
// Going down, 1/10 starts truncated (0xCC..CC × 2^-131, within 2^-127), so
// 10^-4096 is within 2^13 × 2^-127 = 2^-114.
constexpr std::array<Approximation, 13> squares(Approximation first) {
    std::array<Approximation, 13> table{};
    table[0] = first;
    for (std::size_t i = 1; i < table.size(); ++i) table[i] = table[i - 1] * table[i - 1];
    return table;
}

inline constexpr std::array<Approximation, 13> kUp = squares({{0xA000000000000000, 0}, -124});
inline constexpr std::array<Approximation, 13> kDown =
    squares({{0xCCCCCCCCCCCCCCCC, 0xCCCCCCCCCCCCCCCC}, -131});

static_assert(kUp[5].mantissa == UInt128{0x9DC5ADA82B70B59D, 0xF020000000000000} &&
              kUp[5].exponent == 106 - 127);  // 10^32, exact

}  // namespace powers

// x × 10^power, |power| < 8192, from below: the exact product is above it by
// less than 2^-112 of it (at most 13 table entries, whose errors add up to
// less than 2^-113, and 13 cuts of 2^-127), plus whatever error x had.
constexpr Approximation scaleByPowerOfTen(Approximation x, int power) noexcept {
    const auto& table = power >= 0 ? powers::kUp : powers::kDown;
    unsigned n = static_cast<unsigned>(power >= 0 ? power : -power);
    for (std::size_t i = 0; n != 0; ++i, n >>= 1) {
        if ((n & 1) != 0) x = x * table[i];
    }
    return x;
}

}  // namespace calc::detail
