// The increment field's text: a plain number of days, read exactly as it
// always was, or terms of a number and a calendar unit ("1 г 6 мес",
// "-2 нед", "10 рд"). The units are Russian words in UTF-8, compared after
// lowering their Cyrillic letters here, so that no locale is consulted.
#include "calc/calc.h"
#include "detail/characters.h"
#include "detail/failures.h"
#include "detail/letters.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace calc {
namespace {

using detail::isBlank;
using detail::isDigit;
using detail::isLetterByte;
using detail::lowerCase;

enum class Unit { Years, Months, Weeks, Days, WorkingDays, Vacation };
constexpr std::size_t kUnits = 6;

struct UnitWord {
    std::string_view word;  // lower case
    Unit unit;
    bool abbreviation;  // may take a dot
};

// The words of a unit written as one word. The working days written as two
// ("рабочих дней") are an adjective and a word for days, taken together.
constexpr std::array<UnitWord, 18> kUnitWords = {{
    {"г", Unit::Years, true},         {"год", Unit::Years, false},
    {"года", Unit::Years, false},     {"лет", Unit::Years, false},
    {"мес", Unit::Months, true},      {"месяц", Unit::Months, false},
    {"месяца", Unit::Months, false},  {"месяцев", Unit::Months, false},
    {"нед", Unit::Weeks, true},       {"неделя", Unit::Weeks, false},
    {"недели", Unit::Weeks, false},   {"недель", Unit::Weeks, false},
    {"д", Unit::Days, true},          {"дн", Unit::Days, true},
    {"день", Unit::Days, false},      {"дня", Unit::Days, false},
    {"дней", Unit::Days, false},      {"рд", Unit::WorkingDays, true},
}};

// "рабочий день", "рабочих дня", "рабочих дней": the first word and the
// second, each as written after the number.
constexpr std::array<std::string_view, 2> kWorkingAdjectives = {"рабочий", "рабочих"};
constexpr std::array<std::string_view, 3> kWorkingNouns = {"день", "дня", "дней"};

// "28 календарных дней": the adjective the Labour Code counts a vacation
// in, before a word for days, and its abbreviation.
constexpr std::array<std::string_view, 3> kCalendarAdjectives = {"календарный", "календарных", "кал"};

// After a word for days, what makes them a vacation's: "14 дней отпуска",
// "14 дн. отп.".
constexpr std::array<std::string_view, 2> kVacationWords = {"отпуска", "отп"};

// A whole number beyond this is taken as this: years, months or working days
// so many lead beyond every date and every covered year alike, and the
// years and months together stay far inside the calendar's int64 range.
constexpr std::int64_t kWholeLimit = 1'000'000'000'000'000;

// One term as written: its number's text and its unit.
struct Term {
    std::string_view number;
    Unit unit;
};

class TermScanner {
public:
    TermScanner(std::string_view text, char decimalSeparator)
        : text_(text), separator_(decimalSeparator) {}

    // The sign and the terms, or nothing when the text is not of that form.
    bool scan(bool& negative, std::array<std::optional<std::string_view>, kUnits>& numbers) {
        skipBlanks();
        negative = false;
        if (peek('+') || peek('-')) {
            negative = text_[pos_++] == '-';
            skipBlanks();
        }
        bool any = false;
        while (pos_ < text_.size()) {
            const std::optional<Term> term = scanTerm();
            if (!term) return false;
            auto& slot = numbers[static_cast<std::size_t>(term->unit)];
            if (slot) return false;  // a unit given twice
            slot = term->number;
            any = true;
            skipBlanks();
        }
        return any;
    }

private:
    bool peek(char c) const { return pos_ < text_.size() && text_[pos_] == c; }
    bool peekDigit() const { return pos_ < text_.size() && isDigit(text_[pos_]); }

    void skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    }

    void skipDigits() {
        while (peekDigit()) ++pos_;
    }

    // The characters a number of the plain increment is written with, but
    // no sign: digits, one decimal separator, an exponent whose digits
    // follow it. Whether they read as a number is readNumber's to say.
    std::string_view scanNumber() {
        const std::size_t start = pos_;
        skipDigits();
        if (peek(separator_)) {
            ++pos_;
            skipDigits();
        }
        if (peek('e') || peek('E')) {
            std::size_t after = pos_ + 1;
            if (after < text_.size() && (text_[after] == '+' || text_[after] == '-')) ++after;
            if (after < text_.size() && isDigit(text_[after])) {
                pos_ = after;
                skipDigits();
            }
        }
        return text_.substr(start, pos_ - start);
    }

    std::string scanWord() {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && isLetterByte(text_[pos_])) ++pos_;
        return lowerCase(text_.substr(start, pos_ - start));
    }

    std::optional<Term> scanTerm() {
        const std::string_view number = scanNumber();
        if (number.empty()) return std::nullopt;
        skipBlanks();
        std::string word = scanWord();
        const bool calendarDays = contains(kCalendarAdjectives, word);
        if (calendarDays) {
            if (word == "кал" && peek('.')) ++pos_;
            skipBlanks();
            word = scanWord();
        }
        const auto found = std::find_if(kUnitWords.begin(), kUnitWords.end(),
                                        [&](const UnitWord& unit) { return unit.word == word; });
        if (calendarDays && (found == kUnitWords.end() || found->unit != Unit::Days)) return std::nullopt;
        if (found != kUnitWords.end()) {
            if (found->abbreviation && peek('.')) ++pos_;
            if (found->unit == Unit::Days && scanVacationWord()) return Term{number, Unit::Vacation};
            return Term{number, found->unit};
        }
        if (std::find(kWorkingAdjectives.begin(), kWorkingAdjectives.end(), word) ==
                kWorkingAdjectives.end() ||
            !isBlankAt(pos_)) {
            return std::nullopt;
        }
        skipBlanks();
        const std::string noun = scanWord();
        if (std::find(kWorkingNouns.begin(), kWorkingNouns.end(), noun) == kWorkingNouns.end()) {
            return std::nullopt;
        }
        return Term{number, Unit::WorkingDays};
    }

    template <std::size_t N>
    static bool contains(const std::array<std::string_view, N>& words, std::string_view word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    }

    // After a word for days: a vacation's word, taken with its dot and the
    // blanks before it; nothing taken when there is none.
    bool scanVacationWord() {
        const std::size_t start = pos_;
        skipBlanks();
        const std::string word = scanWord();
        if (!contains(kVacationWords, word)) {
            pos_ = start;
            return false;
        }
        if (word == "отп" && peek('.')) ++pos_;
        return true;
    }

    bool isBlankAt(std::size_t at) const { return at < text_.size() && isBlank(text_[at]); }

    std::string_view text_;
    char separator_;
    std::size_t pos_ = 0;
};

// Digits only, as a whole number, taken as kWholeLimit beyond it.
std::optional<std::int64_t> readWhole(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (const char c : digits) {
        if (!isDigit(c)) return std::nullopt;
        value = std::min(kWholeLimit, value * 10 + (c - '0'));  // < 10^16 + 10
    }
    return value;
}

// Weeks or days: a number as the plain increment writes it, never signed
// here (the sign is the whole increment's).
std::optional<long double> readFraction(std::string_view number, const RegionalSettings& settings) {
    try {
        return readNumber(number, settings);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

// The terms of a text that is not a plain number; nothing when it is not
// of their form either.
std::optional<Increment> readTerms(std::string_view text, const RegionalSettings& settings) {
    bool negative = false;
    std::array<std::optional<std::string_view>, kUnits> numbers;
    if (!TermScanner(text, settings.decimalSeparator).scan(negative, numbers)) return std::nullopt;
    const auto number = [&](Unit unit) { return numbers[static_cast<std::size_t>(unit)]; };
    const std::int64_t sign = negative ? -1 : 1;

    Increment increment;
    const auto terms = std::count_if(numbers.begin(), numbers.end(),
                                     [](const auto& n) { return n.has_value(); });
    if (const auto vacation = number(Unit::Vacation)) {
        // Whole or not, signed or not: the command says what is wrong.
        const std::optional<long double> count = readFraction(*vacation, settings);
        if (terms != 1 || !count) return std::nullopt;
        increment.vacationDays = narrowToDouble(negative ? -*count : *count);
        return increment;
    }
    if (const auto workingDays = number(Unit::WorkingDays)) {
        const std::optional<std::int64_t> count = readWhole(*workingDays);
        if (terms != 1 || !count) return std::nullopt;
        increment.workingDays = sign * *count;
        return increment;
    }
    for (const auto& [unit, whole] : {std::pair{Unit::Years, &increment.years},
                                      std::pair{Unit::Months, &increment.months}}) {
        if (const auto digits = number(unit)) {
            const std::optional<std::int64_t> value = readWhole(*digits);
            if (!value) return std::nullopt;
            *whole = sign * *value;
        }
    }
    long double days = 0;
    for (const auto& [unit, length] : {std::pair{Unit::Weeks, 7.0L}, std::pair{Unit::Days, 1.0L}}) {
        if (const auto written = number(unit)) {
            const std::optional<long double> value = readFraction(*written, settings);
            if (!value) return std::nullopt;
            days += length * *value;
        }
    }
    // Rounded once more, to double, as the plain increment is.
    increment.days = narrowToDouble(negative ? -days : days);
    return increment;
}

// The increment as written with the hyphen-minus: the plain increment's
// path and the terms' reader.
Increment readWithHyphenMinus(std::string_view text, const RegionalSettings& settings) {
    const auto plain = [&] {
        Increment increment;
        increment.days = narrowToDouble(readNumber(text, settings));
        increment.plain = true;
        return increment;
    };
    // Every term has a unit word, and no plain number has a letter but an
    // exponent's: so each text goes to one reader only, and a text of terms
    // never costs the number reader's refusal, an exception dearer than the
    // whole command.
    const bool letters = std::any_of(text.begin(), text.end(), [&](char c) {
        return isLetterByte(c) && c != 'e' && c != 'E' && c != settings.decimalSeparator;
    });
    if (!letters) return plain();
    if (std::optional<Increment> terms = readTerms(text, settings)) return *terms;
    return plain();  // refused, with the number reader's own message
}

// The minus a word processor or a copied document writes, U+2212 (E2 88 92)
// or the en dash U+2013 (E2 80 93), as the hyphen-minus; nothing when the
// text has neither.
std::optional<std::string> withHyphenMinus(std::string_view text) {
    if (text.find('\xE2') == std::string_view::npos) return std::nullopt;
    std::string mapped;
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i, 3);
        if (rest == "\xE2\x88\x92" || rest == "\xE2\x80\x93") {
            mapped += '-';
            i += 2;
            any = true;
        } else {
            mapped += text[i];
        }
    }
    if (!any) return std::nullopt;
    return mapped;
}

}  // namespace

Increment readIncrement(std::string_view text, const RegionalSettings& settings) {
    // Mapped here rather than in the number reader, whose every text would
    // pay for the look.
    const std::optional<std::string> mapped = withHyphenMinus(text);
    if (!mapped) return readWithHyphenMinus(text, settings);
    try {
        return readWithHyphenMinus(*mapped, settings);
    } catch (const EConvertError&) {
        throw detail::notANumber(text);  // the text as written
    }
}

}  // namespace calc
