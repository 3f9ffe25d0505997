// 113-bit binary floating point for the slow paths of the number texts: with
// 49 bits more than long double, a value scaled by a power of ten here is
// within about 2^-105 of the exact one, so it rounds to the right long double
// (or decimal digit) unless it lies that close to a tie.
#pragma once

#include <cstdint>

namespace calc::detail {

__extension__ typedef __float128 Quad;
__extension__ typedef unsigned __int128 UInt128;

// value × 10^exponent, for any exponent: scales in steps that stay within
// range, so a result that fits is not lost to an intermediate overflow, and
// one beyond range becomes infinity or zero.
inline Quad scaleByPowerOfTen(Quad value, std::int64_t exponent) {
    constexpr std::int64_t kStep = 4096;  // 10^4096 is finite in this format
    const bool up = exponent >= 0;
    std::uint64_t remaining = up ? static_cast<std::uint64_t>(exponent)
                                 : static_cast<std::uint64_t>(-(exponent + 1)) + 1;
    while (remaining > 0 && value != 0 && value - value == 0) {
        const std::uint64_t n = remaining < kStep ? remaining : kStep;
        remaining -= n;
        // 10^n by squaring; 10^1..10^48 are exact, larger powers lose at most
        // a few units in the 113th bit.
        Quad power = 1;
        Quad base = 10;
        for (std::uint64_t bits = n; bits != 0; bits >>= 1) {
            if (bits & 1) power *= base;
            base *= base;
        }
        value = up ? value * power : value / power;
    }
    return value;
}

}  // namespace calc::detail
