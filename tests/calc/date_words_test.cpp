// Dates and differences in Russian words: the weekday and the long form over
// every date against an independent calendar (std::chrono), the breakdown of
// a difference by its round trip, and the plural forms.
#include "calc/calc.h"
#include "calc/calendar.h"
#include "detail/russian.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace calc {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year{1899} / 12 / 30;
constexpr std::int64_t kFirstDay = -693593;  // 01.01.0001
constexpr std::int64_t kLastDay = 2958465;   // 31.12.9999

chrono::year_month_day dateOfDay(std::int64_t day) {
    return chrono::year_month_day{kDayZero + chrono::days{day}};
}

std::int64_t dayOf(chrono::year_month_day date) {
    return (chrono::sys_days{date} - kDayZero).count();
}

// Whole months added with the day cut to the month's end, by chrono's rules.
chrono::year_month_day plusMonths(chrono::year_month_day date, std::int64_t months) {
    const chrono::year_month moved =
        chrono::year_month{date.year(), date.month()} + chrono::months{months};
    const chrono::day last = chrono::year_month_day_last{moved.year(), chrono::month_day_last{moved.month()}}.day();
    return {moved.year(), moved.month(), std::min(date.day(), last)};
}

// Every date of 01.01.0001..31.12.9999: the weekday is chrono's, day 0 was a
// Saturday, and the long form names that weekday, the day, the month in the
// genitive and the year.
TEST(DateWordsSweep, EveryDateNamesItsWeekdayDayMonthAndYear) {
    const char* const weekdays[] = {"понедельник", "вторник", "среда", "четверг",
                                    "пятница",     "суббота", "воскресенье"};
    const char* const months[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                  "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    ASSERT_EQ(calendar::weekday(0), 5);  // Saturday, Monday being 0
    for (std::int64_t day = kFirstDay; day <= kLastDay; ++day) {
        const chrono::year_month_day date = dateOfDay(day);
        const unsigned iso = chrono::weekday{chrono::sys_days{date}}.iso_encoding();  // [1, 7]
        ASSERT_EQ(calendar::weekday(day), static_cast<int>(iso) - 1) << day;
        const std::string expected = std::string(weekdays[iso - 1]) + ", " +
                                     std::to_string(unsigned{date.day()}) + ' ' +
                                     months[unsigned{date.month()} - 1] + ' ' +
                                     std::to_string(int{date.year()}) + " г.";
        ASSERT_EQ(writeLongDate(static_cast<double>(day)), expected);
    }
}

struct LongDateCase {
    const char* name;
    double dayNumber;
    const char* text;
};

const LongDateCase kLongDates[] = {
    {"day 0", 0, "суббота, 30 декабря 1899 г."},
    {"the example", 46372, "среда, 16 декабря 2026 г."},
    {"first date", -693593, "понедельник, 1 января 1 г."},
    {"leap day", 45351, "четверг, 29 февраля 2024 г."},
    {"last four-digit date", 2958465, "пятница, 31 декабря 9999 г."},
    {"five-digit year", 2958466, "суббота, 1 января 10000 г."},
    {"last five-digit date", 23242572, "вторник, 31 декабря 65535 г."},
    {"noon is the same day", 45639.5, "пятница, 13 декабря 2024 г."},
    {"half a day before day 0 is day 0", -0.5, "суббота, 30 декабря 1899 г."},
    {"before 01.01.0001: none", -693594, ""},
};

TEST(LongDate, NamedCases) {
    for (const LongDateCase& c : kLongDates) {
        EXPECT_EQ(writeLongDate(c.dayNumber), c.text) << c.name;
    }
}

TEST(LongDate, FailsAsTheDateWriterBeyondItsRange) {
    for (const double day : {23242573.0, 1e12, -1e300}) {
        EXPECT_THROW(writeLongDate(day), EMathError) << day;
    }
}

struct DifferenceCase {
    const char* name;
    const char* first;  // DD.MM.YYYY
    const char* second;
    const char* words;
};

const DifferenceCase kDifferences[] = {
    {"the example", "16.12.2026", "30.11.2023", "3 года 16 дней; 158 недель 6 дней; 753 рабочих дня, 6 011 ч с 01.12.2023 по 16.12.2026; с 30.11.2023 — 754 рабочих дня, 6 019 ч"},
    {"the example negative", "30.11.2023", "16.12.2026", "-3 года -16 дней; -158 недель -6 дней; -753 рабочих дня, -6 011 ч с 01.12.2023 по 16.12.2026; с 30.11.2023 — -754 рабочих дня, -6 019 ч"},
    {"zero", "14.12.2024", "14.12.2024", "0 дней"},
    // Under a week both parts are the days alone: said once.
    {"one day", "15.12.2024", "14.12.2024", "1 день; 0 рабочих дней, 0 ч за 15.12.2024"},
    {"one day back", "13.12.2024", "14.12.2024", "-1 день; 0 рабочих дней, 0 ч за 14.12.2024; с 13.12 — -1 рабочий день, -8 ч"},
    {"three days back", "11.12.2024", "14.12.2024", "-3 дня; -2 рабочих дня, -16 ч с 12.12 по 14.12.2024; с 11.12 — -3 рабочих дня, -24 ч"},
    {"six days", "20.12.2024", "14.12.2024", "6 дней; 5 рабочих дней, 40 ч с 15.12 по 20.12.2024"},
    {"negative: every number its minus", "31.01.2024", "29.02.2024", "-1 месяц; -4 недели -1 день; -20 рабочих дней, -159 ч с 01.02 по 29.02.2024; с 31.01 — -21 рабочий день, -167 ч"},
    {"negative whole weeks", "14.12.2024", "28.12.2024", "-14 дней; -2 недели; -11 рабочих дней, -88 ч с 15.12 по 28.12.2024"},
    {"negative whole range", "01.01.0001", "31.12.9999",
     "-9998 лет -11 месяцев -30 дней; -521722 недели -4 дня"},
    {"one week", "21.12.2024", "14.12.2024", "7 дней; 1 неделя; 5 рабочих дней, 40 ч с 15.12 по 21.12.2024"},
    {"two weeks", "28.12.2024", "14.12.2024", "14 дней; 2 недели; 11 рабочих дней, 88 ч с 15.12 по 28.12.2024"},
    {"month end to the leap day", "29.02.2024", "31.01.2024", "1 месяц; 4 недели 1 день; 20 рабочих дней, 159 ч с 01.02 по 29.02.2024; с 31.01 — 21 рабочий день, 167 ч"},
    {"month end to the day before the leap day", "28.02.2024", "31.01.2024", "28 дней; 4 недели; 19 рабочих дней, 151 ч с 01.02 по 28.02.2024; с 31.01 — 20 рабочих дней, 159 ч"},
    {"month end to a February's end", "28.02.2023", "31.01.2023", "1 месяц; 4 недели; 18 рабочих дней, 143 ч с 01.02 по 28.02.2023; с 31.01 — 19 рабочих дней, 151 ч"},
    {"month end to a shorter month's end", "30.04.2024", "31.03.2024", "1 месяц; 4 недели 2 дня; 21 рабочий день, 168 ч с 01.04 по 30.04.2024"},
    {"month end past a shorter month's end", "01.05.2024", "31.03.2024", "1 месяц 1 день; 4 недели 3 дня; 21 рабочий день, 168 ч с 01.04 по 01.05.2024"},
    {"leap day to a year on", "28.02.2025", "29.02.2024", "1 год; 52 недели 1 день; 248 рабочих дней, 1 980 ч с 01.03.2024 по 28.02.2025; с 29.02.2024 — 249 рабочих дней, 1 988 ч"},
    {"to the leap day a year on", "29.02.2024", "28.02.2023", "1 год 1 день; 52 недели 2 дня; 249 рабочих дней, 1 989 ч с 01.03.2023 по 29.02.2024; с 28.02.2023 — 250 рабочих дней, 1 997 ч"},
    {"leap day to leap day", "29.02.2028", "29.02.2024", "4 года; 208 недель 5 дней; 988 рабочих дней, 7 887 ч с 01.03.2024 по 29.02.2028; с 29.02.2024 — 989 рабочих дней, 7 895 ч (предварительно)"},
    {"eleven months", "30.11.2024", "31.12.2023", "11 месяцев; 47 недель 6 дней; 227 рабочих дней, 1 811 ч с 01.01 по 30.11.2024"},
    {"twenty-one years", "01.01.2045", "01.01.2024", "21 год; 1095 недель 6 дней; 5191 рабочий день, 41 444 ч со 02.01.2024 по 01.01.2045 (предварительно)"},
    {"whole range", "31.12.9999", "01.01.0001", "9998 лет 11 месяцев 30 дней; 521722 недели 4 дня"},
};

TEST(Difference, NamedCases) {
    auto day = [](const char* text) {
        const int d = std::stoi(std::string(text, 2));
        const int m = std::stoi(std::string(text + 3, 2));
        const int y = std::stoi(std::string(text + 6, 4));
        return calendar::dayNumber({y, m, d});
    };
    for (const DifferenceCase& c : kDifferences) {
        EXPECT_EQ(writeDifference(day(c.first), day(c.second)), c.words) << c.name;
    }
}

// The breakdown from `earlier` to `later` adds back up by chrono's months,
// and one month more would pass the later day.
void expectRoundTrip(std::int64_t earlier, std::int64_t later) {
    const calendar::Span span = calendar::spanBetween(earlier, later);
    const std::int64_t months = span.years * 12 + span.months;
    ASSERT_GE(span.years, 0);
    ASSERT_TRUE(span.months >= 0 && span.months <= 11) << span.months;
    ASSERT_TRUE(span.days >= 0 && span.days <= 30) << span.days;
    const chrono::year_month_day from = dateOfDay(earlier);
    ASSERT_EQ(dayOf(plusMonths(from, months)) + span.days, later) << earlier << ' ' << later;
    ASSERT_GT(dayOf(plusMonths(from, months + 1)), later) << earlier << ' ' << later;
}

TEST(DifferenceRoundTrip, RandomPairsOfTheWholeRange) {
    std::mt19937_64 random(16);
    std::uniform_int_distribution<std::int64_t> anyDay(kFirstDay, kLastDay);
    std::uniform_int_distribution<std::int64_t> nearby(0, 800);
    for (int i = 0; i < 500000; ++i) {
        const std::int64_t a = anyDay(random);
        // Half of them close together, where months and days matter most.
        const std::int64_t b = i % 2 == 0 ? anyDay(random) : std::min(a + nearby(random), kLastDay);
        expectRoundTrip(std::min(a, b), std::max(a, b));
    }
}

// Every pair of the dates where month lengths differ: the 1st, 28th, 29th,
// 30th and last of each month of a few years around leap days and a
// century that is not a leap year.
TEST(DifferenceRoundTrip, EveryMonthEndAndLeapDayPair) {
    std::vector<std::int64_t> days;
    for (const int year : {1900, 2000, 2023, 2024, 2025}) {
        for (int month = 1; month <= 12; ++month) {
            for (const int day : {1, 28, 29, 30, 31}) {
                if (calendar::isValidDate(year, month, day)) {
                    days.push_back(calendar::dayNumber({year, month, day}));
                }
            }
        }
    }
    for (const std::int64_t a : days) {
        for (const std::int64_t b : days) {
            if (a <= b) expectRoundTrip(a, b);
        }
    }
}

struct PluralCase {
    std::uint64_t n;
    const char* years;
    const char* months;
    const char* weeks;
    const char* days;
};

const PluralCase kPlurals[] = {
    {0, "лет", "месяцев", "недель", "дней"},       {1, "год", "месяц", "неделя", "день"},
    {2, "года", "месяца", "недели", "дня"},        {4, "года", "месяца", "недели", "дня"},
    {5, "лет", "месяцев", "недель", "дней"},       {10, "лет", "месяцев", "недель", "дней"},
    {11, "лет", "месяцев", "недель", "дней"},      {12, "лет", "месяцев", "недель", "дней"},
    {14, "лет", "месяцев", "недель", "дней"},      {15, "лет", "месяцев", "недель", "дней"},
    {21, "год", "месяц", "неделя", "день"},        {22, "года", "месяца", "недели", "дня"},
    {25, "лет", "месяцев", "недель", "дней"},      {101, "год", "месяц", "неделя", "день"},
    {104, "года", "месяца", "недели", "дня"},      {111, "лет", "месяцев", "недель", "дней"},
    {112, "лет", "месяцев", "недель", "дней"},     {114, "лет", "месяцев", "недель", "дней"},
    {121, "год", "месяц", "неделя", "день"},       {1011, "лет", "месяцев", "недель", "дней"},
    {521722, "года", "месяца", "недели", "дня"},   {9998, "лет", "месяцев", "недель", "дней"},
};

TEST(Plural, FormsForEveryNoun) {
    namespace russian = detail::russian;
    for (const PluralCase& c : kPlurals) {
        EXPECT_EQ(russian::plural(c.n, russian::kYears), c.years) << c.n;
        EXPECT_EQ(russian::plural(c.n, russian::kMonths), c.months) << c.n;
        EXPECT_EQ(russian::plural(c.n, russian::kWeeks), c.weeks) << c.n;
        EXPECT_EQ(russian::plural(c.n, russian::kDays), c.days) << c.n;
    }
}

}  // namespace
}  // namespace calc
