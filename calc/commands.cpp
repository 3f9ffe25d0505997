#include "calc/calc.h"

namespace calc {
namespace {

// The date fields always hold DD.MM.YYYY with fixed dots, whatever the
// user's own date format, so they are read in that form; the rest of the
// user's settings (decimal separator, two-digit-year window) still apply.
RegionalSettings fieldDateSettings(const RegionalSettings& user) {
    RegionalSettings settings = user;
    settings.dateSeparator = '.';
    settings.shortDateFormat = "dd.mm.yyyy";
    return settings;
}

// Runs one read; any failure at all, whatever its kind, becomes the row's
// message and ends the command (false).
template <typename Read>
bool guardedRead(CalculatorForm& form, Result row, const char* message, Read read) {
    try {
        read();
        return true;
    } catch (...) {
        form.setResult(row, message);
        return false;
    }
}

}  // namespace

void calculate(CalculatorForm& form, const RegionalSettings& settings, const Clock& clock) {
    const RegionalSettings dates = fieldDateSettings(settings);
    const auto readField = [&](Field field) { return readDate(form.fieldText(field), dates, clock); };

    double first = 0;
    double second = 0;
    if (!guardedRead(form, Result::Difference, "1 дата неверно записана!",
                     [&] { first = readField(Field::FirstDate); }) ||
        !guardedRead(form, Result::Difference, "2 дата неверно записана!",
                     [&] { second = readField(Field::SecondDate); })) {
        return;
    }
    // Whole day numbers: the difference is exact.
    form.setResult(Result::Difference,
                   formatGeneral("= %g дней", static_cast<long double>(first - second), settings));

    double start = 0;
    double increment = 0;
    if (!guardedRead(form, Result::ShiftedDate, "Дата неверно записана!",
                     [&] { start = readField(Field::StartDate); }) ||
        !guardedRead(form, Result::ShiftedDate, "Приращение неверно записано!", [&] {
            increment = narrowToDouble(readNumber(form.fieldText(Field::Increment), settings));
        })) {
        return;
    }
    // Not guarded: a date beyond the writer's range leaves as an exception,
    // with the difference already shown.
    form.setResult(Result::ShiftedDate, writeDate("= dd.mm.yyyy", start + increment));
}

void zeroReference(CalculatorForm& form, const RegionalSettings& settings, const Clock& clock) {
    form.setFieldText(Field::StartDate, writeDate("dd.mm.yyyy", 0));
    form.setFieldText(Field::Increment, writeNumber(today(clock), settings));
    calculate(form, settings, clock);
}

}  // namespace calc
