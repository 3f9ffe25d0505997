#include "calc/calc.h"
#include "calc/float_env.h"
#include "calc/quad.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace calc {
namespace {

using detail::Quad;

constexpr std::uint64_t kTen15 = 1000000000000000;
constexpr std::uint64_t kTen17 = 100000000000000000;
constexpr std::uint64_t kTen18 = 1000000000000000000;

// A positive magnitude as 0.d1d2…d18 × 10^exponent: digits in [1e17, 1e18).
struct Digits18 {
    std::uint64_t digits;
    int exponent;
};

Digits18 eighteenDigits(long double magnitude) {
    if (magnitude < 1e18L && magnitude == std::floor(magnitude)) {
        // Whole numbers below 10^18, every day number among them, are exact.
        auto n = static_cast<std::uint64_t>(magnitude);
        int exponent = 18;
        while (n < kTen17) {
            n *= 10;
            --exponent;
        }
        return {n, exponent};
    }
    detail::FloatEnvironmentGuard guard;
    // 10^d <= magnitude < 10^(d+1), give or take one: log10(2) = 0.30103.
    int d = static_cast<int>(std::floor(std::ilogb(magnitude) * 0.30102999566398120));
    for (;;) {
        const Quad scaled = detail::scaleByPowerOfTen(static_cast<Quad>(magnitude), 17 - d);
        // Half up to the nearest whole number; below 2^64 by the range of d.
        const auto n = static_cast<std::uint64_t>(scaled + Quad(0.5));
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

template <typename Integer>
std::string decimalText(Integer value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string writeNumber(long double value, const RegionalSettings& settings) {
    if (value == 0) return "0";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    // Fifteen significant digits, half up on the sixteenth.
    const Digits18 d18 = eighteenDigits(std::fabs(value));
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
