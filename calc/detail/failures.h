// Every failure of the core with its message, each built here only.
#pragma once

#include "calc/calc.h"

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

}  // namespace calc::detail
