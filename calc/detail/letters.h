// Words of UTF-8 text as the readers compare them: where a word ends, and
// its Cyrillic and Latin capitals lowered here, so that no locale is
// consulted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calc::detail {

// A byte of a letter: an ASCII letter, or any byte of a multi-byte UTF-8
// character (the Cyrillic letters among them). Digits, blanks, signs, dots
// and the decimal separator end a word.
constexpr bool isLetterByte(char c) noexcept {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x80 || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z');
}

// A word in lower case: the Cyrillic capitals А..Я and Ё of UTF-8 become
// а..я and ё, the ASCII capitals a..z; every other byte stays.
inline std::string lowerCase(std::string_view word) {
    std::string lower(word);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        auto& lead = reinterpret_cast<unsigned char&>(lower[i]);
        if (lead >= 'A' && lead <= 'Z') {
            lead = static_cast<unsigned char>(lead - 'A' + 'a');
        } else if (i + 1 < lower.size() && (lead == 0xD0)) {
            auto& next = reinterpret_cast<unsigned char&>(lower[i + 1]);
            if (next >= 0x90 && next <= 0x9F) {          // А..П -> а..п (D0 B0..BF)
                next = static_cast<unsigned char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {   // Р..Я -> р..я (D1 80..8F)
                lead = 0xD1;
                next = static_cast<unsigned char>(next - 0x20);
            } else if (next == 0x81) {                   // Ё -> ё (D1 91)
                lead = 0xD1;
                next = 0x91;
            }
            ++i;
        }
    }
    return lower;
}

}  // namespace calc::detail
