// The calculation core of Сутомер: day numbers, date and number texts, and
// the window's two commands. Plain C++ without global state: regional
// settings and the clock always come in as parameters, so the same call gives
// the same answer under any process locale.
//
// Day number: a double counting days from day 0 = 30.12.1899; its whole part
// is the date, its fraction the time of day (0.5 is noon).
#pragma once

#include "calc/production_calendar.h"

#include <exception>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

// Number texts are read and written in the format with a 64-bit significand
// and a 15-bit exponent (up to about 1.19e4932, subnormals down to 2^-16445),
// and every result is rounded to it, on every platform. long double must hold
// each of its values: the x87 format on x86 is that format, and IEEE
// binary128 (long double on 64-bit ARM Linux) holds it with bits to spare.
static_assert(std::numeric_limits<long double>::digits >= 64 &&
                  std::numeric_limits<long double>::max_exponent >= 16384 &&
                  std::numeric_limits<long double>::min_exponent <= -16381 &&
                  std::numeric_limits<long double>::has_denorm == std::denorm_present,
              "long double must hold the format with a 64-bit significand and a 15-bit exponent");

// ---------------------------------------------------------------- failures

// Every failure of the core: an exception that carries its message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that does not read as a date or a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A value outside what an arithmetic step can represent (the date writer's
// range, narrowing a number to double).
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// ------------------------------------------------------- regional settings

enum class DateOrder { DayMonthYear, MonthDayYear, YearMonthDay };

// The user's regional settings as the conversions consult them. The defaults
// are the values used when the system does not give one.
struct RegionalSettings {
    char dateSeparator = '/';
    std::string shortDateFormat = "m/d/yy";  // letters d, m, y (e: era year)
    char decimalSeparator = '.';
    int twoDigitYearWindow = 50;

    // The order of day, month and year: the first of the letters d, m, y, e
    // (either case) in shortDateFormat decides; with none, month first.
    DateOrder dateOrder() const;
};

// Reads the current user's regional settings from the operating system.
// Never fails: what the system does not give falls back to the defaults.
RegionalSettings systemRegionalSettings();

// ------------------------------------------------------------------ clock

struct LocalTime {
    int year, month, day, hour, minute, second, millisecond;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

// The local date and time of the operating system, to the millisecond.
class SystemClock final : public Clock {
public:
    LocalTime now() const override;
};

// The clock's date and time as a day number; always before the next midnight.
// Throws EConvertError when the clock's date is not a valid date of 1..9999.
double currentDateTime(const Clock&);

// The clock's date as a whole day number (local midnight).
double today(const Clock&);

// ------------------------------------------------------------- date texts

// Reads a date written as two or three numbers separated by the settings'
// date separator, in the settings' order; blanks (spaces only) may surround
// the numbers. A missing year is the clock's current year; a year of one or
// two digits lands in the window of twoDigitYearWindow years around it.
// Returns a whole day number of 01.01.0001..31.12.9999, or throws
// EConvertError "'<text>' is not a valid date".
double readDate(std::string_view text, const RegionalSettings&, const Clock&);

// Writes the date of dayNumber into pattern: "dd" and "mm" become two digits,
// "yyyy" at least four; every other character is copied. The day is the one
// of the nearest millisecond, truncated toward day 0. Whole days before
// 01.01.0001 write as 00.00.0000, and after 31.12.9999 a five-digit year up to
// 31.12.65535. Throws EMathError "Invalid floating point operation" for a
// value that is not finite or whose milliseconds exceed a 64-bit integer, and
// EMathError "Arithmetic overflow" beyond 31.12.65535 or before day -2^32+1.
std::string writeDate(std::string_view pattern, double dayNumber);

// The date of dayNumber (the day writeDate takes) written out in Russian
// with its weekday: "среда, 16 декабря 2026 г." (the weekday in lower case,
// the day without a leading zero, the month in the genitive, the year's
// number, five digits too). Empty for whole days before 01.01.0001, which
// writeDate writes as 00.00.0000; throws as writeDate beyond its range.
std::string writeLongDate(double dayNumber);

// first − second, whole day numbers of dates from 01.01.0001 on, in words:
// the span from the earlier to the later in years, months and days
// (calendar::spanBetween), then in weeks and days: "3 года 16 дней; 158
// недель 6 дней". Counts that are zero are left out; no difference at all is
// "0 дней". A part that would read as the one before it is said once: a
// difference under a week is "3 дня". Negative (first earlier): every number
// carries the hyphen-minus "-" the captions write numbers with, "-1 месяц;
// -4 недели -1 день". Every noun in the form its number takes.
// Then, where the production calendar covers both days, the working days
// after the earlier up to and including the later, signed as the rest:
// "; 753 рабочих дня", with " (предварительно)" when the later day's year
// has no decree yet.
std::string writeDifference(std::int64_t first, std::int64_t second);

// As above, with the working days and hours of `calendar`: "; 753 рабочих
// дня, 6 012 ч", then « (по файлу 2028.xml)» when a year of the span comes
// from a file, « (предварительно)» when the later day's year is by the rule,
// « (по файлу 2028.xml; предварительно)» when both.
std::string writeDifference(std::int64_t first, std::int64_t second,
                            const production::Calendar& calendar);

// ------------------------------------------------------ terms and vacations

// The line under a shifted date on a non-working day of a year the
// production calendar covers: where a term whose last day it is ends, the
// next working day, with its weekday: "нерабочий день — срок истекает вт
// 11.05.2027", then « (по файлу 2028.xml)», « (предварительно)» or both as
// writeDifference marks its count, for the years of the two days. Empty for
// a working day or a day the calendar does not cover.
std::string writeTermNote(std::int64_t day, const production::Calendar& calendar);

// A vacation from `first` to `last` (Calendar::vacationEnd) in words: the
// last day written out, the holidays not counted in it, by runs of days
// ("не в счёт праздники: 01.01.2027–08.01.2027"; only their number past a
// dozen runs), and the first working day after it: "воскресенье, 16 мая
// 2027 г.; не в счёт праздники: 01.05.2027, 09.05.2027; выход на работу
// пн 17.05.2027", marked as writeTermNote marks. Preconditions: first <=
// last, both covered.
std::string writeVacation(std::int64_t first, std::int64_t last, const production::Calendar& calendar);

// ----------------------------------------------------------- number texts

// Reads a decimal number: blanks, an optional sign, digits with at most one
// decimal separator (the settings' one), an optional exponent "e"/"E" with an
// optional sign and digits, taken while their value is below 500 (so "4999"
// is whole and "5000" fails), blanks. Returns the value
// correctly rounded to extended precision (ties to even); a value too small
// for it reads as 0. Linear in the text's length. Throws
// EConvertError "'<text>' is not a valid floating point value".
long double readNumber(std::string_view text, const RegionalSettings&);

// Narrows a value read by readNumber to double, rounding to nearest; a value
// too small becomes 0. Throws EMathError "Floating point overflow" when the
// magnitude exceeds the largest double.
double narrowToDouble(long double value);

// Writes a finite value with at most 15 significant digits, without a
// thousands separator: plain digits for magnitudes from 1e-4 below 1e15,
// otherwise a mantissa with "E" and the exponent ("1E15", "1E-5").
std::string writeNumber(long double value, const RegionalSettings&);

// Copies format with every "%g" replaced by writeNumber(value).
std::string formatGeneral(std::string_view format, long double value,
                          const RegionalSettings&);

// ---------------------------------------------------------- the increment

// What the increment field asks for: whole years and months, then days
// (weeks counted in), all with the same sign; or, alone, a number of working
// days; or, alone, the calendar days of a vacation, as written (signed, a
// fraction even: the Calculate command tells what is wrong with them).
// `plain`: the text was a plain number of days.
struct Increment {
    std::int64_t years = 0;
    std::int64_t months = 0;
    double days = 0;
    std::optional<std::int64_t> workingDays;
    std::optional<double> vacationDays;
    bool plain = false;

    friend bool operator==(const Increment&, const Increment&) = default;
};

// Reads the increment field. A text that readNumber reads is a number of
// days, narrowed to double (narrowToDouble); this path is the plain
// increment's, unchanged. Otherwise the text is one or more terms, each a
// number and a unit, blanks around and between them and between a number
// and its unit optional, an optional "+" or "-" before the first term
// applying to all: years (г, год, года, лет) and months (мес, месяц,
// месяца, месяцев) as whole numbers of digits; weeks (нед, неделя, недели,
// недель) and days (д, дн, день, дня, дней) as numbers written as the plain
// increment is (readNumber's decimal separator and exponent); or working
// days (рд, рабочий день, рабочих дня, рабочих дней), whole and alone; or
// the calendar days of a vacation, alone: a word for days followed by
// "отпуска" or "отп" ("14 дней отпуска", "14 дн. отп.", "28 дн отпуска"),
// "календарных" (календарный, кал) before the word for days allowed, and
// for days alone too ("28 календарных дней отпуска"). Each
// unit at most once, in any order; units in either case (Cyrillic letters
// of UTF-8), an abbreviation with or without a dot. Whole numbers beyond
// 10^15 are taken as 10^15: every such shift lands far beyond any date.
// Throws EConvertError (readNumber's for the text) for any other text, and
// EMathError "Floating point overflow" when the days exceed the largest
// double.
Increment readIncrement(std::string_view text, const RegionalSettings&);

// The day number an increment leads to from a whole day number: the years
// and months added to the start date's month, a day past that month's end
// cut to its last day (calendar::addMonths), then the days added in floating
// point as the plain increment adds them; or the working day that many
// working days away (production::shiftWorkingDays). Nothing for a working-day
// shift that starts or would end outside the years the production calendar
// covers. Nothing either for an increment written in units (not plain)
// whose result leaves 01.01.0001..31.12.9999: a date of that form is never
// made up. A vacation is not an increment this adds (production::
// Calendar::vacationEnd). Precondition: start is a whole day number of
// years 1..9999.
std::optional<double> addIncrement(double start, const Increment&);

// As above, shifting working days by `calendar`.
std::optional<double> addIncrement(double start, const Increment&,
                                   const production::Calendar& calendar);

// --------------------------------------------------------------- commands

enum class Field { FirstDate, SecondDate, StartDate, Increment };
enum class Result { Difference, ShiftedDate };

// What the commands need of the window: the four input texts, the two
// result captions, and what each caption says at more length (the shifted
// date written out, the difference in years, months and weeks; empty for
// none), which the window offers to whoever looks or listens for it.
class CalculatorForm {
public:
    virtual ~CalculatorForm() = default;
    virtual std::string fieldText(Field) const = 0;
    virtual void setFieldText(Field, const std::string&) = 0;
    virtual void setResult(Result, const std::string&) = 0;
    virtual void setResultDescription(Result, const std::string&) = 0;
    // A line the window shows under the result, seen without asking: where
    // a term that ends on the shifted date, a non-working day, really ends.
    // Empty for none; always written with the shift row's result.
    virtual void setResultNote(Result, const std::string&) {}
};

// The Calculate command: writes "= N дней" (first date − second date) and
// "= DD.MM.YYYY" (start date + increment: readIncrement, addIncrement), or
// the message of the first field that does not read, which ends the command;
// a working-day shift outside the production calendar's years says which
// years it covers. The date fields are always read as DD.MM.YYYY, whatever
// the settings' date format. Each result comes with its description
// (writeDifference, writeLongDate, "(предварительно)" after a working-day
// shift that touches a year with no decree yet); a message with none.
// Writing a shifted date beyond the date writer's range throws, after the
// difference is written and the shift row's description is emptied.
void calculate(CalculatorForm&, const RegionalSettings&, const Clock&);

// As above, counting and shifting working days by `calendar`.
void calculate(CalculatorForm&, const RegionalSettings&, const Clock&,
               const production::Calendar& calendar);

// The whole day writeDate writes for dayNumber; nothing where it throws.
std::optional<std::int64_t> writtenDay(double dayNumber) noexcept;

// The day number of a date field's text, read as the Calculate command reads
// it; nothing when the field holds no valid date.
std::optional<double> readDateField(std::string_view text, const RegionalSettings&, const Clock&);

// The form of a date field's text, as writeDate takes it: DD.MM.YYYY.
inline constexpr std::string_view kDateFieldPattern = "dd.mm.yyyy";

// The text of a date field for dayNumber, DD.MM.YYYY: what readDateField
// reads back. Throws as writeDate.
std::string writeDateField(double dayNumber);

// The date a text pasted into a date field holds, when it mentions exactly
// one, among any other words (a label, "г.", "года", a time): day, month and
// year joined by the same mark twice, ".", "/" or "-" with blanks around it
// or not, or blanks alone, with a day and a month of one or two digits and a
// year of two or four; YYYY-MM-DD; a day, the month in words (the genitive,
// the nominative or a usual abbreviation, any case, a dot after it or not)
// and a year, "1 февраля 2024 г."; eight digits alone, DDMMYYYY. Returns it
// as the field writes it, DD.MM.YYYY, a two-digit year placed by the window
// readDateField uses. Nothing for a text that mentions no date, two or
// more, or one that names no day of 01.01.0001..31.12.9999 (31.02.2024, a
// month 13, a year of five digits or of one, a day and month in words
// without a year): nothing is guessed. Linear in the text's length.
std::optional<std::string> wholeDateField(std::string_view pasted, const RegionalSettings&,
                                          const Clock&);

// The Zero-reference command: writes day 0 (30.12.1899) as the start date and
// today's day number as the increment, then calculates.
void zeroReference(CalculatorForm&, const RegionalSettings&, const Clock&);

// As above, calculating by `calendar`.
void zeroReference(CalculatorForm&, const RegionalSettings&, const Clock&,
                   const production::Calendar& calendar);

}  // namespace calc
