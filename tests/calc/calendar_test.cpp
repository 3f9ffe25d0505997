#include "calc/calc.h"
#include "calc/calendar.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"

#include <chrono>
#include <gtest/gtest.h>

namespace calc {
namespace {

using test::FixedClock;

// Day 0 = 30.12.1899 as a system_clock day count (1970-01-01 is day 0 there).
constexpr std::chrono::sys_days kDayZero = std::chrono::year{1899} / 12 / 30;

// Every date of 01.01.0001..31.12.9999: the date writer gives the date an
// independent calendar gives, the reader reads the written text back to the
// same day number, and the next day number is the next date.
TEST(CalendarSweep, EveryDateWritesReadsBackAndAgreesWithChrono) {
    const RegionalSettings settings = test::russianSettings();
    const FixedClock clock(2024, 12, 14);
    calendar::Date previous{0, 12, 31};
    for (std::int64_t day = -693593; day <= 2958465; ++day) {
        const std::chrono::year_month_day expected{kDayZero + std::chrono::days{day}};
        const calendar::Date date = calendar::dateOf(day);
        ASSERT_EQ(date.year, int{expected.year()}) << day;
        ASSERT_EQ(date.month, static_cast<int>(unsigned{expected.month()})) << day;
        ASSERT_EQ(date.day, static_cast<int>(unsigned{expected.day()})) << day;
        ASSERT_EQ(calendar::dayNumber(date), day);

        const bool nextDay = date.day == previous.day + 1 && date.month == previous.month &&
                             date.year == previous.year;
        const bool nextMonth = date.day == 1 && (date.month == previous.month + 1 ||
                                                 (date.month == 1 && previous.month == 12 &&
                                                  date.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << day;
        previous = date;

        const std::string text = writeDate("dd.mm.yyyy", static_cast<double>(day));
        ASSERT_EQ(readDate(text, settings, clock), static_cast<double>(day)) << text;
    }
}

TEST(Calendar, LeapYears) {
    EXPECT_TRUE(calendar::isLeapYear(2024));
    EXPECT_TRUE(calendar::isLeapYear(2000));
    EXPECT_FALSE(calendar::isLeapYear(1900));
    EXPECT_FALSE(calendar::isLeapYear(2023));
    EXPECT_EQ(calendar::daysInMonth(2024, 2), 29);
    EXPECT_EQ(calendar::daysInMonth(2100, 2), 28);
}

}  // namespace
}  // namespace calc
