// The number writer in integers: the eighteen-digit form of a value is
// rounded from a 128-bit bound of it, or from the exact value where the bound
// lies too near the rounding's half to tell.
#include "calc/calc.h"
#include "detail/exact_compare.h"
#include "detail/extended.h"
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

// A positive magnitude as 0.d1d2…d18 × 10^exponent, rounded half up to those
// eighteen digits: digits in [1e17, 1e18).
struct Digits18 {
    std::uint64_t digits;
    int exponent;
};

template <typename Integer>
std::string decimalText(Integer value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A whole number in [1, 2^64), exactly, with integer division.
Digits18 wholeDigits(std::uint64_t n) {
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

// The eighteen digits of any value of the format.
Digits18 eighteenDigits(detail::Extended x) {
    // 2^b <= x < 2^(b + 1).
    int d = estimatedLog10(x.exponent + detail::bitWidth(x.significand) - 1);
    for (;;) {
        // y = x × 10^(17 - d), wanted in [1e17 - 1/2, 1e18 - 1/2). The bound
        // is below y by less than 2^-112 of it, under 2^16 units of its last
        // bit. Where it is 2^64 or more, or below 2^8, d is plainly off.
        const detail::Approximation y = detail::scaleByPowerOfTen(x.significand, x.exponent, 17 - d);
        const int fractionBits = -y.exponent;
        if (fractionBits < 64 || fractionBits > 120) {
            d += fractionBits < 64 ? 1 : -1;
            continue;
        }
        const auto whole = static_cast<std::uint64_t>(y.mantissa >> fractionBits);
        const UInt128 fraction = lowBits(y.mantissa, fractionBits);
        const UInt128 half = UInt128{1} << (fractionBits - 1);
        bool up = fraction >= half;
        if (!up && half - fraction <= (UInt128{1} << 18)) {
            // Too near the half: is x at least (whole + 1/2) × 10^(d - 17),
            // that is (10 × whole + 5) × 10^(d - 18)? Exactly, in big integers.
            const std::string tie = decimalText(whole) + "5";
            up = detail::compareExact({tie, {}, d - 18}, x.significand, x.exponent) <= 0;
        }
        const std::uint64_t n = whole + (up ? 1 : 0);
        if (n >= kTen18) {
            ++d;
        } else if (n < kTen17) {
            --d;
        } else {
            return {n, d + 1};
        }
    }
}

}  // namespace

std::string writeNumber(long double value, const RegionalSettings& settings) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const detail::Exact exact = detail::exactOf(value);
    Digits18 d18{};
    // m × 2^e with m of 64 bits (always so in the x87 format): a whole
    // number below 2^64, every day number among them, when -63 <= e <= 0
    // and the bits below 2^0 are clear; written exactly in integers.
    const std::uint64_t m = exact.significand.high();
    const int e = exact.exponent + 64;
    if (exact.significand.low() == 0 && e <= 0 && e > -64 && (m & ((std::uint64_t{1} << -e) - 1)) == 0) {
        d18 = wholeDigits(m >> -e);
    } else {
        // Rounded to the 64-bit format first, as every value of the core is
        // (a no-op where long double is that format).
        const auto x = detail::roundToExtended(exact);
        if (!x) return value < 0 ? "-INF" : "INF";
        if (x->significand == 0) return "0";
        d18 = eighteenDigits(*x);
    }

    // Fifteen significant digits, half up on the sixteenth.
    std::uint64_t digits = d18.digits / 1000 + (d18.digits / 100 % 10 >= 5 ? 1 : 0);
    int exponent = d18.exponent;
    if (digits == kTen15) {
        digits /= 10;
        ++exponent;
    }
    // The digits without trailing zeros, then the text, in local buffers:
    // at most 22 characters ("-1,23456789012346E-4951").
    char digitText[20];
    int count = static_cast<int>(std::to_chars(digitText, digitText + sizeof digitText, digits).ptr - digitText);
    while (digitText[count - 1] == '0') --count;
    const std::string_view text(digitText, static_cast<std::size_t>(count));
    const char separator = settings.decimalSeparator;

    char buffer[32];
    char* out = buffer;
    const auto put = [&out](std::string_view part) { out = std::copy(part.begin(), part.end(), out); };
    const auto zeros = [&out](int n) { out = std::fill_n(out, n, '0'); };
    if (value < 0) *out++ = '-';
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
