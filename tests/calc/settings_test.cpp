#include "calc/calc.h"
#include "test_clock.h"

#include <array>
#include <cstdlib>
#include <ctime>
#include <string_view>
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

// The clock's fields against the C library's local time, read just before
// and just after it: a field taken from the wrong place or the wrong zone
// shows here.
TEST(Clock, SystemClockAgreesWithTheCLibrary) {
    const auto fields = [](std::time_t time) {
        const std::tm local = *std::localtime(&time);
        return std::array{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
    };
    const auto before = fields(std::time(nullptr));
    const LocalTime now = SystemClock().now();
    const auto after = fields(std::time(nullptr));
    const std::array clock{now.year, now.month, now.day, now.hour, now.minute, now.second};
    EXPECT_LE(before, clock);
    EXPECT_LE(clock, after);
}

#ifdef _WIN32
// A Windows process keeps the user's locale it started with (Wine takes it
// from LC_ALL), so ctest starts each of these alone under its locale; run
// under any other, they skip.
bool startedUnder(std::string_view locale) {
    const char* value = std::getenv("LC_ALL");
    return value != nullptr && value == locale;
}

TEST(SystemSettings, Russian) {
    if (!startedUnder("ru_RU.UTF-8")) GTEST_SKIP() << "needs LC_ALL=ru_RU.UTF-8 from the start";
    const RegionalSettings s = systemRegionalSettings();
    EXPECT_EQ(s.dateSeparator, '.');
    EXPECT_EQ(s.shortDateFormat, "dd.MM.yyyy");
    EXPECT_EQ(s.dateOrder(), DateOrder::DayMonthYear);
    EXPECT_EQ(s.decimalSeparator, ',');
    EXPECT_EQ(readDate("14.12.2024", s, test::FixedClock(2024, 12, 14)), 45640);
    EXPECT_EQ(readNumber("2,5", s), 2.5L);
}

TEST(SystemSettings, English) {
    if (!startedUnder("en_US.UTF-8")) GTEST_SKIP() << "needs LC_ALL=en_US.UTF-8 from the start";
    const RegionalSettings s = systemRegionalSettings();
    EXPECT_EQ(s.dateSeparator, '/');
    EXPECT_EQ(s.shortDateFormat, "M/d/yyyy");  // not the fallback m/d/yy
    EXPECT_EQ(s.dateOrder(), DateOrder::MonthDayYear);
    EXPECT_EQ(s.decimalSeparator, '.');
    EXPECT_EQ(readDate("12/14/2024", s, test::FixedClock(2024, 12, 14)), 45640);
    EXPECT_THROW(readNumber("2,5", s), EConvertError);
}
#else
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
