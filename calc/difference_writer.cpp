#include "calc/calc.h"
#include "calc/calendar.h"
#include "detail/russian.h"
#include "detail/working_days_words.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>

namespace calc {
namespace {

namespace russian = detail::russian;

// The words of a difference, laid out in place and made a string once: the
// Calculate command writes one on every run. Its longest text, five counts
// of at most 20 digits, each with its sign and its noun (at most 14 bytes),
// and the separator, is under 200 bytes.
class Words {
public:
    // `sign` goes before every count: a negative difference reads one way
    // only when each of its numbers says it ("-4 недели -1 день").
    explicit Words(std::string_view sign) : sign_(sign) {}

    // Opens a part, after the parts before it.
    void startPart() {
        if (size_ != 0) add(russian::kPartsSeparator);
        partStart_ = size_;
    }

    // "<sign><count> <noun>" for a count above zero, a blank before it
    // unless it starts a part.
    void addCount(std::uint64_t count, const russian::PluralForms& noun) {
        if (count == 0) return;
        if (size_ != partStart_) add(" ");
        add(sign_);
        const auto [end, error] = std::to_chars(buffer_ + size_, buffer_ + sizeof buffer_, count);
        assert(error == std::errc{});
        size_ = static_cast<std::size_t>(end - buffer_);
        add(" ");
        add(russian::plural(count, noun));
    }

    // Closes the part under way. One that reads as the part before it (a
    // difference under a week is "3 дня" in both) is taken back with its
    // separator: said twice, it reads as two different things.
    void endPart() {
        const std::string_view part = written(partStart_, size_);
        if (lastEnd_ != 0 && part == written(lastStart_, lastEnd_)) {
            size_ = lastEnd_;
            return;
        }
        lastStart_ = partStart_;
        lastEnd_ = size_;
    }

    void appendTo(std::string& text) const { text.append(buffer_, size_); }

private:
    void add(std::string_view text) {
        assert(text.size() <= sizeof buffer_ - size_);
        std::copy(text.begin(), text.end(), buffer_ + size_);
        size_ += text.size();
    }

    std::string_view written(std::size_t from, std::size_t to) const {
        return std::string_view(buffer_ + from, to - from);
    }

    std::string_view sign_;
    char buffer_[256];
    std::size_t size_ = 0;
    std::size_t partStart_ = 0;
    std::size_t lastStart_ = 0;  // the last part kept, [lastStart_, lastEnd_)
    std::size_t lastEnd_ = 0;
};

}  // namespace

std::string writeDifference(std::int64_t first, std::int64_t second) {
    return writeDifference(first, second, production::Calendar());
}

std::string writeDifference(std::int64_t first, std::int64_t second,
                            const production::Calendar& calendar) {
    if (first == second) {
        std::string zero = "0 ";
        zero += russian::kDays.many;
        return zero;
    }
    const bool negative = first < second;
    const std::int64_t earlier = negative ? first : second;
    const std::int64_t later = negative ? second : first;
    // Each date worked out once, for the span and for the working days' words.
    const calendar::Date from = calendar::dateOf(earlier);
    const calendar::Date to = calendar::dateOf(later);
    const calendar::Span span = calendar::spanBetween(from, to, later);
    const auto days = static_cast<std::uint64_t>(later - earlier);  // [1, ...)

    Words words(negative ? russian::kMinus : std::string_view());
    words.startPart();
    words.addCount(static_cast<std::uint64_t>(span.years), russian::kYears);
    words.addCount(static_cast<std::uint64_t>(span.months), russian::kMonths);
    words.addCount(static_cast<std::uint64_t>(span.days), russian::kDays);
    words.endPart();
    words.startPart();
    words.addCount(days / 7, russian::kWeeks);
    words.addCount(days % 7, russian::kDays);
    words.endPart();
    // Room for the working days' words too, made once.
    std::string text;
    text.reserve(256);
    words.appendTo(text);
    detail::appendWorkingDays(text, earlier, from, later, to, negative ? russian::kMinus : std::string_view(),
                              calendar);
    return text;
}

}  // namespace calc
