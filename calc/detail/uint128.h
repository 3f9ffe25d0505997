// An unsigned 128-bit integer as two 64-bit halves, with the few operations
// the number texts use. Standard C++ has no 128-bit integer, and GCC's own is
// missing on 32-bit targets, so one type written out in 64-bit words serves
// every platform alike.
#pragma once

#include <bit>
#include <compare>
#include <concepts>
#include <cstdint>

namespace calc::detail {

class UInt128 {
public:
    constexpr UInt128(std::uint64_t low = 0) noexcept : low_(low) {}
    constexpr UInt128(std::uint64_t high, std::uint64_t low) noexcept : high_(high), low_(low) {}

    constexpr std::uint64_t high() const noexcept { return high_; }
    constexpr std::uint64_t low() const noexcept { return low_; }

    friend constexpr bool operator==(const UInt128&, const UInt128&) = default;
    friend constexpr std::strong_ordering operator<=>(const UInt128& a, const UInt128& b) noexcept {
        return a.high_ != b.high_ ? a.high_ <=> b.high_ : a.low_ <=> b.low_;
    }

    // Modulo 2^128, as for any unsigned type.
    friend constexpr UInt128 operator+(UInt128 a, UInt128 b) noexcept {
        const std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr UInt128 operator-(UInt128 a, UInt128 b) noexcept {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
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

private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

// The number of bits up to the highest one set: [0, 64] and [0, 128].
constexpr int bitWidth(std::uint64_t value) noexcept { return 64 - std::countl_zero(value); }
constexpr int bitWidth(UInt128 value) noexcept {
    return value.high() != 0 ? 64 + bitWidth(value.high()) : bitWidth(value.low());
}

// The bits below bit `count` of value: [0, 128].
constexpr UInt128 lowBits(UInt128 value, int count) noexcept {
    if (count >= 128) return value;
    if (count == 0) return 0;
    if (count > 64) return {value.high() & (~std::uint64_t{0} >> (128 - count)), value.low()};
    if (count == 64) return value.low();
    return value.low() & (~std::uint64_t{0} >> (64 - count));
}

// The whole product of two 64-bit numbers, from four products of their
// 32-bit halves, each below 2^64.
constexpr UInt128 multiply(std::uint64_t a, std::uint64_t b) noexcept {
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    // The middle column: three numbers below 2^32 each, so below 2^34.
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

}  // namespace calc::detail
