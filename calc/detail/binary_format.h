// The binary formats the core rounds to, and the one rounding routine they
// share. Number texts are read and written in the format with a 64-bit
// significand and a 15-bit exponent; long double holds every value of it
// (calc.h says why), so a value rounded to it here becomes a long double by
// exact scaling, which no floating-point mode can change and which raises no
// flag.
#pragma once

#include "detail/uint128.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace calc::detail {

// A binary format as the core rounds to it: numbers of at most
// significandBits significant bits, none below the bit 2^lastBit (the last bit
// of its smallest subnormal), all below 2^limit.
struct BinaryFormat {
    int significandBits;  // [1, 64], the leading bit included
    int lastBit;
    int limit;
    // Where the format lies among powers of ten: its largest value is in
    // [10^largestDecimalExponent, 10^(largestDecimalExponent + 1)), and half
    // its smallest, below which everything rounds to 0, is in
    // [10^smallestDecimalExponent, 10^(smallestDecimalExponent + 1)).
    // power_of_ten.h checks both against the binary ones.
    int largestDecimalExponent;
    int smallestDecimalExponent;
};

// The format of the number texts: largest value just below 2^16384 (about
// 1.19e4932), smallest subnormal 2^-16445 (about 3.65e-4951).
inline constexpr BinaryFormat kExtended{64, -16445, 16384, 4932, -4951};
// double: largest value just below 2^1024 (about 1.80e308), smallest
// subnormal 2^-1074 (about 4.94e-324).
inline constexpr BinaryFormat kDouble{53, -1074, 1024, 308, -324};

// A value of a format (the 64-bit one, double, or whole numbers), exactly
// significand × 2^exponent.
struct BinaryValue {
    std::uint64_t significand;
    int exponent;
};

// A non-negative number, exactly significand × 2^exponent.
struct Exact {
    UInt128 significand;
    int exponent;
};

// What a rounding keeps: bits × 2^last, before the rule has spoken.
struct Kept {
    std::uint64_t bits;
    int last;
};

// What a rounding drops: the lowest `shift` bits of m (shift >= 1), told
// against half a unit of the last bit kept. Worked out only as a rule asks.
class Dropped {
public:
    constexpr Dropped(UInt128 m, int shift) noexcept : m_(m), shift_(shift) {}

    constexpr std::strong_ordering againstHalf() const noexcept {
        if (shift_ > 128) return std::strong_ordering::less;  // half is 2^128 or more, above any m
        return lowBits(m_, shift_) <=> UInt128{1} << (shift_ - 1);
    }

    // Half less the dropped bits, in units of m's last bit, where they are
    // not above half; 2^128 - 1 where that is more.
    constexpr UInt128 belowHalf() const noexcept {
        if (shift_ > 129) return UInt128{~std::uint64_t{0}, ~std::uint64_t{0}};
        if (shift_ == 129) return UInt128{0} - m_;  // 2^128 - m
        const UInt128 rest = lowBits(m_, shift_);
        const UInt128 half = UInt128{1} << (shift_ - 1);
        return rest <= half ? half - rest : UInt128{0};
    }

private:
    UInt128 m_;
    int shift_;
};

// value rounded to the format: the bits below the last one kept (the
// significandBits-th significant bit, or 2^lastBit among the subnormals) are
// dropped, and roundsUp(Kept, Dropped) says whether the kept bits go up by
// one unit; a carry out of the top bit moves the exponent. Nothing when the
// result is 2^limit or more. Every rounding of a binary value, to a format or
// to a whole number, comes through here; only the rule differs: half to even
// on an exact value, or, on a bound of the value, a rule that asks the exact
// value near the half (half to even in the reader, half up in the writer).
template <typename TieRule>
constexpr std::optional<BinaryValue> round(Exact value, const BinaryFormat& format, TieRule roundsUp) {
    const UInt128 m = value.significand;
    const int width = bitWidth(m);
    if (width == 0) return BinaryValue{0, 0};
    int last = std::max(value.exponent + width - format.significandBits, format.lastBit);
    const int shift = last - value.exponent;  // bits to drop
    std::uint64_t kept = 0;
    if (shift <= 0) {
        kept = static_cast<std::uint64_t>(m);  // width <= significandBits: nothing to drop
        last = value.exponent;
    } else {
        // width - shift <= significandBits bits are kept
        kept = shift >= 128 ? 0 : static_cast<std::uint64_t>(m >> shift);
        if (roundsUp(Kept{kept, last}, Dropped(m, shift))) {
            const std::uint64_t top = std::uint64_t{1} << (format.significandBits - 1);
            if (kept == (top << 1) - 1) {  // all ones carry into a new bit: 2^significandBits
                kept = top;
                ++last;
            } else {
                ++kept;
            }
        }
    }
    if (kept != 0 && last + bitWidth(kept) > format.limit) return std::nullopt;
    return BinaryValue{kept, last};
}

// The rule for an exact value: above half goes up, half itself to the even
// neighbour.
constexpr bool halfToEven(Kept kept, Dropped dropped) noexcept {
    const std::strong_ordering order = dropped.againstHalf();
    return order > 0 || (order == 0 && (kept.bits & 1) != 0);
}

// An exact value rounded to the format, half to even.
constexpr std::optional<BinaryValue> roundToFormat(Exact value, const BinaryFormat& format) noexcept {
    return round(value, format, halfToEven);
}

namespace powers_of_two {
// 2^-128..2^63, each exact; held as double, which holds every one of them
// and loads faster than long double.
inline constexpr int kLowest = -128;
inline constexpr auto kTable = [] {
    std::array<double, 192> table{};
    double power = 1;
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
inline long double toLongDouble(BinaryValue value) noexcept {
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
    std::int64_t belowTopBit = low > 0x1p63L - 1 ? std::numeric_limits<std::int64_t>::max() : std::llrint(low);
    long double rest = low - static_cast<long double>(belowTopBit);  // (-1, 1), exact
    if (rest < 0) {
        --belowTopBit;
        rest += 1;
    }
    const std::uint64_t high = static_cast<std::uint64_t>(belowTopBit) + (std::uint64_t{1} << 63);
    return {{high, rest == 0 ? 0 : integerOf(rest * 0x1p64L)}, exponent - 128};
}

}  // namespace calc::detail
