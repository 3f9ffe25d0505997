// A decimal number as written, and the one walk over its significant digits
// that the reader's fast paths, its 128-bit path and the exact comparison
// share.
#pragma once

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
    const auto walk = [&](std::string_view part) {
        const char* digit = part.data();
        const char* const end = digit + part.size();
        if (taken.count == 0) {
            while (digit != end && *digit == '0') ++digit;
        }
        for (; digit != end && taken.count < limit; ++digit, ++taken.count) {
            take(static_cast<unsigned>(*digit - '0'));
        }
        taken.exponent += end - digit;
        for (; digit != end && !taken.restNonZero; ++digit) taken.restNonZero = *digit != '0';
    };
    walk(decimal.integer);
    walk(decimal.fraction);
    return taken;
}

}  // namespace calc::detail
