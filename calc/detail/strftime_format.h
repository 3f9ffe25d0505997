// The C library's date format ("%d.%m.%Y") turned into what the settings
// hold: the date separator, and a pattern of d, m, y letters from which the
// date order reads as from any other pattern. Plain text work, so that it is
// the same, and tested, on every system.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc::detail {

// The first separator character of a strftime date format ("%d.%m.%Y" gives
// "."), with a multi-byte character taken whole so that it is refused.
inline std::string dateSeparatorOf(std::string_view format) {
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%') {
            ++i;
            continue;
        }
        std::size_t length = 1;
        while (i + length < format.size() && (static_cast<unsigned char>(format[i + length]) & 0xC0) == 0x80)
            ++length;
        return std::string(format.substr(i, length));
    }
    return {};
}

// A strftime date format as a pattern of d, m, y letters: "%d.%m.%Y" gives
// "dd.mm.yyyy", and "%e" (the day padded with a blank) "d".
inline std::string datePatternOf(std::string_view format) {
    std::string pattern;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            pattern += format[i];
            continue;
        }
        switch (format[++i]) {
        case 'd': pattern += "dd"; break;
        case 'e': pattern += "d"; break;
        case 'm': pattern += "mm"; break;
        case 'y': pattern += "yy"; break;
        case 'Y': pattern += "yyyy"; break;
        case 'D': pattern += "mm/dd/yy"; break;
        case 'F': pattern += "yyyy-mm-dd"; break;
        default: break;  // flags, eras and other fields carry no order
        }
    }
    return pattern;
}

}  // namespace calc::detail
