// The number writer in integers: the eighteen-digit form of a value is
// rounded from a 128-bit bound of it, or from the exact value where the bound
// lies too near the rounding's half to tell; fifteen digits are then rounded
// from those eighteen, and laid out as text.
#include "calc/calc.h"
#include "detail/exact_compare.h"
#include "detail/binary_format.h"
#include "detail/power_of_ten.h"
#include "detail/uint128.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {
namespace {

using detail::UInt128;

constexpr std::uint64_t kTen15 = 1000000000000000;
constexpr std::uint64_t kTen17 = 100000000000000000;
constexpr std::uint64_t kTen18 = 1000000000000000000;

// A positive magnitude as a decimal significand, 0.d1d2…dn × 10^exponent:
// eighteen digits rounded half up (digits in [1e17, 1e18), or 0 for a value
// that rounds to 0 in the 64-bit format), or the fifteen the text shows
// (digits in [1e14, 1e15)).
struct DecimalSignificand {
    std::uint64_t digits;
    int exponent;
};

// A whole number in [1, 2^64), exactly, with integer division.
DecimalSignificand wholeDigits(std::uint64_t n) {
    const auto& powers = detail::powers::kFineIntegers;  // 10^0..10^18
    int count = 1;  // decimal digits of n: [1, 20]
    while (count < 19 && n >= powers[static_cast<std::size_t>(count)]) ++count;
    if (count == 19 && n >= 10 * powers[18]) count = 20;
    if (count <= 18) return {n * powers[static_cast<std::size_t>(18 - count)], count};  // below 10^18
    const std::uint64_t divisor = count == 19 ? 10 : 100;
    std::uint64_t q = n / divisor;
    if (2 * (n % divisor) >= divisor) ++q;  // half up
    if (q == kTen18) return {kTen17, count + 1};
    return {q, count};
}

// floor(b × log10 2), or one off either way for the largest |b| (78913 / 2^18
// is log10 2 to within 8e-7): where to start looking for the decimal
// exponent, which the search then corrects.
int estimatedLog10(int binaryExponent) { return (binaryExponent * 78913) >> 18; }

// Whole numbers below 2^64, as a format whose last bit is 2^0: what y below
// is rounded to.
constexpr detail::BinaryFormat kWholeNumbers{64, 0, 64, 19, -1};
static_assert(detail::decimalRangeMatches(kWholeNumbers));

// The eighteen digits of any value of the format.
DecimalSignificand eighteenDigits(detail::BinaryValue x) {
    // 2^b <= x < 2^(b + 1).
    int d = estimatedLog10(x.exponent + detail::bitWidth(x.significand) - 1);
    for (;;) {
        // y = x × 10^(17 - d), wanted in [1e17 - 1/2, 1e18 - 1/2). The bound
        // is below y by less than 2^-112 of it. Where it is 2^64 or more, or
        // below 2^8, d is plainly off.
        const detail::Approximation y = detail::scaleByPowerOfTen(x.significand, x.exponent, 17 - d);
        const int fractionBits = -y.exponent;
        if (fractionBits < 64 || fractionBits > 120) {
            d += fractionBits < 64 ? 1 : -1;
            continue;
        }
        // y rounded half up to a whole number n.
        const auto n = detail::round({y.mantissa, y.exponent}, kWholeNumbers,
                                     [&x, d](detail::Kept whole, detail::Dropped dropped) {
            if (dropped.againstHalf() >= 0) return true;
            if (dropped.belowHalf() > detail::kNearHalf) return false;
            // Too near the half: is x at least (whole + 1/2) × 10^(d - 17),
            // that is (10 × whole + 5) × 10^(d - 18)? Exactly, in big integers.
            const UInt128 tie = UInt128{whole.bits} * 10u + UInt128{5};
            return detail::compareExact(tie, d - 18, x.significand, x.exponent) <= 0;
        });
        if (!n || n->significand >= kTen18) {
            ++d;
        } else if (n->significand < kTen17) {
            --d;
        } else {
            return {n->significand, d + 1};
        }
    }
}
// Values of the format lie in [10^smallest, 10^(largest + 1)) of its decimal
// exponents, and the search above looks at most one step beyond the right d.
static_assert(detail::kMaxPowerOfTen >= 17 - (detail::kExtended.smallestDecimalExponent - 1) &&
              detail::kMaxPowerOfTen >= detail::kExtended.largestDecimalExponent + 1 - 17);

// The eighteen digits of a finite non-zero value, or nothing where it is
// beyond the 64-bit format.
std::optional<DecimalSignificand> eighteenDigitsOf(long double value) {
    const detail::Exact exact = detail::exactOf(value);
    // m × 2^e with m of 64 bits (always so in the x87 format): a whole
    // number below 2^64, every day number among them, when -63 <= e <= 0
    // and the bits below 2^0 are clear; written exactly in integers.
    const std::uint64_t m = exact.significand.high();
    const int e = exact.exponent + 64;
    if (exact.significand.low() == 0 && e <= 0 && e > -64 && (m & ((std::uint64_t{1} << -e) - 1)) == 0) {
        return wholeDigits(m >> -e);
    }
    // Rounded to the 64-bit format first, as every value of the core is (a
    // no-op where long double is that format).
    const auto x = detail::roundToFormat(exact, detail::kExtended);
    if (!x) return std::nullopt;
    if (x->significand == 0) return DecimalSignificand{0, 0};
    return eighteenDigits(*x);
}

// Fifteen significant digits, half up on the sixteenth of the eighteen:
// digits in [1e14, 1e15).
DecimalSignificand fifteenDigits(DecimalSignificand eighteen) {
    DecimalSignificand fifteen{eighteen.digits / 1000 + (eighteen.digits / 100 % 10 >= 5 ? 1 : 0),
                               eighteen.exponent};
    if (fifteen.digits == kTen15) {
        fifteen.digits /= 10;
        ++fifteen.exponent;
    }
    return fifteen;
}

// The text of ±0.d1d2…d15 × 10^exponent: plain digits from 10^-4 below
// 10^15, otherwise a mantissa and "E" with the exponent; no trailing zeros.
std::string layOut(bool negative, DecimalSignificand fifteen, char separator) {
    // The digits without trailing zeros, then the text, in local buffers:
    // at most 22 characters ("-1,23456789012346E-4951").
    char digitText[20];
    int count = static_cast<int>(std::to_chars(digitText, digitText + sizeof digitText, fifteen.digits).ptr - digitText);
    while (digitText[count - 1] == '0') --count;
    const std::string_view text(digitText, static_cast<std::size_t>(count));
    const int exponent = fifteen.exponent;

    char buffer[32];
    char* out = buffer;
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    const auto zeros = [&out](int n) { out = std::fill_n(out, n, '0'); };
    if (negative) *out++ = '-';
    if (exponent > 15 || exponent < -3) {
        *out++ = text[0];
        if (count > 1) {
            *out++ = separator;
            put(text.substr(1));
        }
        *out++ = 'E';
        out = std::to_chars(out, buffer + sizeof buffer, exponent - 1).ptr;
    } else if (exponent >= 1) {
        if (count <= exponent) {
            put(text);
            zeros(exponent - count);
        } else {
            put(text.substr(0, static_cast<std::size_t>(exponent)));
            *out++ = separator;
            put(text.substr(static_cast<std::size_t>(exponent)));
        }
    } else {
        *out++ = '0';
        *out++ = separator;
        zeros(-exponent);
        put(text);
    }
    return std::string(buffer, out);
}

}  // namespace

std::string writeNumber(long double value, const RegionalSettings& settings) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    const auto eighteen = std::isinf(value) ? std::nullopt : eighteenDigitsOf(value);
    if (!eighteen) return value < 0 ? "-INF" : "INF";
    if (eighteen->digits == 0) return "0";
    return layOut(value < 0, fifteenDigits(*eighteen), settings.decimalSeparator);
}

std::string formatGeneral(std::string_view format, long double value,
                          const RegionalSettings& settings) {
    std::string out;
    std::string number;
    for (std::size_t i = 0; i < format.size();) {
        if (format.substr(i).starts_with("%g")) {
            if (number.empty()) number = writeNumber(value, settings);
            out += number;
            i += 2;
        } else {
            out += format[i++];
        }
    }
    return out;
}

}  // namespace calc
