#include "calc/calc.h"
#include "calc/calendar.h"
#include "detail/characters.h"
#include "detail/failures.h"

#include <cstddef>
#include <optional>

namespace calc {
namespace {

struct Number {
    int value;          // [0, 9999]
    std::size_t digits; // how many digits were taken, leading zeros included
};

// A cursor over the text; every step is linear in what it consumes.
class DateScanner {
public:
    DateScanner(std::string_view text, char separator) : text_(text), separator_(separator) {}

    void skipBlanks() {
        while (pos_ < text_.size() && detail::isBlank(text_[pos_])) ++pos_;
    }

    bool takeSeparator() {
        skipBlanks();
        if (pos_ < text_.size() && text_[pos_] == separator_) {
            ++pos_;
            return true;
        }
        return false;
    }

    // Blanks, then digits while the value is below 1000: at most four
    // significant digits, any number of leading zeros.
    std::optional<Number> number() {
        skipBlanks();
        Number n{0, 0};
        while (pos_ < text_.size() && n.value < 1000 && detail::isDigit(text_[pos_])) {
            n.value = n.value * 10 + (text_[pos_] - '0');
            ++n.digits;
            ++pos_;
        }
        if (n.digits == 0) return std::nullopt;
        return n;
    }

    bool atEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
};

// A year of one or two digits lands in [current - window, current + window - 1].
int applyTwoDigitYearWindow(int year, int currentYear, int window) {
    const int base = currentYear - window;
    year += base / 100 * 100;
    if (year < base) year += 100;
    return year;
}

struct Fields {
    int day;
    int month;
    int year;
};

std::optional<Fields> scanDate(std::string_view text, const RegionalSettings& settings,
                               int currentYear) {
    DateScanner scan(text, settings.dateSeparator);
    const auto first = scan.number();
    if (!first || !scan.takeSeparator()) return std::nullopt;
    const auto second = scan.number();
    if (!second) return std::nullopt;

    const DateOrder order = settings.dateOrder();
    Fields fields{};
    if (scan.takeSeparator()) {
        const auto third = scan.number();
        if (!third) return std::nullopt;
        Number year{};
        switch (order) {
        case DateOrder::DayMonthYear:
            fields = {first->value, second->value, 0};
            year = *third;
            break;
        case DateOrder::MonthDayYear:
            fields = {second->value, first->value, 0};
            year = *third;
            break;
        case DateOrder::YearMonthDay:
            fields = {third->value, second->value, 0};
            year = *first;
            break;
        }
        fields.year = year.digits <= 2
                          ? applyTwoDigitYearWindow(year.value, currentYear,
                                                    settings.twoDigitYearWindow)
                          : year.value;
        scan.takeSeparator();  // one trailing separator is allowed
    } else if (order == DateOrder::DayMonthYear) {
        fields = {first->value, second->value, currentYear};
    } else {
        fields = {second->value, first->value, currentYear};
    }

    scan.skipBlanks();
    if (!scan.atEnd()) return std::nullopt;
    return fields;
}

}  // namespace

double readDate(std::string_view text, const RegionalSettings& settings, const Clock& clock) {
    const auto fields = scanDate(text, settings, clock.now().year);
    if (!fields || !calendar::isValidDate(fields->year, fields->month, fields->day)) {
        throw detail::notADate(text);
    }
    return static_cast<double>(calendar::dayNumber({fields->year, fields->month, fields->day}));
}

}  // namespace calc
