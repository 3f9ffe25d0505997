#include "detail/exact_compare.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace calc::detail {
namespace {

// The decimal values compared here are read against halfway points of the
// 64-bit format, (2q + 1) × 2^e with q below 2^64 and e at least -16446 (half
// the last bit of the smallest subnormal). Where e < 0 such a point is
// (2q + 1) × 5^-e / 10^-e, and (2q + 1) × 5^-e, odd, so without trailing
// zeros, lies below 2^(65 + 16446 × log2 5) < 2^38252 < 10^11516: fewer than
// 11520 significant digits; where e >= 0 it is a whole number below 2^16384,
// of at most 4933 digits. Digits after the 12000th can thus never
// change an order against such a point, only break an equality; leaving them
// off bounds the big integers whatever the length of the text.
constexpr int kSignificantDigits = 12000;

// A non-negative integer in base 2^32, least significant limb first.
class BigInteger {
public:
    explicit BigInteger(UInt128 value) {
        while (value != 0) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (auto& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    void multiplyByPowerOfFive(std::uint64_t exponent) {
        constexpr std::uint32_t kFive13 = 1220703125;  // 5^13, the largest below 2^32
        for (; exponent >= 13; exponent -= 13) multiplyAdd(kFive13, 0);
        std::uint32_t rest = 1;
        for (; exponent > 0; --exponent) rest *= 5;
        multiplyAdd(rest, 0);
    }

    void shiftLeft(std::uint64_t bits) {
        if (limbs_.empty()) return;
        const auto whole = static_cast<std::size_t>(bits / 32);
        const unsigned part = bits % 32;
        if (part != 0) {
            std::uint32_t carry = 0;
            for (auto& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0) limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    friend int compare(const BigInteger& a, const BigInteger& b) {
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::vector<std::uint32_t> limbs_;
};

// n × 10^decimalExponent against significand × 2^binaryExponent: n × 5^e ×
// 2^e against the binary value, both in integers, the power of five on the
// side that keeps every exponent whole.
int compareScaled(BigInteger n, std::int64_t decimalExponent, UInt128 significand, int binaryExponent) {
    BigInteger binary(significand);
    std::int64_t twosOfDecimal = 0;
    std::int64_t twosOfBinary = binaryExponent;
    if (decimalExponent >= 0) {
        n.multiplyByPowerOfFive(static_cast<std::uint64_t>(decimalExponent));
        twosOfDecimal = decimalExponent;
    } else {
        binary.multiplyByPowerOfFive(static_cast<std::uint64_t>(-decimalExponent));
        twosOfBinary -= decimalExponent;
    }
    if (twosOfDecimal > twosOfBinary) {
        n.shiftLeft(static_cast<std::uint64_t>(twosOfDecimal - twosOfBinary));
    } else {
        binary.shiftLeft(static_cast<std::uint64_t>(twosOfBinary - twosOfDecimal));
    }
    return compare(n, binary);
}

}  // namespace

int compareExact(const DecimalDigits& decimal, UInt128 significand, int binaryExponent) {
    // The first kSignificantDigits significant digits as one integer n, nine
    // digits to a multiplication.
    BigInteger n(0);
    std::uint32_t chunk = 0;       // digits not yet in n, at most nine
    std::uint32_t chunkScale = 1;  // 10^(digits in chunk)
    const TakenDigits taken = takeSignificantDigits(decimal, kSignificantDigits, [&](unsigned digit) {
        chunk = chunk * 10 + digit;
        chunkScale *= 10;
        if (chunkScale == 1000000000) {
            n.multiplyAdd(chunkScale, chunk);
            chunk = 0;
            chunkScale = 1;
        }
    });
    n.multiplyAdd(chunkScale, chunk);
    const int order = compareScaled(std::move(n), taken.exponent, significand, binaryExponent);
    return order == 0 && taken.restNonZero ? 1 : order;
}

int compareExact(UInt128 decimalSignificand, std::int64_t decimalExponent, UInt128 significand,
                 int binaryExponent) {
    return compareScaled(BigInteger(decimalSignificand), decimalExponent, significand, binaryExponent);
}

}  // namespace calc::detail
