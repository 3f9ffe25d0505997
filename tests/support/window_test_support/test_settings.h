// The regional settings a window under test reads, standing in for the
// system's: Russian until the test changes them, with a count of how often
// the window has read them.
#pragma once

#include "calc/calc.h"
#include "test_support/settings.h"

#include <functional>

class TestSettings {
public:
    // What the window reads its settings through; this object must outlive
    // the window.
    std::function<calc::RegionalSettings()> source() {
        return [this] {
            ++reads_;
            return settings_;
        };
    }

    // Read by the window the next time it reads its settings.
    void change(const calc::RegionalSettings& settings) { settings_ = settings; }

    int reads() const { return reads_; }

private:
    calc::RegionalSettings settings_ = calc::test::russianSettings();
    int reads_ = 0;
};
