// A decimal number as written, and the one walk over its significant digits
// that the reader's fast paths, its 128-bit path and the exact comparison
// share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace calc::detail {

// A decimal magnitude as written: the digits before and after the decimal
// separator, and the written exponent. Value: (integer digits, fraction
// digits as one integer) × 10^(writtenExponent − fraction digits).
struct DecimalDigits {
    std::string_view integer;
    std::string_view fraction;
    std::int64_t writtenExponent;
};

// What takeSignificantDigits took: the digits taken, as one integer, times
// 10^exponent is the value, but for the digits left over after them.
struct TakenDigits {
    int count;              // [0, limit]; 0 only when the value is 0
    std::int64_t exponent;
    bool restNonZero;       // a digit left over is not 0: the value is larger
};

// Hands the first `limit` significant digits of decimal, leading zeros
// skipped, to take(digit) in order (digit: [0, 9]); each digit left over
// after them only raises the exponent by one. Linear in the text.
template <typename Take>
constexpr TakenDigits takeSignificantDigits(const DecimalDigits& decimal, int limit, Take take) {
    TakenDigits taken{0, decimal.writtenExponent - static_cast<std::int64_t>(decimal.fraction.size()), false};
    for (const std::string_view part : {decimal.integer, decimal.fraction}) {
        std::size_t i = 0;
        for (; i < part.size() && taken.count < limit; ++i) {
            if (taken.count == 0 && part[i] == '0') continue;
            take(static_cast<unsigned>(part[i] - '0'));
            ++taken.count;
        }
        const std::string_view rest = part.substr(i);
        taken.exponent += static_cast<std::int64_t>(rest.size());
        taken.restNonZero = taken.restNonZero || rest.find_first_not_of('0') != std::string_view::npos;
    }
    return taken;
}

}  // namespace calc::detail
