// 113-bit binary floating point for the slow paths of the number texts: with
// 49 bits more than long double, a value scaled by a power of ten here is
// within about 2^-105 of the exact one, so it rounds to the right long double
// (or decimal digit) unless it lies that close to a tie.
#pragma once

#include <concepts>
#include <cstdint>

namespace calc::detail {

__extension__ typedef __float128 Quad;

// An unsigned 128-bit integer as two 64-bit halves, with the few operations
// the number texts use. GCC has no 128-bit integer type on 32-bit x86, and
// one type on every target keeps one code path.
class UInt128 {
public:
    constexpr UInt128(std::uint64_t value = 0) noexcept : low_(value) {}

    friend constexpr bool operator==(const UInt128&, const UInt128&) = default;

    // Modulo 2^128, as for any unsigned type.
    friend constexpr UInt128 operator+(UInt128 a, UInt128 b) noexcept {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr UInt128 operator*(UInt128 a, std::uint32_t factor) noexcept {
        const std::uint64_t p0 = (a.low_ & 0xFFFFFFFFu) * factor;        // < 2^64
        const std::uint64_t p1 = (a.low_ >> 32) * factor + (p0 >> 32);  // < 2^64
        return {a.high_ * factor + (p1 >> 32), (p1 << 32) | (p0 & 0xFFFFFFFFu)};
    }

    // shift: [0, 127]
    friend constexpr UInt128 operator<<(UInt128 a, int shift) noexcept {
        if (shift == 0) return a;
        if (shift >= 64) return {a.low_ << (shift - 64), 0};
        return {(a.high_ << shift) | (a.low_ >> (64 - shift)), a.low_ << shift};
    }
    friend constexpr UInt128 operator>>(UInt128 a, int shift) noexcept {
        if (shift == 0) return a;
        if (shift >= 64) return {0, a.high_ >> (shift - 64)};
        return {a.high_ >> shift, (a.low_ >> shift) | (a.high_ << (64 - shift))};
    }
    constexpr UInt128& operator>>=(int shift) noexcept { return *this = *this >> shift; }

    // The low bits, as a conversion to a narrower unsigned type gives them.
    template <std::unsigned_integral T>
    constexpr explicit operator T() const noexcept {
        return static_cast<T>(low_);
    }
    // Exact below 2^113, the precision of Quad.
    explicit operator Quad() const noexcept {
        return static_cast<Quad>(high_) * static_cast<Quad>(0x1p64L) + static_cast<Quad>(low_);
    }

private:
    constexpr UInt128(std::uint64_t high, std::uint64_t low) noexcept : high_(high), low_(low) {}

    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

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
