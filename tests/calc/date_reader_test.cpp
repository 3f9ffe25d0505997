#include "calc/calc.h"
#include "test_support/expect_failure.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace calc {
namespace {

using test::FixedClock;
using test::kFails;

struct ReadCase {
    std::string text;
    test::Outcome<double> expected;
};

void expectReads(const RegionalSettings& settings, const Clock& clock, const ReadCase& c) {
    SCOPED_TRACE("text '" + c.text.substr(0, 80) + "'");
    test::expectOutcome<EConvertError>([&] { return readDate(c.text, settings, clock); }, c.expected,
                                       "'" + c.text + "' is not a valid date");
}

TEST(DateReader, RussianSettings) {
    const FixedClock clock(2024, 12, 14);
    const ReadCase cases[] = {
        {"14.12.2024", 45640},
        {" 1. 1.2024", 45292},
        {"1 .1 .2024", 45292},
        {"12.12.24  ", 45638},
        {"01.01.   5", 38353},
        {"01.01.  00", 36526},
        {"01.01.0024", -685193},
        {"01.01. 024", -685193},       // three digits: no window, the year 24
        {"29.02.2024", 45351},
        {"01.01.0001", -693593},
        {"31.12.9999", 2958465},
        {"14.12.2024.", 45640},
        {"  14 . 12 . 2024 .  ", 45640},
        {"0000014.0012.2024", 45640},  // leading zeros are not significant
        {"14.12", 45640},              // the year is the clock's
        {"12.12.    ", kFails},
        {"  .  .    ", kFails},
        {"29.02.2023", kFails},
        {"31.04.2024", kFails},
        {"00.01.2024", kFails},
        {"01.13.2024", kFails},
        {"01.01.0000", kFails},
        {"12.12.20 4", kFails},
        {"1_.12.2024", kFails},
        {"14.12.2024..", kFails},
        {"14.12.12024", kFails},  // a fifth significant digit is left over
        {"\t14.12.2024", kFails},
        {"", kFails},
        {"14", kFails},
    };
    for (const auto& c : cases) expectReads(test::russianSettings(), clock, c);
}

// A year of one or two digits lands in the 100 years from current - 50.
TEST(DateReader, TwoDigitYearWindowFollowsTheClock) {
    struct Case {
        int currentYear;
        const char* text;
        int expectedYear;
    };
    const Case cases[] = {
        {2024, "01.01.74", 1974}, {2024, "01.01.73", 2073}, {2024, "01.01.00", 2000},
        {2026, "01.01.76", 1976}, {2026, "01.01.75", 2075}, {2026, "01.01.99", 1999},
        {2050, "01.01.00", 2000}, {2051, "01.01.00", 2100}, {2051, "01.01.01", 2001},
        {1975, "01.01.25", 1925}, {1975, "01.01.24", 2024},
    };
    // 1 January of a year as a day number, from the standard calendar.
    const auto newYear = [](int year) {
        using namespace std::chrono;
        return static_cast<double>((sys_days{std::chrono::year{year} / 1 / 1} - sys_days{1899y / 12 / 30}).count());
    };
    for (const auto& c : cases) {
        const FixedClock clock(c.currentYear, 6, 1);
        EXPECT_EQ(readDate(c.text, test::russianSettings(), clock), newYear(c.expectedYear))
            << c.text << " in " << c.currentYear;
    }
}

TEST(DateReader, OtherSeparatorsAndOrders) {
    const FixedClock clock(2024, 12, 14);
    const RegionalSettings english = test::englishSettings();
    expectReads(english, clock, {"12/14/2024", 45640});
    expectReads(english, clock, {"12/14", 45640});
    expectReads(english, clock, {"12/14/24", 45640});
    expectReads(english, clock, {"14.12.2024", kFails});
    expectReads(english, clock, {"14/12/2024", kFails});

    const RegionalSettings dotMonthFirst{'.', "MM.dd.yyyy", '.', 50};
    expectReads(dotMonthFirst, clock, {"01.02.2024", 45293});  // 2 January
    expectReads(dotMonthFirst, clock, {"14.12.2024", kFails});

    const RegionalSettings iso = test::isoSettings();
    expectReads(iso, clock, {"2024-12-14", 45640});
    expectReads(iso, clock, {"24-12-14", 45640});
    expectReads(iso, clock, {"12-14", 45640});  // two numbers: month, day
    expectReads(iso, clock, {"14.12.2024", kFails});
}

TEST(DateReader, MessageQuotesTheWholeTextAndLongTextsFailFast) {
    const FixedClock clock(2024, 12, 14);
    const std::string huge(1 << 20, '0');  // a megabyte of leading zeros
    expectReads(test::russianSettings(), clock, {huge + "14.12.2024", 45640});
    expectReads(test::russianSettings(), clock, {std::string(1 << 20, '7'), kFails});
}

}  // namespace
}  // namespace calc
