// What a date field takes from a paste: the one date a text mentions among
// other words, by every separator, one and two digits, two- and four-digit
// years through the window, the ISO order, the month in words and eight
// digits; and the texts that give nothing: no date, two dates, a date that
// cannot be.
#include "calc/calc.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"

#include <gtest/gtest.h>
#include <array>
#include <optional>
#include <string>

namespace calc {
namespace {

struct PasteCase {
    const char* pasted;
    const char* field;  // nullptr: not a whole date
};

const PasteCase kCases[] = {
    {"29.01.2015", "29.01.2015"},
    {"29/01/2015", "29.01.2015"},
    {"29-01-2015", "29.01.2015"},
    {"29 01 2015", "29.01.2015"},
    {"29   01  2015", "29.01.2015"},
    {"1.2.2024", "01.02.2024"},
    {"1/2/2024", "01.02.2024"},
    {"01/02/2024", "01.02.2024"},
    {"9.11.2024", "09.11.2024"},
    {"29.01.15", "29.01.2015"},
    {"1-2-24", "01.02.2024"},
    // The window of 50 years around 2024: 1974..2073.
    {"01.01.74", "01.01.1974"},
    {"31.12.73", "31.12.2073"},
    {"01.01.0001", "01.01.0001"},
    {"31.12.9999", "31.12.9999"},
    {"2024-02-01", "01.02.2024"},
    {"2024-2-1", "01.02.2024"},
    {"29.02.2024", "29.02.2024"},
    {" 29.01.15 ", "29.01.2015"},
    {"29.01.15\n", "29.01.2015"},
    {"\t29.01.2015\r\n", "29.01.2015"},
    {"29 . 01 . 2015", "29.01.2015"},
    {"29 / 01 / 2015", "29.01.2015"},
    // Eight digits alone: DDMMYYYY.
    {"05032025", "05.03.2025"},
    {"Дата 05032025", "05.03.2025"},
    // Among other words: a label, the year's mark, a time, a full stop, a
    // number that is no date.
    {"01.02.2024 г.", "01.02.2024"},
    {"Дата: 05.03.2025 г.", "05.03.2025"},
    {"05.03.2025 12:30", "05.03.2025"},
    {"05 03 2025 12:30", "05.03.2025"},
    {"05.03.2025 в 12.30", "05.03.2025"},
    {"29.01.2015 12:00:00", "29.01.2015"},
    {"от 29.01.2015.", "29.01.2015"},
    {"дата 29.01.2015", "29.01.2015"},
    {"(29.01.2015)", "29.01.2015"},
    {"2024-02-01T10:00", "01.02.2024"},
    {"+1.2.2024", "01.02.2024"},
    {"24-02-01-", "24.02.2001"},
    {"Сумма 1 200 000 руб., дата 05.03.2025", "05.03.2025"},
    {"Сервер 10.0.0.1, 05.03.2025", "05.03.2025"},
    {"тел. 8 916 123 45 67, 05.03.2025", "05.03.2025"},
    {"ГОСТ 7.32-2017 от 05.03.2025", "05.03.2025"},
    // The month in words: genitive, nominative, abbreviations with a dot or
    // not, any case, quotes around the day.
    {"1 февраля 2024 г.", "01.02.2024"},
    {"01 фев 2024", "01.02.2024"},
    {"1 февр. 2024", "01.02.2024"},
    {"1 ФЕВРАЛЯ 2024 года", "01.02.2024"},
    {"1 Февраль 2024", "01.02.2024"},
    {"«1» февраля 2024 г.", "01.02.2024"},
    {"\"01\" марта 2024 г.", "01.03.2024"},
    {"5 сент. 24", "05.09.2024"},
    {"31 дек 2024", "31.12.2024"},
    {"3 Мая2025г.", "03.05.2025"},
    {"Договор от 12 ноя. 2024 г., 12:30", "12.11.2024"},
    // Nothing: no date.
    {"", nullptr},
    {"дата", nullptr},
    {"29", nullptr},
    {"2024", nullptr},
    {"29.01", nullptr},
    {"29.01.", nullptr},
    {"12:30", nullptr},
    {"29.01.2015.5", nullptr},
    {"10.0.0.1", nullptr},
    {"29.01/2015", nullptr},
    {"29-01 2015", nullptr},
    {"290.01.2015", nullptr},
    {"29.001.2015", nullptr},
    {"1,2,2024", nullptr},
    {"1\t2\t2024", nullptr},
    {"1 200 000", nullptr},
    {"١.٢.٢٠٢٤", nullptr},
    {"февраля 2024", nullptr},
    {"1 фебраля 2024", nullptr},
    // Nothing: two dates.
    {"с 01.02.2024 по 05.03.2024", nullptr},
    {"29.01.2015\n30.01.2015", nullptr},
    {"05.03.2025-06.03.2025", nullptr},
    {"05032025 и 06.03.2025", nullptr},
    {"1 февраля 2024 г. - 01.02.2024", nullptr},
    {"с 1 февраля по 5 марта 2024 г.", nullptr},
    {"31.02.2024 или 01.03.2024", nullptr},
    // Nothing: a date that cannot be, or that is written in no form taken.
    {"31.04.2024", nullptr},
    {"31.02.2024", nullptr},
    {"29.02.2023", nullptr},
    {"00.01.2024", nullptr},
    {"01.13.2024", nullptr},
    {"01.01.0000", nullptr},
    {"01.01.10000", nullptr},
    {"Дата: 01.01.10000 г.", nullptr},
    {"29.01.015", nullptr},
    {"29.01.20155", nullptr},
    {"1.2.3", nullptr},
    {"2024.02.01", nullptr},
    {"2024/02/01", nullptr},
    {"2024-002-01", nullptr},
    {"2024-02-001", nullptr},
    // Those count as dates beside another, which is then not the only one.
    {"2024-002-01, 05.03.2025", nullptr},
    {"2024.02.01, 05.03.2025", nullptr},
    {"01.01.10000, 05.03.2025", nullptr},
    {"1 февраля; 05.03.2025", nullptr},
    {"31022024", nullptr},
    {"12345678", nullptr},
    {"1 февраля", nullptr},
    {"1 февраля 202", nullptr},
    {"1 февраля 10000", nullptr},
    {"30 февраля 2024", nullptr},
};

TEST(WholeDateField, Table) {
    const test::FixedClock clock(2024, 12, 14);
    for (const PasteCase& c : kCases) {
        const std::optional<std::string> field =
            wholeDateField(c.pasted, test::russianSettings(), clock);
        if (c.field == nullptr) {
            EXPECT_EQ(field, std::nullopt) << '\'' << c.pasted << '\'';
        } else {
            EXPECT_EQ(field, std::optional<std::string>(c.field)) << '\'' << c.pasted << '\'';
        }
    }
}

// Day first whatever the user's own order: the field is DD.MM.YYYY. The
// two-digit window is the settings' and the clock's.
TEST(WholeDateField, DayFirstUnderEverySettingsAndTheirWindow) {
    const test::FixedClock clock(2024, 12, 14);
    for (const RegionalSettings& settings :
         {test::russianSettings(), test::englishSettings(), test::isoSettings()}) {
        EXPECT_EQ(wholeDateField("01/02/2024", settings, clock), "01.02.2024");
    }
    RegionalSettings narrow = test::russianSettings();
    narrow.twoDigitYearWindow = 10;  // from 2014 on
    EXPECT_EQ(wholeDateField("01.01.10", test::russianSettings(), clock), "01.01.2010");
    EXPECT_EQ(wholeDateField("01.01.10", narrow, clock), "01.01.2110");
    EXPECT_EQ(wholeDateField("01.01.39", test::russianSettings(), clock), "01.01.2039");
    EXPECT_EQ(wholeDateField("01.01.39", test::russianSettings(), test::FixedClock(2090, 1, 1)),
              "01.01.2139");
}

// Each month by its words, written here apart from the reader's table.
TEST(WholeDateField, EveryMonthInWords) {
    const test::FixedClock clock(2024, 12, 14);
    const std::array<std::array<const char*, 4>, 12> words = {{
        {"января", "январь", "янв", "Янв."},
        {"февраля", "февраль", "фев", "февр."},
        {"марта", "март", "мар", "МАР."},
        {"апреля", "апрель", "апр", "Апр."},
        {"мая", "май", "МАЯ", "Май"},
        {"июня", "июнь", "июн", "ИЮН."},
        {"июля", "июль", "июл", "Июл."},
        {"августа", "август", "авг", "АВГ."},
        {"сентября", "сентябрь", "сен", "сент."},
        {"октября", "октябрь", "окт", "Окт."},
        {"ноября", "ноябрь", "ноя", "нояб."},
        {"декабря", "декабрь", "дек", "ДЕКАБРЯ"},
    }};
    for (std::size_t month = 0; month < words.size(); ++month) {
        char expected[] = "07.00.2025";
        expected[3] = static_cast<char>('0' + (month + 1) / 10);
        expected[4] = static_cast<char>('0' + (month + 1) % 10);
        for (const char* word : words[month]) {
            const std::string pasted = std::string("7 ") + word + " 2025 г.";
            EXPECT_EQ(wholeDateField(pasted, test::russianSettings(), clock),
                      std::optional<std::string>(expected))
                << pasted;
        }
    }
}

// A megabyte of a text of any shape is looked at once, and gives what a
// short one of the same shape gives.
TEST(WholeDateField, LongTexts) {
    const test::FixedClock clock(2024, 12, 14);
    const auto repeated = [](std::string_view piece) {
        std::string text;
        while (text.size() < 1'000'000) text += piece;
        return text;
    };
    const struct {
        std::string text;
        std::optional<std::string> field;
    } cases[] = {
        {std::string(1'000'000, '1'), std::nullopt},
        {"1.1.2024" + std::string(1'000'000, ' ') + "x", "01.01.2024"},
        {std::string(1'000'000, 'x') + " 1.1.2024", "01.01.2024"},
        {repeated("1.") + "1", std::nullopt},
        {repeated("1 "), std::nullopt},
        {repeated("1 x "), std::nullopt},
        {"1 " + std::string(1'000'000, 'x'), std::nullopt},
        {"1.1.2024 " + repeated("12:30 "), "01.01.2024"},
        {repeated("1 фев "), std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wholeDateField(c.text, test::russianSettings(), clock), c.field)
            << c.text.substr(0, 20);
    }
}

}  // namespace
}  // namespace calc
