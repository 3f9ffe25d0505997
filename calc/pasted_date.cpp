// What a date field makes of a pasted or dropped text: the one date the text
// mentions among its other words, or nothing. A text copied from a document
// brings a label, "г.", a time, a month in words; none of that may turn into
// a date nobody wrote, so every mention of a date counts, and a text with
// two, or with one that names no day, gives nothing.
#include "calc/calc.h"
#include "detail/characters.h"
#include "detail/letters.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {
namespace {

using detail::isBlank;
using detail::isDigit;

// A run of digits in the text: where it starts and how many digits.
struct Run {
    std::size_t from;
    std::size_t length;
    std::size_t end() const { return from + length; }
};

struct MonthWord {
    std::string_view word;  // lower case
    int month;              // [1, 12]
};

// The months in words: the genitive a date is said in, the nominative, and
// the usual abbreviations (a dot after any of them is taken too).
constexpr std::array<MonthWord, 38> kMonthWords = {{
    {"января", 1},    {"январь", 1},   {"янв", 1},
    {"февраля", 2},   {"февраль", 2},  {"фев", 2},   {"февр", 2},
    {"марта", 3},     {"март", 3},     {"мар", 3},
    {"апреля", 4},    {"апрель", 4},   {"апр", 4},
    {"мая", 5},       {"май", 5},
    {"июня", 6},      {"июнь", 6},     {"июн", 6},
    {"июля", 7},      {"июль", 7},     {"июл", 7},
    {"августа", 8},   {"август", 8},   {"авг", 8},
    {"сентября", 9},  {"сентябрь", 9}, {"сен", 9},   {"сент", 9},
    {"октября", 10},  {"октябрь", 10}, {"окт", 10},
    {"ноября", 11},   {"ноябрь", 11},  {"ноя", 11},  {"нояб", 11},
    {"декабря", 12},  {"декабрь", 12}, {"дек", 12},
}};

// The longest month word, in bytes: a longer word is no month.
constexpr std::size_t kLongestMonthWord = 16;  // "сентября"

// A mention of a date: the date as the date field's reader takes it
// ("D.M.Y"), or empty for a mention that names no day it could take (a day
// that does not exist, a year of a length no date is written with, a day
// and month in words without a year).
struct Mention {
    std::string typed;
};

// Finds the mentions of a date in a text one after another, each step
// linear in what it passes over. The forms:
// - day, month and year joined by the same mark twice: ".", "/" or "-" with
//   blanks around it or not, or blanks alone; a day and a month of one or
//   two digits, a year of two or four (another length: a date that cannot
//   be). Numbers joined on by the same mark after them ("1.2.3.4") are no
//   date; after blanks alone the next number is a word of its own (a time);
// - YYYY-MM-DD (a year of four digits joined by "-"; any other lengths of
//   month and day: a date that cannot be);
// - a day, the month in words and a year ("1 февраля 2024 г.", "«1» фев.
//   2024"); without a year, a date that cannot be taken;
// - eight digits alone, DDMMYYYY.
class DateFinder {
public:
    explicit DateFinder(std::string_view text) : text_(text) {}

    std::optional<Mention> next() {
        while (pos_ < text_.size()) {
            if (!isDigit(text_[pos_])) {
                ++pos_;
                continue;
            }
            const Run first = runAt(pos_);
            pos_ = first.end();
            if (first.length <= 2) {
                if (std::optional<Mention> inWords = dayAndMonthInWords(first)) return inWords;
            }
            if (std::optional<Mention> inDigits = joinedNumbers(first)) return inDigits;
        }
        return std::nullopt;
    }

private:
    Run runAt(std::size_t from) const {
        std::size_t to = from;
        while (to < text_.size() && isDigit(text_[to])) ++to;
        return {from, to - from};
    }

    std::string_view digits(Run run) const { return text_.substr(run.from, run.length); }

    std::size_t skipBlanks(std::size_t at) const {
        while (at < text_.size() && isBlank(text_[at])) ++at;
        return at;
    }

    // A closing quote a day is written in before its month: "«1» февраля".
    std::size_t closingQuote(std::size_t at) const {
        const std::string_view rest = text_.substr(at);
        for (const std::string_view quote : {"\xC2\xBB", "\xE2\x80\x9D", "\""}) {  // » ” "
            if (rest.starts_with(quote)) return at + quote.size();
        }
        return at;
    }

    // After a day's one or two digits: a month in words and its year. Moves
    // past them when found.
    std::optional<Mention> dayAndMonthInWords(Run day) {
        std::size_t at = skipBlanks(closingQuote(day.end()));
        const std::size_t wordStart = at;
        while (at < text_.size() && detail::isLetterByte(text_[at])) ++at;
        if (at == wordStart || at - wordStart > kLongestMonthWord) return std::nullopt;
        const std::string word = detail::lowerCase(text_.substr(wordStart, at - wordStart));
        int month = 0;
        for (const MonthWord& known : kMonthWords) {
            if (known.word == word) month = known.month;
        }
        if (month == 0) return std::nullopt;
        if (at < text_.size() && text_[at] == '.') ++at;
        at = skipBlanks(at);
        if (at == text_.size() || !isDigit(text_[at])) {
            pos_ = at;
            return Mention{};
        }
        const Run year = runAt(at);
        pos_ = year.end();
        if (year.length != 2 && year.length != 4) return Mention{};
        return Mention{typed(digits(day), std::to_string(month), digits(year))};
    }

    // The numbers joined to `first` by one mark, and what they say; moves
    // past them. Nothing for numbers that are no date.
    std::optional<Mention> joinedNumbers(Run first) {
        std::array<Run, 3> runs{first, {}, {}};
        std::size_t count = 1;
        char mark = 0;
        while (true) {
            std::size_t at = skipBlanks(pos_);
            char joinedBy = ' ';
            if (at < text_.size() && (text_[at] == '.' || text_[at] == '/' || text_[at] == '-')) {
                joinedBy = text_[at];
                at = skipBlanks(at + 1);
            } else if (at == pos_) {
                break;
            }
            if (at == text_.size() || !isDigit(text_[at])) break;
            if (mark != 0 && joinedBy != mark) break;
            const Run next = runAt(at);
            // Blanks join a day and a month of one or two digits, and then
            // the year; anything further after blanks is a word of its own
            // ("1 200 000" is a number, the "12" after "05 03 2025" a time).
            if (joinedBy == ' ') {
                const bool month = count == 1 && first.length <= 2 && next.length <= 2;
                if (!month && count != 2) break;
            }
            mark = joinedBy;
            if (count < runs.size()) runs[count] = next;
            ++count;
            pos_ = next.end();
        }
        if (count == 1) {
            if (first.length != 8) return std::nullopt;
            const std::string_view all = digits(first);
            return Mention{typed(all.substr(0, 2), all.substr(2, 2), all.substr(4))};
        }
        if (count != 3) return std::nullopt;
        const auto dayOrMonth = [](Run run) { return run.length == 1 || run.length == 2; };
        if (runs[0].length == 4 && dayOrMonth(runs[1]) && dayOrMonth(runs[2]) && mark != ' ') {
            if (mark != '-') return Mention{};  // year first, written otherwise
            return Mention{typed(digits(runs[2]), digits(runs[1]), digits(runs[0]))};
        }
        if (runs[0].length == 4 && mark == '-') return Mention{};  // "2024-002-01"
        if (!dayOrMonth(runs[0]) || !dayOrMonth(runs[1])) return std::nullopt;
        const bool yearLength = runs[2].length == 2 || runs[2].length == 4;
        if (!yearLength) return mark == ' ' ? std::nullopt : std::optional<Mention>(Mention{});
        return Mention{typed(digits(runs[0]), digits(runs[1]), digits(runs[2]))};
    }

    // A date as the date field's reader takes it.
    static std::string typed(std::string_view day, std::string_view month, std::string_view year) {
        std::string text;
        text.append(day).append(".").append(month).append(".").append(year);
        return text;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<std::string> wholeDateField(std::string_view pasted, const RegionalSettings& settings,
                                          const Clock& clock) {
    DateFinder finder(pasted);
    std::optional<Mention> only = finder.next();
    if (!only || only->typed.empty() || finder.next()) return std::nullopt;
    // Read as a typed date is: the same two-digit-year window, the same
    // calendar, so that the field then reads as the date pasted.
    const std::optional<double> date = readDateField(only->typed, settings, clock);
    if (!date) return std::nullopt;
    return writeDateField(*date);
}

}  // namespace calc
