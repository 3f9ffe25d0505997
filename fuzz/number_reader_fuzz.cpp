// The number reader on any text, with "." and with "," as the decimal
// separator: a finite value or EConvertError with its message, never anything
// else. A value it reads lies within one unit in the last place of the C
// library's strtold for the same text; written with 15 digits and read again
// it writes the same; narrowed to double it is finite or refused with
// EMathError.
#include "fuzz/fuzz_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

std::string describe(long double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", value);
    return buffer;
}

void check(std::string_view text, const calc::RegionalSettings& settings) {
    long double value = 0;
    try {
        value = calc::readNumber(text, settings);
    } catch (const calc::EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + std::string(text) + "' is not a valid floating point value",
                   text, e.message());
        return;
    }
    FUZZ_CHECK(std::isfinite(value), text, describe(value));

    // The C library reads in the "C" locale, with "." as decimal point. A text
    // accepted under "," holds no ".", and a NUL would end strtold's text
    // early, but an accepted text holds none.
    std::string cText(text);
    std::replace(cText.begin(), cText.end(), settings.decimalSeparator, '.');
    const long double reference = std::strtold(cText.c_str(), nullptr);
    const long double below = std::nextafter(reference, -HUGE_VALL);
    const long double above = std::nextafter(reference, HUGE_VALL);
    FUZZ_CHECK(value >= below && value <= above, text,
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
