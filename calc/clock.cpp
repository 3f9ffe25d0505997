#include "calc/calc.h"
#include "calc/calendar.h"

namespace calc {
namespace {

constexpr double kMillisecondsPerDay = 86400000.0;

bool isValidDate(const LocalTime& t) {
    return t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= calendar::daysInMonth(t.year, t.month);
}

}  // namespace

double today(const Clock& clock) {
    const LocalTime t = clock.now();
    if (!isValidDate(t)) throw EConvertError("Invalid argument to date encode");
    return static_cast<double>(calendar::dayNumber({t.year, t.month, t.day}));
}

double currentDateTime(const Clock& clock) {
    const LocalTime t = clock.now();
    if (!isValidDate(t)) throw EConvertError("Invalid argument to date encode");
    const int milliseconds = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
    // At most 86399999 / 86400000 of a day, so the sum stays before midnight.
    return static_cast<double>(calendar::dayNumber({t.year, t.month, t.day})) +
           milliseconds / kMillisecondsPerDay;
}

}  // namespace calc
