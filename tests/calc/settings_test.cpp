#include "calc/calc.h"
#include "detail/strftime_format.h"
#include "test_support/expect_failure.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"

#include <cstdlib>
#include <string>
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
