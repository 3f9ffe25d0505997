// What the Calculate command may write into the result labels, for checks
// that run it on arbitrary fields (the window's keyboard storm, the
// Calculate fuzz target): a result of its row's form, or one of its row's
// messages. Before the first calculation both labels hold "=".
#pragma once

#include <string_view>

namespace calc::test {

inline bool isDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// "= N дней", N a whole number, negative too, of at most seven digits
// written without leading zeros.
inline bool isDifference(std::string_view caption) {
    constexpr std::string_view prefix = "= ", suffix = " дней";
    if (!caption.starts_with(prefix) || !caption.ends_with(suffix) ||
        caption.size() < prefix.size() + suffix.size()) {
        return false;
    }
    std::string_view n = caption.substr(prefix.size(), caption.size() - prefix.size() - suffix.size());
    if (n.starts_with('-')) n.remove_prefix(1);
    return isDigits(n) && n.size() <= 7 && (n.size() == 1 || n[0] != '0');
}

// The difference row's messages: a date of that row cannot be read.
inline bool isDifferenceMessage(std::string_view caption) {
    return caption == "1 дата неверно записана!" || caption == "2 дата неверно записана!";
}

// "= DD.MM.YYYY", the year with four or five digits.
inline bool isShiftedDate(std::string_view caption) {
    return (caption.size() == 12 || caption.size() == 13) && caption.starts_with("= ") &&
           caption[4] == '.' && caption[7] == '.' && isDigits(caption.substr(2, 2)) &&
           isDigits(caption.substr(5, 2)) && isDigits(caption.substr(8));
}

// The shift row's messages: its start date or its increment cannot be read,
// a shift by working days leaves the years the production calendar knows, a
// shift in units leaves the dates, or a vacation cannot be counted.
inline bool isShiftedDateMessage(std::string_view caption) {
    return caption == "Дата неверно записана!" || caption == "Приращение неверно записано!" ||
           caption == "Рабочие дни известны с 2013 по 9999 год!" ||
           caption == "Результат за пределами 01.01.0001–31.12.9999!" ||
           caption == "Дней отпуска должно быть больше нуля!" || caption == "Дни отпуска — целое число!" ||
           caption == "Отпуск считается с 2013 по 9999 год!";
}

}  // namespace calc::test
