#include "calc/calc.h"
#include "test_support/expect_failure.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"
#include "test_support/string_form.h"

#include <cctype>
#include <gtest/gtest.h>

namespace calc {
namespace {

using test::FixedClock;
using test::StringForm;

struct CalculateCase {
    const char* name;
    const char* fields[4];
    const char* difference;
    const char* shifted;  // "=" where the shift row is left as it was
    const char* differenceWords;  // the descriptions; "" for none
    const char* shiftedWords;
};

const CalculateCase kCases[] = {
    {"month", {"14.12.2024", "13.11.2024", "14.12.2024", "31"}, "= 31 дней", "= 14.01.2025",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", "вторник, 14 января 2025 г."},
    {"same day", {"14.12.2024", "14.12.2024", "14.12.2024", "0"}, "= 0 дней", "= 14.12.2024",
     "0 дней", "суббота, 14 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024"},
    {"negative", {"01.01.2024", "01.01.2025", "14.12.2024", "-14"}, "= -366 дней", "= 30.11.2024",
     "-1 год; -52 недели -2 дня; -248 рабочих дней, -1 979 ч со 02.01.2024 по 01.01.2025", "суббота, 30 ноября 2024 г.; нерабочий день — срок истекает пн 02.12.2024"},
    {"blank day", {"  .12.2024", "14.12.2024", "14.12.2024", "0"}, "1 дата неверно записана!", "=",
     "", ""},
    {"no 31 April", {"14.12.2024", "31.04.2024", "14.12.2024", "0"}, "2 дата неверно записана!", "=",
     "", ""},
    {"both unreadable", {"  .12.2024", "31.04.2024", "14.12.2024", "0"}, "1 дата неверно записана!", "=",
     "", ""},
    {"empty start", {"14.12.2024", "13.11.2024", "  .  .    ", "31"}, "= 31 дней", "Дата неверно записана!",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", ""},
    {"letters", {"14.12.2024", "13.11.2024", "14.12.2024", "abc"}, "= 31 дней", "Приращение неверно записано!",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", ""},
    {"empty increment", {"14.12.2024", "13.11.2024", "14.12.2024", ""}, "= 31 дней", "Приращение неверно записано!",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", ""},
    {"foreign point", {"14.12.2024", "13.11.2024", "14.12.2024", "1.5"}, "= 31 дней", "Приращение неверно записано!",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", ""},
    {"beyond double", {"14.12.2024", "13.11.2024", "14.12.2024", "1e400"}, "= 31 дней", "Приращение неверно записано!",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", ""},
    {"half day", {"14.12.2024", "13.11.2024", "14.12.2024", "0,5"}, "= 31 дней", "= 14.12.2024",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", "суббота, 14 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024"},
    {"minus half day", {"14.12.2024", "13.11.2024", "14.12.2024", "-0,5"}, "= 31 дней", "= 13.12.2024",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", "пятница, 13 декабря 2024 г."},
    {"minus half of day 0", {"14.12.2024", "13.11.2024", "30.12.1899", "-0,5"}, "= 31 дней", "= 30.12.1899",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", "суббота, 30 декабря 1899 г."},
    {"tiny", {"14.12.2024", "13.11.2024", "14.12.2024", "1e-400"}, "= 31 дней", "= 14.12.2024",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", "суббота, 14 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024"},
    {"before year 1", {"14.12.2024", "13.11.2024", "01.01.0001", "-1"}, "= 31 дней", "= 00.00.0000",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", ""},
    {"after year 9999", {"14.12.2024", "13.11.2024", "31.12.9999", "1"}, "= 31 дней", "= 01.01.10000",
     "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч", "суббота, 1 января 10000 г."},
    {"whole range", {"31.12.9999", "01.01.0001", "14.12.2024", "0"}, "= 3652058 дней", "= 14.12.2024",
     "9998 лет 11 месяцев 30 дней; 521722 недели 4 дня", "суббота, 14 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024"},
    {"whole range back", {"01.01.0001", "31.12.9999", "14.12.2024", "0"}, "= -3652058 дней", "= 14.12.2024",
     "-9998 лет -11 месяцев -30 дней; -521722 недели -4 дня", "суббота, 14 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024"},
    {"two-digit year", {"14.12.24", "14.12.2024", "14.12.24  ", "1"}, "= 0 дней", "= 15.12.2024",
     "0 дней", "воскресенье, 15 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024"},
};

void PrintTo(const CalculateCase& c, std::ostream* out) { *out << c.name; }

class Calculate : public testing::TestWithParam<CalculateCase> {};

TEST_P(Calculate, WritesBothRows) {
    const CalculateCase& c = GetParam();
    StringForm form(c.fields[0], c.fields[1], c.fields[2], c.fields[3]);
    calculate(form, test::russianSettings(), FixedClock(2024, 12, 14));
    EXPECT_EQ(form.result(Result::Difference), c.difference);
    EXPECT_EQ(form.result(Result::ShiftedDate), c.shifted);
    EXPECT_EQ(form.description(Result::Difference), c.differenceWords);
    EXPECT_EQ(form.description(Result::ShiftedDate), c.shiftedWords);
}

// The date fields hold DD.MM.YYYY whatever the user's settings, so English
// settings give the same captions for the same fields, the increment written
// with their own decimal point.
TEST_P(Calculate, DateFieldsReadAlikeUnderEnglishSettings) {
    const CalculateCase& c = GetParam();
    std::string increment = c.fields[3];
    for (char& ch : increment) ch = ch == ',' ? '.' : ch == '.' ? ',' : ch;
    StringForm form(c.fields[0], c.fields[1], c.fields[2], increment);
    calculate(form, test::englishSettings(), FixedClock(2024, 12, 14));
    EXPECT_EQ(form.result(Result::Difference), c.difference);
    EXPECT_EQ(form.result(Result::ShiftedDate), c.shifted);
}

INSTANTIATE_TEST_SUITE_P(Cases, Calculate, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<CalculateCase>& row) {
                             std::string name = row.param.name;
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

TEST(CalculateFailure, BeyondTheDateRangeLeavesAfterTheDifference) {
    StringForm form("14.12.2024", "13.11.2024", "14.12.2024", "1e12");
    form.setResult(Result::ShiftedDate, "= 01.01.2000");
    form.setResultDescription(Result::ShiftedDate, "суббота, 1 января 2000 г.");
    test::expectFailure<EMathError>([&] { calculate(form, test::russianSettings(), FixedClock(2024, 12, 14)); },
                                    "Invalid floating point operation");
    EXPECT_EQ(form.result(Result::Difference), "= 31 дней");
    EXPECT_EQ(form.description(Result::Difference), "1 месяц 1 день; 4 недели 3 дня; 22 рабочих дня, 176 ч с 14.11 по 14.12.2024; с 13.11 — 23 рабочих дня, 184 ч");
    // The old caption stays; its date written out does not, since it no
    // longer answers the fields.
    EXPECT_EQ(form.result(Result::ShiftedDate), "= 01.01.2000");
    EXPECT_EQ(form.description(Result::ShiftedDate), "");
}

TEST(CalculateFailure, AFailedFirstRowLeavesTheSecondRowAsItWas) {
    StringForm form("14.12.2024", "13.11.2024", "14.12.2024", "1");
    calculate(form, test::russianSettings(), FixedClock(2024, 12, 14));
    ASSERT_EQ(form.result(Result::ShiftedDate), "= 15.12.2024");
    form.setFieldText(Field::FirstDate, "99.99.9999");
    form.setFieldText(Field::Increment, "2");
    calculate(form, test::russianSettings(), FixedClock(2024, 12, 14));
    EXPECT_EQ(form.result(Result::Difference), "1 дата неверно записана!");
    EXPECT_EQ(form.result(Result::ShiftedDate), "= 15.12.2024");
}

// A date field's text reads as the command reads it: DD.MM.YYYY under any
// settings, a short year through the clock's window; anything else is none.
TEST(ReadDateField, AsTheCommandReadsIt) {
    const FixedClock clock(2024, 12, 14);
    for (const RegionalSettings& settings : {test::russianSettings(), test::englishSettings()}) {
        EXPECT_EQ(readDateField("14.12.2024", settings, clock), 45640.0);
        EXPECT_EQ(readDateField("14.12.24  ", settings, clock), 45640.0);
        EXPECT_EQ(readDateField("01.01.0001", settings, clock), -693593.0);
        EXPECT_EQ(readDateField("29.02.2023", settings, clock), std::nullopt);
        EXPECT_EQ(readDateField("01.  .2024", settings, clock), std::nullopt);
        EXPECT_EQ(readDateField("  .  .    ", settings, clock), std::nullopt);
    }
}

TEST(ZeroReference, WritesDayZeroAndTodayThenCalculates) {
    for (const RegionalSettings& settings : {test::russianSettings(), test::englishSettings()}) {
        StringForm form("14.12.2024", "13.11.2024", "01.01.2000", "7");
        zeroReference(form, settings, FixedClock({2024, 12, 14, 23, 59, 59, 999}));
        EXPECT_EQ(form.fieldText(Field::StartDate), "30.12.1899");
        EXPECT_EQ(form.fieldText(Field::Increment), "45640");
        EXPECT_EQ(form.result(Result::Difference), "= 31 дней");
        EXPECT_EQ(form.result(Result::ShiftedDate), "= 14.12.2024");
    }
}

TEST(ZeroReference, AnUnreadableFirstRowStillRewritesTheFields) {
    StringForm form("  .  .    ", "13.11.2024", "01.01.2000", "7");
    form.setResult(Result::ShiftedDate, "= 08.01.2000");
    zeroReference(form, test::russianSettings(), FixedClock(2024, 12, 14));
    EXPECT_EQ(form.fieldText(Field::StartDate), "30.12.1899");
    EXPECT_EQ(form.fieldText(Field::Increment), "45640");
    EXPECT_EQ(form.result(Result::Difference), "1 дата неверно записана!");
    EXPECT_EQ(form.result(Result::ShiftedDate), "= 08.01.2000");
}

}  // namespace
}  // namespace calc
