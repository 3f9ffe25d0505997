// The clock: the window's clock as day numbers, and the system clock against
// the C library's local time.
#include "calc/calc.h"
#include "test_support/expect_failure.h"
#include "test_support/fixed_clock.h"

#include <array>
#include <chrono>
#include <ctime>
#include <string>

#include <gtest/gtest.h>

namespace calc {
namespace {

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

}  // namespace
}  // namespace calc
