// The format the number texts are read and written in: a 64-bit significand
// and a 15-bit exponent, values from 2^-16445 (the smallest subnormal) to just
// below 2^16384. long double holds every value of it (calc.h says why), so a
// value rounded to it here becomes a long double by exact scaling, which no
// floating-point mode can change and which raises no flag.
#pragma once

#include "detail/uint128.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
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

// m × 2^e rounded to a binary format of `digits` significant bits (at most
// 64) whose subnormals end at the bit 2^lastBit, half to even: the bits below
// the last one kept (the digits-th significant bit, or 2^lastBit among the
// subnormals) are dropped and decide the rounding; what is left is exact.
// Nothing when the rounded value is 2^limit or more.
constexpr std::optional<Extended> roundToFormat(Exact value, int digits, int lastBit, int limit) noexcept {
    const UInt128 m = value.significand;
    const int width = bitWidth(m);
    if (width == 0) return Extended{0, 0};
    int last = value.exponent + width - digits;
    if (last < lastBit) last = lastBit;
    const int shift = last - value.exponent;  // bits to drop
    std::uint64_t q = 0;
    if (shift <= 0) {
        q = static_cast<std::uint64_t>(m);  // width <= digits: nothing to drop
        last = value.exponent;
    } else if (shift <= width) {
        q = static_cast<std::uint64_t>(shift == 128 ? UInt128{0} : m >> shift);  // width - shift <= digits bits
        const UInt128 rest = lowBits(m, shift);
        const UInt128 half = UInt128{1} << (shift - 1);
        if (rest > half || (rest == half && (q & 1) != 0)) {
            const std::uint64_t top = std::uint64_t{1} << (digits - 1);
            if (q == (top << 1) - 1) {  // all ones carry into a new bit: 2^digits
                q = top;
                ++last;
            } else {
                ++q;
            }
        }
    }  // else below half of 2^last: rounds to 0
    if (q != 0 && last + bitWidth(q) > limit) return std::nullopt;
    return Extended{q, last};
}

// m × 2^e rounded to the format, as roundToFormat does.
constexpr std::optional<Extended> roundToExtended(Exact value) noexcept {
    return roundToFormat(value, 64, kExtendedLastBit, kExtendedLimit);
}

namespace powers_of_two {
// 2^-128..2^63, each exact.
inline constexpr int kLowest = -128;
inline constexpr auto kTable = [] {
    std::array<long double, 192> table{};
    long double power = 1;
    for (int e = 0; e < 64; ++e, power *= 2) table[static_cast<std::size_t>(e - kLowest)] = power;
    power = 1;
    for (int e = 0; e >= kLowest; --e, power /= 2) table[static_cast<std::size_t>(e - kLowest)] = power;
    return table;
}();
}  // namespace powers_of_two

// The long double of a value of the format: the significand converts
// exactly (it has at most 64 bits), and a product with a power of two only
// moves the exponent, here onto a value long double holds, so it does not
// round, whatever the rounding mode, and raises no flag. (The x87 unit's
// precision control is left at its 64 bits, as every program starts with
// it; the core never changes it.)
inline long double toLongDouble(Extended value) noexcept {
    const auto significand = static_cast<long double>(value.significand);
    const int e = value.exponent;
    if (e >= powers_of_two::kLowest && e < 64) {
        return significand * powers_of_two::kTable[static_cast<std::size_t>(e - powers_of_two::kLowest)];
    }
    return std::ldexp(significand, e);  // far from 1: rare
}

// A whole number in [0, 2^64) as an integer. llrint is exact on a whole
// number whatever the rounding mode, and raises no flag; its range ends at
// 2^63, so from there 2^63 comes off first, exactly. (A plain conversion
// would be exact too, but on x87 it switches the rounding mode twice, which
// costs more than the rest of a conversion.)
inline std::uint64_t integerOf(long double whole) noexcept {
    if (whole < 0x1p63L) return static_cast<std::uint64_t>(std::llrint(whole));
    return static_cast<std::uint64_t>(std::llrint(whole - 0x1p63L)) + (std::uint64_t{1} << 63);
}

// |value| exactly, for a finite value. frexp only moves the exponent; the
// significand scaled to top in [2^63, 2^64) is a whole number in the x87
// format, and holds up to 49 bits more in binary128. Its first 64 bits come
// out of llrint, which rounds in the caller's rounding mode: whichever way it
// rounds, what is left, top - high, is exact and within one unit, and is put
// into [0, 1) by moving one unit; scaled by 2^64 it is whole. Where top is
// whole (the x87 format, and every value the core makes) nothing rounds and
// no flag rises; a wider caller's value of more than 64 bits may raise
// "inexact".
inline Exact exactOf(long double value) noexcept {
    int exponent = 0;
    const long double top = std::frexp(std::fabs(value), &exponent) * 0x1p64L;
    // llrint's range ends at 2^63: the top half comes off first, exactly,
    // and the last unit below 2^64 (a fraction of it only a wider format
    // has) could round out of that range in some rounding mode, so it is
    // kept apart.
    const long double low = top - 0x1p63L;  // [0, 2^63), exact
    std::int64_t lowBits = low > 0x1p63L - 1 ? std::numeric_limits<std::int64_t>::max() : std::llrint(low);
    long double rest = low - static_cast<long double>(lowBits);  // (-1, 1), exact
    if (rest < 0) {
        --lowBits;
        rest += 1;
    }
    const std::uint64_t high = static_cast<std::uint64_t>(lowBits) + (std::uint64_t{1} << 63);
    return {{high, rest == 0 ? 0 : integerOf(rest * 0x1p64L)}, exponent - 128};
}

}  // namespace calc::detail
