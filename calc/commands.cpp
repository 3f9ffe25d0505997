#include "calc/calc.h"
#include "calc/production_calendar.h"
#include "detail/russian.h"
#include "detail/working_days_words.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace calc {
namespace {

namespace russian = detail::russian;

// The date fields always hold DD.MM.YYYY with fixed dots, whatever the
// user's own date format, so they are read in that form; the rest of the
// user's settings (decimal separator, two-digit-year window) still apply.
RegionalSettings fieldDateSettings(const RegionalSettings& user) {
    RegionalSettings settings = user;
    settings.dateSeparator = '.';
    settings.shortDateFormat = kDateFieldPattern;
    return settings;
}

// Runs one read; any failure at all, whatever its kind, becomes the row's
// message, with no description, and ends the command (false).
template <typename Read>
bool guardedRead(CalculatorForm& form, Result row, const char* message, Read read) {
    try {
        read();
        return true;
    } catch (...) {
        form.setResult(row, message);
        form.setResultDescription(row, "");
        if (row == Result::ShiftedDate) form.setResultNote(row, "");
        return false;
    }
}

// The shift row's message, with no description and no note.
void shiftRowFails(CalculatorForm& form, const std::string& message) {
    form.setResult(Result::ShiftedDate, message);
    form.setResultDescription(Result::ShiftedDate, "");
    form.setResultNote(Result::ShiftedDate, "");
}

// A vacation of `days` calendar days from `start`, its first day: its last
// day as the result, what it skipped and when work resumes as the
// description; or what is wrong with it.
void writeVacationRow(CalculatorForm& form, double start, double days,
                      const production::Calendar& calendar) {
    const auto first = static_cast<std::int64_t>(start);
    if (!(days > 0)) return shiftRowFails(form, russian::kVacationNotPositive);
    if (days != std::floor(days)) return shiftRowFails(form, russian::kVacationNotWhole);
    // Past a million years of days no vacation ends inside the calendar.
    const auto count = static_cast<std::int64_t>(std::min(days, 1e9));
    const std::optional<std::int64_t> last =
        calendar.isCovered(first) ? calendar.vacationEnd(first, count) : std::nullopt;
    if (!last) {
        return shiftRowFails(form, russian::vacationKnownOnly(production::kFirstYear, production::kLastYear));
    }
    const auto lastDay = static_cast<double>(*last);
    form.setResultDescription(Result::ShiftedDate, "");
    form.setResultNote(Result::ShiftedDate, "");
    form.setResult(Result::ShiftedDate, writeDate(russian::kShiftedDateCaption, lastDay));
    form.setResultDescription(Result::ShiftedDate, writeVacation(first, *last, calendar));
}

}  // namespace

void calculate(CalculatorForm& form, const RegionalSettings& settings, const Clock& clock) {
    calculate(form, settings, clock, production::Calendar());
}

void calculate(CalculatorForm& form, const RegionalSettings& settings, const Clock& clock,
               const production::Calendar& calendar) {
    const RegionalSettings dates = fieldDateSettings(settings);
    const auto readField = [&](Field field) { return readDate(form.fieldText(field), dates, clock); };

    double first = 0;
    double second = 0;
    if (!guardedRead(form, Result::Difference, russian::kFirstDateWrong,
                     [&] { first = readField(Field::FirstDate); }) ||
        !guardedRead(form, Result::Difference, russian::kSecondDateWrong,
                     [&] { second = readField(Field::SecondDate); })) {
        return;
    }
    // Whole day numbers: the difference is exact.
    form.setResult(Result::Difference, formatGeneral(russian::kDifferenceCaption,
                                                     static_cast<long double>(first - second),
                                                     settings));
    form.setResultDescription(Result::Difference,
                              writeDifference(static_cast<std::int64_t>(first),
                                              static_cast<std::int64_t>(second), calendar));

    double start = 0;
    Increment increment;
    if (!guardedRead(form, Result::ShiftedDate, russian::kStartDateWrong,
                     [&] { start = readField(Field::StartDate); }) ||
        !guardedRead(form, Result::ShiftedDate, russian::kIncrementWrong, [&] {
            increment = readIncrement(form.fieldText(Field::Increment), settings);
        })) {
        return;
    }
    if (increment.vacationDays) return writeVacationRow(form, start, *increment.vacationDays, calendar);
    const std::optional<double> shifted = addIncrement(start, increment, calendar);
    if (!shifted) {
        return shiftRowFails(form, increment.workingDays ? russian::workingDaysKnownOnly(production::kFirstYear,
                                                                                         production::kLastYear)
                                                         : std::string(russian::kIncrementOutOfRange));
    }
    // Not guarded: a date beyond the writer's range leaves as an exception,
    // with the difference already shown. The shift row's old caption stays
    // then, but its date written out and its note go first: they answered
    // other fields.
    form.setResultDescription(Result::ShiftedDate, "");
    form.setResultNote(Result::ShiftedDate, "");
    form.setResult(Result::ShiftedDate, writeDate(russian::kShiftedDateCaption, *shifted));
    std::string description = writeLongDate(*shifted);
    if (increment.workingDays) {
        // What the working days were counted by, as the difference says it:
        // the files of the years from the start to the day found, both
        // included; and a working day found in a year with no decree yet
        // may still move.
        const auto from = static_cast<std::int64_t>(std::min(start, *shifted));
        const auto to = static_cast<std::int64_t>(std::max(start, *shifted));
        detail::appendCalendarBasis(description, calendar.fileSourceWithin(from - 1, to),
                                    calendar.isProvisional(from) || calendar.isProvisional(to));
    }
    // A term's last day that is a non-working day: where the term really
    // ends, seen under the result and heard with it. A working-day shift
    // lands on a working day (but for 0 рд, which asks for no term).
    if (!increment.workingDays) {
        if (const std::optional<std::int64_t> day = writtenDay(*shifted)) {
            const std::string note = writeTermNote(*day, calendar);
            if (!note.empty()) {
                description += russian::kPartsSeparator;
                description += note;
                form.setResultNote(Result::ShiftedDate, note);
            }
        }
    }
    form.setResultDescription(Result::ShiftedDate, description);
}

std::optional<double> readDateField(std::string_view text, const RegionalSettings& settings,
                                    const Clock& clock) {
    try {
        return readDate(text, fieldDateSettings(settings), clock);
    } catch (const EConvertError&) {
        return std::nullopt;
    }
}

std::string writeDateField(double dayNumber) { return writeDate(kDateFieldPattern, dayNumber); }

void zeroReference(CalculatorForm& form, const RegionalSettings& settings, const Clock& clock) {
    zeroReference(form, settings, clock, production::Calendar());
}

void zeroReference(CalculatorForm& form, const RegionalSettings& settings, const Clock& clock,
                   const production::Calendar& calendar) {
    form.setFieldText(Field::StartDate, writeDateField(0));
    form.setFieldText(Field::Increment, writeNumber(today(clock), settings));
    calculate(form, settings, clock, calendar);
}

}  // namespace calc
