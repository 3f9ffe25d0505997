// The number reader and narrowing to double, in integers: each result is
// rounded from an exact value or decided against an exact tie, and becomes a
// floating-point value only at the end, by exact scaling (detail/extended.h).
// So no floating-point mode of the caller changes a result and no flag rises.
#include "calc/calc.h"
#include "detail/characters.h"
#include "detail/exact_compare.h"
#include "detail/extended.h"
#include "detail/failures.h"
#include "detail/power_of_ten.h"
#include "detail/uint128.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>

namespace calc {
namespace {

using detail::Approximation;
using detail::Exact;
using detail::Extended;
using detail::UInt128;
using detail::isDigit;

// A number text as scanned: its sign, its digits for the slow path, and for
// the fast ones the first significant digits with their decimal exponent.
struct Decimal {
    bool negative = false;
    std::uint64_t leading = 0;  // the first significant digits, at most 19
    int leadingDigits = 0;      // [0, 19]
    bool moreDigits = false;    // significant digits follow the first 19
    std::int64_t exponent = 0;  // leading × 10^exponent is the value, unless moreDigits
    detail::DecimalDigits digits{};
};

// 19 decimal digits always fit 64 bits.
constexpr int kLeadingDigits = 19;
// The largest exponent whose digits are all taken: a digit that brings the
// value to this or more is the last one.
constexpr int kExponentLimit = 500;

class NumberScanner {
public:
    NumberScanner(std::string_view text, char decimalSeparator)
        : text_(text), separator_(decimalSeparator) {}

    std::optional<Decimal> scan() {
        Decimal d;
        skipBlanks();
        if (peek('+')) {
            ++pos_;
        } else if (peek('-')) {
            d.negative = true;
            ++pos_;
        }
        const std::size_t integerStart = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) addDigit(d, text_[pos_++], false);
        d.digits.integer = text_.substr(integerStart, pos_ - integerStart);
        bool mantissaSeen = pos_ > integerStart;
        if (peek(separator_)) {
            const std::size_t fractionStart = ++pos_;
            mantissaSeen = true;
            while (pos_ < text_.size() && isDigit(text_[pos_])) addDigit(d, text_[pos_++], true);
            d.digits.fraction = text_.substr(fractionStart, pos_ - fractionStart);
        }
        if (!mantissaSeen) return std::nullopt;
        if (peek('e') || peek('E')) {
            ++pos_;
            if (!scanExponent(d)) return std::nullopt;
        }
        skipBlanks();
        if (pos_ != text_.size()) return std::nullopt;
        return d;
    }

private:
    bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void skipBlanks() {
        while (pos_ < text_.size() && detail::isBlank(text_[pos_])) ++pos_;
    }

    static void addDigit(Decimal& d, char c, bool fraction) {
        if (d.leadingDigits < kLeadingDigits) {
            if (d.leading != 0 || c != '0') {
                d.leading = d.leading * 10 + static_cast<unsigned>(c - '0');
                ++d.leadingDigits;
            }
            if (fraction) --d.exponent;
        } else {
            d.moreDigits = true;
            if (!fraction) ++d.exponent;
        }
    }

    bool scanExponent(Decimal& d) {
        bool negative = false;
        if (peek('+')) {
            ++pos_;
        } else if (peek('-')) {
            negative = true;
            ++pos_;
        }
        int value = 0;
        while (pos_ < text_.size() && value < kExponentLimit && isDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_++] - '0');
        }
        if (pos_ < text_.size() && isDigit(text_[pos_])) return false;
        d.digits.exponent = negative ? -value : value;
        d.exponent += d.digits.exponent;
        return true;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
};

// 5^0..5^27: 5^27 < 2^63, so each fits 64 bits with a bit to spare.
constexpr int kMaxSmallPower = 27;
constexpr std::array<std::uint64_t, kMaxSmallPower + 1> kPowersOfFive = [] {
    std::array<std::uint64_t, kMaxSmallPower + 1> powers{};
    powers[0] = 1;
    for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * 5;
    return powers;
}();

// floor(2^(63 + w) / 5^k), w the bit width of 5^k: in (2^63, 2^64), as 5^k
// is no power of two. Worked out bit by bit, once, at compile time.
constexpr std::array<std::uint64_t, kMaxSmallPower + 1> kReciprocalsOfFive = [] {
    std::array<std::uint64_t, kMaxSmallPower + 1> reciprocals{};
    for (std::size_t k = 1; k < reciprocals.size(); ++k) {
        const std::uint64_t d = kPowersOfFive[k];
        const int bits = 63 + detail::bitWidth(d);
        std::uint64_t quotient = 0;
        std::uint64_t remainder = 0;  // < d < 2^63, so 2 × remainder + 1 fits
        for (int i = bits; i >= 0; --i) {
            remainder = remainder * 2 + (i == bits ? 1 : 0);
            quotient <<= 1;
            if (remainder >= d) {
                remainder -= d;
                quotient |= 1;
            }
        }
        reciprocals[k] = quotient;
    }
    return reciprocals;
}();

// m × 10^k for k in [0, 27]: m × 5^k is an exact 128-bit product, and the
// factor 2^k only moves the exponent, so one rounding of an exact value.
std::optional<Extended> product(std::uint64_t m, int k) {
    if (k == 0) return Extended{m, 0};  // whole numbers as written: nothing to do
    return detail::roundToExtended({detail::multiply(m, kPowersOfFive[static_cast<std::size_t>(k)]), k});
}

// m / 10^k for m in [1, 2^64) and k in [1, 27], correctly rounded: texts with
// a short fraction, like "0,5" or "-14,25". 10^k = 5^k × 2^k, and the 2^k
// only moves the exponent, so this divides m × 2^s by d = 5^k, with s chosen
// to leave a quotient of 63 to 64 bits.
Extended quotient(std::uint64_t m, int k) {
    const std::uint64_t d = kPowersOfFive[static_cast<std::size_t>(k)];
    const int dBits = detail::bitWidth(d);
    const int mBits = detail::bitWidth(m);
    int s = 63 - mBits + dBits;  // [2, 125]: m × 2^s / d lies in (2^62, 2^64)
    // Estimate from the reciprocal r = floor(2^(63 + dBits) / d), which is
    // short of 2^(63 + dBits) / d by less than 1: m × r / 2^mBits then falls
    // short of m × 2^s / d by less than m / 2^mBits < 1, so the estimate is
    // the quotient or one less.
    const UInt128 estimate = detail::multiply(m, kReciprocalsOfFive[static_cast<std::size_t>(k)]) >> mBits;
    auto q = static_cast<std::uint64_t>(estimate);
    // The exact remainder: m × 2^s < 2^(63 + dBits) <= 2^126, and it exceeds
    // q × d by less than 2d < 2^64.
    auto r = static_cast<std::uint64_t>((UInt128{m} << s) - detail::multiply(q, d));
    if (r >= d) {
        ++q;
        r -= d;
    }
    if ((q >> 63) == 0) {  // one more bit of quotient; 2r < 2d < 2^64
        q = q * 2 + (2 * r >= d ? 1 : 0);
        r = 2 * r >= d ? 2 * r - d : 2 * r;
        ++s;
    }
    // Half to even on the remainder; 2r never equals the odd d, so there are
    // no ties, but the rule is written out in full.
    if (2 * r > d || (2 * r == d && (q & 1) != 0)) {
        if (++q == 0) {  // carried out of 64 bits: 2^64
            q = std::uint64_t{1} << 63;
            --s;
        }
    }
    return {q, -s - k};  // far inside the normal range: at least 10^-27
}

// Any decimal: the first 38 significant digits (below 10^38 < 2^127) and
// the decimal exponent left for them, scaled by 128-bit powers of ten. The
// result lies below the exact value by less than 2^-111 of it (2^-112 from
// the scaling, 10^-37 from digits left off), which decides the rounding
// unless the value lies that close to a rounding tie; then the exact
// comparison with the tie decides.
std::optional<Extended> general(const detail::DecimalDigits& digits) {
    constexpr int kDigits = 38;
    UInt128 mantissa = 0;
    int taken = 0;
    std::int64_t exponent = digits.exponent - static_cast<std::int64_t>(digits.fraction.size());
    for (const std::string_view part : {digits.integer, digits.fraction}) {
        for (const char c : part) {
            if (taken == kDigits) {
                ++exponent;
            } else if (taken > 0 || c != '0') {
                mantissa = mantissa * 10u + UInt128{static_cast<unsigned>(c - '0')};
                ++taken;
            }
        }
    }
    // The caller has checked the range: taken + exponent is in (-4951, 4933],
    // so the exponent is within reach of the powers of ten.

    const int width = detail::bitWidth(mantissa);
    const Approximation scaled = detail::scaleByPowerOfTen(
        {mantissa << (128 - width), width - 128}, static_cast<int>(exponent));
    // Round the 128-bit approximation to the format, as roundToExtended does,
    // watching how far its dropped bits lie below the half.
    const UInt128 m = scaled.mantissa;
    int last = scaled.exponent + 128 - 64;
    if (last < detail::kExtendedLastBit) last = detail::kExtendedLastBit;
    const int shift = last - scaled.exponent;  // >= 64
    if (shift > 129) return Extended{0, last};  // below a quarter of 2^last
    std::uint64_t q = 0;
    bool up = false;
    // The exact value exceeds the approximation by less than m × 2^-111,
    // below 2^17 units of 2^scaled.exponent; kSlack is twice that.
    const UInt128 kSlack = UInt128{1} << 18;
    bool near = false;
    if (shift == 129) {  // the half is 2^128, above any m
        near = m >= UInt128{0} - kSlack;  // 2^128 - kSlack, modulo 2^128
    } else {
        q = static_cast<std::uint64_t>(shift == 128 ? UInt128{0} : m >> shift);
        const UInt128 rest = lowBits(m, shift);
        const UInt128 half = UInt128{1} << (shift - 1);
        up = rest > half;
        near = rest <= half && half - rest <= kSlack;
    }
    if (near) {
        // Against the tie (2q + 1) × 2^(last - 1), exactly; a tie itself goes
        // to the even neighbour.
        const int order = detail::compareExact(digits, (UInt128{q} << 1) + UInt128{1}, last - 1);
        up = order > 0 || (order == 0 && (q & 1) != 0);
    }
    if (up && ++q == 0) {  // carried out of 64 bits: 2^64
        q = std::uint64_t{1} << 63;
        ++last;
    }
    if (q != 0 && last + detail::bitWidth(q) > detail::kExtendedLimit) return std::nullopt;
    return Extended{q, last};
}

// The magnitude rounded to the format; nothing when it is beyond it.
std::optional<Extended> magnitude(const Decimal& d) {
    if (d.leading == 0) return Extended{0, 0};  // no significant digit at all
    // leading × 10^exponent is the value but for digits after the first 19,
    // so it lies in [10^(m - 1), 10^m) with m = leadingDigits + exponent:
    // from 10^4933 on it is beyond the format (below 1.19 × 10^4932), below
    // 10^-4951 nearer 0 than the smallest subnormal (3.6 × 10^-4951). Decided
    // here, a megabyte of digits is not walked again.
    const std::int64_t m = d.leadingDigits + d.exponent;
    if (m - 1 >= 4933) return std::nullopt;
    if (m <= -4951) return Extended{0, 0};
    if (!d.moreDigits && d.exponent >= 0 && d.exponent <= kMaxSmallPower) {
        return product(d.leading, static_cast<int>(d.exponent));
    }
    if (!d.moreDigits && d.exponent < 0 && d.exponent >= -kMaxSmallPower) {
        return quotient(d.leading, static_cast<int>(-d.exponent));
    }
    return general(d.digits);
}

}  // namespace

long double readNumber(std::string_view text, const RegionalSettings& settings) {
    if (const auto decimal = NumberScanner(text, settings.decimalSeparator).scan()) {
        if (const auto value = magnitude(*decimal)) {
            const long double result = detail::toLongDouble(*value);
            return decimal->negative ? -result : result;
        }
    }
    throw detail::notANumber(text);
}

double narrowToDouble(long double value) {
    if (std::isnan(value)) return static_cast<double>(value);  // quiet: no flag
    if (value == 0) return std::signbit(value) ? -0.0 : 0.0;
    // First to the 64-bit format, as every result of the core (a no-op where
    // long double is that format), then to double's 53 bits, or fewer among
    // its subnormals, whose last bit is 2^-1074: both roundings exact in
    // integers, half to even.
    const auto extended = std::isinf(value) ? std::nullopt : detail::roundToExtended(detail::exactOf(value));
    const auto narrowed = extended ? detail::roundToFormat({extended->significand, extended->exponent}, 53, -1074, 1024)
                                   : std::nullopt;
    if (!narrowed) throw detail::floatingPointOverflow();
    const double magnitude = std::ldexp(static_cast<double>(narrowed->significand), narrowed->exponent);  // exact
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace calc
