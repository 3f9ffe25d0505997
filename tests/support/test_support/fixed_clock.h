// A clock stopped at a chosen moment.
#pragma once

#include "calc/calc.h"

namespace calc::test {

class FixedClock final : public Clock {
public:
    explicit FixedClock(LocalTime time) : time_(time) {}
    // Noon of the day.
    FixedClock(int year, int month, int day) : time_{year, month, day, 12, 0, 0, 0} {}
    LocalTime now() const override { return time_; }

private:
    LocalTime time_;
};

}  // namespace calc::test
