// Which results a change of the production calendar could change. The
// Calculate command is run again on the fields as they are, by the calendar
// before and after, and each row's caption and description compared: a
// result that counted working days or hours over a year that changed, or
// shifted by working days across one, reads otherwise (its days, or at
// least «по файлу …»); a plain shift, a difference before 2013 and a
// failure message read the same, and stay as they are.
#pragma once

#include "calc/calc.h"
#include "calc/production_calendar.h"

#include <array>
#include <string>

struct ResultsChanged {
    bool difference = false;
    bool shift = false;
};

// `fields` in the order of calc::Field.
ResultsChanged resultsChangedBy(const std::array<std::string, 4>& fields,
                                const calc::RegionalSettings& settings, const calc::Clock& clock,
                                const calc::production::Calendar& before,
                                const calc::production::Calendar& after);
