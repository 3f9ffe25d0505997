// Terms that end on a non-working day and vacations that do not count the
// holidays in them: the days the production calendar finds, checked against
// the published calendars' cases and a walk day by day, and the words the
// Calculate command writes for them.
#include "calc/calc.h"
#include "calc/calendar.h"
#include "calc/production_calendar.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"
#include "test_support/string_form.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace calc {
namespace {

using production::Calendar;
using production::DayKind;
using production::DayRow;
using production::DayType;
using production::YearRows;
using test::FixedClock;
using test::StringForm;

constexpr std::int64_t day(std::int64_t year, int month, int dayOfMonth) {
    return calendar::dayNumber({year, month, dayOfMonth});
}

const std::int64_t kLastDay = day(production::kLastYear, 12, 31);

// A file year that says what the built-in calendar says of `year`, with one
// more holiday of its region's own on `month`.`dayOfMonth` (a weekday).
YearRows regionalYear(std::int64_t year, int month, int dayOfMonth) {
    const Calendar builtin;
    YearRows rows;
    rows.year = year;
    for (std::int64_t d = day(year, 1, 1); d <= day(year, 12, 31); ++d) {
        const calendar::Date date = calendar::dateOf(d);
        DayRow row;
        row.month = date.month;
        row.day = date.day;
        const DayKind kind = builtin.kindOf(d);
        const bool own = date.month == month && date.day == dayOfMonth;
        if (own || kind == DayKind::Holiday || kind == DayKind::TransferredDayOff) {
            row.type = DayType::DayOff;
            row.holiday = own || kind == DayKind::Holiday;
        } else if (kind == DayKind::TransferredWorking) {
            row.type = builtin.isShortened(d) ? DayType::Shortened : DayType::Working;
        } else if (builtin.isShortened(d)) {
            row.type = DayType::Shortened;
        } else {
            continue;
        }
        rows.days.push_back(row);
    }
    return rows;
}

// 30 August 2028, a Wednesday, off in the region's file of 2028.
const Calendar& regional() {
    static const Calendar calendar = Calendar().withYears("регион 2028.xml", {regionalYear(2028, 8, 30)});
    return calendar;
}

// ------------------------------------------------------------ term's end

// The first working day on or after a day, walked.
std::optional<std::int64_t> walkedTermEnd(const Calendar& calendar, std::int64_t d) {
    for (; d <= kLastDay; ++d) {
        if (calendar.isWorkingDay(d)) return d;
    }
    return std::nullopt;
}

TEST(TermEnd, PublishedCases) {
    struct Case {
        const char* name;
        std::int64_t last;  // the term's last day as counted
        std::int64_t ends;
    };
    const Case cases[] = {
        {"Sunday and holiday, then a moved day off", day(2027, 5, 9), day(2027, 5, 11)},
        {"New Year holidays", day(2027, 1, 1), day(2027, 1, 11)},
        {"a moved day off", day(2027, 2, 22), day(2027, 2, 24)},
        {"1 May on a Saturday", day(2027, 5, 1), day(2027, 5, 4)},
        {"a Sunday at a month's end", day(2027, 2, 28), day(2027, 3, 1)},
        {"a working day is itself", day(2027, 5, 11), day(2027, 5, 11)},
        {"a worked Saturday is itself", day(2024, 12, 28), day(2024, 12, 28)},
        {"a Saturday", day(2024, 12, 14), day(2024, 12, 16)},
        {"a year's end off to the New Year holidays", day(2024, 12, 30), day(2025, 1, 9)},
        {"12 June on a Friday", day(2026, 6, 12), day(2026, 6, 15)},
        {"4 November", day(2026, 11, 4), day(2026, 11, 5)},
        {"8 March on a Sunday moves to Monday", day(2026, 3, 8), day(2026, 3, 10)},
        {"the first covered day", day(2013, 1, 1), day(2013, 1, 9)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(production::termEnd(c.last), c.ends);
        EXPECT_EQ(Calendar().termEnd(c.last), c.ends);
        EXPECT_EQ(regional().termEnd(c.last), c.ends);
    }
}

// Over the decree years, the rule's years and a file's, the first working
// day on or after the day, as a walk finds it; and none after the last
// working day of 9999.
TEST(TermEnd, AgreesWithAWalkInEveryKindOfYear) {
    std::mt19937_64 random(193);
    const std::pair<std::int64_t, std::int64_t> ranges[] = {
        {day(2013, 1, 1), day(2027, 12, 31)},
        {day(2027, 12, 1), day(2029, 2, 1)},  // decree, file, rule
        {day(9998, 12, 1), kLastDay},
    };
    for (const auto& [from, to] : ranges) {
        std::uniform_int_distribution<std::int64_t> anyDay(from, to);
        for (int i = 0; i < 3000; ++i) {
            const std::int64_t d = anyDay(random);
            ASSERT_EQ(production::termEnd(d), walkedTermEnd(Calendar(), d)) << d;
            ASSERT_EQ(regional().termEnd(d), walkedTermEnd(regional(), d)) << d;
        }
    }
    EXPECT_EQ(regional().termEnd(day(2028, 8, 30)), day(2028, 8, 31));
    EXPECT_EQ(production::termEnd(day(2028, 8, 30)), day(2028, 8, 30));
}

// ------------------------------------------------------------- vacations

// The last day of a vacation, walked: `days` days that are no holidays.
std::optional<std::int64_t> walkedVacationEnd(const Calendar& calendar, std::int64_t first, std::int64_t days) {
    for (std::int64_t d = first; d <= kLastDay; ++d) {
        if (!calendar.isHoliday(d) && --days == 0) return d;
    }
    return std::nullopt;
}

TEST(VacationEnd, PublishedCases) {
    struct Case {
        const char* name;
        std::int64_t first;
        std::int64_t days;
        std::int64_t last;
        std::int64_t holidays;  // skipped
        std::int64_t back;      // the first working day after it
    };
    const Case cases[] = {
        {"May 2027", day(2027, 5, 1), 14, day(2027, 5, 16), 2, day(2027, 5, 17)},
        {"across the New Year holidays", day(2026, 12, 28), 28, day(2027, 2, 1), 8, day(2027, 2, 2)},
        {"June 2026", day(2026, 6, 1), 28, day(2026, 6, 29), 1, day(2026, 6, 30)},
        {"from a holiday", day(2027, 1, 1), 1, day(2027, 1, 9), 8, day(2027, 1, 11)},
        {"ending before a holiday", day(2027, 4, 17), 14, day(2027, 4, 30), 0, day(2027, 5, 4)},
        {"a weekend and moved days off count", day(2027, 5, 2), 2, day(2027, 5, 3), 0, day(2027, 5, 4)},
        {"March 2026", day(2026, 3, 2), 14, day(2026, 3, 16), 1, day(2026, 3, 17)},
        {"a year", day(2026, 1, 12), 365, day(2027, 1, 25), 14, day(2027, 1, 26)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(production::vacationEnd(c.first, c.days), c.last);
        EXPECT_EQ(Calendar().vacationEnd(c.first, c.days), c.last);
        EXPECT_EQ(Calendar().holidaysBetween(c.first - 1, c.last), c.holidays);
        EXPECT_EQ(Calendar().termEnd(c.last + 1), c.back);
    }
}

// A region's own holiday inside a vacation is not counted either, in the
// file's year only.
TEST(VacationEnd, AFilesOwnHolidayIsSkipped) {
    EXPECT_EQ(regional().vacationEnd(day(2028, 8, 21), 14), day(2028, 9, 4));
    EXPECT_EQ(Calendar().vacationEnd(day(2028, 8, 21), 14), day(2028, 9, 3));
    EXPECT_EQ(regional().holidaysBetween(day(2028, 8, 20), day(2028, 9, 4)), 1);
    EXPECT_EQ(regional().vacationEnd(day(2029, 8, 21), 14), day(2029, 9, 3));
}

TEST(VacationEnd, AgreesWithAWalk) {
    std::mt19937_64 random(120);
    std::uniform_int_distribution<std::int64_t> anyDay(day(2013, 1, 1), day(2031, 12, 31));
    std::uniform_int_distribution<std::int64_t> anyLength(1, 450);
    for (int i = 0; i < 4000; ++i) {
        const std::int64_t first = anyDay(random);
        const std::int64_t days = anyLength(random);
        ASSERT_EQ(production::vacationEnd(first, days), walkedVacationEnd(Calendar(), first, days))
            << first << " + " << days;
        ASSERT_EQ(regional().vacationEnd(first, days), walkedVacationEnd(regional(), first, days))
            << first << " + " << days;
    }
}

TEST(VacationEnd, NoneBeyondTheLastCoveredYear) {
    EXPECT_EQ(production::vacationEnd(day(9999, 12, 1), 31), kLastDay);
    EXPECT_EQ(production::vacationEnd(day(9999, 12, 1), 32), std::nullopt);
    EXPECT_EQ(production::vacationEnd(day(9999, 12, 30), 1'000'000'000), std::nullopt);
    EXPECT_EQ(production::vacationEnd(day(2013, 1, 1), 3), day(2013, 1, 11));
}

// ------------------------------------------------------- through Calculate

struct RowCase {
    const char* start;
    const char* increment;
    const char* caption;
    const char* note;         // "" for none
    const char* description;  // "" for none; nullptr: not checked
};

void expectRow(const RowCase& c, const Calendar& calendar = Calendar()) {
    SCOPED_TRACE(std::string(c.start) + " + " + c.increment);
    StringForm form("14.12.2024", "13.11.2024", c.start, c.increment);
    form.setResultNote(Result::ShiftedDate, "старое");
    calculate(form, test::russianSettings(), FixedClock(2026, 12, 18), calendar);
    if (c.caption != nullptr) {
        EXPECT_EQ(form.result(Result::ShiftedDate), c.caption);
    }
    EXPECT_EQ(form.note(Result::ShiftedDate), c.note);
    if (c.description != nullptr) {
        EXPECT_EQ(form.description(Result::ShiftedDate), c.description);
    }
}

TEST(TermNote, UnderAShiftedDateOnANonWorkingDay) {
    const RowCase cases[] = {
        {"29.04.2027", "10", "= 09.05.2027", "нерабочий день — срок истекает вт 11.05.2027",
         "воскресенье, 9 мая 2027 г.; нерабочий день — срок истекает вт 11.05.2027"},
        {"22.12.2026", "10", "= 01.01.2027", "нерабочий день — срок истекает пн 11.01.2027", nullptr},
        {"12.02.2027", "10", "= 22.02.2027", "нерабочий день — срок истекает ср 24.02.2027", nullptr},
        {"30.04.2027", "1", "= 01.05.2027", "нерабочий день — срок истекает вт 04.05.2027", nullptr},
        {"31.01.2027", "1 мес", "= 28.02.2027", "нерабочий день — срок истекает пн 01.03.2027", nullptr},
        {"26.04.2027", "2 нед", "= 10.05.2027", "нерабочий день — срок истекает вт 11.05.2027", nullptr},
        {"09.05.2026", "1 г", "= 09.05.2027", "нерабочий день — срок истекает вт 11.05.2027", nullptr},
        {"29.04.2027", "10,5", "= 09.05.2027", "нерабочий день — срок истекает вт 11.05.2027", nullptr},
        // On a working day, none.
        {"29.04.2027", "12", "= 11.05.2027", "", "вторник, 11 мая 2027 г."},
        {"01.03.2027", "1 нед", "= 08.03.2027", "нерабочий день — срок истекает вт 09.03.2027", nullptr},
        // A working-day shift lands on a working day; 0 рд asks for no term.
        {"14.12.2024", "0 рд", "= 14.12.2024", "", "суббота, 14 декабря 2024 г."},
        // Outside the covered years nothing is known of the day.
        {"01.01.2000", "0", "= 01.01.2000", "", "суббота, 1 января 2000 г."},
        {"31.12.2012", "1", "= 01.01.2013", "нерабочий день — срок истекает ср 09.01.2013", nullptr},
        // The rule's years are provisional.
        {"01.01.2030", "5", "= 06.01.2030", "нерабочий день — срок истекает ср 09.01.2030 (предварительно)",
         nullptr},
        {"31.12.2027", "1", "= 01.01.2028", nullptr, nullptr},
    };
    for (const RowCase& c : cases) {
        if (c.note == nullptr) continue;
        expectRow(c);
    }
    // The last decree year's last day on into the rule's first year.
    StringForm form("14.12.2024", "13.11.2024", "31.12.2027", "1");
    calculate(form, test::russianSettings(), FixedClock(2026, 12, 18));
    EXPECT_TRUE(form.note(Result::ShiftedDate).ends_with(" (предварительно)")) << form.note(Result::ShiftedDate);
    EXPECT_TRUE(form.note(Result::ShiftedDate).starts_with("нерабочий день — срок истекает ")) << form.note(Result::ShiftedDate);
}

TEST(TermNote, ByAFile) {
    expectRow({"23.08.2028", "7", "= 30.08.2028",
               "нерабочий день — срок истекает чт 31.08.2028 (по файлу регион 2028.xml)", nullptr},
              regional());
    expectRow({"23.08.2028", "7", "= 30.08.2028", "", nullptr});
}

// A failure in the shift row takes the old note away.
TEST(TermNote, GoesWithAFailure) {
    for (const char* increment : {"abc", "-2030 г", "9999999 рд", "14,5 дней отпуска"}) {
        expectRow({"29.04.2027", increment, nullptr, "", ""});
    }
}

TEST(VacationRow, LastDaySkippedHolidaysAndBackToWork) {
    const RowCase cases[] = {
        {"01.05.2027", "14 дней отпуска", "= 16.05.2027", "",
         "воскресенье, 16 мая 2027 г.; не в счёт праздники: 01.05.2027, 09.05.2027; "
         "выход на работу пн 17.05.2027"},
        {"28.12.2026", "28 дн. отп.", "= 01.02.2027", "",
         "понедельник, 1 февраля 2027 г.; не в счёт праздники: 01.01.2027–08.01.2027; "
         "выход на работу вт 02.02.2027"},
        {"01.06.2026", "28 дн отпуска", "= 29.06.2026", "",
         "понедельник, 29 июня 2026 г.; не в счёт праздник: 12.06.2026; выход на работу вт 30.06.2026"},
        {"17.04.2027", "14 дней отпуска", "= 30.04.2027", "",
         "пятница, 30 апреля 2027 г.; праздников в отпуске нет; выход на работу вт 04.05.2027"},
        {"01.06.2030", "28 календарных дней отпуска", "= 29.06.2030", "",
         "суббота, 29 июня 2030 г.; не в счёт праздник: 12.06.2030; выход на работу пн 01.07.2030 (предварительно)"},
        {"01.01.2013", "1000 дней отпуска", "= 08.11.2015", "",
         "воскресенье, 8 ноября 2015 г.; не в счёт 42 праздничных дня; выход на работу пн 09.11.2015"},
    };
    for (const RowCase& c : cases) expectRow(c);
    expectRow({"21.08.2028", "14 дней отпуска", "= 04.09.2028", "",
               "понедельник, 4 сентября 2028 г.; не в счёт праздник: 30.08.2028; "
               "выход на работу вт 05.09.2028 (по файлу регион 2028.xml)"},
              regional());
}

TEST(VacationRow, Messages) {
    const RowCase cases[] = {
        {"01.05.2027", "-14 дней отпуска", "Дней отпуска должно быть больше нуля!", "", ""},
        {"01.05.2027", "0 дней отпуска", "Дней отпуска должно быть больше нуля!", "", ""},
        {"01.05.2027", "14,5 дней отпуска", "Дни отпуска — целое число!", "", ""},
        {"01.05.2027", "-0,5 дн. отп.", "Дней отпуска должно быть больше нуля!", "", ""},
        {"31.12.2012", "14 дней отпуска", "Отпуск считается с 2013 по 9999 год!", "", ""},
        {"01.12.9999", "40 дней отпуска", "Отпуск считается с 2013 по 9999 год!", "", ""},
        {"01.05.2027", "1e15 дней отпуска", "Отпуск считается с 2013 по 9999 год!", "", ""},
        {"01.05.2027", "14 дней отпуска 1 г", "Приращение неверно записано!", "", ""},
    };
    for (const RowCase& c : cases) expectRow(c);
}

// ------------------------------------------------- month by month, counted

struct MonthFigures {
    int days[12];
    int hours[12];
};

// The official figures of a five-day, 40-hour week: 2027 as the decree's
// published calendar gives it; 2026 from the decree of 2026 (3 and 4
// January moved to 9 January and 31 December), adding up to its 247 days
// and 1972 h.
const std::pair<int, MonthFigures> kOfficialMonths[] = {
    {2026, {{15, 19, 21, 22, 19, 21, 23, 21, 22, 22, 20, 22},
            {120, 152, 168, 175, 151, 167, 184, 168, 176, 176, 159, 176}}},
    {2027, {{15, 19, 22, 22, 19, 21, 22, 22, 22, 21, 20, 22},
            {120, 151, 176, 175, 152, 167, 176, 176, 176, 168, 159, 176}}},
};

// A month entered as its first and last day: the count after the first
// day, the span it names, and the count with the first day, which is the
// official one.
TEST(MonthCounts, TheDescriptionGivesTheOfficialFigure) {
    for (const auto& [year, figures] : kOfficialMonths) {
        int days = 0;
        int hours = 0;
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
            const std::int64_t first = day(year, month, 1);
            const std::int64_t last = day(year, month, calendar::daysInMonth(year, month));
            const int official = figures.days[month - 1];
            const int officialHours = figures.hours[month - 1];
            days += official;
            hours += officialHours;
            EXPECT_EQ(production::workingDaysBetween(first - 1, last), official);
            EXPECT_EQ(production::workingHoursBetween(first - 1, last), officialHours);
            const production::WorkingTime time = production::workingTimeBetween(first - 1, last);
            EXPECT_EQ(time.days, official);
            EXPECT_EQ(time.hours, officialHours);
            const production::WorkingTime byFile = regional().workingTimeBetween(first - 1, last);
            EXPECT_EQ(byFile.days, official);
            EXPECT_EQ(byFile.hours, officialHours);
            const int firstDays = production::isWorkingDay(first) ? 1 : 0;
            EXPECT_EQ(production::workingDaysBetween(first, last), official - firstDays);
            const std::string words = writeDifference(last, first);
            const std::string official_words = std::to_string(official) + " рабоч";
            const std::string hoursWords = std::to_string(officialHours) + " ч";
            const std::string exclusive = std::to_string(official - firstDays) + " рабоч";
            EXPECT_NE(words.find("; " + exclusive), std::string::npos) << words;
            if (firstDays == 1) {
                EXPECT_NE(words.find("; с " + writeDateField(static_cast<double>(first)).substr(0, 5) + " — " +
                                     official_words),
                          std::string::npos)
                    << words;
                EXPECT_NE(words.find(", " + hoursWords), std::string::npos) << words;
            } else {
                EXPECT_EQ(words.find(" — "), std::string::npos) << words;
            }
        }
        EXPECT_EQ(days, 247) << year;
        EXPECT_EQ(hours, 1972) << year;
    }
}

}  // namespace
}  // namespace calc
