#include "calc/calc.h"
#include "calc/exact_compare.h"
#include "calc/float_env.h"
#include "calc/quad.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>

namespace calc {
namespace {

using detail::Quad;
using detail::UInt128;

// A number text as scanned: its sign, its digits for the slow path, and for
// the fast one the first significant digits with their decimal exponent.
struct Decimal {
    bool negative = false;
    std::uint64_t leading = 0;  // the first significant digits, at most 19
    int leadingDigits = 0;      // [0, 19]
    bool moreDigits = false;    // significant digits follow the first 19
    std::int64_t exponent = 0;  // leading × 10^exponent is the value, unless moreDigits
    detail::DecimalDigits digits{};
};

// 19 decimal digits always fit 64 bits.
constexpr int kLeadingDigits = 19;
// The largest exponent whose digits are all taken: a digit that brings the
// value to this or more is the last one.
constexpr int kExponentLimit = 500;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

class NumberScanner {
public:
    NumberScanner(std::string_view text, char decimalSeparator)
        : text_(text), separator_(decimalSeparator) {}

    std::optional<Decimal> scan() {
        Decimal d;
        skipBlanks();
        if (peek('+')) {
            ++pos_;
        } else if (peek('-')) {
            d.negative = true;
            ++pos_;
        }
        const std::size_t integerStart = pos_;
        while (pos_ < text_.size() && isDigit(text_[pos_])) addDigit(d, text_[pos_++], false);
        d.digits.integer = text_.substr(integerStart, pos_ - integerStart);
        bool mantissaSeen = pos_ > integerStart;
        if (peek(separator_)) {
            const std::size_t fractionStart = ++pos_;
            mantissaSeen = true;
            while (pos_ < text_.size() && isDigit(text_[pos_])) addDigit(d, text_[pos_++], true);
            d.digits.fraction = text_.substr(fractionStart, pos_ - fractionStart);
        }
        if (!mantissaSeen) return std::nullopt;
        if (peek('e') || peek('E')) {
            ++pos_;
            if (!scanExponent(d)) return std::nullopt;
        }
        skipBlanks();
        if (pos_ != text_.size()) return std::nullopt;
        return d;
    }

private:
    bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }

    void skipBlanks() {
        while (peek(' ')) ++pos_;
    }

    static void addDigit(Decimal& d, char c, bool fraction) {
        if (d.leadingDigits < kLeadingDigits) {
            if (d.leading != 0 || c != '0') {
                d.leading = d.leading * 10 + static_cast<unsigned>(c - '0');
                ++d.leadingDigits;
            }
            if (fraction) --d.exponent;
        } else {
            d.moreDigits = true;
            if (!fraction) ++d.exponent;
        }
    }

    bool scanExponent(Decimal& d) {
        bool negative = false;
        if (peek('+')) {
            ++pos_;
        } else if (peek('-')) {
            negative = true;
            ++pos_;
        }
        int value = 0;
        while (pos_ < text_.size() && value < kExponentLimit && isDigit(text_[pos_])) {
            value = value * 10 + (text_[pos_++] - '0');
        }
        if (pos_ < text_.size() && isDigit(text_[pos_])) return false;
        d.digits.exponent = negative ? -value : value;
        d.exponent += d.digits.exponent;
        return true;
    }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
};

// Powers of ten that long double holds exactly: 10^27 = 5^27 × 2^27 and 5^27
// is below 2^64.
constexpr long double kExactPowers[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
constexpr std::int64_t kMaxExactPower = 27;

// A long double as significand × 2^exponent, exactly; infinity counts as
// 2^16384, the value that an overflowing rounding stands for.
struct Binary {
    std::uint64_t significand;
    int exponent;
};

Binary binaryOf(long double value) {
    if (std::isinf(value)) return {std::uint64_t{1} << 63, 16384 - 63};
    int exponent = 0;
    const long double fraction = std::frexp(value, &exponent);  // [0.5, 1) or 0
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

// Whether a long double's last significand bit is 0 (subnormals have their
// last bit at 2^-16445).
bool isEven(long double value) {
    if (value == 0) return true;
    if (std::isinf(value)) return false;
    const Binary b = binaryOf(value);
    const int lastBit = std::max(b.exponent, std::numeric_limits<long double>::min_exponent - 64);
    return ((b.significand >> (lastBit - b.exponent)) & 1) == 0;
}

// The one of two neighbouring long doubles that the decimal rounds to, when
// it lies too close to the tie between them for Quad arithmetic to tell.
long double nearerOf(const Decimal& d, long double below, long double above) {
    const Binary lo = binaryOf(below);
    const Binary hi = binaryOf(above);
    const int exponent = below == 0 ? hi.exponent : std::min(lo.exponent, hi.exponent);
    const UInt128 loPart = below == 0 ? 0 : UInt128{lo.significand} << (lo.exponent - exponent);
    const UInt128 sum = loPart + (UInt128{hi.significand} << (hi.exponent - exponent));
    const int order = detail::compareExact(d.digits, sum, exponent - 1);  // against the tie
    if (order != 0) return order < 0 ? below : above;
    return isEven(below) ? below : above;
}

// The first 33 significant digits (below 2^113, so exact in Quad) with
// their decimal exponent; dropped digits that were not all zero put the
// value strictly between this mantissa and the next, and half a unit stands
// for them.
Quad nearQuad(const detail::DecimalDigits& digits) {
    constexpr int kQuadDigits = 33;
    UInt128 mantissa = 0;
    int taken = 0;
    std::int64_t exponent = digits.exponent - static_cast<std::int64_t>(digits.fraction.size());
    bool truncated = false;
    for (const std::string_view part : {digits.integer, digits.fraction}) {
        for (const char c : part) {
            if (taken == kQuadDigits) {
                truncated = truncated || c != '0';
                ++exponent;
            } else if (taken > 0 || c != '0') {
                mantissa = mantissa * 10u + UInt128(static_cast<unsigned>(c - '0'));
                ++taken;
            }
        }
    }
    Quad m = static_cast<Quad>(mantissa);
    if (truncated) m += 0.5;
    return detail::scaleByPowerOfTen(m, exponent);
}

// The magnitude rounded to long double; infinity when it is beyond range.
long double magnitude(const Decimal& d) {
    if (d.leading == 0) return 0;  // no significant digit at all
    if (!d.moreDigits && d.exponent >= -kMaxExactPower && d.exponent <= kMaxExactPower) {
        // Both operands exact, so the one operation rounds correctly.
        const auto m = static_cast<long double>(d.leading);
        return d.exponent >= 0 ? m * kExactPowers[d.exponent] : m / kExactPowers[-d.exponent];
    }
    const Quad value = nearQuad(d.digits);
    if (value - value != 0) return std::numeric_limits<long double>::infinity();  // far beyond range
    // The Quad value is within 2^-100 of the exact one, or, among the
    // subnormals, within a unit of 2^-16494; where a slack far wider than
    // that still rounds alike, the rounding is certain.
    const Quad relative = value / static_cast<Quad>(UInt128{1} << 90);
    const Quad tiny = static_cast<Quad>(std::ldexp(1.0L, -16440)) / static_cast<Quad>(UInt128{1} << 30);
    const Quad slack = relative > tiny ? relative : tiny;
    const auto below = static_cast<long double>(value > slack ? value - slack : 0);
    const auto above = static_cast<long double>(value + slack);
    return below == above ? below : nearerOf(d, below, above);
}

#if defined(__x86_64__) && defined(__GNUC__)
// m / 10^k correctly rounded, in integers: texts with a fraction, like
// "0,5" or "-14,25", need no floating-point arithmetic and so no change of
// its modes. m: [1, 10^19), k: [1, 19].
long double quotient(std::uint64_t m, int k) {
    std::uint64_t p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    // With s = 63 - bits(m) + bits(p), m * 2^s / p lies in (2^62, 2^64); one
    // more bit of shift if it is below 2^63. m * 2^s stays below 2^128.
    int s = 63 - (64 - __builtin_clzll(m)) + (64 - __builtin_clzll(p));  // [0, 126]
    std::uint64_t q = 0;
    std::uint64_t r = 0;
    const auto divide = [&](int shift) {
        const std::uint64_t high = shift == 0 ? 0 : shift >= 64 ? m << (shift - 64) : m >> (64 - shift);
        const std::uint64_t low = shift >= 64 ? 0 : m << shift;
        __asm__("divq %4" : "=a"(q), "=d"(r) : "a"(low), "d"(high), "rm"(p));
    };
    divide(s);
    if ((q >> 63) == 0) divide(++s);
    // Round half to even on the remainder: 2r against p, without overflow.
    const bool above = r > p - r;
    const bool tie = r == p - r;
    if (above || (tie && (q & 1) != 0)) {
        if (++q == 0) {  // carried out of 64 bits: 2^64
            q = std::uint64_t{1} << 63;
            --s;
        }
    }
    // value = q * 2^-s, q with its top bit set: the 80-bit format's own
    // significand and biased exponent 16383 + 63 - s.
    long double value = 0;
    const auto exponent = static_cast<std::uint16_t>(16383 + 63 - s);
    std::memcpy(&value, &q, sizeof q);
    std::memcpy(reinterpret_cast<unsigned char*>(&value) + sizeof q, &exponent, sizeof exponent);
    return value;
}
#endif

// The magnitude when it is a whole number below 2^64, which long double
// holds exactly; most texts typed as an increment are.
std::optional<std::uint64_t> wholeNumber(const Decimal& d) {
    if (d.leading == 0) return 0;
    if (d.moreDigits || d.exponent < 0 || d.exponent > 19) return std::nullopt;
    std::uint64_t value = d.leading;
    for (std::int64_t i = 0; i < d.exponent; ++i) {
        if (__builtin_mul_overflow(value, 10u, &value)) return std::nullopt;
    }
    return value;
}

}  // namespace

long double readNumber(std::string_view text, const RegionalSettings& settings) {
    if (const auto decimal = NumberScanner(text, settings.decimalSeparator).scan()) {
        long double value = 0;
        if (const auto whole = wholeNumber(*decimal)) {
            value = static_cast<long double>(*whole);  // exact: no rounding, no flag
#if defined(__x86_64__) && defined(__GNUC__)
        } else if (!decimal->moreDigits && decimal->exponent < 0 && decimal->exponent >= -19) {
            value = quotient(decimal->leading, static_cast<int>(-decimal->exponent));
#endif
        } else {
            detail::FloatEnvironmentGuard guard;
            value = guard.out(magnitude(guard.in(*decimal)));
        }
        if (std::isfinite(value)) return decimal->negative ? -value : value;
    }
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

double narrowToDouble(long double value) {
    double narrowed = 0;
    {
        detail::FloatEnvironmentGuard guard;
        narrowed = guard.out(static_cast<double>(guard.in(value)));
    }
    if (std::isinf(narrowed)) throw EMathError("Floating point overflow");
    return narrowed;
}

}  // namespace calc
