// The format the number texts are read and written in: a 64-bit significand
// and a 15-bit exponent, values from 2^-16445 (the smallest subnormal) to just
// below 2^16384. long double holds every value of it (calc.h says why), so a
// value rounded to it here becomes a long double by exact scaling, which no
// floating-point mode can change and which raises no flag.
#pragma once

#include "detail/uint128.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace calc::detail {

// The exponent of the last bit of the smallest subnormal.
inline constexpr int kExtendedLastBit = -16445;
// Every value of the format lies below 2^kExtendedLimit.
inline constexpr int kExtendedLimit = 16384;

// A value of the format, exactly significand × 2^exponent.
struct Extended {
    std::uint64_t significand;
    int exponent;
};

// A non-negative number, exactly significand × 2^exponent.
struct Exact {
    UInt128 significand;
    int exponent;
};

// m × 2^e rounded to the format, half to even: the bits below the format's
// last one (the 64th significant bit, or 2^-16445 among the subnormals) are
// dropped and decide the rounding; what is left is exact. Nothing when the
// rounded value is 2^16384 or more.
constexpr std::optional<Extended> roundToExtended(Exact value) noexcept {
    const UInt128 m = value.significand;
    const int width = bitWidth(m);
    if (width == 0) return Extended{0, 0};
    int last = value.exponent + width - 64;
    if (last < kExtendedLastBit) last = kExtendedLastBit;
    const int shift = last - value.exponent;  // bits to drop
    std::uint64_t q = 0;
    if (shift <= 0) {
        q = static_cast<std::uint64_t>(m);  // width <= 64: nothing to drop
        last = value.exponent;
    } else if (shift <= width) {
        q = static_cast<std::uint64_t>(shift == 128 ? UInt128{0} : m >> shift);  // width - shift <= 64 bits
        const UInt128 rest = lowBits(m, shift);
        const UInt128 half = UInt128{1} << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) {
            if (++q == 0) {  // carried out of 64 bits: 2^64
                q = std::uint64_t{1} << 63;
                ++last;
            }
        }
    }  // else below half of 2^last: rounds to 0
    if (q != 0 && last + bitWidth(q) > kExtendedLimit) return std::nullopt;
    return Extended{q, last};
}

// The long double of a value of the format: q converts exactly (it has at
// most 64 bits) and the scaling by a power of two lands on a value that long
// double holds, so neither step rounds.
inline long double toLongDouble(Extended value) noexcept {
    return std::ldexp(static_cast<long double>(value.significand), value.exponent);
}

// |value| exactly, for a finite value: frexp and ldexp only move the exponent,
// the whole part of the significand scaled to [2^63, 2^64) is its first 64
// bits, and the rest, scaled by 2^64 again, holds the bits a wider long double
// has beyond them (up to 49 more in binary128; none in the x87 format).
inline Exact exactOf(long double value) noexcept {
    int exponent = 0;
    const long double top = std::ldexp(std::frexp(std::fabs(value), &exponent), 64);
    const long double whole = std::trunc(top);
    const long double rest = std::ldexp(top - whole, 64);
    return {{static_cast<std::uint64_t>(whole), static_cast<std::uint64_t>(rest)}, exponent - 128};
}

}  // namespace calc::detail
