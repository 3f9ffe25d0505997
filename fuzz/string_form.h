// The window's four fields and two result labels as plain strings, for
// driving the commands without a window.
#pragma once

#include "calc/calc.h"

#include <array>
#include <string>

namespace fuzz {

class StringForm final : public calc::CalculatorForm {
public:
    std::array<std::string, 4> fields;              // indexed by calc::Field
    std::array<std::string, 2> results{"=", "="};  // indexed by calc::Result

    std::string fieldText(calc::Field field) const override {
        return fields[static_cast<std::size_t>(field)];
    }
    void setFieldText(calc::Field field, const std::string& text) override {
        fields[static_cast<std::size_t>(field)] = text;
    }
    void setResult(calc::Result result, const std::string& text) override {
        results[static_cast<std::size_t>(result)] = text;
    }
};

}  // namespace fuzz
