#include "calc/calc.h"
#include "test_clock.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace calc {
namespace {

TEST(RegionalSettings, DateOrderFollowsTheFirstDateLetter) {
    struct Case {
        const char* format;
        DateOrder order;
    };
    const Case cases[] = {
        {"dd.MM.yyyy", DateOrder::DayMonthYear}, {"M/d/yy", DateOrder::MonthDayYear},
        {"yyyy-MM-dd", DateOrder::YearMonthDay}, {"ggee/MM/dd", DateOrder::YearMonthDay},
        {"'Year' dd.MM", DateOrder::YearMonthDay},  // any letter counts, quoted or not
        {"MM/DD", DateOrder::MonthDayYear},      {"", DateOrder::MonthDayYear},
        {"---", DateOrder::MonthDayYear},
    };
    for (const auto& c : cases) {
        RegionalSettings settings;
        settings.shortDateFormat = c.format;
        EXPECT_EQ(settings.dateOrder(), c.order) << c.format;
    }
}

TEST(RegionalSettings, DefaultsAreTheFallbacks) {
    const RegionalSettings settings;
    EXPECT_EQ(settings.dateSeparator, '/');
    EXPECT_EQ(settings.shortDateFormat, "m/d/yy");
    EXPECT_EQ(settings.decimalSeparator, '.');
    EXPECT_EQ(settings.twoDigitYearWindow, 50);
    EXPECT_EQ(settings.dateOrder(), DateOrder::MonthDayYear);
}

TEST(Clock, CurrentDateTimeStaysWithinToday) {
    const test::FixedClock lastMillisecond({2024, 12, 14, 23, 59, 59, 999});
    EXPECT_EQ(today(lastMillisecond), 45640);
    EXPECT_LT(currentDateTime(lastMillisecond), 45641);
    EXPECT_EQ(writeDate("dd.mm.yyyy", currentDateTime(lastMillisecond)), "14.12.2024");
    EXPECT_EQ(currentDateTime(test::FixedClock({2024, 12, 14, 12, 0, 0, 0})), 45640.5);
    EXPECT_THROW(today(test::FixedClock(10000, 1, 1)), EConvertError);
    EXPECT_THROW(currentDateTime(test::FixedClock(0, 12, 31)), EConvertError);
}

TEST(Clock, SystemClockGivesAValidDate) {
    const LocalTime now = SystemClock().now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LT(now.millisecond, 1000);
    EXPECT_NO_THROW(today(SystemClock()));
}

#ifndef _WIN32
// The user's locale comes from the environment, as a session would set it.
class SystemSettings : public testing::Test {
protected:
    void TearDown() override { unsetenv("LC_ALL"); }

    static RegionalSettings under(const char* locale) {
        setenv("LC_ALL", locale, 1);
        return systemRegionalSettings();
    }
};

TEST_F(SystemSettings, Russian) {
    const RegionalSettings s = under("ru_RU.UTF-8");
    if (s.dateSeparator == '/') GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    EXPECT_EQ(s.dateSeparator, '.');
    EXPECT_EQ(s.dateOrder(), DateOrder::DayMonthYear);
    EXPECT_EQ(s.decimalSeparator, ',');
}

TEST_F(SystemSettings, English) {
    const RegionalSettings s = under("en_US.UTF-8");
    EXPECT_EQ(s.dateSeparator, '/');
    EXPECT_EQ(s.dateOrder(), DateOrder::MonthDayYear);
    EXPECT_EQ(s.decimalSeparator, '.');
}

TEST_F(SystemSettings, UnknownLocaleFallsBack) {
    const RegionalSettings s = under("xx_NOWHERE.UTF-8");
    EXPECT_EQ(s.dateSeparator, '/');
    EXPECT_EQ(s.shortDateFormat, "m/d/yy");
    EXPECT_EQ(s.decimalSeparator, '.');
}
#endif

}  // namespace
}  // namespace calc
