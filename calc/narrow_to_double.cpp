// Narrowing a value of the 64-bit format to double, in integers, so that no
// floating-point mode of the caller changes the result and no flag rises.
#include "calc/calc.h"
#include "detail/binary_format.h"
#include "detail/failures.h"

#include <cmath>
#include <optional>

namespace calc {

double narrowToDouble(long double value) {
    if (std::isnan(value)) return static_cast<double>(value);  // quiet: no flag
    if (value == 0) return std::signbit(value) ? -0.0 : 0.0;
    // First to the 64-bit format, as every result of the core (a no-op where
    // long double is that format), then to double: two roundings of exact
    // values, each half to even.
    const auto extended = std::isinf(value) ? std::nullopt
                                            : detail::roundToFormat(detail::exactOf(value), detail::kExtended);
    const auto narrowed = extended ? detail::roundToFormat({extended->significand, extended->exponent}, detail::kDouble)
                                   : std::nullopt;
    if (!narrowed) throw detail::floatingPointOverflow();
    const double magnitude = std::ldexp(static_cast<double>(narrowed->significand), narrowed->exponent);  // exact
    return value < 0 ? -magnitude : magnitude;
}

}  // namespace calc
