// Every Russian text of the core, in UTF-8, here only: the commands' captions
// and messages, and the words that write dates and spans out.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc::detail::russian {

// The Calculate command. The difference caption says "дней" whatever the
// number, as the window always has.
inline constexpr const char* kDifferenceCaption = "= %g дней";
// The shifted date's caption, a pattern of writeDate.
inline constexpr std::string_view kShiftedDateCaption = "= dd.mm.yyyy";
inline constexpr const char* kFirstDateWrong = "1 дата неверно записана!";
inline constexpr const char* kSecondDateWrong = "2 дата неверно записана!";
inline constexpr const char* kStartDateWrong = "Дата неверно записана!";
inline constexpr const char* kIncrementWrong = "Приращение неверно записано!";

// A working-day shift that starts or would end outside the years the
// production calendar covers, first to last: "Рабочие дни известны с 2013 по
// 9999 год!".
inline std::string workingDaysKnownOnly(std::int64_t firstYear, std::int64_t lastYear) {
    char first[24];
    char last[24];
    const auto firstEnd = std::to_chars(first, first + sizeof first, firstYear).ptr;
    const auto lastEnd = std::to_chars(last, last + sizeof last, lastYear).ptr;
    std::string message = "Рабочие дни известны с ";
    message.append(first, firstEnd);
    message += " по ";
    message.append(last, lastEnd);
    message += " год!";
    return message;
}

// A shift written in units whose date leaves the dates the fields hold.
inline constexpr const char* kIncrementOutOfRange = "Результат за пределами 01.01.0001–31.12.9999!";

// A vacation's count that is no count of days.
inline constexpr const char* kVacationNotPositive = "Дней отпуска должно быть больше нуля!";
inline constexpr const char* kVacationNotWhole = "Дни отпуска — целое число!";

// A vacation that starts or would end outside the years the production
// calendar covers: "Отпуск считается с 2013 по 9999 год!".
inline std::string vacationKnownOnly(std::int64_t firstYear, std::int64_t lastYear) {
    std::string message = workingDaysKnownOnly(firstYear, lastYear);
    message.replace(0, std::string_view("Рабочие дни известны").size(), "Отпуск считается");
    return message;
}

// The line under a shifted date that is a non-working day, before the
// working day the term ends on: "нерабочий день — срок истекает вт
// 11.05.2027".
inline constexpr std::string_view kNonWorkingDay = "нерабочий день";
inline constexpr std::string_view kTermEndsOn = " — срок истекает ";

// A vacation's description: the holidays not counted in it, and the day
// its holder is back at work.
inline constexpr std::string_view kHolidaysSkipped = "не в счёт праздники: ";
inline constexpr std::string_view kHolidaySkipped = "не в счёт праздник: ";
inline constexpr std::string_view kNoHolidays = "праздников в отпуске нет";
inline constexpr std::string_view kHolidaysSkippedCount = "не в счёт ";
inline constexpr std::string_view kBackToWork = "выход на работу ";

// After a result that rests on years with no decree yet, known by the
// Labour Code's rule alone.
inline constexpr std::string_view kProvisionalWord = "предварительно";

// Before the name of the file a count rests on.
inline constexpr std::string_view kByFile = "по файлу ";

// The days a count of working days covers: "со 02.06 по 30.06.2026" ("со"
// before "второго", "с" before every other day's number), "за 16.12.2024"
// for one day; and the count with the earlier day: "с 01.06 — 21 рабочий
// день, 167 ч".
inline constexpr std::string_view kFrom = " с ";
inline constexpr std::string_view kFromBeforeTwo = " со ";
inline constexpr std::string_view kTo = " по ";
inline constexpr std::string_view kOnDay = " за ";
inline constexpr std::string_view kDash = " — ";

// After the hours of a 40-hour week.
inline constexpr std::string_view kHours = " ч";

// Monday first, as calendar::weekday counts.
inline constexpr std::array<std::string_view, 7> kWeekdays = {
    "понедельник", "вторник", "среда", "четверг", "пятница", "суббота", "воскресенье"};

// Their abbreviations, as a date is marked: "вт 11.05.2027".
inline constexpr std::array<std::string_view, 7> kWeekdaysShort = {"пн", "вт", "ср", "чт", "пт", "сб", "вс"};

// In the genitive, as a date is said: "16 декабря".
inline constexpr std::array<std::string_view, 12> kMonthsGenitive = {
    "января", "февраля", "марта",    "апреля",  "мая",    "июня",
    "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

// After the year of a date written out: "2026 г.".
inline constexpr std::string_view kYearMark = " г.";

// Before each number of a negative span: the hyphen-minus the captions write
// numbers with, so that the caption and its description say it alike.
inline constexpr std::string_view kMinus = "-";

// Between the span in calendar units and the span in weeks.
inline constexpr std::string_view kPartsSeparator = "; ";

// The three forms a noun takes after a whole number: one (1, 21, 101), few
// (2..4, 22..24) and many (0, 5..20, 25..30, 111..114).
struct PluralForms {
    std::string_view one, few, many;
};

inline constexpr PluralForms kYears{"год", "года", "лет"};
inline constexpr PluralForms kMonths{"месяц", "месяца", "месяцев"};
inline constexpr PluralForms kWeeks{"неделя", "недели", "недель"};
inline constexpr PluralForms kDays{"день", "дня", "дней"};
inline constexpr PluralForms kWorkingDays{"рабочий день", "рабочих дня", "рабочих дней"};
inline constexpr PluralForms kHolidayDays{"праздничный день", "праздничных дня", "праздничных дней"};

// The form of the noun after n: the last two digits 11..14 take "many"
// whatever the last one; otherwise the last digit decides.
constexpr std::string_view plural(std::uint64_t n, const PluralForms& forms) noexcept {
    const std::uint64_t lastTwo = n % 100;  // [0, 99]
    const std::uint64_t last = n % 10;      // [0, 9]
    if (lastTwo >= 11 && lastTwo <= 14) return forms.many;
    if (last == 1) return forms.one;
    if (last >= 2 && last <= 4) return forms.few;
    return forms.many;
}

}  // namespace calc::detail::russian
