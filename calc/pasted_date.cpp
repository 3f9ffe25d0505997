#include "calc/calc.h"
#include "detail/characters.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {
namespace {

// What a copied line brings around its text: blanks, tabs, its line break.
constexpr bool isSpaceAround(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A cursor over the pasted text, each step linear in what it takes.
class PasteScanner {
public:
    explicit PasteScanner(std::string_view text) : text_(text) {}

    // The digits at the cursor, at most five (enough to tell a number too
    // long for any part); empty when there is none.
    std::string_view number() {
        const std::size_t from = pos_;
        while (pos_ < text_.size() && pos_ - from < 5 && detail::isDigit(text_[pos_])) ++pos_;
        return text_.substr(from, pos_ - from);
    }

    // A separator between two numbers: ".", "/" or "-" with blanks around it
    // or not, or blanks alone (given as ' '). Nothing when there is neither.
    std::optional<char> separator() {
        const std::size_t from = pos_;
        skipBlanks();
        if (pos_ < text_.size() && (text_[pos_] == '.' || text_[pos_] == '/' || text_[pos_] == '-')) {
            const char mark = text_[pos_++];
            skipBlanks();
            return mark;
        }
        if (pos_ == from) return std::nullopt;
        return ' ';
    }

    bool atEnd() const { return pos_ == text_.size(); }

private:
    void skipBlanks() {
        while (pos_ < text_.size() && detail::isBlank(text_[pos_])) ++pos_;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpaceAround(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpaceAround(text.back())) text.remove_suffix(1);
    return text;
}

bool dayOrMonthDigits(std::string_view number) { return number.size() == 1 || number.size() == 2; }

}  // namespace

std::optional<std::string> wholeDateField(std::string_view pasted, const RegionalSettings& settings,
                                          const Clock& clock) {
    PasteScanner scan(trimmed(pasted));
    const std::string_view first = scan.number();
    const std::optional<char> firstMark = scan.separator();
    const std::string_view second = scan.number();
    const std::optional<char> secondMark = scan.separator();
    const std::string_view third = scan.number();
    if (!firstMark || firstMark != secondMark || !scan.atEnd()) return std::nullopt;

    std::string_view day, month, year;
    if (first.size() == 4 && *firstMark == '-' && dayOrMonthDigits(second) &&
        dayOrMonthDigits(third)) {
        day = third;  // YYYY-MM-DD
        month = second;
        year = first;
    } else if (dayOrMonthDigits(first) && dayOrMonthDigits(second) &&
               (third.size() == 2 || third.size() == 4)) {
        day = first;
        month = second;
        year = third;
    } else {
        return std::nullopt;
    }
    // Read as a typed date is: the same two-digit-year window, the same
    // calendar, so that the field then reads as the date pasted.
    std::string typed;
    typed.append(day).append(".").append(month).append(".").append(year);
    const std::optional<double> date = readDateField(typed, settings, clock);
    if (!date) return std::nullopt;
    return writeDateField(*date);
}

}  // namespace calc
