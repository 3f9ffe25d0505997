#include "calc/calc.h"
#include "calc/calendar.h"
#include "detail/russian.h"
#include "detail/working_days_words.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace calc {
namespace {

namespace russian = detail::russian;

// The words of a difference, laid out in place and made a string once: the
// Calculate command writes one on every run. Its longest text, five counts
// of at most 20 digits with their nouns (at most 14 bytes), two minus signs
// and the separator, is under 200 bytes.
class Words {
public:
    void add(std::string_view text) {
        std::copy(text.begin(), text.end(), buffer_ + size_);
        size_ += text.size();
    }

    // "<count> <noun>" for a count above zero, a blank before it unless it
    // starts a part.
    void addCount(std::uint64_t count, const russian::PluralForms& noun) {
        if (count == 0) return;
        if (size_ != partStart_) add(" ");
        const auto [end, error] = std::to_chars(buffer_ + size_, buffer_ + sizeof buffer_, count);
        size_ = static_cast<std::size_t>(end - buffer_);
        add(" ");
        add(russian::plural(count, noun));
    }

    void startPart(std::string_view sign) {
        add(sign);
        partStart_ = size_;
    }

    std::string text() const { return std::string(buffer_, size_); }

private:
    char buffer_[256];
    std::size_t size_ = 0;
    std::size_t partStart_ = 0;
};

}  // namespace

std::string writeDifference(std::int64_t first, std::int64_t second) {
    if (first == second) {
        std::string zero = "0 ";
        zero += russian::kDays.many;
        return zero;
    }
    const bool negative = first < second;
    const std::int64_t earlier = negative ? first : second;
    const std::int64_t later = negative ? second : first;
    const calendar::Span span = calendar::spanBetween(earlier, later);
    const auto days = static_cast<std::uint64_t>(later - earlier);  // [1, ...)
    const std::string_view sign = negative ? russian::kMinus : std::string_view();

    Words words;
    words.startPart(sign);
    words.addCount(static_cast<std::uint64_t>(span.years), russian::kYears);
    words.addCount(static_cast<std::uint64_t>(span.months), russian::kMonths);
    words.addCount(static_cast<std::uint64_t>(span.days), russian::kDays);
    words.add(russian::kPartsSeparator);
    words.startPart(sign);
    words.addCount(days / 7, russian::kWeeks);
    words.addCount(days % 7, russian::kDays);
    std::string text = words.text();
    detail::appendWorkingDays(text, earlier, later, negative ? russian::kMinus : std::string_view());
    return text;
}

}  // namespace calc
