#include "calc/calc.h"
#include "calc/calendar.h"
#include "detail/failures.h"

namespace calc {
namespace {

// The day number of the clock's date, which must be a date of 1..9999.
double dayOf(const LocalTime& t) {
    if (!calendar::isValidDate(t.year, t.month, t.day)) throw detail::invalidDateEncode();
    return static_cast<double>(calendar::dayNumber({t.year, t.month, t.day}));
}

}  // namespace

double today(const Clock& clock) { return dayOf(clock.now()); }

double currentDateTime(const Clock& clock) {
    const LocalTime t = clock.now();
    const int milliseconds = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000 + t.millisecond;
    // At most 86399999 / 86400000 of a day, so the sum stays before midnight.
    return dayOf(t) + milliseconds / static_cast<double>(calendar::kMillisecondsPerDay);
}

}  // namespace calc
