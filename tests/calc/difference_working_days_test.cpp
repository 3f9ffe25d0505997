// The working days in a difference's description: their count and plural,
// the sign of a negative difference, the mark of years with no decree yet,
// and nothing where the production calendar does not reach; and the count
// from a date to its shift by N working days is N.
#include "calc/calc.h"
#include "calc/calendar.h"
#include "calc/production_calendar.h"

#include <cstdint>
#include <random>
#include <string>
#include <gtest/gtest.h>

namespace calc {
namespace {

std::int64_t day(int year, int month, int dayOfMonth) {
    return calendar::dayNumber({year, month, dayOfMonth});
}

struct Case {
    const char* name;
    std::int64_t first, second;
    const char* words;
};

TEST(DifferenceWorkingDays, NamedCases) {
    const Case cases[] = {
        {"the example", day(2026, 12, 16), day(2023, 11, 30),
         "3 года 16 дней; 158 недель 6 дней; 753 рабочих дня, 6 011 ч с 01.12.2023 по 16.12.2026; с 30.11.2023 — 754 рабочих дня, 6 019 ч"},
        {"the example negative", day(2023, 11, 30), day(2026, 12, 16),
         "-3 года -16 дней; -158 недель -6 дней; -753 рабочих дня, -6 011 ч с 01.12.2023 по 16.12.2026; с 30.11.2023 — -754 рабочих дня, -6 019 ч"},
        {"Saturday to Sunday", day(2024, 12, 15), day(2024, 12, 14), "1 день; 0 рабочих дней, 0 ч за 15.12.2024"},
        {"none back", day(2024, 12, 14), day(2024, 12, 15), "-1 день; 0 рабочих дней, 0 ч за 15.12.2024"},
        {"one", day(2024, 12, 16), day(2024, 12, 15), "1 день; 1 рабочий день, 8 ч за 16.12.2024"},
        {"two", day(2024, 12, 17), day(2024, 12, 15), "2 дня; 2 рабочих дня, 16 ч с 16.12 по 17.12.2024"},
        {"a working Saturday", day(2024, 12, 28), day(2024, 12, 27), "1 день; 1 рабочий день, 8 ч за 28.12.2024; с 27.12 — 2 рабочих дня, 16 ч"},
        {"year 2024", day(2024, 12, 31), day(2023, 12, 31), "1 год; 52 недели 2 дня; 248 рабочих дней, 1 979 ч с 01.01 по 31.12.2024"},
        {"year 2025", day(2025, 12, 31), day(2024, 12, 31), "1 год; 52 недели 1 день; 247 рабочих дней, 1 972 ч с 01.01 по 31.12.2025"},
        {"the same day", day(2024, 12, 14), day(2024, 12, 14), "0 дней"},
        {"from before the first year", day(2013, 1, 1), day(2012, 12, 31), "1 день"},
        {"to before the first year", day(2012, 12, 31), day(2024, 1, 1),
         "-11 лет -1 день; -574 недели"},
        // The earlier day covered, the later past the last year: no count.
        {"to past the last year", day(10000, 1, 1), day(9999, 12, 30), "2 дня"},
        {"from past the last year", day(9999, 12, 30), day(10000, 1, 1), "-2 дня"},
        {"a year past the last year", day(10000, 12, 31), day(9999, 12, 31),
         "1 год; 52 недели 2 дня"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(writeDifference(c.first, c.second), c.words) << c.name;
    }
}

// A span that reaches a year with no decree yet is marked; one that ends in
// the last decree year is not.
TEST(DifferenceWorkingDays, ProvisionalWhereAYearHasNoDecree) {
    const std::int64_t last = production::lastDecreeYear();
    const std::string known = writeDifference(day(static_cast<int>(last), 12, 31), day(2024, 1, 1));
    const std::string later = writeDifference(day(static_cast<int>(last) + 1, 1, 9), day(2024, 1, 1));
    EXPECT_FALSE(known.ends_with(")")) << known;
    EXPECT_TRUE(later.ends_with(" (предварительно)")) << later;
    EXPECT_NE(later.find(" рабоч"), std::string::npos) << later;
}

// From a date to its shift by N working days the description counts N, over
// random dates and shifts both ways.
TEST(DifferenceWorkingDays, CountsTheShiftBack) {
    std::mt19937_64 random(768);
    std::uniform_int_distribution<std::int64_t> anyDay(day(2013, 6, 1), day(2030, 12, 31));
    std::uniform_int_distribution<std::int64_t> shift(1, 400);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t start = anyDay(random);
        const std::int64_t n = shift(random);
        Increment increment;
        increment.workingDays = n;
        const std::optional<double> end = addIncrement(static_cast<double>(start), increment);
        ASSERT_TRUE(end.has_value());
        const std::string words = writeDifference(static_cast<std::int64_t>(*end), start);
        const std::string back = writeDifference(start, static_cast<std::int64_t>(*end));
        const std::string count = "; " + std::to_string(n) + " рабоч";
        const std::string negative = "; -" + std::to_string(n) + " рабоч";
        ASSERT_NE(words.find(count), std::string::npos) << words;
        ASSERT_NE(back.find(negative), std::string::npos) << back;
    }
}

}  // namespace
}  // namespace calc
