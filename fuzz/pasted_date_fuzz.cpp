// The pasted-date reader on any text, under three regional settings and
// three clocks: one date or nothing, never anything else. A date it gives is
// a day of 01.01.0001..31.12.9999 in the field's form DD.MM.YYYY, which
// reads back as itself; a label before the text and "г." after it change
// nothing; the text twice, on two lines, mentions its date twice and gives
// nothing. And the input made into a text it must read: one date, written
// in a form the input chooses, among the input's other bytes without their
// digits, gives exactly that date.
#include "fuzz_check.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using calc::Clock;
using calc::RegionalSettings;

std::string shown(const std::optional<std::string>& field) { return field ? *field : "nothing"; }

// `value` in `width` digits, zeros before it.
std::string padded(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

bool isFieldForm(const std::string& field) {
    if (field.size() != 10 || field[2] != '.' || field[5] != '.') return false;
    for (const std::size_t i : {0u, 1u, 3u, 4u, 6u, 7u, 8u, 9u}) {
        if (field[i] < '0' || field[i] > '9') return false;
    }
    return true;
}

void checkAnyText(std::string_view text, const RegionalSettings& settings, const Clock& clock) {
    const std::optional<std::string> field = calc::wholeDateField(text, settings, clock);
    const std::string framed = "Дата: " + std::string(text) + " г.";
    FUZZ_CHECK(calc::wholeDateField(framed, settings, clock) == field, text,
               "framed gives " + shown(calc::wholeDateField(framed, settings, clock)) +
                   ", alone " + shown(field));
    if (!field) return;
    FUZZ_CHECK(isFieldForm(*field), text, *field);
    const std::optional<double> day = calc::readDateField(*field, settings, clock);
    FUZZ_CHECK(day.has_value(), text, *field + " does not read");
    FUZZ_CHECK(calc::writeDateField(*day) == *field, text, *field + " reads otherwise");
    FUZZ_CHECK(calc::wholeDateField(*field, settings, clock) == field, text, *field + " pasted alone");
    const std::string twice = std::string(text) + "\n" + std::string(text);
    FUZZ_CHECK(!calc::wholeDateField(twice, settings, clock), text, "twice gives " + *field);
}

// One date of the input's choosing, written one of the ways a document
// writes it, among the rest of the input with its digits taken out.
void checkOneDate(std::string_view input, const RegionalSettings& settings, const Clock& clock) {
    if (input.size() < 5) return;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(input[i]); };
    const int day = 1 + byte(0) % 28;
    const int month = 1 + byte(1) % 12;
    const int year = 1 + (byte(2) * 256 + byte(3)) % 9999;
    static constexpr std::array<const char*, 12> kGenitive = {
        "января", "февраля", "марта",    "апреля",  "мая",    "июня",
        "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

    const std::string d = padded(day, 2);
    const std::string m = padded(month, 2);
    const std::string y = padded(year, 4);
    const std::string expected = d + "." + m + "." + y;
    std::string date;
    switch (byte(4) % 7) {
    case 0: date = d + "." + m + "." + y; break;
    case 1: date = std::to_string(day) + "/" + std::to_string(month) + "/" + y; break;
    case 2: date = d + " - " + m + " - " + y; break;
    case 3: date = std::to_string(day) + " " + m + " " + y; break;
    case 4: date = y + "-" + m + "-" + d; break;
    case 5: date = std::to_string(day) + " " + kGenitive[static_cast<std::size_t>(month - 1)] + " " + y + " г."; break;
    case 6: date = d + m + y; break;
    }
    std::string words;
    for (const char c : input.substr(5)) {
        if (c < '0' || c > '9') words += c;
    }
    const std::string text = words.substr(0, words.size() / 2) + " " + date + " " +
                             words.substr(words.size() / 2);
    const std::optional<std::string> field = calc::wholeDateField(text, settings, clock);
    FUZZ_CHECK(field == expected, text, "gives " + shown(field) + ", not " + expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    for (const RegionalSettings* settings : {&fuzz::kRussian, &fuzz::kEnglish, &fuzz::kIso}) {
        for (const auto& clock : fuzz::kClocks) {
            checkAnyText(text, *settings, clock);
            checkOneDate(text, *settings, clock);
        }
    }
    return 0;
}
