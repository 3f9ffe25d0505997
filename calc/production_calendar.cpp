// The production calendar: every year is built once, while compiling, into
// the few days where it differs from a plain Monday-to-Friday week; the
// counts then take the week's closed form and correct it by those days.
// Years after the last decree repeat every 400 years (146097 days, a whole
// number of weeks), so they are counted by whole cycles and a table of the
// running total over one cycle: no call walks the days. Shortened days
// (an hour less) are counted the same way, beside the working days.
#include "calc/production_calendar.h"

#include "calc/calendar.h"
#include "detail/builtin_calendar.h"
#include "detail/production_calendar_data.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace calc::production {
namespace {

using calendar::Date;
using detail::Counts;
using detail::kShortenedDays;
using detail::kTransfers;
using detail::ShortenedDay;
using detail::Transfer;

// Reached only while building the tables at compile time: a call to one of
// these stops the build with its name, saying what is wrong with the data.
void transferDateDoesNotExist() {}
void transferYearsAreNotConsecutiveFromTheFirstYear() {}
void transferTargetIsNotAWorkingWeekday() {}
void transferFromAHolidayOnAWeekday() {}
void transferFromAWeekdayTheRuleDidNotMakeADayOff() {}
void movedDayOffLeavesItsYear() {}
void tooManyDaysDifferFromThePlainWeek() {}
void shortenedDayIsNotAWorkingDay() {}
void shortenedDaysAreNotInYearOrder() {}

struct MonthDay {
    int month;
    int day;
};

// Article 112 of the Labour Code: 1-6 and 8 January (New Year holidays) and
// 7 January, which never move; and six holidays whose day off, when they
// fall on a Saturday or Sunday, moves to the next working day.
constexpr int kJanuaryHolidays = 8;  // 1..8 January
constexpr std::array<MonthDay, 6> kMovableHolidays = {
    {{2, 23}, {3, 8}, {5, 1}, {5, 9}, {6, 12}, {11, 4}}};

constexpr bool isHoliday(int month, int day) noexcept {
    if (month == 1) return day <= kJanuaryHolidays;
    return std::any_of(kMovableHolidays.begin(), kMovableHolidays.end(),
                       [&](MonthDay h) { return h.month == month && h.day == day; });
}

// The day of the year, 0 for 1 January. Precondition: a valid date.
constexpr int indexInYear(bool leap, int month, int day) noexcept {
    constexpr std::array<int, 12> before = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return before[static_cast<std::size_t>(month - 1)] + day - 1 + (leap && month > 2 ? 1 : 0);
}

// A day where the year differs from the plain week.
struct Deviation {
    std::int16_t index;  // the day of the year, [0, 365]
    std::int8_t change;  // -1: a weekday off; +1: a Saturday or Sunday worked
};

// More than any year can have: eight January holidays, six others, and a
// decree's handful of rows.
constexpr int kMaxDeviations = 32;

// At most one before each of the seven holiday dates (31 December's
// being 1 January).
constexpr int kMaxShortened = 8;

struct YearDays {
    std::array<Deviation, kMaxDeviations> deviations{};  // by index, ascending
    int count = 0;
    int workingDays = 0;
    std::array<std::int16_t, kMaxShortened> shortened{};  // indexes, ascending
    int shortenedCount = 0;
};

// The day the Government gives off for one of the two January holidays on
// a Saturday or Sunday, in a year with no decree yet. Article 112 says only
// that two such days move "to other days" of the year; where is a guess,
// made on the decrees of 2013-2027: of the 30 days they placed, this order
// puts 19 where the decree did, and every one of 2021-2027's but 2022's
// 10 May (the other orders tried put at most as many, and fewer of the recent
// years'). First 31 December when it is a working day; then the first
// Friday after a day off (a one-day bridge from a Thursday holiday to the
// weekend, 9 January after 8 January among them); then the first Monday
// before a day off (to a Tuesday holiday); then the first Tuesday after a
// day off (a Monday holiday's); failing all, the first working day after
// the January holidays. `off` already has the holidays' days off and the
// first day placed. Precondition: a year with a working weekday.
constexpr int januaryDayOffPlace(const std::array<bool, 366>& off, int firstWeekday, int length) {
    const auto isOff = [&](int i) { return i < 0 || i >= length || off[static_cast<std::size_t>(i)]; };
    const auto weekdayOf = [&](int i) { return (firstWeekday + i) % 7; };  // 0 Monday
    if (!isOff(length - 1)) return length - 1;
    for (int i = 1; i < length; ++i) {
        if (weekdayOf(i) == 4 && !isOff(i) && isOff(i - 1)) return i;
    }
    for (int i = 0; i < length - 1; ++i) {
        if (weekdayOf(i) == 0 && !isOff(i) && isOff(i + 1)) return i;
    }
    for (int i = 1; i < length; ++i) {
        if (weekdayOf(i) == 1 && !isOff(i) && isOff(i - 1)) return i;
    }
    int i = kJanuaryHolidays;  // 9 January
    while (isOff(i)) ++i;
    return i;
}

// One year whose 1 January falls on `firstWeekday` (0 Monday), with the rows
// of `decreeYear`'s decree (none for a year without one).
constexpr YearDays buildYear(int firstWeekday, bool leap, std::int64_t decreeYear) {
    const int length = leap ? 366 : 365;
    std::array<bool, 366> weekend{}, holiday{}, off{};
    std::array<bool, 366> movedByDecree{};  // a holiday whose day off a row moved
    std::array<bool, 366> cancelled{};      // a weekday a row names as "from"
    for (int i = 0; i < length; ++i) {
        const auto u = static_cast<std::size_t>(i);
        weekend[u] = off[u] = (firstWeekday + i) % 7 >= 5;
    }
    for (int day = 1; day <= kJanuaryHolidays; ++day) {
        const auto u = static_cast<std::size_t>(indexInYear(leap, 1, day));
        holiday[u] = off[u] = true;
    }
    for (const MonthDay h : kMovableHolidays) {
        const auto u = static_cast<std::size_t>(indexInYear(leap, h.month, h.day));
        holiday[u] = off[u] = true;
    }

    for (const Transfer& t : kTransfers) {
        if (t.year != decreeYear) continue;
        if (!calendar::isValidDate(t.year, t.from.month, t.from.day) ||
            !calendar::isValidDate(t.year, t.to.month, t.to.day)) {
            transferDateDoesNotExist();
        }
        const auto from = static_cast<std::size_t>(indexInYear(leap, t.from.month, t.from.day));
        const auto to = static_cast<std::size_t>(indexInYear(leap, t.to.month, t.to.day));
        if (off[to]) transferTargetIsNotAWorkingWeekday();
        off[to] = true;
        if (holiday[from]) {
            if (!weekend[from]) transferFromAHolidayOnAWeekday();
            movedByDecree[from] = true;  // January's holidays have no day off to move anyway
        } else if (weekend[from]) {
            off[from] = false;
        } else {
            cancelled[from] = true;
        }
    }

    // The Labour Code's rule: a holiday's day off on a Saturday or Sunday
    // goes to the next day that is still a working day.
    for (const MonthDay h : kMovableHolidays) {
        const auto i = static_cast<std::size_t>(indexInYear(leap, h.month, h.day));
        if (!weekend[i] || movedByDecree[i]) continue;
        std::size_t next = i + 1;
        while (next < static_cast<std::size_t>(length) && off[next]) ++next;
        if (next == static_cast<std::size_t>(length)) movedDayOffLeavesItsYear();
        if (cancelled[next]) {
            cancelled[next] = false;  // the decree moved this day off elsewhere
        } else {
            off[next] = true;
        }
    }
    if (std::any_of(cancelled.begin(), cancelled.end(), [](bool c) { return c; })) {
        transferFromAWeekdayTheRuleDidNotMakeADayOff();
    }

    YearDays year;
    if (decreeYear == 0) {
        // The rest of article 112's rule: two of the January holidays on a
        // Saturday or Sunday (any eight days hold at least two) give their
        // days off to other days.
        for (int k = 0; k < 2; ++k) off[static_cast<std::size_t>(januaryDayOffPlace(off, firstWeekday, length))] = true;
        // Article 95 as the recent decree years read it: the working day
        // right before a non-working holiday, 31 December before 1 January.
        for (int i = 0; i < length; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (!off[u] && (i + 1 == length || holiday[u + 1])) {
                year.shortened[static_cast<std::size_t>(year.shortenedCount++)] = static_cast<std::int16_t>(i);
            }
        }
    } else {
        for (const ShortenedDay& d : kShortenedDays) {
            if (d.year != decreeYear) continue;
            if (!calendar::isValidDate(d.year, d.day.month, d.day.day)) transferDateDoesNotExist();
            const int i = indexInYear(leap, d.day.month, d.day.day);
            if (off[static_cast<std::size_t>(i)]) shortenedDayIsNotAWorkingDay();
            if (year.shortenedCount == kMaxShortened ||
                (year.shortenedCount > 0 && year.shortened[static_cast<std::size_t>(year.shortenedCount - 1)] >= i)) {
                shortenedDaysAreNotInYearOrder();
            }
            year.shortened[static_cast<std::size_t>(year.shortenedCount++)] = static_cast<std::int16_t>(i);
        }
    }
    for (int i = 0; i < length; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (!off[u]) ++year.workingDays;
        if (weekend[u] == off[u]) continue;
        if (year.count == kMaxDeviations) tooManyDaysDifferFromThePlainWeek();
        year.deviations[static_cast<std::size_t>(year.count++)] = {
            static_cast<std::int16_t>(i), static_cast<std::int8_t>(off[u] ? -1 : 1)};
    }
    return year;
}

constexpr std::int64_t firstDayOf(std::int64_t year) noexcept {
    return calendar::dayNumber({year, 1, 1});
}

constexpr std::int64_t kLastDecreeYear = std::end(kTransfers)[-1].year;
constexpr auto kDecreeYears = static_cast<std::size_t>(kLastDecreeYear - kFirstYear + 1);
static_assert(kTransfers[0].year == kFirstYear, "the first decree is of the first covered year");

constexpr std::array<YearDays, kDecreeYears> buildDecreeYears() {
    std::int64_t previous = kFirstYear - 1;
    for (const Transfer& t : kTransfers) {
        if (t.year != previous && t.year != previous + 1) transferYearsAreNotConsecutiveFromTheFirstYear();
        previous = t.year;
    }
    std::array<YearDays, kDecreeYears> years{};
    for (std::size_t i = 0; i < kDecreeYears; ++i) {
        const std::int64_t year = kFirstYear + static_cast<std::int64_t>(i);
        years[i] = buildYear(calendar::weekday(firstDayOf(year)), calendar::isLeapYear(year), year);
    }
    return years;
}

// The years after the last decree by the rule alone: one for each weekday of
// 1 January, common years first, then leap years.
constexpr std::array<YearDays, 14> buildRuleYears() {
    std::array<YearDays, 14> years{};
    for (int leap = 0; leap < 2; ++leap) {
        for (int weekday = 0; weekday < 7; ++weekday) {
            years[static_cast<std::size_t>(leap * 7 + weekday)] = buildYear(weekday, leap == 1, 0);
        }
    }
    return years;
}

constexpr auto kDecreeYearDays = buildDecreeYears();
constexpr auto kRuleYearDays = buildRuleYears();

constexpr const YearDays& ruleYear(std::int64_t year, std::int64_t firstDay) noexcept {
    const int leap = calendar::isLeapYear(year) ? 1 : 0;
    return kRuleYearDays[static_cast<std::size_t>(leap * 7 + calendar::weekday(firstDay))];
}

constexpr const YearDays& yearDays(std::int64_t year, std::int64_t firstDay) noexcept {
    if (year <= kLastDecreeYear) return kDecreeYearDays[static_cast<std::size_t>(year - kFirstYear)];
    return ruleYear(year, firstDay);
}

// Working and shortened days of the decree years before each: [i] for
// kFirstYear + i.
template <typename Field>
constexpr std::array<std::int64_t, kDecreeYears + 1> buildDecreeStarts(Field field) {
    std::array<std::int64_t, kDecreeYears + 1> starts{};
    for (std::size_t i = 0; i < kDecreeYears; ++i) starts[i + 1] = starts[i] + field(kDecreeYearDays[i]);
    return starts;
}

constexpr int workingOf(const YearDays& y) noexcept { return y.workingDays; }
constexpr int shortenedOf(const YearDays& y) noexcept { return y.shortenedCount; }

constexpr auto kDecreeStarts = buildDecreeStarts(workingOf);
constexpr auto kDecreeShortStarts = buildDecreeStarts(shortenedOf);

// By the rule alone, working (shortened) days in the years kCycleBase..
// kCycleBase + r - 1 for r in [0, 400]; any year works as the base, the
// rule's years repeating every 400.
constexpr std::int64_t kCycleBase = 2000;
template <typename Field>
constexpr std::array<std::int64_t, 401> buildCycleStarts(Field field) {
    std::array<std::int64_t, 401> starts{};
    for (std::size_t r = 0; r < 400; ++r) {
        const std::int64_t year = kCycleBase + static_cast<std::int64_t>(r);
        starts[r + 1] = starts[r] + field(ruleYear(year, firstDayOf(year)));
    }
    return starts;
}

constexpr auto kCycleStarts = buildCycleStarts(workingOf);
constexpr auto kCycleShortStarts = buildCycleStarts(shortenedOf);

// By the rule alone from kCycleBase to the year before `year`, the days
// `starts` counts. Precondition: year >= kCycleBase.
constexpr std::int64_t ruleStart(const std::array<std::int64_t, 401>& starts, std::int64_t year) noexcept {
    const std::int64_t offset = year - kCycleBase;
    return offset / 400 * starts[400] + starts[static_cast<std::size_t>(offset % 400)];
}

constexpr std::int64_t ruleStart(std::int64_t year) noexcept { return ruleStart(kCycleStarts, year); }
constexpr std::int64_t kCycleWorkingDays = kCycleStarts[400];

// Working days from 1 January kFirstYear to the day before 1 January of
// `year`. Precondition: year in [kFirstYear, kLastYear + 1].
constexpr std::int64_t yearStart(std::int64_t year) noexcept {
    if (year <= kLastDecreeYear + 1) return kDecreeStarts[static_cast<std::size_t>(year - kFirstYear)];
    return kDecreeStarts[kDecreeYears] + ruleStart(year) - ruleStart(kLastDecreeYear + 1);
}

// Likewise the shortened days.
constexpr std::int64_t shortenedStart(std::int64_t year) noexcept {
    if (year <= kLastDecreeYear + 1) return kDecreeShortStarts[static_cast<std::size_t>(year - kFirstYear)];
    return kDecreeShortStarts[kDecreeYears] + ruleStart(kCycleShortStarts, year) -
           ruleStart(kCycleShortStarts, kLastDecreeYear + 1);
}

constexpr std::int64_t kFirstDay = firstDayOf(kFirstYear);
constexpr std::int64_t kLastDay = firstDayOf(kLastYear + 1) - 1;
constexpr std::int64_t kLastDecreeDay = firstDayOf(kLastDecreeYear + 1) - 1;
constexpr std::int64_t kWorkingDays = yearStart(kLastYear + 1);

// Day 2, 01.01.1900, is a Monday: the weekdays of the plain week in
// [2, day]. Precondition: day >= 1.
constexpr std::int64_t weekdaysThrough(std::int64_t day) noexcept {
    const std::int64_t days = day - 1;  // in [2, day]
    return days / 7 * 5 + std::min<std::int64_t>(days % 7, 5);
}

// The day with weekdaysThrough(day) == n that is a weekday. Precondition: n >= 1.
constexpr std::int64_t nthWeekday(std::int64_t n) noexcept {
    return 2 + (n - 1) / 5 * 7 + (n - 1) % 5;
}

// The day's entry among its year's deviations, or nothing.
const Deviation* deviationOf(const YearDays& year, std::int64_t index) noexcept {
    const auto first = year.deviations.begin();
    const auto last = first + year.count;
    const auto it = std::lower_bound(first, last, index,
                                     [](const Deviation& d, std::int64_t i) { return d.index < i; });
    return it != last && it->index == index ? &*it : nullptr;
}

// Working and shortened days after `from` up to and including `to`, `from`
// in [the day before 1 January of the year, to], `to` in the year.
// Precondition: isCovered(to).
Counts withinYear(std::int64_t year, std::int64_t from, std::int64_t to) noexcept {
    const std::int64_t firstDay = firstDayOf(year);
    const YearDays& days = yearDays(year, firstDay);
    const std::int64_t after = from - firstDay;   // [-1, 365]
    const std::int64_t through = to - firstDay;   // [0, 365]
    Counts counts{weekdaysThrough(to) - weekdaysThrough(from), 0};
    for (int i = 0; i < days.count; ++i) {
        const Deviation& d = days.deviations[static_cast<std::size_t>(i)];
        if (d.index > through) break;
        if (d.index > after) counts.working += d.change;
    }
    for (int i = 0; i < days.shortenedCount && days.shortened[static_cast<std::size_t>(i)] <= through; ++i) {
        if (days.shortened[static_cast<std::size_t>(i)] > after) ++counts.shortened;
    }
    return counts;
}

// Working and shortened days in [1 January of the day's year, day].
// Precondition: isCovered(day).
Counts withinYear(std::int64_t year, std::int64_t day) noexcept {
    return withinYear(year, firstDayOf(year) - 1, day);
}

// Working days in [kFirstDay, day]. Precondition: isCovered(day).
std::int64_t countThrough(std::int64_t day) noexcept {
    const std::int64_t year = calendar::dateOf(day).year;
    return yearStart(year) + withinYear(year, day).working;
}

// Working and shortened days in [kFirstDay, day]. Precondition: isCovered(day).
Counts countsThrough(std::int64_t day) noexcept {
    const std::int64_t year = calendar::dateOf(day).year;
    const Counts within = withinYear(year, day);
    return {yearStart(year) + within.working, shortenedStart(year) + within.shortened};
}

// The working day with countThrough(day) == n. Precondition: n in [1, kWorkingDays].
std::int64_t nthWorkingDay(std::int64_t n) noexcept {
    std::int64_t year;
    if (n <= kDecreeStarts[kDecreeYears]) {
        // The first decree year whose start reaches n is one past n's year.
        const auto it = std::lower_bound(kDecreeStarts.begin(), kDecreeStarts.end(), n);
        year = kFirstYear + (it - kDecreeStarts.begin()) - 1;
    } else {
        // n in ruleStart's count, then whole cycles and the year in the last.
        const std::int64_t t = n - kDecreeStarts[kDecreeYears] + ruleStart(kLastDecreeYear + 1);
        const std::int64_t cycles = (t - 1) / kCycleWorkingDays;
        const std::int64_t rest = t - cycles * kCycleWorkingDays;  // [1, kCycleWorkingDays]
        const auto it = std::lower_bound(kCycleStarts.begin(), kCycleStarts.end(), rest);
        year = kCycleBase + cycles * 400 + (it - kCycleStarts.begin()) - 1;  // it: [1, 400]
    }

    const std::int64_t k = n - yearStart(year);  // [1, working days of the year]
    const std::int64_t firstDay = firstDayOf(year);
    const YearDays& days = yearDays(year, firstDay);
    const std::int64_t before = weekdaysThrough(firstDay - 1);
    // Between two deviations the working days are the plain week's.
    std::int64_t change = 0;
    for (int i = 0; i < days.count; ++i) {
        const Deviation& d = days.deviations[static_cast<std::size_t>(i)];
        const std::int64_t through = weekdaysThrough(firstDay + d.index - 1) - before + change;
        if (k <= through) break;
        if (d.change > 0 && k == through + 1) return firstDay + d.index;
        change += d.change;
    }
    return nthWeekday(before + k - change);
}

}  // namespace

std::int64_t lastDecreeYear() noexcept {
    return kLastDecreeYear;
}

bool isCovered(std::int64_t day) noexcept {
    return day >= kFirstDay && day <= kLastDay;
}

bool isProvisional(std::int64_t day) noexcept {
    return day > kLastDecreeDay;
}

DayKind kindOf(std::int64_t day) noexcept {
    const Date date = calendar::dateOf(day);
    if (isHoliday(date.month, date.day)) return DayKind::Holiday;
    const std::int64_t firstDay = firstDayOf(date.year);
    if (const Deviation* d = deviationOf(yearDays(date.year, firstDay), day - firstDay)) {
        return d->change < 0 ? DayKind::TransferredDayOff : DayKind::TransferredWorking;
    }
    return calendar::weekday(day) >= 5 ? DayKind::Weekend : DayKind::Working;
}

bool isWorkingDay(std::int64_t day) noexcept {
    const std::int64_t year = calendar::dateOf(day).year;
    const std::int64_t firstDay = firstDayOf(year);
    const bool weekday = calendar::weekday(day) < 5;
    return (deviationOf(yearDays(year, firstDay), day - firstDay) == nullptr) == weekday;
}

std::int64_t workingDaysBetween(std::int64_t earlier, std::int64_t later) noexcept {
    return countThrough(later) - countThrough(earlier);
}

std::optional<std::int64_t> shiftWorkingDays(std::int64_t start, std::int64_t n) noexcept {
    if (n == 0) return start;
    // Beyond these the sums below could overflow; no shift that far lands.
    if (n > kWorkingDays || n < -kWorkingDays) return std::nullopt;
    const std::int64_t through = countThrough(start);
    // Forward: the n-th working day after start. Back: counted from the
    // working days before start, start itself left out.
    const std::int64_t target = n > 0 ? through + n : through - (isWorkingDay(start) ? 1 : 0) + n + 1;
    if (target < 1 || target > kWorkingDays) return std::nullopt;
    return nthWorkingDay(target);
}

bool isShortened(std::int64_t day) noexcept {
    const std::int64_t year = calendar::dateOf(day).year;
    const YearDays& days = yearDays(year, firstDayOf(year));
    const std::int64_t index = day - firstDayOf(year);
    const auto first = days.shortened.begin();
    return std::binary_search(first, first + days.shortenedCount, index,
                              [](std::int64_t a, std::int64_t b) { return a < b; });
}

int workingHoursOf(std::int64_t day) noexcept {
    const std::int64_t year = calendar::dateOf(day).year;
    const std::int64_t firstDay = firstDayOf(year);
    const YearDays& days = yearDays(year, firstDay);
    const std::int64_t index = day - firstDay;
    const bool weekday = calendar::weekday(day) < 5;
    if ((deviationOf(days, index) == nullptr) != weekday) return 0;
    const auto first = days.shortened.begin();
    const bool shortened = std::binary_search(first, first + days.shortenedCount, index,
                                              [](std::int64_t a, std::int64_t b) { return a < b; });
    return shortened ? 7 : 8;
}

std::int64_t workingHoursBetween(std::int64_t earlier, std::int64_t later) noexcept {
    const Counts a = countsThrough(earlier);
    const Counts b = countsThrough(later);
    return 8 * (b.working - a.working) - (b.shortened - a.shortened);
}

WorkingTime workingTimeBetween(std::int64_t earlier, std::int64_t later) noexcept {
    // A span inside one year (a month, a quarter, the year from 31 December)
    // is counted there alone: its year's days off are walked once.
    const std::int64_t year = calendar::dateOf(later).year;
    if (earlier >= firstDayOf(year) - 1) {
        const Counts within = withinYear(year, earlier, later);
        return {within.working, 8 * within.working - within.shortened};
    }
    const Counts a = countsThrough(earlier);
    const Counts b = countsThrough(later);
    return {b.working - a.working, 8 * (b.working - a.working) - (b.shortened - a.shortened)};
}

bool isLabourCodeHoliday(int month, int day) noexcept {
    return isHoliday(month, day);
}

std::optional<std::int64_t> termEnd(std::int64_t day) noexcept {
    if (isWorkingDay(day)) return day;
    return shiftWorkingDays(day, 1);
}

std::optional<std::int64_t> vacationEnd(std::int64_t first, std::int64_t days) noexcept {
    return detail::vacationEndBy(first, days, kLastDay, detail::labourCodeHolidaysThrough);
}

namespace detail {

std::int64_t labourCodeHolidaysThrough(std::int64_t day) noexcept {
    // Each month's holidays before its day 1, and how many of them in the
    // month (always at its start in January, one day elsewhere).
    constexpr std::array<int, 13> before = [] {
        std::array<int, 13> b{};
        for (int month = 1; month <= 12; ++month) {
            int inMonth = 0;
            for (int d = 1; d <= 31; ++d) inMonth += isHoliday(month, d) ? 1 : 0;
            b[static_cast<std::size_t>(month)] = b[static_cast<std::size_t>(month - 1)] + inMonth;
        }
        return b;
    }();
    static_assert(before[12] == kJanuaryHolidays + static_cast<int>(kMovableHolidays.size()));
    const Date date = calendar::dateOf(day);
    const auto month = static_cast<std::size_t>(date.month);
    int within = before[month - 1];
    if (date.month == 1) {
        within += std::min(date.day, kJanuaryHolidays);
    } else {
        for (const MonthDay h : kMovableHolidays) within += h.month == date.month && h.day <= date.day ? 1 : 0;
    }
    return date.year * before[12] + within;
}

Counts builtinBefore(std::int64_t year) noexcept {
    return {yearStart(year), shortenedStart(year)};
}

Counts builtinWithinYear(std::int64_t day) noexcept {
    return withinYear(calendar::dateOf(day).year, day);
}

std::int64_t builtinNthWorkingDay(std::int64_t n) noexcept {
    return nthWorkingDay(n);
}

bool isLabourCodeHoliday(int month, int day) noexcept {
    return isHoliday(month, day);
}

Counts ruleYearCounts(std::int64_t year) noexcept {
    const YearDays& days = ruleYear(year, firstDayOf(year));
    return {days.workingDays, days.shortenedCount};
}

}  // namespace detail

}  // namespace calc::production
