// The number reader in integers: each result is rounded from an exact value,
// or from a 128-bit bound of it that the exact value corrects near the
// rounding's half, and becomes a floating-point value only at the end, by
// exact scaling (detail/binary_format.h). So no floating-point mode of the
// caller changes a result and no flag rises.
#include "calc/calc.h"
#include "detail/binary_format.h"
#include "detail/characters.h"
#include "detail/decimal_digits.h"
#include "detail/exact_compare.h"
#include "detail/failures.h"
#include "detail/power_of_ten.h"
#include "detail/uint128.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace calc {
namespace {

using detail::DecimalDigits;
using detail::BinaryValue;
using detail::UInt128;
using detail::isDigit;
using detail::kExtended;

// 19 decimal digits always fit 64 bits.
constexpr int kLeadingDigits = 19;

// A number text as scanned: its sign and its digits as written, and, for the
// usual text of at most kLeadingDigits significant digits, those digits as
// one integer, gathered while scanning so that they are not walked twice.
struct NumberText {
    bool negative = false;
    DecimalDigits digits{};
    std::uint64_t integer = 0;           // meaningless past kLeadingDigits
    std::int64_t significantDigits = 0;
};

// The largest exponent whose digits are all taken: a digit that brings the
// value to this or more is the last one.
constexpr int kExponentLimit = 500;

class NumberScanner {
public:
    NumberScanner(std::string_view text, char decimalSeparator)
        : text_(text), separator_(decimalSeparator) {}

    std::optional<NumberText> scan() {
        NumberText number;
        skipBlanks();
        number.negative = takeSign();
        number.digits.integer = takeDigits(number);
        bool mantissaSeen = !number.digits.integer.empty();
        if (peek(separator_)) {
            ++pos_;
            mantissaSeen = true;
            number.digits.fraction = takeDigits(number);
        }
        if (!mantissaSeen) return std::nullopt;
        if (peek('e') || peek('E')) {
            ++pos_;
            if (!scanExponent(number.digits)) return std::nullopt;
        }
        skipBlanks();
        if (pos_ != text_.size()) return std::nullopt;
        return number;
    }

private:
    bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void skipBlanks() {
        while (pos_ < text_.size() && detail::isBlank(text_[pos_])) ++pos_;
    }

    // An optional "+" or "-"; true for "-".
    bool takeSign() {
        if (peek('+') || peek('-')) return text_[pos_++] == '-';
        return false;
    }

    // A run of digits, gathered into number.integer as they pass; leading
    // zeros, before any significant digit, are skipped and not counted.
    std::string_view takeDigits(NumberText& number) {
        const std::size_t start = pos_;
        if (number.significantDigits == 0) {
            while (peek('0')) ++pos_;
        }
        const std::size_t significant = pos_;
        for (; pos_ < text_.size(); ++pos_) {
            const auto digit = static_cast<unsigned char>(text_[pos_] - '0');
            if (digit > 9) break;
            number.integer = number.integer * 10 + digit;
        }
        number.significantDigits += static_cast<std::int64_t>(pos_ - significant);
        return text_.substr(start, pos_ - start);
    }

    bool scanExponent(DecimalDigits& digits) {
        const bool negative = takeSign();
        int value = 0;
        while (pos_ < text_.size() && value < kExponentLimit && isDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_++] - '0');
        }
        if (pos_ < text_.size() && isDigit(text_[pos_])) return false;
        digits.writtenExponent = negative ? -value : value;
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
std::optional<BinaryValue> product(std::uint64_t m, int k) {
    if (k == 0) return BinaryValue{m, 0};  // whole numbers as written: nothing to do
    return detail::roundToFormat({detail::multiply(m, kPowersOfFive[static_cast<std::size_t>(k)]), k}, kExtended);
}

// m / 10^k for m in [1, 2^64) and k in [1, 27], correctly rounded: texts with
// a short fraction, like "0,5" or "-14,25", about twice as fast as the
// 128-bit path. 10^k = 5^k × 2^k, and the 2^k only moves the exponent, so
// this divides m × 2^s by d = 5^k, with s chosen to leave a quotient of 63 to
// 64 bits.
BinaryValue quotient(std::uint64_t m, int k) {
    const std::uint64_t d = kPowersOfFive[static_cast<std::size_t>(k)];
    const int dBits = detail::bitWidth(d);  // [3, 63]
    // m moved up to a top bit of 1: m × 2^s = n × 2^(dBits - 1).
    const int up = 64 - detail::bitWidth(m);
    const std::uint64_t n = m << up;
    int s = up + dBits - 1;  // [2, 125]: m × 2^s / d lies in (2^62, 2^64)
    // Estimate from the reciprocal r = floor(2^(63 + dBits) / d), which is
    // short of 2^(63 + dBits) / d by less than 1: n × r / 2^64 then falls
    // short of m × 2^s / d by less than n / 2^64 < 1, so the estimate is
    // the quotient or one less.
    auto q = detail::multiply(n, kReciprocalsOfFive[static_cast<std::size_t>(k)]).high();
    // The exact remainder n × 2^(dBits - 1) - q × d lies in [0, 2d), below
    // 2^64, so its low 64 bits are all of it: worked out modulo 2^64, with
    // one machine multiply.
    std::uint64_t r = (n << (dBits - 1)) - q * d;
    if (r >= d) {
        ++q;
        r -= d;
    }
    if ((q >> 63) == 0) {  // one more bit of quotient; 2r < 2d < 2^64
        q = q * 2 + (2 * r >= d ? 1 : 0);
        r = 2 * r >= d ? 2 * r - d : 2 * r;
        ++s;
    }
    // The value is (q + r/d) × 2^(-s - k): q has the 64 bits the format
    // keeps, and the value lies far inside its range. As d is odd, r/d is
    // never exactly a half, so rounding to nearest needs no tie rule: up
    // when 2r > d (2r < 2d < 2^64).
    const int exponent = -s - k;
    if (2 * r <= d) return BinaryValue{q, exponent};
    if (q == ~std::uint64_t{0}) return BinaryValue{std::uint64_t{1} << 63, exponent + 1};  // 2^64
    return BinaryValue{q + 1, exponent};
}

// Any decimal: its first 38 significant digits (below 10^38 < 2^127) scaled
// by a 128-bit power of ten. The result lies below the exact value by less
// than 2^-111 of it (2^-112 from the scaling, 10^-37 from digits left off),
// which decides the rounding unless the value lies that close to a rounding
// tie; then the exact comparison with the tie decides, and a tie itself goes
// to the even neighbour.
constexpr int kScaledDigits = 38;
std::optional<BinaryValue> scaledDecimal(const DecimalDigits& digits) {
    UInt128 mantissa = 0;
    const detail::TakenDigits taken = detail::takeSignificantDigits(
        digits, kScaledDigits, [&mantissa](unsigned digit) { mantissa = mantissa * 10u + UInt128{digit}; });
    // The caller has checked the range: taken.count + taken.exponent is in
    // the format's decimal range, so taken.exponent is within the table's.
    const int width = detail::bitWidth(mantissa);
    const detail::Approximation scaled = detail::scaleByPowerOfTen(
        {mantissa << (128 - width), width - 128}, static_cast<int>(taken.exponent));
    return detail::round({scaled.mantissa, scaled.exponent}, kExtended,
                         [&digits](detail::Kept kept, detail::Dropped dropped) {
                             if (dropped.againstHalf() > 0) return true;
                             if (dropped.belowHalf() > detail::kNearHalf) return false;
                             // Against the tie (2 kept + 1) × 2^(last - 1), exactly.
                             const int order = detail::compareExact(
                                 digits, (UInt128{kept.bits} << 1) + UInt128{1}, kept.last - 1);
                             return order > 0 || (order == 0 && (kept.bits & 1) != 0);
                         });
}
// scaledDecimal scales by 10^(m - count): m, as magnitude() has it, in
// [smallest + 1, largest + 1] of the format's decimal exponents, count in
// [1, kScaledDigits].
static_assert(detail::kMaxPowerOfTen >= kExtended.largestDecimalExponent &&
              detail::kMaxPowerOfTen >= kScaledDigits - (kExtended.smallestDecimalExponent + 1));

// The magnitude rounded to the format; nothing when it is beyond it.
std::optional<BinaryValue> magnitude(const NumberText& number) {
    const DecimalDigits& digits = number.digits;
    std::uint64_t leading = 0;
    detail::TakenDigits first{};
    if (number.significantDigits <= kLeadingDigits) {  // all taken by the scan
        leading = number.integer;
        first = {static_cast<int>(number.significantDigits),
                 digits.writtenExponent - static_cast<std::int64_t>(digits.fraction.size()), false};
    } else {
        first = detail::takeSignificantDigits(
            digits, kLeadingDigits, [&leading](unsigned digit) { leading = leading * 10 + digit; });
    }
    if (first.count == 0) return BinaryValue{0, 0};  // no significant digit at all
    // leading × 10^exponent is the value but for digits after the first 19,
    // so it lies in [10^(m - 1), 10^m) with m = count + exponent: from
    // 10^(largest + 1) on it is beyond the format, below 10^smallest nearer 0
    // than half its smallest value. Decided here, a megabyte of digits is not
    // walked again.
    const std::int64_t m = first.count + first.exponent;
    if (m - 1 > kExtended.largestDecimalExponent) return std::nullopt;
    if (m <= kExtended.smallestDecimalExponent) return BinaryValue{0, 0};
    if (!first.restNonZero && first.exponent >= 0 && first.exponent <= kMaxSmallPower) {
        return product(leading, static_cast<int>(first.exponent));
    }
    if (!first.restNonZero && first.exponent < 0 && first.exponent >= -kMaxSmallPower) {
        return quotient(leading, static_cast<int>(-first.exponent));
    }
    return scaledDecimal(digits);
}

}  // namespace

long double readNumber(std::string_view text, const RegionalSettings& settings) {
    if (const auto number = NumberScanner(text, settings.decimalSeparator).scan()) {
        if (const auto value = magnitude(*number)) {
            const long double result = detail::toLongDouble(*value);
            return number->negative ? -result : result;
        }
    }
    throw detail::notANumber(text);
}

}  // namespace calc
