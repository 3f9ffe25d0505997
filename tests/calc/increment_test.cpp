// The increment in calendar units: the grammar of its terms as a table, the
// shifts by months and years at month ends and leap days, the round trip of
// a difference's breakdown added back to its earlier date, and shifts by
// working days through the Calculate command.
#include "calc/calc.h"
#include "calc/calendar.h"
#include "calc/production_calendar.h"
#include "test_support/expect_failure.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"
#include "test_support/string_form.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <gtest/gtest.h>

namespace calc {

// For the failures of the tables below; found by the argument's namespace.
inline void PrintTo(const Increment& i, std::ostream* out) {
    *out << i.years << " y " << i.months << " m " << i.days << " d";
    if (i.workingDays) *out << ' ' << *i.workingDays << " wd";
}

namespace {

using test::FixedClock;
using test::StringForm;
using test::kFails;
using test::Outcome;

Increment units(std::int64_t years, std::int64_t months, double days) {
    Increment increment;
    increment.years = years;
    increment.months = months;
    increment.days = days;
    return increment;
}

// A plain number of days, the increment as the field has always taken it.
Increment plainDays(double days) {
    Increment increment;
    increment.days = days;
    increment.plain = true;
    return increment;
}

Increment vacation(double days) {
    Increment increment;
    increment.vacationDays = days;
    return increment;
}

Increment workingDays(std::int64_t n) {
    Increment increment;
    increment.workingDays = n;
    return increment;
}

struct GrammarCase {
    const char* text;
    Outcome<Increment> expected;
};

// Under Russian settings: "," is the decimal separator.
const GrammarCase kGrammar[] = {
    // A plain number stays the plain increment.
    {"10", plainDays(10)},
    {" -2,5 ", plainDays(-2.5)},
    {"1e2", plainDays(100)},
    // Every word of every unit.
    {"1 г", units(1, 0, 0)},
    {"1 год", units(1, 0, 0)},
    {"2 года", units(2, 0, 0)},
    {"5 лет", units(5, 0, 0)},
    {"1 мес", units(0, 1, 0)},
    {"1 месяц", units(0, 1, 0)},
    {"3 месяца", units(0, 3, 0)},
    {"6 месяцев", units(0, 6, 0)},
    {"2 нед", units(0, 0, 14)},
    {"1 неделя", units(0, 0, 7)},
    {"3 недели", units(0, 0, 21)},
    {"5 недель", units(0, 0, 35)},
    {"10 д", units(0, 0, 10)},
    {"10 дн", units(0, 0, 10)},
    {"1 день", units(0, 0, 1)},
    {"2 дня", units(0, 0, 2)},
    {"5 дней", units(0, 0, 5)},
    {"10 рд", workingDays(10)},
    {"1 рабочий день", workingDays(1)},
    {"2 рабочих дня", workingDays(2)},
    {"5 рабочих дней", workingDays(5)},
    {"5 рабочих   дней", workingDays(5)},
    // Either case, Cyrillic capitals of both halves of the alphabet.
    {"1 Г", units(1, 0, 0)},
    {"2 МЕС", units(0, 2, 0)},
    {"3 Недели", units(0, 0, 21)},
    {"4 ДНЯ", units(0, 0, 4)},
    {"7 ЛЕТ", units(7, 0, 0)},
    {"10 РД", workingDays(10)},
    {"3 Рабочих Дня", workingDays(3)},
    // The first and last capitals of each half: А (D0 90), Р (D0 A0), Я (D0 AF).
    {"2 ГОДА", units(2, 0, 0)},
    {"5 РАБОЧИХ ДНЕЙ", workingDays(5)},
    {"1 НЕДЕЛЯ", units(0, 0, 7)},
    // Several terms, in any order; dots after abbreviations; no blanks.
    {"1 г 6 мес", units(1, 6, 0)},
    {"1 г 2 мес 10 дн", units(1, 2, 10)},
    {"1 г. 6 мес. 2 нед. 3 дн.", units(1, 6, 17)},
    {"1г6мес", units(1, 6, 0)},
    {"10дн", units(0, 0, 10)},
    {"10 рд.", workingDays(10)},
    {"10 д.", units(0, 0, 10)},
    {"10 дн 1 г", units(1, 0, 10)},
    {"  2 нед   3 д  ", units(0, 0, 17)},
    // One sign for all, before the first term.
    {"-2 нед", units(0, 0, -14)},
    {"+3 мес", units(0, 3, 0)},
    {"-1 г 6 мес 1 дн", units(-1, -6, -1)},
    {"- 1 мес", units(0, -1, 0)},
    {"-10 рд", workingDays(-10)},
    {"0 рд", workingDays(0)},
    // Weeks and days as the plain increment writes numbers.
    {"1,5 нед", units(0, 0, 10.5)},
    {"0,5 дн", units(0, 0, 0.5)},
    {",5 дн", units(0, 0, 0.5)},
    {"1e1 дн", units(0, 0, 10)},
    {"2,5E1 дней", units(0, 0, 25)},
    {"1e-1 дн", units(0, 0, 0.1)},
    {"25e-1 нед 1 г", units(1, 0, 17.5)},
    {"-1 мес 0,25 дн", units(0, -1, -0.25)},
    // Whole numbers beyond 10^15 are 10^15.
    {"99999999999999999999 г", units(1'000'000'000'000'000, 0, 0)},
    // The typographic minus (U+2212) and the en dash (U+2013) are a minus,
    // wherever the hyphen-minus may stand.
    {"\u22123", plainDays(-3)},
    {"\u20133", plainDays(-3)},
    {" \u22122,5 ", plainDays(-2.5)},
    {"1e\u22121", plainDays(0.1)},
    {"\u22122 нед", units(0, 0, -14)},
    {"\u20132 нед", units(0, 0, -14)},
    {"\u2212 1 мес", units(0, -1, 0)},
    {"\u221210 рд", workingDays(-10)},
    {"1e\u22121 дн", units(0, 0, 0.1)},
    // A vacation's calendar days, in the forms people write them; the
    // count as written, its sign and fraction judged by the command.
    {"14 дней отпуска", vacation(14)},
    {"14 дн. отп.", vacation(14)},
    {"14 дн.отп", vacation(14)},
    {"28 дн отпуска", vacation(28)},
    {"1 день отпуска", vacation(1)},
    {"3 дня отпуска", vacation(3)},
    {"28 календарных дней отпуска", vacation(28)},
    {"1 календарный день отпуска", vacation(1)},
    {"28 кал. дн. отп.", vacation(28)},
    {"28 календарных дней", units(0, 0, 28)},
    {"14 ДНЕЙ ОТПУСКА", vacation(14)},
    {"14д отп", vacation(14)},
    {"-14 дней отпуска", vacation(-14)},
    {"\u221214 дн. отп.", vacation(-14)},
    {"14,5 дней отпуска", vacation(14.5)},
    {"0 дней отпуска", vacation(0)},
    {"14 отпуска", kFails},
    {"14 дней отпуск", kFails},
    {"14 дней отпуска 1 г", kFails},
    {"1 г 14 дней отпуска", kFails},
    {"14 дней отпуска 2 дн", kFails},
    {"14 нед отпуска", kFails},
    {"14 календарных недель", kFails},
    {"14 дней отп..", kFails},
    // Refused.
    {"", kFails},
    {"abc", kFails},
    {"мес", kFails},
    {"1 месяцы", kFails},
    {"1 x", kFails},
    {"1 год.", kFails},
    {"1 г..", kFails},
    {"1 г 2 г", kFails},
    {"1 г -6 мес", kFails},
    {"--1 мес", kFails},
    {"1,5 мес", kFails},
    {"1,5 г", kFails},
    {"1e1 мес", kFails},
    {"1,5 рд", kFails},
    {"1.5 дн", kFails},
    {"1e дн", kFails},
    {"10 рд 1 дн", kFails},
    {"1 мес 10 рд", kFails},
    {"1 рабочих", kFails},
    {"1 рабочийдень", kFails},
    {"1 рабочих недель", kFails},
    {"1 г 6", kFails},
    {"1 г, 6 мес", kFails},
    {"1 гx", kFails},
    {"1 дн\t", kFails},
    {"\u2212\u22123", kFails},
    {"-\u20133", kFails},
    {"3\u2212", kFails},
    {"\u2212", kFails},
    {"\u20143", kFails},  // the em dash is no minus
    {"\u20122 нед", kFails},
    {"1 г \u22126 мес", kFails},
    {"\xE2\x88", kFails},
    {"1\xE2", kFails},
};

TEST(IncrementGrammar, Table) {
    const RegionalSettings russian = test::russianSettings();
    for (const GrammarCase& c : kGrammar) {
        SCOPED_TRACE(c.text);
        test::expectOutcome<EConvertError>([&] { return readIncrement(c.text, russian); }, c.expected,
                                           std::string("'") + c.text + "' is not a valid floating point value");
    }
}

// The decimal separator is the settings' one for the terms as for the plain
// number: "1.5 нед" reads under English settings and "1,5 нед" does not.
TEST(IncrementGrammar, DecimalSeparatorOfTheSettings) {
    const RegionalSettings english = test::englishSettings();
    EXPECT_EQ(readIncrement("1.5 нед 1 г.", english), units(1, 0, 10.5));
    EXPECT_EQ(readIncrement("1. дн", english), units(0, 0, 1));
    EXPECT_THROW(readIncrement("1,5 нед", english), EConvertError);
}

TEST(IncrementGrammar, DaysBeyondTheLargestDoubleOverflow) {
    for (const char* text : {"1e400 дн", "1e4932 нед", "1e400"}) {
        test::expectFailure<EMathError>([&] { readIncrement(text, test::russianSettings()); },
                                        "Floating point overflow");
    }
}

// -------------------------------------------------------- shifted dates

struct ShiftCase {
    const char* start;
    const char* increment;
    const char* shifted;  // the caption
};

const ShiftCase kShifts[] = {
    // Month ends and leap days: the day cut to the month it lands in.
    {"31.01.2024", "1 мес", "= 29.02.2024"},
    {"29.02.2024", "1 г", "= 28.02.2025"},
    {"29.02.2024", "4 г", "= 29.02.2028"},
    {"31.03.2024", "-1 мес", "= 29.02.2024"},
    {"31.05.2024", "1 мес", "= 30.06.2024"},
    {"31.12.2024", "2 мес", "= 28.02.2025"},
    {"31.01.2023", "1 мес", "= 28.02.2023"},
    {"31.01.2024", "13 мес", "= 28.02.2025"},
    // Years and months at once, not one after the other.
    {"29.02.2024", "1 г 1 мес", "= 29.03.2025"},
    {"31.01.2024", "1 мес 1 дн", "= 01.03.2024"},
    {"15.01.2024", "-1 г 2 мес", "= 15.11.2022"},
    {"14.12.2024", "12 мес", "= 14.12.2025"},
    // Weeks and days as the plain increment: a fraction of a day is a time
    // of that day, and back from midnight the day before.
    {"14.12.2024", "2 нед", "= 28.12.2024"},
    {"14.12.2024", "1,5 нед", "= 24.12.2024"},
    {"14.12.2024", "-0,5 дн", "= 13.12.2024"},
    {"14.12.2024", "1 мес 0,5 дн", "= 14.01.2025"},
    // Past the dates the fields hold, said so: no made-up date.
    {"01.01.0001", "-1 мес", "Результат за пределами 01.01.0001–31.12.9999!"},
    {"31.12.9999", "1 мес", "Результат за пределами 01.01.0001–31.12.9999!"},
    {"31.12.9999", "1 г", "Результат за пределами 01.01.0001–31.12.9999!"},
    {"31.12.9999", "1 дн", "Результат за пределами 01.01.0001–31.12.9999!"},
    {"01.01.0001", "-0,5 дн", "= 01.01.0001"},
    {"01.12.9999", "4 нед", "= 29.12.9999"},
};

TEST(IncrementShift, CalendarUnitsThroughCalculate) {
    for (const ShiftCase& c : kShifts) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.increment);
        StringForm form("14.12.2024", "14.12.2024", c.start, c.increment);
        calculate(form, test::russianSettings(), FixedClock(2024, 12, 14));
        EXPECT_EQ(form.result(Result::ShiftedDate), c.shifted);
    }
}

// An increment in units whose date leaves 01.01.0001..31.12.9999, or that
// no date can be found for, says so in Russian in the shift row, with no
// description: never 00.00.0000 nor an English failure. A plain number of
// days keeps failing as it always has.
TEST(IncrementShift, UnitsBeyondTheDatesSaySo) {
    for (const char* increment : {"-2025 г", "99999 г", "100000 г", "99999999999999999999 г",
                                  "-99999999999999999999 мес", "1e300 дн", "-1e300 нед", "500000 нед"}) {
        SCOPED_TRACE(increment);
        StringForm form("14.12.2024", "13.11.2024", "14.12.2024", increment);
        form.setResultDescription(Result::ShiftedDate, "старое");
        form.setResultNote(Result::ShiftedDate, "старое");
        calculate(form, test::russianSettings(), FixedClock(2024, 12, 14));
        EXPECT_EQ(form.result(Result::Difference), "= 31 дней");
        EXPECT_EQ(form.result(Result::ShiftedDate), "Результат за пределами 01.01.0001–31.12.9999!");
        EXPECT_EQ(form.description(Result::ShiftedDate), "");
        EXPECT_EQ(form.note(Result::ShiftedDate), "");
    }
    StringForm plain("14.12.2024", "13.11.2024", "14.12.2024", "1e9");
    test::expectFailure<EMathError>(
        [&] { calculate(plain, test::russianSettings(), FixedClock(2024, 12, 14)); }, "Arithmetic overflow");
    StringForm before("14.12.2024", "13.11.2024", "01.01.0001", "-1");
    calculate(before, test::russianSettings(), FixedClock(2024, 12, 14));
    EXPECT_EQ(before.result(Result::ShiftedDate), "= 00.00.0000");
}

// The earlier date plus the breakdown of the difference (years, months,
// days) gives the later date, over random pairs of the whole range, the
// increment written out as a user would type it.
TEST(IncrementShift, BreakdownAddedToTheEarlierDateGivesTheLater) {
    constexpr std::int64_t kFirstDay = -693593;  // 01.01.0001
    constexpr std::int64_t kLastDay = 2958465;   // 31.12.9999
    const RegionalSettings russian = test::russianSettings();
    std::mt19937_64 random(21);
    std::uniform_int_distribution<std::int64_t> anyDay(kFirstDay, kLastDay);
    std::uniform_int_distribution<std::int64_t> nearby(0, 800);
    for (int i = 0; i < 100000; ++i) {
        const std::int64_t a = anyDay(random);
        // Half of them close together, where month ends matter most.
        const std::int64_t b = i % 2 == 0 ? anyDay(random) : std::min(a + nearby(random), kLastDay);
        const std::int64_t earlier = std::min(a, b);
        const std::int64_t later = std::max(a, b);
        const calendar::Span span = calendar::spanBetween(earlier, later);
        const std::string text = std::to_string(span.years) + " г " + std::to_string(span.months) +
                                 " мес " + std::to_string(span.days) + " дн";
        const std::optional<double> shifted =
            addIncrement(static_cast<double>(earlier), readIncrement(text, russian));
        ASSERT_TRUE(shifted.has_value()) << text;
        ASSERT_EQ(*shifted, static_cast<double>(later)) << earlier << " + " << text;
    }
}

// ---------------------------------------------------------- working days

struct WorkingShiftCase {
    const char* start;
    const char* increment;
    const char* shifted;  // the caption, or the message
};

const WorkingShiftCase kWorkingShifts[] = {
    {"14.12.2024", "0 рд", "= 14.12.2024"},   // a Saturday stays itself
    {"14.12.2024", "1 рд", "= 16.12.2024"},   // over the weekend
    {"14.12.2024", "-1 рд", "= 13.12.2024"},
    {"14.12.2024", "10 рабочих дней", "= 27.12.2024"},
    {"31.12.2024", "1 рд", "= 09.01.2025"},   // over the New Year holidays
    {"09.01.2025", "-1 рд", "= 28.12.2024"},  // 30 and 31 December were off, Saturday 28 worked
    {"27.12.2024", "1 рд", "= 28.12.2024"},
    {"01.01.2013", "-1 рд", "Рабочие дни известны с 2013 по 9999 год!"},
    {"31.12.2012", "1 рд", "Рабочие дни известны с 2013 по 9999 год!"},
    {"30.12.9999", "5 рд", "Рабочие дни известны с 2013 по 9999 год!"},
    {"14.12.2024", "1000000000000000 рд", "Рабочие дни известны с 2013 по 9999 год!"},
    {"14.12.2024", "-99999999999999999999 рд", "Рабочие дни известны с 2013 по 9999 год!"},
};

TEST(WorkingDayShift, ThroughCalculate) {
    for (const WorkingShiftCase& c : kWorkingShifts) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.increment);
        StringForm form("14.12.2024", "13.11.2024", c.start, c.increment);
        form.setResultDescription(Result::ShiftedDate, "старое");
        calculate(form, test::russianSettings(), FixedClock(2024, 12, 14));
        EXPECT_EQ(form.result(Result::Difference), "= 31 дней");
        EXPECT_EQ(form.result(Result::ShiftedDate), c.shifted);
        const bool message = std::string(c.shifted).starts_with("Рабочие");
        EXPECT_EQ(form.description(Result::ShiftedDate).empty(), message);
    }
}

// A shift by working days lands on a working day whose count from the start
// is the shift; over random starts and shifts of the covered years.
TEST(WorkingDayShift, AgreesWithTheCountOfWorkingDays) {
    const std::int64_t first = calendar::dayNumber({production::kFirstYear, 1, 1});
    const std::int64_t last = calendar::dayNumber({2040, 12, 31});
    std::mt19937_64 random(2013);
    std::uniform_int_distribution<std::int64_t> anyDay(first, last);
    std::uniform_int_distribution<std::int64_t> shift(-600, 600);
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t start = anyDay(random);
        const std::int64_t n = shift(random);
        const std::optional<double> shifted = addIncrement(static_cast<double>(start), workingDays(n));
        if (!shifted) {
            // Only where fewer working days lie between the first covered
            // day (a holiday) and the start.
            ASSERT_LT(n, 0);
            ASSERT_LT(start == first ? 0 : production::workingDaysBetween(first, start - 1), -n)
                << start << ' ' << n;
            continue;
        }
        const auto end = static_cast<std::int64_t>(*shifted);
        if (n == 0) {
            ASSERT_EQ(end, start);
        } else if (n > 0) {
            ASSERT_TRUE(production::isWorkingDay(end)) << start << ' ' << n;
            ASSERT_EQ(production::workingDaysBetween(start, end), n) << start << ' ' << n;
        } else {
            // From the day found up to the day before the start.
            ASSERT_TRUE(production::isWorkingDay(end)) << start << ' ' << n;
            ASSERT_EQ(production::workingDaysBetween(end - 1, start - 1), -n) << start << ' ' << n;
        }
    }
}

// A working day found in a year with no decree yet is marked provisional;
// one in a decree year is not.
TEST(WorkingDayShift, ProvisionalYearsMarked) {
    const std::int64_t year = production::lastDecreeYear() + 2;
    const std::string start = "01.06." + std::to_string(year);
    StringForm provisional("14.12.2024", "14.12.2024", start, "5 рд");
    calculate(provisional, test::russianSettings(), FixedClock(2024, 12, 14));
    const std::string description = provisional.description(Result::ShiftedDate);
    EXPECT_TRUE(description.ends_with(" г. (предварительно)")) << description;

    StringForm known("14.12.2024", "14.12.2024", "14.12.2024", "10 рд");
    calculate(known, test::russianSettings(), FixedClock(2024, 12, 14));
    EXPECT_EQ(known.description(Result::ShiftedDate), "пятница, 27 декабря 2024 г.");

    // A calendar shift never is, whatever its year.
    StringForm calendarUnits("14.12.2024", "14.12.2024", start, "5 дн");
    calculate(calendarUnits, test::russianSettings(), FixedClock(2024, 12, 14));
    EXPECT_TRUE(calendarUnits.description(Result::ShiftedDate).ends_with(" г."));
}

}  // namespace
}  // namespace calc
