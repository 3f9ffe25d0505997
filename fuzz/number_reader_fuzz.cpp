// The number reader on any text, with "." and with "," as the decimal
// separator: a finite value or EConvertError with its message, never anything
// else. It reads exactly the texts that have the form of a number (checked
// here on their own) and lie in range, and the value it reads is the one the
// C library's strtold reads, both rounding correctly; written with 15 digits
// and read again it writes the same; narrowed to double it is finite or
// refused with EMathError.
#include "fuzz_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::string describe(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Whether a text has the form of a number, told apart without the reader:
// blanks, a sign, digits with at most one decimal separator (a digit or the
// separator at least), an exponent whose digits end with the one that brings
// it to 500 or more, blanks.
bool wellFormed(std::string_view t, char separator) {
    std::size_t i = 0;
    const auto skip = [&](auto is) {
        const std::size_t from = i;
        while (i < t.size() && is(t[i])) ++i;
        return i - from;
    };
    const auto isBlank = [](char c) { return c == ' '; };
    skip(isBlank);
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::size_t mantissa = skip(isDigit);
    if (i < t.size() && t[i] == separator) {
        ++i;
        mantissa += 1 + skip(isDigit);
    }
    if (mantissa == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        for (int exponent = 0; i < t.size() && isDigit(t[i]); ++i) {
            if (exponent >= 500) return false;
            exponent = exponent * 10 + (t[i] - '0');
        }
    }
    skip(isBlank);
    return i == t.size();
}

void check(std::string_view text, const calc::RegionalSettings& settings) {
    // The C library reads in the "C" locale, with "." as decimal point; a
    // well-formed text under "," holds no "." and no NUL.
    const bool formed = wellFormed(text, settings.decimalSeparator);
    std::string cText(text);
    std::replace(cText.begin(), cText.end(), settings.decimalSeparator, '.');
    const long double reference = formed ? std::strtold(cText.c_str(), nullptr) : 0;
    const bool inRange = formed && std::isfinite(reference);

    long double value = 0;
    try {
        value = calc::readNumber(text, settings);
    } catch (const calc::EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + std::string(text) + "' is not a valid floating point value",
                   text, e.message());
        FUZZ_CHECK(!inRange, text, "refused, though strtold reads " + describe(reference));
        return;
    }
    FUZZ_CHECK(inRange, text, "read " + describe(value) + " from a text that is not a number in range");
    // Both round correctly, ties to even, so they agree to the last bit.
    FUZZ_CHECK(value == reference, text,
               "read " + describe(value) + ", strtold " + describe(reference));

    const std::string written = calc::writeNumber(value, settings);
    const std::string again = calc::writeNumber(calc::readNumber(written, settings), settings);
    FUZZ_CHECK(again == written, text, written + " reads back and writes as " + again);

    try {
        const double narrowed = calc::narrowToDouble(value);
        FUZZ_CHECK(std::isfinite(narrowed), text, describe(narrowed));
    } catch (const calc::EMathError& e) {
        FUZZ_CHECK(std::fabs(value) > 1.7976931348623157e308L, text, e.what());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    check(text, fuzz::kRussian);
    check(text, fuzz::kEnglish);
    return 0;
}
