// Fixtures shared by the core's tests: a clock stopped at a chosen moment and
// the regional settings the tests run under.
#pragma once

#include "calc/calc.h"

namespace calc::test {

class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime time) : time_(time) {}
    FixedClock(int year, int month, int day) : time_{year, month, day, 12, 0, 0, 0} {}
    LocalTime now() const override { return time_; }

private:
    LocalTime time_;
};

inline RegionalSettings russianSettings() { return {'.', "dd.MM.yyyy", ',', 50}; }
inline RegionalSettings englishSettings() { return {'/', "M/d/yyyy", '.', 50}; }

}  // namespace calc::test
