// What a date field takes whole from a paste: every separator, one and two
// digits, two- and four-digit years through the window, the ISO order,
// blanks and line breaks around, and the texts that are no whole date.
#include "calc/calc.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"

#include <gtest/gtest.h>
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
    // Not a whole date: the paste goes in as any other.
    {"", nullptr},
    {"29", nullptr},
    {"29.01", nullptr},
    {"29.01.", nullptr},
    {"29.01.2015.", nullptr},
    {"29.01/2015", nullptr},
    {"29-01 2015", nullptr},
    {"29.01.015", nullptr},
    {"29.01.20155", nullptr},
    {"290.01.2015", nullptr},
    {"29.001.2015", nullptr},
    {"2024.02.01", nullptr},
    {"2024/02/01", nullptr},
    {"2024-02-001", nullptr},
    {"24-02-01-", nullptr},
    {"31.04.2024", nullptr},
    {"29.02.2023", nullptr},
    {"00.01.2024", nullptr},
    {"01.13.2024", nullptr},
    {"01.01.0000", nullptr},
    {"29.01.2015 12:00", nullptr},
    {"29.01.2015\n30.01.2015", nullptr},
    {"дата 29.01.2015", nullptr},
    {"+1.2.2024", nullptr},
    {"1,2,2024", nullptr},
    {"1\t2\t2024", nullptr},
    {"١.٢.٢٠٢٤", nullptr},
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

// A megabyte of digits is looked at only as far as the first number's fifth
// digit.
TEST(WholeDateField, LongTextIsNoDate) {
    const test::FixedClock clock(2024, 12, 14);
    EXPECT_EQ(wholeDateField(std::string(1'000'000, '1'), test::russianSettings(), clock),
              std::nullopt);
    EXPECT_EQ(wholeDateField("1.1.2024" + std::string(1'000'000, ' ') + "x",
                             test::russianSettings(), clock),
              std::nullopt);
}

}  // namespace
}  // namespace calc
