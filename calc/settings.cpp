#include "calc/calc.h"

namespace calc {

DateOrder RegionalSettings::dateOrder() const {
    for (const char c : shortDateFormat) {
        switch (c) {
        case 'd': case 'D': return DateOrder::DayMonthYear;
        case 'y': case 'Y': case 'e': case 'E': return DateOrder::YearMonthDay;
        case 'm': case 'M': return DateOrder::MonthDayYear;
        default: break;
        }
    }
    return DateOrder::MonthDayYear;
}

}  // namespace calc
