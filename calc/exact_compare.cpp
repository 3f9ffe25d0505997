#include "detail/exact_compare.h"

#include <cstddef>
#include <vector>

namespace calc::detail {
namespace {

// Every halfway point between two long doubles has fewer significant decimal
// digits than this, so digits beyond it cannot change an order, only break a
// tie.
constexpr std::size_t kSignificantDigits = 12000;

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

}  // namespace

int compareExact(const DecimalDigits& decimal, UInt128 significand, int binaryExponent) {
    // value = (the digits as one integer) × 10^(exponent − fraction digits);
    // of its significant digits the first kSignificantDigits form n, and each
    // digit dropped after them raises the decimal exponent by one.
    BigInteger n(0);
    std::size_t taken = 0;
    std::int64_t decimalExponent =
        decimal.exponent - static_cast<std::int64_t>(decimal.fraction.size());
    bool nonZeroDropped = false;
    std::uint32_t chunk = 0;       // digits not yet in n, at most nine
    std::uint32_t chunkScale = 1;  // 10^(digits in chunk)
    for (const std::string_view part : {decimal.integer, decimal.fraction}) {
        for (const char c : part) {
            const auto digit = static_cast<std::uint32_t>(c - '0');
            if (taken == 0 && digit == 0) continue;
            if (taken == kSignificantDigits) {
                nonZeroDropped = nonZeroDropped || digit != 0;
                ++decimalExponent;
                continue;
            }
            chunk = chunk * 10 + digit;
            chunkScale *= 10;
            ++taken;
            if (chunkScale == 1000000000) {
                n.multiplyAdd(chunkScale, chunk);
                chunk = 0;
                chunkScale = 1;
            }
        }
    }
    n.multiplyAdd(chunkScale, chunk);

    // n × 5^e × 2^e against significand × 2^binaryExponent, in integers.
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
    const int order = compare(n, binary);
    return order == 0 && nonZeroDropped ? 1 : order;
}

}  // namespace calc::detail
