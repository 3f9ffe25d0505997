// The number writer in integers: the eighteen-digit form of a value is
// rounded from a 128-bit bound of it, or from the exact value where the bound
// lies too near the rounding's half to tell.
#include "calc/calc.h"
#include "detail/exact_compare.h"
#include "detail/extended.h"
#include "detail/power_of_ten.h"
#include "detail/uint128.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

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
    int count = 1;  // decimal digits of n: [1, 20]
    for (std::uint64_t power = 10; count < 20 && n >= power; power *= 10) ++count;
    if (count <= 18) {
        for (int i = count; i < 18; ++i) n *= 10;  // below 10^18 still
        return {n, count};
    }
    const std::uint64_t divisor = count == 19 ? 10 : 100;
    std::uint64_t q = n / divisor;
    if (2 * (n % divisor) >= divisor) ++q;  // half up
    if (q == kTen18) return {kTen17, count + 1};
    return {q, count};
}

// floor(b × log10 2), give or take one (78913 / 2^18 is log10 2 to within
// 8e-7): where to start looking for the decimal exponent.
int estimatedLog10(int binaryExponent) { return (binaryExponent * 78913) >> 18; }

Digits18 eighteenDigits(detail::Extended x) {
    if (x.exponent <= 0 && x.exponent > -64 &&
        (x.significand & ((std::uint64_t{1} << -x.exponent) - 1)) == 0) {
        // Whole numbers below 2^64, every day number among them.
        return wholeDigits(x.significand >> -x.exponent);
    }
    // x = m × 2^z with bit 127 of m set, so 2^(z + 127) <= x < 2^(z + 128).
    const int zeros = std::countl_zero(x.significand);
    const UInt128 m = UInt128{x.significand} << (64 + zeros);
    const int z = x.exponent - 64 - zeros;
    int d = estimatedLog10(z + 127);
    for (;;) {
        // y = x × 10^(17 - d), wanted in [1e17 - 1/2, 1e18 - 1/2). The bound
        // is below y by less than 2^-112 of it, under 2^16 units of its last
        // bit; y lies in (1e15, 1e20), so the units are 2^-64..2^-76 and the
        // whole part I fits 64 bits.
        const detail::Approximation y = detail::scaleByPowerOfTen({m, z}, 17 - d);
        const int fractionBits = -y.exponent;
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

void appendZeros(std::string& out, int count) { out.append(static_cast<std::size_t>(count), '0'); }

}  // namespace

std::string writeNumber(long double value, const RegionalSettings& settings) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    // Rounded to the 64-bit format first, as every value of the core is (a
    // no-op where long double is that format).
    const auto extended = std::isinf(value) ? std::nullopt : detail::roundToExtended(detail::exactOf(value));
    if (!extended) return value < 0 ? "-INF" : "INF";
    if (extended->significand == 0) return "0";

    // Fifteen significant digits, half up on the sixteenth.
    const Digits18 d18 = eighteenDigits(*extended);
    std::uint64_t digits = d18.digits / 1000 + (d18.digits / 100 % 10 >= 5 ? 1 : 0);
    int exponent = d18.exponent;
    if (digits == kTen15) {
        digits /= 10;
        ++exponent;
    }
    std::string text = decimalText(digits);  // 15 digits: "d1d2…d15"
    while (text.back() == '0') text.pop_back();
    const int count = static_cast<int>(text.size());
    const char separator = settings.decimalSeparator;

    std::string out = value < 0 ? "-" : "";
    if (exponent > 15 || exponent < -3) {
        out += text[0];
        if (count > 1) {
            out += separator;
            out.append(text, 1);
        }
        out += 'E';
        out += decimalText(exponent - 1);
    } else if (exponent >= 1) {
        if (count <= exponent) {
            out += text;
            appendZeros(out, exponent - count);
        } else {
            out.append(text, 0, static_cast<std::size_t>(exponent));
            out += separator;
            out.append(text, static_cast<std::size_t>(exponent));
        }
    } else {
        out += '0';
        out += separator;
        appendZeros(out, -exponent);
        out += text;
    }
    return out;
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
