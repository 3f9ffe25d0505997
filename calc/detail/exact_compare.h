// Exact comparison of a decimal value with a binary value, in big integers:
// for the rare numbers that lie too close to a rounding's half for 128-bit
// bounds to decide.
#pragma once

#include "detail/decimal_digits.h"
#include "detail/uint128.h"

#include <cstdint>

namespace calc::detail {

// Compares the decimal's value with significand × 2^binaryExponent: < 0, 0,
// > 0 as it is smaller, equal, larger. Exact up to the 12000th significant
// digit; later digits only break an equality, which is all they can do
// against the halfway points of the 64-bit format (exact_compare.cpp says
// why). Time: linear in the text, plus at most a few milliseconds for the
// largest exponents.
int compareExact(const DecimalDigits& decimal, UInt128 significand, int binaryExponent);

// The same for decimalSignificand × 10^decimalExponent, exactly.
int compareExact(UInt128 decimalSignificand, std::int64_t decimalExponent, UInt128 significand,
                 int binaryExponent);

}  // namespace calc::detail
