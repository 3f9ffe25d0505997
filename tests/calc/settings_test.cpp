#include "calc/calc.h"
#include "detail/strftime_format.h"
#include "test_support/expect_failure.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"

#include <array>
#include <chrono>
#include <string>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <locale.h>
#endif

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

// Without any setting from the system: month first with "/", a two-digit
// year in the 100 years from 50 before the clock's, and "." as decimal point.
TEST(RegionalSettings, DefaultsReadAsAnAmericanSystemWould) {
    const RegionalSettings settings;
    const test::FixedClock clock(2024, 12, 14);
    EXPECT_EQ(readDate("12/14/24", settings, clock), 45640);
    EXPECT_EQ(readDate("1/1/74", settings, clock), 27030);  // 01.01.1974
    test::expectFailure<EConvertError>([&] { readDate("14.12.2024", settings, clock); },
                                       "'14.12.2024' is not a valid date");
    EXPECT_EQ(readNumber("2.5", settings), 2.5L);
    test::expectFailure<EConvertError>([&] { readNumber("2,5", settings); },
                                       "'2,5' is not a valid floating point value");
    EXPECT_EQ(writeNumber(0.5L, settings), "0.5");
}

// glibc's date formats, as the system settings take them on Linux: each
// gives its separator and the order of its fields. bg_BG's "%e.%m.%Y" starts
// with the day padded with a blank, which must still put the day first.
TEST(RegionalSettings, DateOrderOfCLibraryFormats) {
    struct Case {
        const char* format;
        const char* separator;
        DateOrder order;
    };
    const Case cases[] = {
        {"%d.%m.%Y", ".", DateOrder::DayMonthYear},   // ru_RU
        {"%e.%m.%Y", ".", DateOrder::DayMonthYear},   // bg_BG
        {"%m/%d/%Y", "/", DateOrder::MonthDayYear},   // en_US
        {"%Y-%m-%d", "-", DateOrder::YearMonthDay},   // sv_SE
        {"%D", "", DateOrder::MonthDayYear},          // the C locale's "%m/%d/%y"
        {"%F", "", DateOrder::YearMonthDay},
        {"%Y\xE5\xB9\xB4%m\xE6\x9C\x88%d\xE6\x97\xA5", "\xE5\xB9\xB4", DateOrder::YearMonthDay},  // ja_JP
    };
    for (const auto& c : cases) {
        RegionalSettings settings;
        settings.shortDateFormat = detail::datePatternOf(c.format);
        EXPECT_EQ(settings.dateOrder(), c.order) << c.format;
        EXPECT_EQ(detail::dateSeparatorOf(c.format), c.separator) << c.format;
    }
    RegionalSettings bulgarian{'.', detail::datePatternOf("%e.%m.%Y"), ',', 50};
    EXPECT_EQ(readDate("14.12.2024", bulgarian, test::FixedClock(2024, 12, 14)), 45640);
}

// The clock's date and time as day numbers, on ordinary days, on the last
// day of a month (which a clock that refused them would not start on) and
// outside 1..9999.
TEST(Clock, DayNumbersOfTheClocksDateAndTime) {
    struct Case {
        LocalTime time;
        test::Outcome<double> today;
        test::Outcome<double> dateTime;
    };
    const auto refused = test::kFails;
    const double ms = 1 / 86400000.0;
    const Case cases[] = {
        {{2024, 12, 14, 12, 0, 0, 0}, 45640, 45640.5},
        {{2024, 12, 14, 0, 0, 0, 1}, 45640, 45640 + ms},  // the milliseconds count
        {{2024, 12, 14, 0, 0, 1, 0}, 45640, 45640 + 1000 * ms},
        {{2024, 11, 30, 0, 0, 0, 0}, 45626, 45626},
        {{2024, 12, 31, 0, 0, 0, 0}, 45657, 45657},
        {{2024, 2, 29, 0, 0, 0, 0}, 45351, 45351},
        {{9999, 12, 31, 0, 0, 0, 0}, 2958465, 2958465},
        {{1, 1, 1, 0, 0, 0, 0}, -693593, -693593},
        {{2023, 2, 29, 0, 0, 0, 0}, refused, refused},
        {{2024, 4, 31, 0, 0, 0, 0}, refused, refused},
        {{10000, 1, 1, 0, 0, 0, 0}, refused, refused},
        {{0, 12, 31, 0, 0, 0, 0}, refused, refused},
    };
    for (const auto& c : cases) {
        const test::FixedClock clock(c.time);
        SCOPED_TRACE(std::to_string(c.time.day) + "." + std::to_string(c.time.month) + "." +
                     std::to_string(c.time.year));
        test::expectOutcome<EConvertError>([&] { return today(clock); }, c.today,
                                           "Invalid argument to date encode");
        test::expectOutcome<EConvertError>([&] { return currentDateTime(clock); }, c.dateTime,
                                           "Invalid argument to date encode");
    }
}

TEST(Clock, CurrentDateTimeStaysWithinToday) {
    const test::FixedClock lastMillisecond({2024, 12, 14, 23, 59, 59, 999});
    EXPECT_EQ(today(lastMillisecond), 45640);
    EXPECT_LT(currentDateTime(lastMillisecond), 45641);
    EXPECT_EQ(writeDate("dd.mm.yyyy", currentDateTime(lastMillisecond)), "14.12.2024");
}

TEST(Clock, SystemClockGivesAValidDate) {
    const LocalTime now = SystemClock().now();
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.millisecond, 0);
    EXPECT_LT(now.millisecond, 1000);
    EXPECT_NO_THROW(today(SystemClock()));
}

// The clock's fields against the C library's local time of the real-time
// clock read just before and just after it: a field taken from the wrong
// place or the wrong zone shows here. std::chrono::system_clock reads the
// same clock as the system clock, to the nanosecond, so the order holds
// exactly (std::time could lag it: it may read a coarser copy of the clock).
TEST(Clock, SystemClockAgreesWithTheCLibrary) {
    const auto fields = [](std::chrono::system_clock::time_point time) {
        const auto ms = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
        const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
        const std::tm local = *std::localtime(&seconds);
        return std::array{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                          local.tm_min,         local.tm_sec,     static_cast<int>(ms % 1000)};
    };
    const auto before = fields(std::chrono::system_clock::now());
    const LocalTime now = SystemClock().now();
    const auto after = fields(std::chrono::system_clock::now());
    const std::array clock{now.year, now.month, now.day, now.hour, now.minute, now.second, now.millisecond};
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
    test::expectFailure<EConvertError>([&] { readNumber("2,5", s); }, "'2,5' is not a valid floating point value");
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

    // Whether the system has the locale, asked of the C library directly:
    // never of the reader under test, whose fallbacks would otherwise pass
    // for a missing locale.
    static bool installed(const char* locale) {
        const locale_t handle = newlocale(LC_ALL_MASK, locale, static_cast<locale_t>(0));
        if (handle == static_cast<locale_t>(0)) return false;
        freelocale(handle);
        return true;
    }
};

// glibc's Russian short date format is "%d.%m.%Y", its English one
// "%m/%d/%Y"; the reader turns them into patterns of d, m and y letters.
TEST_F(SystemSettings, Russian) {
    if (!installed("ru_RU.UTF-8")) GTEST_SKIP() << "ru_RU.UTF-8 is not installed";
    const RegionalSettings s = under("ru_RU.UTF-8");
    EXPECT_EQ(s.dateSeparator, '.');
    EXPECT_EQ(s.shortDateFormat, "dd.mm.yyyy");
    EXPECT_EQ(s.dateOrder(), DateOrder::DayMonthYear);
    EXPECT_EQ(s.decimalSeparator, ',');
}

TEST_F(SystemSettings, English) {
    if (!installed("en_US.UTF-8")) GTEST_SKIP() << "en_US.UTF-8 is not installed";
    const RegionalSettings s = under("en_US.UTF-8");
    EXPECT_EQ(s.dateSeparator, '/');
    EXPECT_EQ(s.shortDateFormat, "mm/dd/yyyy");  // not the fallback m/d/yy
    EXPECT_EQ(s.dateOrder(), DateOrder::MonthDayYear);
    EXPECT_EQ(s.decimalSeparator, '.');
}

TEST_F(SystemSettings, UnknownLocaleFallsBack) {
    ASSERT_FALSE(installed("xx_NOWHERE.UTF-8"));
    const RegionalSettings s = under("xx_NOWHERE.UTF-8");
    const RegionalSettings defaults;
    EXPECT_EQ(s.dateSeparator, defaults.dateSeparator);
    EXPECT_EQ(s.shortDateFormat, defaults.shortDateFormat);
    EXPECT_EQ(s.decimalSeparator, defaults.decimalSeparator);
}
#endif

}  // namespace
}  // namespace calc
