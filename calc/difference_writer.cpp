#include "calc/calc.h"
#include "calc/calendar.h"
#include "detail/russian.h"

#include <charconv>
#include <cstdint>

namespace calc {
namespace {

namespace russian = detail::russian;

// Appends "<count> <noun>" for a count above zero, a blank before it when the
// part already has words.
void appendCount(std::string& part, std::uint64_t count, const russian::PluralForms& noun) {
    if (count == 0) return;
    if (!part.empty()) part += ' ';
    char digits[20];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, count);
    part.append(digits, end);
    part += ' ';
    part += russian::plural(count, noun);
}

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

    std::string calendarPart;
    appendCount(calendarPart, static_cast<std::uint64_t>(span.years), russian::kYears);
    appendCount(calendarPart, static_cast<std::uint64_t>(span.months), russian::kMonths);
    appendCount(calendarPart, static_cast<std::uint64_t>(span.days), russian::kDays);
    std::string weeksPart;
    appendCount(weeksPart, days / 7, russian::kWeeks);
    appendCount(weeksPart, days % 7, russian::kDays);

    const std::string_view sign = negative ? russian::kMinus : std::string_view();
    std::string out;
    out.reserve(2 * sign.size() + calendarPart.size() + weeksPart.size() +
                russian::kPartsSeparator.size());
    out += sign;
    out += calendarPart;
    out += russian::kPartsSeparator;
    out += sign;
    out += weeksPart;
    return out;
}

}  // namespace calc
