// The Russian production calendar: which days are working days. Saturdays
// and Sundays are off, and so are the non-working holidays the Labour Code
// fixes; for each year whose government decree on transfers exists, the
// decree's transfers of days off and of working days apply too. Years after
// the last decree follow the Labour Code's own rule alone (article 112, with
// a guess where the two January days off go) and are provisional. Years
// before the first covered one are not known. The working day before a
// holiday is an hour shorter (article 95): the decree years' shortened days
// as published, the rule's for the others.
//
// The free functions answer for the built-in calendar; Calendar is the same
// calendar as a value, with years read from files in place of built-in ones.
//
// Days are whole day numbers (day 0 = 30.12.1899, as calendar.h counts).
// No I/O, no global state; the data is a constant table.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace calc::production {

// The first year whose working days are known.
inline constexpr std::int64_t kFirstYear = 2013;
// The last year whose working days are known (by the rule alone after the
// last decree).
inline constexpr std::int64_t kLastYear = 9999;

// The last year whose decree the table holds; later years are provisional.
std::int64_t lastDecreeYear() noexcept;

enum class DayKind {
    Working,             // a working day
    TransferredWorking,  // a Saturday or Sunday made a working day by a decree
    Weekend,             // a Saturday or Sunday off, or a day a file gives off with no reason
    Holiday,             // a non-working holiday (the Labour Code's, or one a file names)
    TransferredDayOff,   // a weekday made a day off by a transfer
};

// Whether the day's year is within [kFirstYear, kLastYear].
bool isCovered(std::int64_t day) noexcept;

// Whether the day's year is after lastDecreeYear(): known by the rule alone.
bool isProvisional(std::int64_t day) noexcept;

// Precondition: isCovered(day).
DayKind kindOf(std::int64_t day) noexcept;

// Precondition: isCovered(day).
bool isWorkingDay(std::int64_t day) noexcept;

// The working days after `earlier` up to and including `later`.
// Preconditions: earlier <= later, both covered.
std::int64_t workingDaysBetween(std::int64_t earlier, std::int64_t later) noexcept;

// The n-th working day after `start` (n < 0: before it; n == 0: start
// itself, working or not). Nothing when that day would lie outside the
// covered years. Precondition: isCovered(start).
std::optional<std::int64_t> shiftWorkingDays(std::int64_t start, std::int64_t n) noexcept;

// What the built-in calendar says of a day: whether it is a working day one
// hour shorter, the one before a non-working holiday (article 95 of the
// Labour Code). Precondition: isCovered(day).
bool isShortened(std::int64_t day) noexcept;

// The day's hours of a 40-hour week: 8 on a working day, 7 on a shortened
// one, 0 on a day off; isWorkingDay and isShortened at the cost of one.
// Precondition: isCovered(day).
int workingHoursOf(std::int64_t day) noexcept;

// Hours of a 40-hour week after `earlier` up to and including `later`: 8 per
// working day, 7 per shortened one. Preconditions: earlier <= later, both
// covered.
std::int64_t workingHoursBetween(std::int64_t earlier, std::int64_t later) noexcept;

// Working days and the hours of a 40-hour week, counted together.
struct WorkingTime {
    std::int64_t days = 0;
    std::int64_t hours = 0;
};

// Both of workingDaysBetween and workingHoursBetween at the cost of one.
// Preconditions: earlier <= later, both covered.
WorkingTime workingTimeBetween(std::int64_t earlier, std::int64_t later) noexcept;

// Whether the day is one of the non-working holidays article 112 of the
// Labour Code lists (1-8 January, 23 February, 8 March, 1 and 9 May,
// 12 June, 4 November), whatever the year and whatever day of the week it
// falls on. Precondition: month and day of a valid date.
bool isLabourCodeHoliday(int month, int day) noexcept;

// Where a term ends whose last day is `day` (Civil Code art. 193, Tax Code
// art. 6.1 p. 7, Labour Code art. 14, АПК art. 114, ГПК art. 108): the day
// itself when it is a working day, else the next working day. Nothing when
// no working day follows within the covered years. Precondition:
// isCovered(day).
std::optional<std::int64_t> termEnd(std::int64_t day) noexcept;

// The last day of a vacation of `days` calendar days from `first`, its
// first day, not counting the non-working holidays inside it (Labour Code
// art. 120): the day on which the `days`-th counted day falls. Weekends and
// moved days off count. Nothing when that day would be after the last
// covered year. Preconditions: isCovered(first), days >= 1.
std::optional<std::int64_t> vacationEnd(std::int64_t first, std::int64_t days) noexcept;

// ------------------------------------------------- calendars made of rows

// What a published calendar's row says of a day (the numbers published
// calendars use).
enum class DayType { DayOff = 1, Shortened = 2, Working = 3 };

struct DayRow {
    int month = 0;                    // as written; checked by the validator
    int day = 0;
    DayType type = DayType::DayOff;   // a value outside 1..3 is refused by the validator
    // A day off the row names a holiday (xmlcalendar's h), and that
    // holiday's title as the file gives it, empty when it gives none.
    bool holiday = false;
    std::string holidayTitle;
    int line = 0;                     // the source line, for messages; 0 when there is none
    // The day whose day off this one takes (xmlcalendar's f="MM.DD"), 0 and
    // 0 for none. A Saturday or Sunday named so and not listed itself is a
    // worked day: published files leave such Saturdays out (27.04.2024).
    int fromMonth = 0;
    int fromDay = 0;
};

// One year of a calendar read from somewhere: every day that differs from a
// plain Monday-to-Friday week (days off, shortened days, worked weekends).
// Days not listed follow the plain week.
struct YearRows {
    std::int64_t year = 0;
    int line = 0;  // the line that names the year, for messages
    std::vector<DayRow> days;
};

// Where a year's days come from.
enum class Basis { Decree, File, Rule };

// A production calendar: the built-in decrees and rule, with years from files
// in their place. A value: copy it, pass it in; no global state. Copies share
// their loaded years, which never change.
class Calendar {
public:
    Calendar();  // the built-in calendar

    // A copy in which each of `years` replaces that year. A day off a row
    // lists is a Holiday when the row names a holiday or the date is one of
    // the Labour Code's non-working holidays (files leave `h` out: 1 January
    // is a holiday all the same), else a TransferredDayOff when the row names
    // the day it was moved from, else a Weekend: a day off the file gives
    // no reason for is not called a transfer. `source` names
    // where the rows come from (a file's name), shown as «по файлу <source>».
    // Throws calc::EConvertError with a Russian message that names the
    // source, the line and what is wrong («Файл «2028.xml», строка 14: дня
    // 31.02 нет в 2028 году.») for a year outside 2013..9999, a day that does
    // not exist, the same day twice, a year given twice, a type other than
    // 1..3. On a throw nothing is returned, so the caller's calendar stays as
    // it was. A year another source gave before is replaced too.
    Calendar withYears(const std::string& source, const std::vector<YearRows>& years) const;

    // The calendar without the years that came from `source`.
    Calendar withoutSource(const std::string& source) const;

    // Precondition for both: year in [kFirstYear, kLastYear].
    Basis basisOf(std::int64_t year) const noexcept;
    std::string sourceOf(std::int64_t year) const;  // the file's name for Basis::File, else empty

    bool isCovered(std::int64_t day) const noexcept;
    bool isProvisional(std::int64_t day) const noexcept;  // Basis::Rule
    // Precondition for these three: isCovered(day).
    DayKind kindOf(std::int64_t day) const noexcept;
    bool isWorkingDay(std::int64_t day) const noexcept;
    bool isShortened(std::int64_t day) const noexcept;  // a working day one hour shorter
    int workingHoursOf(std::int64_t day) const noexcept;  // as the free workingHoursOf
    // The title of the holiday a file's row names for the day, as the file
    // gives it («День Республики Татарстан»); empty for any other day.
    std::string holidayTitle(std::int64_t day) const;
    // Preconditions for both: earlier <= later, both covered.
    std::int64_t workingDaysBetween(std::int64_t earlier, std::int64_t later) const noexcept;
    // Hours of a 40-hour week after `earlier` up to and including `later`:
    // 8 per working day, 7 per shortened one.
    std::int64_t workingHoursBetween(std::int64_t earlier, std::int64_t later) const noexcept;
    // Both at the cost of one. Preconditions: earlier <= later, both covered.
    WorkingTime workingTimeBetween(std::int64_t earlier, std::int64_t later) const noexcept;
    // As the free shiftWorkingDays, on this calendar. Precondition: isCovered(start).
    std::optional<std::int64_t> shiftWorkingDays(std::int64_t start, std::int64_t n) const noexcept;

    // A non-working holiday: one of the Labour Code's, or a holiday a file
    // names in its year (a region's own). Precondition: isCovered(day).
    bool isHoliday(std::int64_t day) const noexcept;
    // Those holidays after `earlier` up to and including `later`.
    // Preconditions: earlier <= later, both covered or the day before the
    // first covered one.
    std::int64_t holidaysBetween(std::int64_t earlier, std::int64_t later) const noexcept;
    // As the free termEnd and vacationEnd, on this calendar (vacationEnd
    // skipping the files' holidays too).
    std::optional<std::int64_t> termEnd(std::int64_t day) const noexcept;
    std::optional<std::int64_t> vacationEnd(std::int64_t first, std::int64_t days) const noexcept;

    // Whether a year of [first's year, later's year] comes from a file, and
    // the first such year's source; empty when none does.
    std::string fileSourceWithin(std::int64_t earlier, std::int64_t later) const;

    struct Loaded;  // the years from files, in year order, with running sums

private:
    explicit Calendar(std::shared_ptr<const Loaded> loaded) : loaded_(std::move(loaded)) {}
    std::shared_ptr<const Loaded> loaded_;  // null: none
};

}  // namespace calc::production
