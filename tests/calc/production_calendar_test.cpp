#include "calc/calendar.h"
#include "calc/production_calendar.h"
#include "detail/builtin_calendar.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <vector>
#include <gtest/gtest.h>

namespace calc::production {
namespace {

constexpr std::int64_t day(std::int64_t year, int month, int dayOfMonth) {
    return calendar::dayNumber({year, month, dayOfMonth});
}

const std::int64_t kFirstDay = day(kFirstYear, 1, 1);
const std::int64_t kLastDay = day(kLastYear, 12, 31);

// Working days in one year, day by day.
std::int64_t workingDaysIn(std::int64_t year) {
    std::int64_t count = 0;
    for (std::int64_t d = day(year, 1, 1); d <= day(year, 12, 31); ++d) count += isWorkingDay(d) ? 1 : 0;
    return count;
}

// The plain count the fast functions must agree with: [i] is the number of
// working days in [kFirstDay, kFirstDay + i], walked one day at a time.
const std::vector<std::int64_t>& plainCount() {
    static const std::vector<std::int64_t> counts = [] {
        std::vector<std::int64_t> c;
        c.reserve(static_cast<std::size_t>(kLastDay - kFirstDay + 1));
        std::int64_t running = 0;
        for (std::int64_t d = kFirstDay; d <= kLastDay; ++d) {
            running += isWorkingDay(d) ? 1 : 0;
            c.push_back(running);
        }
        return c;
    }();
    return counts;
}

// Working days in [kFirstDay, d]; 0 for the day before kFirstDay.
std::int64_t plainThrough(std::int64_t d) {
    return d < kFirstDay ? 0 : plainCount()[static_cast<std::size_t>(d - kFirstDay)];
}

// The official totals of working days of a five-day, 40-hour week.
const std::map<std::int64_t, std::int64_t> kOfficialTotals = {
    {2013, 247}, {2014, 247}, {2015, 247}, {2016, 247}, {2017, 247}, {2018, 247}, {2019, 247},
    {2020, 248}, {2021, 247}, {2022, 247}, {2023, 247}, {2024, 248}, {2025, 247}, {2026, 247},
    {2027, 247},
};

TEST(ProductionCalendar, EveryDecreeYearHasItsOfficialTotal) {
    for (std::int64_t year = kFirstYear; year <= lastDecreeYear(); ++year) {
        const auto official = kOfficialTotals.find(year);
        ASSERT_NE(official, kOfficialTotals.end()) << year << ": a decree year without its official total";
        EXPECT_EQ(workingDaysIn(year), official->second) << year;
        if (year > kFirstYear) {
            EXPECT_EQ(workingDaysBetween(day(year - 1, 12, 31), day(year, 12, 31)), official->second) << year;
        }
    }
    EXPECT_EQ(lastDecreeYear(), kOfficialTotals.rbegin()->first);
}

// The official norms of hours of a 40-hour week: 8 hours a working day, one
// less on each shortened day.
const std::map<std::int64_t, std::int64_t> kOfficialHours = {
    {2013, 1970}, {2014, 1970}, {2015, 1971}, {2016, 1974}, {2017, 1973}, {2018, 1970}, {2019, 1970},
    {2020, 1979}, {2021, 1972}, {2022, 1973}, {2023, 1973}, {2024, 1979}, {2025, 1972}, {2026, 1972},
    {2027, 1972},
};

TEST(ProductionCalendar, EveryDecreeYearHasItsOfficialNormOfHours) {
    for (std::int64_t year = kFirstYear; year <= lastDecreeYear(); ++year) {
        const auto official = kOfficialHours.find(year);
        ASSERT_NE(official, kOfficialHours.end()) << year << ": a decree year without its official norm";
        if (year > kFirstYear) {
            EXPECT_EQ(workingHoursBetween(day(year - 1, 12, 31), day(year, 12, 31)), official->second) << year;
        }
        std::int64_t hours = 0;
        for (std::int64_t d = day(year, 1, 1); d <= day(year, 12, 31); ++d) {
            if (isShortened(d)) {
                EXPECT_TRUE(isWorkingDay(d)) << year << " day " << d;
            }
            hours += isWorkingDay(d) ? (isShortened(d) ? 7 : 8) : 0;
            EXPECT_EQ(workingHoursOf(d), isWorkingDay(d) ? (isShortened(d) ? 7 : 8) : 0) << year << " day " << d;
        }
        EXPECT_EQ(hours, official->second) << year;
    }
}

// Spans inside one year, from the day before it, and from the year before,
// against the days counted one by one.
TEST(ProductionCalendar, WorkingTimeOfSpansInAndAcrossYears) {
    for (const std::int64_t year : {2013, 2014, 2020, 2024, 2026, 2027, 2028, 2100, 9999}) {
        for (const std::int64_t start :
             {day(year - 1, 6, 15), day(year - 1, 12, 31), day(year, 1, 1), day(year, 6, 15)}) {
            if (!isCovered(start)) continue;
            std::int64_t days = 0, hours = 0;
            for (std::int64_t d = start; d <= day(year, 12, 31); ++d) {
                if (d > start && isWorkingDay(d)) {
                    ++days;
                    hours += isShortened(d) ? 7 : 8;
                }
                const WorkingTime time = workingTimeBetween(start, d);
                ASSERT_EQ(time.days, days) << start << " " << d;
                ASSERT_EQ(time.hours, hours) << start << " " << d;
            }
        }
    }
}

// 2027 month by month, as the decree makes it: working days and hours.
TEST(ProductionCalendar, Year2027ByMonth) {
    const int working[12] = {15, 19, 22, 22, 19, 21, 22, 22, 22, 21, 20, 22};
    const int hours[12] = {120, 151, 176, 175, 152, 167, 176, 176, 176, 168, 159, 176};
    for (int month = 1; month <= 12; ++month) {
        const std::int64_t before = day(2027, month, 1) - 1;
        const std::int64_t end = day(2027, month, calendar::daysInMonth(2027, month));
        EXPECT_EQ(workingDaysBetween(before, end), working[month - 1]) << month;
        EXPECT_EQ(workingHoursBetween(before, end), hours[month - 1]) << month;
    }
}

// The shortened days of a few years, as published, and days next to them
// that are not: a Friday before a Sunday holiday, a worked Saturday in 2024
// before two moved days off and 1 May.
TEST(ProductionCalendar, ShortenedDaysWherePublished) {
    struct Case {
        std::int64_t day;
        bool shortened;
    };
    const Case cases[] = {
        {day(2025, 3, 7), true},   {day(2025, 4, 30), true},  {day(2025, 6, 11), true},
        {day(2025, 11, 1), true},  {day(2025, 2, 21), false}, {day(2025, 12, 30), false},
        {day(2024, 2, 22), true},  {day(2024, 11, 2), true},  {day(2024, 4, 27), false},
        {day(2024, 12, 28), false}, {day(2018, 12, 29), true}, {day(2018, 4, 28), true},
        {day(2014, 2, 24), true},  {day(2016, 2, 20), true},  {day(2016, 5, 6), false},
        {day(2027, 2, 20), true},  {day(2027, 11, 3), true},  {day(2027, 12, 30), false},
    };
    for (const Case& c : cases) EXPECT_EQ(isShortened(c.day), c.shortened) << c.day;
}

TEST(ProductionCalendar, DecreeTransfersAndTheRulesMovesLandWherePublished) {
    using K = DayKind;
    struct Case {
        std::int64_t day;
        DayKind kind;
    };
    const Case cases[] = {
        // 2013: the Monday the rule gave 23 February went to 10 May.
        {day(2013, 1, 5), K::Holiday}, {day(2013, 5, 2), K::TransferredDayOff},
        {day(2013, 5, 3), K::TransferredDayOff}, {day(2013, 2, 23), K::Holiday},
        {day(2013, 2, 25), K::Working}, {day(2013, 5, 10), K::TransferredDayOff},
        // 2014: likewise 24 February, to 3 November; 8 March on a Saturday.
        {day(2014, 5, 2), K::TransferredDayOff}, {day(2014, 6, 13), K::TransferredDayOff},
        {day(2014, 2, 24), K::Working}, {day(2014, 11, 3), K::TransferredDayOff},
        {day(2014, 3, 10), K::TransferredDayOff},
        // 2015: 9 May on a Saturday.
        {day(2015, 1, 9), K::TransferredDayOff}, {day(2015, 5, 4), K::TransferredDayOff},
        {day(2015, 5, 11), K::TransferredDayOff},
        // 2016: a Saturday worked for 22 February; 1 May on a Sunday.
        {day(2016, 5, 3), K::TransferredDayOff}, {day(2016, 3, 7), K::TransferredDayOff},
        {day(2016, 2, 20), K::TransferredWorking}, {day(2016, 2, 22), K::TransferredDayOff},
        {day(2016, 5, 2), K::TransferredDayOff},
        // 2017: 4 November on a Saturday.
        {day(2017, 2, 24), K::TransferredDayOff}, {day(2017, 5, 8), K::TransferredDayOff},
        {day(2017, 11, 6), K::TransferredDayOff},
        // 2018: three Saturdays worked.
        {day(2018, 3, 9), K::TransferredDayOff}, {day(2018, 5, 2), K::TransferredDayOff},
        {day(2018, 4, 28), K::TransferredWorking}, {day(2018, 4, 30), K::TransferredDayOff},
        {day(2018, 6, 9), K::TransferredWorking}, {day(2018, 6, 11), K::TransferredDayOff},
        {day(2018, 12, 29), K::TransferredWorking}, {day(2018, 12, 31), K::TransferredDayOff},
        {day(2018, 11, 5), K::TransferredDayOff},
        // 2019: 23 February on a Saturday, its day off to 10 May.
        {day(2019, 5, 2), K::TransferredDayOff}, {day(2019, 5, 3), K::TransferredDayOff},
        {day(2019, 2, 25), K::Working}, {day(2019, 5, 10), K::TransferredDayOff},
        // 2020: three holidays on a weekend; the presidential non-working
        // days (30 March.., 1 July) were no holidays.
        {day(2020, 5, 4), K::TransferredDayOff}, {day(2020, 5, 5), K::TransferredDayOff},
        {day(2020, 2, 24), K::TransferredDayOff}, {day(2020, 3, 9), K::TransferredDayOff},
        {day(2020, 5, 11), K::TransferredDayOff}, {day(2020, 3, 30), K::Working},
        {day(2020, 7, 1), K::Working},
        // 2021: 1 May, 9 May and 12 June on a weekend; 4 May no holiday.
        {day(2021, 11, 5), K::TransferredDayOff}, {day(2021, 12, 31), K::TransferredDayOff},
        {day(2021, 2, 20), K::TransferredWorking}, {day(2021, 2, 22), K::TransferredDayOff},
        {day(2021, 5, 3), K::TransferredDayOff}, {day(2021, 5, 10), K::TransferredDayOff},
        {day(2021, 6, 14), K::TransferredDayOff}, {day(2021, 5, 4), K::Working},
        // 2022
        {day(2022, 5, 3), K::TransferredDayOff}, {day(2022, 5, 10), K::TransferredDayOff},
        {day(2022, 3, 5), K::TransferredWorking}, {day(2022, 3, 7), K::TransferredDayOff},
        {day(2022, 5, 2), K::TransferredDayOff}, {day(2022, 6, 13), K::TransferredDayOff},
        // 2023: 7 January on a Saturday stays there.
        {day(2023, 2, 24), K::TransferredDayOff}, {day(2023, 5, 8), K::TransferredDayOff},
        {day(2023, 11, 6), K::TransferredDayOff}, {day(2023, 1, 9), K::Working},
        // 2024
        {day(2024, 5, 10), K::TransferredDayOff}, {day(2024, 12, 31), K::TransferredDayOff},
        {day(2024, 4, 27), K::TransferredWorking}, {day(2024, 4, 29), K::TransferredDayOff},
        {day(2024, 11, 2), K::TransferredWorking}, {day(2024, 4, 30), K::TransferredDayOff},
        {day(2024, 12, 28), K::TransferredWorking}, {day(2024, 12, 30), K::TransferredDayOff},
        // 2025: 23 February and 8 March moved by the decree, not to Monday.
        {day(2025, 5, 2), K::TransferredDayOff}, {day(2025, 12, 31), K::TransferredDayOff},
        {day(2025, 5, 8), K::TransferredDayOff}, {day(2025, 2, 24), K::Working},
        {day(2025, 6, 13), K::TransferredDayOff}, {day(2025, 3, 10), K::Working},
        {day(2025, 11, 1), K::TransferredWorking}, {day(2025, 11, 3), K::TransferredDayOff},
        // 2026: 8 March and 9 May by the rule.
        {day(2026, 1, 9), K::TransferredDayOff}, {day(2026, 12, 31), K::TransferredDayOff},
        {day(2026, 3, 9), K::TransferredDayOff}, {day(2026, 5, 11), K::TransferredDayOff},
        {day(2026, 2, 23), K::Holiday}, {day(2026, 1, 12), K::Working},
        {day(2026, 1, 10), K::Weekend},
        // 2027: as 2021, whose calendar it repeats.
        {day(2027, 11, 5), K::TransferredDayOff}, {day(2027, 12, 31), K::TransferredDayOff},
        {day(2027, 2, 20), K::TransferredWorking}, {day(2027, 2, 22), K::TransferredDayOff},
        {day(2027, 5, 3), K::TransferredDayOff}, {day(2027, 5, 10), K::TransferredDayOff},
        {day(2027, 6, 14), K::TransferredDayOff}, {day(2027, 1, 2), K::Holiday},
        {day(2027, 1, 11), K::Working}, {day(2027, 12, 30), K::Working},
    };
    for (const Case& c : cases) {
        const calendar::Date date = calendar::dateOf(c.day);
        EXPECT_EQ(kindOf(c.day), c.kind) << date.day << "." << date.month << "." << date.year;
        const bool working = c.kind == K::Working || c.kind == K::TransferredWorking;
        EXPECT_EQ(isWorkingDay(c.day), working) << date.day << "." << date.month << "." << date.year;
    }
}

// The rule alone, written the other way round: a holiday of 23 February..4
// November on a Saturday or a Sunday gives the following Monday off (no two
// such holidays are close enough to compete for it); two January days off go
// to the places the guess orders (31 December; a Friday after a day off; a
// Monday before one; a Tuesday after one; the first working day after the
// January holidays), each taken on the days off as the one before left them;
// the working day before a holiday is shortened. Day by day over 28 years
// after the last decree, where every weekday of 1 January comes in common
// and leap years, and a few years beyond.
TEST(ProductionCalendar, YearsAfterTheLastDecreeFollowTheLabourCodeAlone) {
    const int movable[][2] = {{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}};
    std::vector<std::int64_t> years;
    for (std::int64_t year = lastDecreeYear() + 1; year <= lastDecreeYear() + 28; ++year) years.push_back(year);
    years.insert(years.end(), {2100, 2400, 5077, 9999});
    for (const std::int64_t year : years) {
        std::set<std::int64_t> holidays, moved;
        for (int d = 1; d <= 8; ++d) holidays.insert(day(year, 1, d));
        for (const auto& h : movable) {
            const std::int64_t d = day(year, h[0], h[1]);
            holidays.insert(d);
            const int weekday = calendar::weekday(d);
            if (weekday >= 5) moved.insert(d + 7 - weekday);
        }
        const std::int64_t first = day(year, 1, 1), last = day(year, 12, 31);
        const auto off = [&](std::int64_t d) {
            return d < first || d > last || holidays.count(d) != 0 || moved.count(d) != 0 ||
                   calendar::weekday(d) >= 5;
        };
        for (int k = 0; k < 2; ++k) {
            std::optional<std::int64_t> place;
            if (!off(last)) place = last;
            const auto firstWhere = [&](int weekday, std::int64_t neighbour) -> std::optional<std::int64_t> {
                for (std::int64_t d = first; d <= last; ++d) {
                    if (calendar::weekday(d) == weekday && !off(d) && d + neighbour >= first &&
                        d + neighbour <= last && off(d + neighbour)) {
                        return d;
                    }
                }
                return std::nullopt;
            };
            if (!place) place = firstWhere(4, -1);
            if (!place) place = firstWhere(0, +1);
            if (!place) place = firstWhere(1, -1);
            if (!place) {
                place = day(year, 1, 9);
                while (off(*place)) ++*place;
            }
            moved.insert(*place);
        }
        std::int64_t total = 0, hours = 0;
        for (std::int64_t d = first; d <= last; ++d) {
            const DayKind expected = holidays.count(d) != 0    ? DayKind::Holiday
                                     : moved.count(d) != 0     ? DayKind::TransferredDayOff
                                     : calendar::weekday(d) >= 5 ? DayKind::Weekend
                                                                 : DayKind::Working;
            ASSERT_EQ(kindOf(d), expected) << year << " day " << d - first;
            ASSERT_TRUE(isProvisional(d));
            const bool shortened = expected == DayKind::Working && (d == last || holidays.count(d + 1) != 0);
            ASSERT_EQ(isShortened(d), shortened) << year << " day " << d - first;
            total += expected == DayKind::Working ? 1 : 0;
            hours += expected == DayKind::Working ? (shortened ? 7 : 8) : 0;
        }
        EXPECT_EQ(workingDaysBetween(day(year - 1, 12, 31), last), total) << year;
        EXPECT_EQ(workingHoursBetween(day(year - 1, 12, 31), last), hours) << year;
    }
}

// What must hold of the guess: whatever it places, the rule alone gives every
// decree year its official total, as the decrees move two January days too.
TEST(ProductionCalendar, TheRuleAloneGivesEachDecreeYearsTotal) {
    for (const auto& [year, official] : kOfficialTotals) {
        EXPECT_EQ(detail::ruleYearCounts(year).working, official) << year;
    }
}

TEST(ProductionCalendar, ProvisionalYearsByHand) {
    struct Case {
        std::int64_t day;
        DayKind kind;
    };
    const Case cases[] = {
        // 2028 starts on a Saturday: 31 December is a Sunday and no Friday
        // follows a day off, so 8 May (before 9 May, a Tuesday) and 2 May
        // (after 1 May, a Monday) take the January days; 4 November on a
        // Saturday gives its Monday.
        {day(2028, 1, 1), DayKind::Holiday},
        {day(2028, 1, 10), DayKind::Working},
        {day(2028, 5, 8), DayKind::TransferredDayOff},
        {day(2028, 5, 2), DayKind::TransferredDayOff},
        {day(2028, 11, 6), DayKind::TransferredDayOff},
        {day(2028, 12, 29), DayKind::Working},
        // 2029: 31 December a Monday, then Friday 9 March after 8 March.
        {day(2029, 12, 31), DayKind::TransferredDayOff},
        {day(2029, 3, 9), DayKind::TransferredDayOff},
        {day(2029, 11, 5), DayKind::TransferredDayOff},
        // 2032: 31 December a Friday, then 9 January after 8 January.
        {day(2032, 12, 31), DayKind::TransferredDayOff},
        {day(2032, 1, 9), DayKind::TransferredDayOff},
    };
    for (const Case& c : cases) EXPECT_EQ(kindOf(c.day), c.kind) << c.day;
    EXPECT_EQ(workingDaysBetween(day(2027, 12, 31), day(2028, 12, 31)), 247);
    EXPECT_EQ(workingDaysBetween(day(2028, 12, 31), day(2029, 12, 31)), 247);
    EXPECT_EQ(workingDaysBetween(day(2031, 12, 31), day(2032, 12, 31)), 248);
    // 2028's shortened days: 22 February, 7 March, 3 November.
    EXPECT_EQ(workingHoursBetween(day(2027, 12, 31), day(2028, 12, 31)), 247 * 8 - 3);
    EXPECT_TRUE(isShortened(day(2028, 3, 7)));
    EXPECT_FALSE(isShortened(day(2028, 4, 28)));  // a Friday before 1 May, a Monday
}

TEST(ProductionCalendar, CoveredAndProvisionalYears) {
    EXPECT_FALSE(isCovered(day(2012, 12, 31)));
    EXPECT_TRUE(isCovered(day(2013, 1, 1)));
    EXPECT_TRUE(isCovered(day(9999, 12, 31)));
    EXPECT_FALSE(isCovered(day(9999, 12, 31) + 1));
    EXPECT_FALSE(isProvisional(day(lastDecreeYear(), 12, 31)));
    EXPECT_TRUE(isProvisional(day(lastDecreeYear() + 1, 1, 1)));
}

// Random pairs over the covered years (and, as often, pairs a few weeks apart,
// where the transfers matter), against the plain count.
TEST(ProductionCalendar, WorkingDaysBetweenAgreesWithCountingDays) {
    std::mt19937_64 random(20131);
    std::uniform_int_distribution<std::int64_t> anyDay(kFirstDay, kLastDay);
    std::uniform_int_distribution<std::int64_t> nearby(0, 60);
    std::uniform_int_distribution<std::int64_t> decreeDay(kFirstDay, day(lastDecreeYear() + 1, 12, 31));
    for (int i = 0; i < 200000; ++i) {
        std::int64_t a = i % 3 == 0 ? anyDay(random) : decreeDay(random);
        std::int64_t b = i % 2 == 0 ? anyDay(random) : std::min(a + nearby(random), kLastDay);
        if (a > b) std::swap(a, b);
        ASSERT_EQ(workingDaysBetween(a, b), plainThrough(b) - plainThrough(a)) << a << " " << b;
    }
    EXPECT_EQ(workingDaysBetween(kFirstDay, kFirstDay), 0);
    EXPECT_EQ(workingDaysBetween(kFirstDay, kLastDay), plainThrough(kLastDay) - plainThrough(kFirstDay));
}

TEST(ProductionCalendar, ShiftsAgreeWithCountingDays) {
    std::mt19937_64 random(2025);
    std::uniform_int_distribution<std::int64_t> anyDay(kFirstDay, kLastDay);
    std::uniform_int_distribution<std::int64_t> decreeDay(kFirstDay, day(lastDecreeYear() + 1, 12, 31));
    std::uniform_int_distribution<std::int64_t> small(-400, 400);
    std::uniform_int_distribution<std::int64_t> large(-2200000, 2200000);
    const std::int64_t total = plainThrough(kLastDay);
    for (int i = 0; i < 200000; ++i) {
        const std::int64_t start = i % 2 == 0 ? anyDay(random) : decreeDay(random);
        const std::int64_t n = i % 4 == 0 ? large(random) : small(random);
        const std::optional<std::int64_t> shifted = shiftWorkingDays(start, n);
        // Forward: n working days in (start, result]; back: |n| - 1 working
        // days strictly between result and start.
        const std::int64_t wanted = n > 0 ? plainThrough(start) + n : plainThrough(start - 1) + n + 1;
        if (n == 0) {
            ASSERT_EQ(shifted, start);
        } else if (wanted < 1 || wanted > total) {
            ASSERT_EQ(shifted, std::nullopt) << start << " " << n;
        } else {
            ASSERT_TRUE(shifted.has_value()) << start << " " << n;
            ASSERT_TRUE(isWorkingDay(*shifted)) << start << " " << n;
            ASSERT_EQ(plainThrough(*shifted), wanted) << start << " " << n;
        }
    }
}

// The description counts the days after the earlier date up to and including
// the later one, so a shift by n counts back as n; back from a working day, too.
TEST(ProductionCalendar, CountToTheNthShiftIsN) {
    std::mt19937_64 random(247);
    std::uniform_int_distribution<std::int64_t> anyDay(kFirstDay, kLastDay - 4000);
    std::uniform_int_distribution<std::int64_t> count(1, 2000);
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t start = anyDay(random);
        const std::int64_t n = count(random);
        const std::optional<std::int64_t> later = shiftWorkingDays(start, n);
        ASSERT_TRUE(later.has_value());
        ASSERT_EQ(workingDaysBetween(start, *later), n) << start << " " << n;
        // A shift lands on a working day, so going back by n counts n again.
        const std::optional<std::int64_t> back = shiftWorkingDays(*later, -n);
        ASSERT_TRUE(back.has_value());
        ASSERT_EQ(workingDaysBetween(*back, *later), n) << *later << " " << -n;
    }
}

TEST(ProductionCalendar, ShiftRows) {
    using Shift = std::optional<std::int64_t>;
    struct Case {
        std::int64_t start;
        std::int64_t n;
        Shift expected;
    };
    const std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    const std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const Case cases[] = {
        {day(2025, 1, 1), 0, day(2025, 1, 1)},            // a holiday stays itself
        {day(2024, 12, 27), 1, day(2024, 12, 28)},        // to a Saturday worked
        {day(2024, 12, 28), 1, day(2025, 1, 9)},          // over the New Year holidays
        {day(2025, 1, 9), -1, day(2024, 12, 28)},
        {day(2025, 1, 5), -1, day(2024, 12, 28)},         // back from a day off
        {day(2025, 1, 5), 1, day(2025, 1, 9)},
        {day(2025, 4, 30), 1, day(2025, 5, 5)},
        {day(2025, 5, 5), -1, day(2025, 4, 30)},
        {day(2025, 5, 5), 10, day(2025, 5, 21)},          // 8-11 May off
        {day(2013, 1, 9), 0, day(2013, 1, 9)},
        {day(2013, 1, 9), -1, std::nullopt},              // the first working day
        {day(2013, 1, 1), 1, day(2013, 1, 9)},
        {day(2013, 1, 1), -1, std::nullopt},
        {day(9999, 12, 31), 1, std::nullopt},
        {day(9999, 12, 30), -1, day(9999, 12, 29)},       // a Thursday and a Wednesday
        {day(2025, 6, 1), kMax, std::nullopt},
        {day(2025, 6, 1), kMin, std::nullopt},
        {day(2025, 6, 1), kMin + 1, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(shiftWorkingDays(c.start, c.n), c.expected) << c.start << " " << c.n;
}

TEST(ProductionCalendar, ShiftsReachTheEndsOfTheCoveredYears) {
    const std::int64_t total = workingDaysBetween(kFirstDay, kLastDay) + (isWorkingDay(kFirstDay) ? 1 : 0);
    const std::optional<std::int64_t> last = shiftWorkingDays(kFirstDay, total);
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(isWorkingDay(*last));
    EXPECT_EQ(workingDaysBetween(*last, kLastDay), 0);
    EXPECT_EQ(shiftWorkingDays(kFirstDay, total + 1), std::nullopt);
    EXPECT_EQ(shiftWorkingDays(*last, -(total - 1)), day(2013, 1, 9));
    EXPECT_EQ(shiftWorkingDays(*last, -total), std::nullopt);
}

}  // namespace
}  // namespace calc::production
