// Exact comparison of a decimal's value with a binary value, in big integers:
// for the rare numbers that lie too close to a rounding tie for 128-bit
// approximations to decide.
#pragma once

#include "detail/uint128.h"

#include <cstdint>
#include <string_view>

namespace calc::detail {

// A decimal magnitude as written: the digits before and after the decimal
// separator, and the written exponent. Value: (integer digits, fraction
// digits as one integer) × 10^(exponent − fraction digits).
struct DecimalDigits {
    std::string_view integer;
    std::string_view fraction;
    std::int64_t exponent;
};

// Compares the decimal's value with significand × 2^binaryExponent: < 0, 0,
// > 0 as it is smaller, equal, larger. Exact up to the 12000th significant
// digit; later digits only break an equality, which is all they can do for
// values of long double range. Time: linear in the text, plus at most a few
// milliseconds for the largest exponents.
int compareExact(const DecimalDigits& decimal, UInt128 significand, int binaryExponent);

}  // namespace calc::detail
