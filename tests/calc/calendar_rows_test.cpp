// The production calendar as a value with years from rows: the validator's
// table of well-formed and broken row sets (each broken one refused with its
// message, the calendar unchanged), what a file year's days become, counts
// and shifts over file years against a day-by-day count, and the words that
// say a count rests on a file.
#include "calc/calc.h"
#include "calc/calendar.h"
#include "calc/production_calendar.h"
#include "test_support/expect_failure.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"
#include "test_support/string_form.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace calc::production {
namespace {

constexpr std::int64_t day(std::int64_t year, int month, int dayOfMonth) {
    return calendar::dayNumber({year, month, dayOfMonth});
}

DayRow row(int month, int dayOfMonth, DayType type, int line, bool holiday = false) {
    DayRow r;
    r.month = month;
    r.day = dayOfMonth;
    r.type = type;
    r.holiday = holiday;
    r.line = line;
    return r;
}

DayRow moved(int month, int dayOfMonth, int fromMonth, int fromDay, int line) {
    DayRow r = row(month, dayOfMonth, DayType::DayOff, line);
    r.fromMonth = fromMonth;
    r.fromDay = fromDay;
    return r;
}

// 2027 as the public xmlcalendar file writes it: the worked Saturday 20
// February as a shortened day (t=2), each moved day off with the day it
// comes from (f), the holidays with h.
YearRows published2027() {
    YearRows y;
    y.year = 2027;
    y.line = 2;
    int line = 13;
    for (int d = 1; d <= 8; ++d) y.days.push_back(row(1, d, DayType::DayOff, line++, true));
    y.days.push_back(row(2, 20, DayType::Shortened, line++));
    y.days.push_back(moved(2, 22, 2, 20, line++));
    y.days.push_back(row(2, 23, DayType::DayOff, line++, true));
    y.days.push_back(row(3, 8, DayType::DayOff, line++, true));
    y.days.push_back(row(4, 30, DayType::Shortened, line++));
    y.days.push_back(row(5, 1, DayType::DayOff, line++, true));
    y.days.push_back(moved(5, 3, 5, 1, line++));
    y.days.push_back(row(5, 9, DayType::DayOff, line++, true));
    y.days.push_back(moved(5, 10, 5, 9, line++));
    y.days.push_back(row(6, 11, DayType::Shortened, line++));
    y.days.push_back(row(6, 12, DayType::DayOff, line++, true));
    y.days.push_back(moved(6, 14, 6, 12, line++));
    y.days.push_back(row(11, 3, DayType::Shortened, line++));
    y.days.push_back(row(11, 4, DayType::DayOff, line++, true));
    y.days.push_back(moved(11, 5, 1, 2, line++));
    y.days.push_back(moved(12, 31, 1, 3, line++));
    return y;
}

// The published file of a decree year says what the decree does, day by
// day, and names each day as the built-in calendar does.
TEST(CalendarRows, ThePublished2027FileAgreesWithTheDecree) {
    const Calendar builtin;
    const Calendar file = builtin.withYears("2027.xml", {published2027()});
    EXPECT_EQ(file.basisOf(2027), Basis::File);
    EXPECT_EQ(file.sourceOf(2027), "2027.xml");
    EXPECT_EQ(builtin.basisOf(2027), Basis::Decree);
    for (std::int64_t d = day(2027, 1, 1); d <= day(2027, 12, 31); ++d) {
        ASSERT_EQ(file.isWorkingDay(d), builtin.isWorkingDay(d)) << d;
        ASSERT_EQ(file.isShortened(d), builtin.isShortened(d)) << d;
        ASSERT_EQ(file.kindOf(d), builtin.kindOf(d)) << d;
    }
    EXPECT_EQ(file.workingDaysBetween(day(2026, 12, 31), day(2027, 12, 31)), 247);
    EXPECT_EQ(file.workingHoursBetween(day(2026, 12, 31), day(2027, 12, 31)), 1972);
}

DayRow titled(int month, int dayOfMonth, DayType type, int line, const char* title) {
    DayRow r = row(month, dayOfMonth, type, line, true);
    r.holidayTitle = title;
    return r;
}

// What a file's row makes of its day. A day off is a holiday when the row
// names one (h, with or without a title) or its date is a Labour Code
// holiday (h left out, as regional files do); a transfer only when the row
// says where it comes from (f); any other day off is a day off, never a
// transfer. A Saturday a row's f names and no row lists is worked; a
// weekday so named stays a working day. Working rows keep no title.
TEST(CalendarRows, WhatEachRowMakesOfItsDay) {
    YearRows y;
    y.year = 2028;  // 1 January a Saturday
    y.days = {
        titled(8, 30, DayType::DayOff, 1, "День Республики Татарстан"),  // a Wednesday
        row(3, 8, DayType::DayOff, 2),                                 // a Labour Code date, no h
        row(1, 3, DayType::DayOff, 3),                                 // likewise, in January
        row(8, 31, DayType::DayOff, 4),                                // a Thursday off, no reason given
        moved(5, 2, 4, 29, 5),                                         // from a Saturday not listed
        moved(5, 5, 5, 4, 6),                                          // from a Thursday not listed
        row(6, 13, DayType::DayOff, 7, true),                          // h naming no title
        titled(10, 3, DayType::Working, 8, "Не праздник"),             // a working row with h
        row(2, 5, DayType::DayOff, 9),                                 // a Saturday listed off
        row(2, 12, DayType::Working, 10),                              // a Saturday worked
        row(2, 19, DayType::Shortened, 11),                            // a Saturday worked, shortened
        [] {
            DayRow r = moved(6, 14, 6, 12, 12);                        // h and f: the holiday counts
            r.holiday = true;
            r.holidayTitle = "Курбан-байрам";
            return r;
        }(),
        titled(1, 1, DayType::DayOff, 13, "Новогодние каникулы"),      // a Saturday holiday
    };
    const Calendar c = Calendar().withYears("regional.xml", {y});
    using K = DayKind;
    struct Case {
        int month, dayOfMonth;
        K kind;
        bool shortened;
        const char* title;
    };
    const Case cases[] = {
        {8, 30, K::Holiday, false, "День Республики Татарстан"},
        {3, 8, K::Holiday, false, ""},
        {1, 3, K::Holiday, false, ""},
        {8, 31, K::Weekend, false, ""},
        {5, 2, K::TransferredDayOff, false, ""},
        {4, 29, K::TransferredWorking, false, ""},
        {5, 5, K::TransferredDayOff, false, ""},
        {5, 4, K::Working, false, ""},
        {6, 13, K::Holiday, false, ""},
        {10, 3, K::Working, false, ""},
        {2, 5, K::Weekend, false, ""},
        {2, 12, K::TransferredWorking, false, ""},
        {2, 19, K::TransferredWorking, true, ""},
        {6, 14, K::Holiday, false, "Курбан-байрам"},
        {1, 1, K::Holiday, false, "Новогодние каникулы"},
        {1, 2, K::Weekend, false, ""},    // not listed: the plain week
        {1, 4, K::Working, false, ""},    // not listed: the file's 4 January is worked
        {6, 12, K::Working, false, ""},   // not listed, though a holiday's date
        {2, 23, K::Working, false, ""},
    };
    for (const Case& t : cases) {
        const std::int64_t d = day(2028, t.month, t.dayOfMonth);
        SCOPED_TRACE(testing::Message() << t.dayOfMonth << "." << t.month);
        EXPECT_EQ(c.kindOf(d), t.kind);
        EXPECT_EQ(c.isShortened(d), t.shortened);
        EXPECT_EQ(c.isWorkingDay(d), t.kind == K::Working || t.kind == K::TransferredWorking);
        EXPECT_EQ(c.holidayTitle(d), t.title);
    }
    EXPECT_FALSE(c.isProvisional(day(2028, 6, 1)));
    EXPECT_TRUE(c.isProvisional(day(2029, 6, 1)));
    // Built-in years name no holiday by title.
    EXPECT_EQ(c.holidayTitle(day(2027, 1, 1)), "");
    EXPECT_EQ(Calendar().holidayTitle(day(2028, 8, 30)), "");
}

struct Broken {
    const char* name;
    std::vector<YearRows> years;
    const char* message;
};

YearRows year(std::int64_t number, int line, std::vector<DayRow> days) {
    YearRows y;
    y.year = number;
    y.line = line;
    y.days = std::move(days);
    return y;
}

DayRow typed(int month, int dayOfMonth, int type, int line) {
    DayRow r = row(month, dayOfMonth, DayType::DayOff, line);
    r.type = static_cast<DayType>(type);
    return r;
}

TEST(CalendarRows, BrokenRowsAreRefusedWithTheirMessageAndNothingChanges) {
    const Broken cases[] = {
        {"no 31 February", {year(2028, 2, {row(2, 31, DayType::DayOff, 14)})},
         "Файл «2028.xml», строка 14: дня 31.02 нет в 2028 году."},
        {"no 29 February in a common year", {year(2029, 2, {row(2, 29, DayType::DayOff, 5)})},
         "Файл «2028.xml», строка 5: дня 29.02 нет в 2029 году."},
        {"month 13", {year(2028, 2, {row(13, 1, DayType::DayOff, 7)})},
         "Файл «2028.xml», строка 7: дня 01.13 нет в 2028 году."},
        {"day 0", {year(2028, 2, {row(1, 0, DayType::DayOff, 7)})},
         "Файл «2028.xml», строка 7: дня 00.01 нет в 2028 году."},
        {"negative month", {year(2028, 2, {row(-3, 5, DayType::DayOff, 7)})},
         "Файл «2028.xml», строка 7: дня 05.-3 нет в 2028 году."},
        {"the same day twice", {year(2028, 2, {row(5, 1, DayType::DayOff, 9), row(5, 1, DayType::Working, 12)})},
         "Файл «2028.xml», строка 12: день 01.05 уже назван в строке 9."},
        {"the same year twice", {year(2028, 2, {}), year(2028, 40, {})},
         "Файл «2028.xml», строка 40: год 2028 уже назван в строке 2."},
        {"a year before the first", {year(2012, 1, {})},
         "Файл «2028.xml», строка 1: года 2012 нет среди 2013–9999."},
        {"a year after the last", {year(10000, 1, {})},
         "Файл «2028.xml», строка 1: года 10000 нет среди 2013–9999."},
        {"type 4", {year(2028, 2, {typed(3, 9, 4, 20)})},
         "Файл «2028.xml», строка 20: у дня 09.03 тип 4, а бывают 1, 2 и 3."},
        {"type 0", {year(2028, 2, {typed(3, 9, 0, 20)})},
         "Файл «2028.xml», строка 20: у дня 09.03 тип 0, а бывают 1, 2 и 3."},
        {"no line", {year(2028, 0, {row(4, 31, DayType::DayOff, 0)})},
         "Файл «2028.xml»: дня 31.04 нет в 2028 году."},
        {"twice without lines", {year(2028, 0, {row(5, 1, DayType::DayOff, 0), row(5, 1, DayType::DayOff, 0)})},
         "Файл «2028.xml»: день 01.05 уже назван выше."},
        {"a good year, then a broken one", {year(2028, 2, {}), year(2030, 30, {row(6, 31, DayType::DayOff, 31)})},
         "Файл «2028.xml», строка 31: дня 31.06 нет в 2030 году."},
    };
    const Broken fromCases[] = {
        {"a from day that does not exist", {year(2028, 2, {moved(5, 2, 2, 30, 8)})},
         "Файл «2028.xml», строка 8: дня 30.02 нет в 2028 году."},
        // Day 0 with a month: a "from" is there when either number is.
        {"a from day 0", {year(2028, 2, {moved(5, 2, 2, 0, 8)})},
         "Файл «2028.xml», строка 8: дня 00.02 нет в 2028 году."},
        {"a from month 0", {year(2028, 2, {moved(5, 2, 0, 4, 8)})},
         "Файл «2028.xml», строка 8: дня 04.00 нет в 2028 году."},
    };

    // A calendar that already holds a file year, to see that it stays.
    YearRows held = year(2030, 1, {row(3, 4, DayType::DayOff, 2)});
    const Calendar before = Calendar().withYears("before.xml", {held});
    const auto unchanged = [&](const Calendar& c) {
        EXPECT_EQ(c.basisOf(2028), Basis::Rule);
        EXPECT_EQ(c.basisOf(2030), Basis::File);
        // 2030 as the file has it: the plain week's 261 days less 4 March.
        EXPECT_EQ(c.workingDaysBetween(day(2029, 12, 31), day(2030, 12, 31)), 260);
    };
    for (const Broken& c : fromCases) {
        SCOPED_TRACE(c.name);
        test::expectFailure<EConvertError>([&] { (void)before.withYears("2028.xml", c.years); }, c.message);
    }
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        Calendar calendar = before;
        test::expectFailure<EConvertError>([&] { calendar = calendar.withYears("2028.xml", c.years); }, c.message);
        unchanged(calendar);
    }
}

TEST(CalendarRows, WellFormedRowSets) {
    struct Case {
        const char* name;
        std::vector<YearRows> years;
        std::int64_t year;
        std::int64_t working;  // that year's working days
    };
    const Case cases[] = {
        {"no rows: the plain week", {year(2029, 1, {})}, 2029, 261},
        {"the first year", {year(2013, 1, {row(1, 1, DayType::DayOff, 2, true)})}, 2013, 260},
        {"the last year", {year(9999, 1, {row(12, 31, DayType::Working, 2)})}, 9999, 261},
        {"29 February of a leap year", {year(2028, 1, {row(2, 29, DayType::DayOff, 2)})}, 2028, 259},
        {"a whole year off", {[] {
             YearRows y = year(2031, 1, {});
             for (int m = 1; m <= 12; ++m) {
                 for (int d = 1; d <= calendar::daysInMonth(2031, m); ++d) y.days.push_back(row(m, d, DayType::DayOff, 0));
             }
             return y;
         }()},
         2031, 0},
        {"every day worked", {[] {
             YearRows y = year(2032, 1, {});
             for (int m = 1; m <= 12; ++m) {
                 for (int d = 1; d <= calendar::daysInMonth(2032, m); ++d) y.days.push_back(row(m, d, DayType::Working, 0));
             }
             return y;
         }()},
         2032, 366},
        {"rows in any order", {year(2029, 1, {row(12, 31, DayType::DayOff, 3), row(1, 1, DayType::DayOff, 2, true)})}, 2029, 259},
    };
    for (const Case& c : cases) {
        const Calendar calendar = Calendar().withYears("rows.xml", c.years);
        std::int64_t count = 0;
        for (std::int64_t d = day(c.year, 1, 1); d <= day(c.year, 12, 31); ++d) count += calendar.isWorkingDay(d) ? 1 : 0;
        EXPECT_EQ(count, c.working) << c.name;
        if (c.year > kFirstYear) {
            EXPECT_EQ(calendar.workingDaysBetween(day(c.year - 1, 12, 31), day(c.year, 12, 31)), c.working) << c.name;
        }
    }
}

TEST(CalendarRows, SourcesReplaceAndGo) {
    const Calendar a = Calendar().withYears("a.xml", {year(2029, 1, {}), year(2031, 2, {})});
    const Calendar b = a.withYears("b.xml", {year(2031, 1, {row(1, 20, DayType::DayOff, 2)})});
    EXPECT_EQ(b.sourceOf(2029), "a.xml");
    EXPECT_EQ(b.sourceOf(2031), "b.xml");
    EXPECT_EQ(b.sourceOf(2030), "");
    EXPECT_EQ(b.basisOf(2030), Basis::Rule);
    const Calendar withoutA = b.withoutSource("a.xml");
    EXPECT_EQ(withoutA.basisOf(2029), Basis::Rule);
    EXPECT_EQ(withoutA.sourceOf(2031), "b.xml");
    const Calendar none = withoutA.withoutSource("b.xml");
    EXPECT_EQ(none.basisOf(2031), Basis::Rule);
    EXPECT_EQ(none.workingDaysBetween(day(2013, 1, 1), day(2100, 1, 1)),
              Calendar().workingDaysBetween(day(2013, 1, 1), day(2100, 1, 1)));
    // The values it came from stay as they were.
    EXPECT_EQ(a.sourceOf(2031), "a.xml");
    EXPECT_FALSE(a.isWorkingDay(day(2031, 1, 4)));  // a Saturday of the plain week
}

// Years given out of order are counted in order; a year a second source
// gives is that source's, days and all; a span with no day in it rests on
// no file, even inside a file's year.
TEST(CalendarRows, YearsOutOfOrderAndTwoSourcesOfOneYear) {
    const Calendar c = Calendar().withYears(
        "a.xml", {year(2031, 1, {row(3, 4, DayType::DayOff, 2)}), year(2029, 1, {row(1, 9, DayType::DayOff, 2)})});
    const Calendar ordered = Calendar().withYears(
        "a.xml", {year(2029, 1, {row(1, 9, DayType::DayOff, 2)}), year(2031, 1, {row(3, 4, DayType::DayOff, 2)})});
    for (const auto& [first, last] : {std::pair{day(2028, 12, 31), day(2029, 12, 31)},
                                      std::pair{day(2028, 12, 31), day(2031, 12, 31)},
                                      std::pair{day(2030, 12, 31), day(2031, 3, 31)}}) {
        EXPECT_EQ(c.workingDaysBetween(first, last), ordered.workingDaysBetween(first, last));
    }
    // 2029: the plain week's 261 less 9 January; 2031: less 4 March.
    EXPECT_EQ(c.workingDaysBetween(day(2028, 12, 31), day(2029, 12, 31)), 260);
    EXPECT_EQ(c.workingDaysBetween(day(2030, 12, 31), day(2031, 12, 31)), 260);
    EXPECT_EQ(c.shiftWorkingDays(day(2029, 1, 8), 1), day(2029, 1, 10));

    const Calendar b = c.withYears("b.xml", {year(2029, 1, {row(1, 10, DayType::DayOff, 2)})});
    EXPECT_EQ(b.sourceOf(2029), "b.xml");
    EXPECT_EQ(b.sourceOf(2031), "a.xml");
    EXPECT_TRUE(b.isWorkingDay(day(2029, 1, 9)));
    EXPECT_FALSE(b.isWorkingDay(day(2029, 1, 10)));
    EXPECT_EQ(b.fileSourceWithin(day(2028, 12, 31), day(2031, 1, 1)), "b.xml, a.xml");
    // Taking b away leaves 2029 to the rule, not to a.
    EXPECT_EQ(b.withoutSource("b.xml").basisOf(2029), Basis::Rule);

    EXPECT_EQ(b.fileSourceWithin(day(2029, 6, 1), day(2029, 6, 1)), "");
    EXPECT_EQ(b.fileSourceWithin(day(2029, 6, 1), day(2029, 6, 2)), "b.xml");
    EXPECT_EQ(b.fileSourceWithin(day(2029, 12, 31), day(2030, 12, 31)), "");
}

// Random rows for a few years over the whole range, and counts, hours and
// shifts against the calendar's own days walked one by one.
TEST(CalendarRows, CountsAndShiftsOverFileYearsAgreeWithCountingDays) {
    std::mt19937_64 random(2028);
    for (int round = 0; round < 6; ++round) {
        std::uniform_int_distribution<std::int64_t> anyYear(kFirstYear, kLastYear);
        std::uniform_int_distribution<int> rowsInYear(0, 120), month(1, 12), dayOfMonth(1, 31), type(1, 3);
        std::vector<YearRows> years;
        std::vector<std::int64_t> numbers = {2026, 2027, 2030, kFirstYear, kLastYear};
        for (int i = 0; i < 4; ++i) numbers.push_back(anyYear(random));
        std::sort(numbers.begin(), numbers.end());
        numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
        for (const std::int64_t n : numbers) {
            YearRows y = year(n, 0, {});
            std::vector<bool> used(400);
            for (int k = rowsInYear(random); k > 0; --k) {
                const int m = month(random), d = dayOfMonth(random);
                if (!calendar::isValidDate(n, m, d)) continue;
                const auto index = static_cast<std::size_t>(day(n, m, d) - day(n, 1, 1));
                if (used[index]) continue;
                used[index] = true;
                y.days.push_back(typed(m, d, type(random), 0));
            }
            years.push_back(std::move(y));
        }
        const Calendar c = Calendar().withYears("random.xml", years);
        // Day by day from 2013 to 2040 and around each file year.
        std::vector<std::pair<std::int64_t, std::int64_t>> ranges = {{day(kFirstYear, 1, 1), day(2040, 12, 31)}};
        for (const std::int64_t n : numbers) {
            ranges.emplace_back(day(std::max(kFirstYear, n - 1), 1, 1), day(std::min(kLastYear, n + 1), 12, 31));
        }
        for (const auto& [first, last] : ranges) {
            std::int64_t working = 0, hours = 0;
            for (std::int64_t d = first + 1; d <= last; ++d) {
                if (c.isWorkingDay(d)) {
                    ++working;
                    hours += c.isShortened(d) ? 7 : 8;
                } else {
                    ASSERT_FALSE(c.isShortened(d)) << d;
                }
                ASSERT_EQ(c.workingHoursOf(d), c.isWorkingDay(d) ? (c.isShortened(d) ? 7 : 8) : 0) << d;
                ASSERT_EQ(c.workingDaysBetween(first, d), working) << first << " " << d;
                ASSERT_EQ(c.workingHoursBetween(first, d), hours) << first << " " << d;
                if (c.isWorkingDay(d)) {
                    ASSERT_EQ(c.shiftWorkingDays(first, working), d) << first << " " << working;
                }
            }
        }
        // Long shifts: the n-th working day after a start is a working day
        // that far by the count.
        std::uniform_int_distribution<std::int64_t> anyDay(day(kFirstYear, 1, 1), day(kLastYear, 12, 31));
        std::uniform_int_distribution<std::int64_t> far(-2200000, 2200000);
        for (int i = 0; i < 2000; ++i) {
            const std::int64_t start = anyDay(random);
            const std::int64_t n = far(random);
            const std::optional<std::int64_t> end = c.shiftWorkingDays(start, n);
            if (!end) continue;
            ASSERT_TRUE(c.isWorkingDay(*end));
            if (n > 0) {
                ASSERT_EQ(c.workingDaysBetween(start, *end), n) << start << " " << n;
            } else if (n < 0) {
                ASSERT_EQ(c.workingDaysBetween(*end, start) - (c.isWorkingDay(start) ? 1 : 0), -n - 1) << start << " " << n;
            }
        }
    }
}

TEST(CalendarRows, TheDescriptionSaysWhatTheCountRestsOn) {
    const Calendar c = Calendar()
                           .withYears("2026.xml", {year(2026, 1, {row(12, 30, DayType::DayOff, 2)})})
                           .withYears("2031.xml", {year(2031, 1, {})});
    struct Case {
        const char* name;
        std::int64_t first, second;
        const char* words;
    };
    const Case cases[] = {
        {"a file year", day(2026, 12, 31), day(2026, 12, 1), "30 дней; 4 недели 2 дня; 21 рабочий день, 168 ч со 02.12 по 31.12.2026; с 01.12 — 22 рабочих дня, 176 ч (по файлу 2026.xml)"},
        {"decree years only", day(2025, 12, 31), day(2025, 12, 1), "30 дней; 4 недели 2 дня; 21 рабочий день, 168 ч со 02.12 по 31.12.2025; с 01.12 — 22 рабочих дня, 176 ч"},
        {"from the file year's last day: not in the span", day(2027, 1, 31), day(2026, 12, 31),
         "1 месяц; 4 недели 3 дня; 15 рабочих дней, 120 ч с 01.01 по 31.01.2027; с 31.12.2026 — 16 рабочих дней, 128 ч"},
        {"a file and the rule", day(2028, 1, 31), day(2026, 12, 1),
         "1 год 1 месяц 30 дней; 60 недель 6 дней; 284 рабочих дня, 2 268 ч со 02.12.2026 по 31.01.2028; с 01.12.2026 — 285 рабочих дней, 2 276 ч (по файлу 2026.xml; предварительно)"},
        // The later day's year is a file's: the rule's years between are not said.
        {"two files, negative", day(2026, 12, 1), day(2031, 6, 1),
         "-4 года -6 месяцев; -234 недели -5 дней; -1117 рабочих дней, -8 919 ч со 02.12.2026 по 01.06.2031; с 01.12.2026 — -1118 рабочих дней, -8 927 ч (по файлу 2026.xml, 2031.xml)"},
    };
    for (const Case& t : cases) EXPECT_EQ(writeDifference(t.first, t.second, c), t.words) << t.name;
}

// The commands count by the calendar they are given: a file that makes
// 5 January 2029 a working day moves a shift and the description.
TEST(CalendarRows, TheCommandsCountByTheCalendarGiven) {
    YearRows y = year(2029, 1, {});
    for (int d = 1; d <= 8; ++d) {
        if (d != 5) y.days.push_back(row(1, d, DayType::DayOff, 0, true));
    }
    const Calendar c = Calendar().withYears("2029.xml", {y});
    Increment oneDay;
    oneDay.workingDays = 1;
    const auto start = static_cast<double>(day(2028, 12, 29));  // a Friday
    EXPECT_EQ(addIncrement(start, oneDay, c), static_cast<double>(day(2029, 1, 5)));
    EXPECT_EQ(addIncrement(start, oneDay), static_cast<double>(day(2029, 1, 9)));

    test::StringForm form("06.01.2029", "29.12.2028", "29.12.2028", "1 рд");
    calculate(form, test::russianSettings(), test::FixedClock(2028, 12, 14), c);
    EXPECT_EQ(form.description(Result::Difference), "8 дней; 1 неделя 1 день; 1 рабочий день, 8 ч с 30.12.2028 по 06.01.2029; с 29.12.2028 — 2 рабочих дня, 16 ч (по файлу 2029.xml)");
    EXPECT_EQ(form.result(Result::ShiftedDate), "= 05.01.2029");
}

// The shift's description says what its working days were counted by, as
// the difference's does: the files of the years from the start to the day
// found, both included, and «предварительно» for a year by the rule; a
// shift by calendar days says nothing of them.
TEST(CalendarRows, TheShiftSaysWhatItsWorkingDaysRestOn) {
    // 2026 as Belarus has it: Saturday 25 April worked, shortened.
    const Calendar c = Calendar()
                           .withYears("by-2026.xml", {year(2026, 1, {row(4, 25, DayType::Shortened, 2)})})
                           .withYears("2029.xml", {year(2029, 1, {})});
    struct Case {
        const char* start;
        const char* increment;
        const char* result;
        const char* description;
    };
    const Case cases[] = {
        {"24.04.2026", "1 рд", "= 25.04.2026", "суббота, 25 апреля 2026 г. (по файлу by-2026.xml)"},
        // Backward from a decree year into the file's.
        {"11.01.2027", "-3 рд", "= 29.12.2026", "вторник, 29 декабря 2026 г. (по файлу by-2026.xml)"},
        // From the file's last day: the start's own year counts too.
        {"31.12.2026", "1 рд", "= 11.01.2027", "понедельник, 11 января 2027 г. (по файлу by-2026.xml)"},
        {"30.12.2025", "0 рд", "= 30.12.2025", "вторник, 30 декабря 2025 г."},
        // The file's 2029 has no rows: 1 January a working day.
        {"28.12.2028", "3 рд", "= 02.01.2029", "вторник, 2 января 2029 г. (по файлу 2029.xml; предварительно)"},
        {"24.04.2026", "1", "= 25.04.2026", "суббота, 25 апреля 2026 г."},
        {"15.06.2027", "1 рд", "= 16.06.2027", "среда, 16 июня 2027 г."},
    };
    for (const Case& t : cases) {
        test::StringForm form("01.01.2026", "01.01.2026", t.start, t.increment);
        calculate(form, test::russianSettings(), test::FixedClock(2026, 4, 24), c);
        EXPECT_EQ(form.result(Result::ShiftedDate), t.result) << t.start << " " << t.increment;
        EXPECT_EQ(form.description(Result::ShiftedDate), t.description) << t.start << " " << t.increment;
    }
}

}  // namespace
}  // namespace calc::production
