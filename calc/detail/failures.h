// Every failure of the core with its message, each built here only.
#pragma once

#include "calc/calc.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc::detail {

// "'<text>'<rest>", in one allocation: the text may be a megabyte pasted.
inline std::string quoted(std::string_view text, std::string_view rest) {
    std::string message;
    message.reserve(text.size() + rest.size() + 1);
    message += '\'';
    message += text;
    message += rest;
    return message;
}

inline EConvertError notADate(std::string_view text) {
    return EConvertError(quoted(text, "' is not a valid date"));
}

inline EConvertError notANumber(std::string_view text) {
    return EConvertError(quoted(text, "' is not a valid floating point value"));
}

// The clock's date is no date of 01.01.0001..31.12.9999.
inline EConvertError invalidDateEncode() { return EConvertError("Invalid argument to date encode"); }

// A value without milliseconds in a signed 64-bit integer, or no number at all.
inline EMathError invalidOperation() { return EMathError("Invalid floating point operation"); }

// Whole days beyond the date writer's range.
inline EMathError arithmeticOverflow() { return EMathError("Arithmetic overflow"); }

// A magnitude beyond the largest double.
inline EMathError floatingPointOverflow() { return EMathError("Floating point overflow"); }

// ------------------------------------------- a production calendar's rows

// A number as its digits, at least `width` of them (zeros before).
inline std::string digits(std::int64_t value, int width = 1) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    if (value >= 0 && static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

// A day of a row as the files write it, DD.MM.
inline std::string dayAndMonth(int month, int day) { return digits(day, 2) + "." + digits(month, 2); }

// «Файл «<source>», строка <line>: <what>.», without the line where there is none.
inline EConvertError calendarRowsWrong(std::string_view source, int line, std::string_view what) {
    std::string message = "Файл «";
    message += source;
    message += "»";
    if (line > 0) message += ", строка " + digits(line);
    message += ": ";
    message += what;
    message += '.';
    return EConvertError(std::move(message));
}

// Where a thing was named first: « в строке N», or « выше» with no line.
inline std::string earlierLine(int line) { return line > 0 ? " в строке " + digits(line) : std::string(" выше"); }

inline EConvertError calendarYearOutOfRange(std::string_view source, int line, std::int64_t year,
                                            std::int64_t first, std::int64_t last) {
    return calendarRowsWrong(source, line,
                             "года " + digits(year) + " нет среди " + digits(first) + "–" + digits(last));
}

inline EConvertError calendarYearTwice(std::string_view source, int line, std::int64_t year, int firstLine) {
    return calendarRowsWrong(source, line, "год " + digits(year) + " уже назван" + earlierLine(firstLine));
}

inline EConvertError calendarDayDoesNotExist(std::string_view source, int line, int month, int day,
                                             std::int64_t year) {
    return calendarRowsWrong(source, line,
                             "дня " + dayAndMonth(month, day) + " нет в " + digits(year) + " году");
}

inline EConvertError calendarDayTwice(std::string_view source, int line, int month, int day, int firstLine) {
    return calendarRowsWrong(source, line, "день " + dayAndMonth(month, day) + " уже назван" + earlierLine(firstLine));
}

inline EConvertError calendarDayTypeWrong(std::string_view source, int line, int month, int day, int type) {
    return calendarRowsWrong(source, line,
                             "у дня " + dayAndMonth(month, day) + " тип " + digits(type) + ", а бывают 1, 2 и 3");
}

}  // namespace calc::detail
