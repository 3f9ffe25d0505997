// The window's four fields and two result labels as plain strings, for
// driving the commands without a window.
#pragma once

#include "calc/calc.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace calc::test {

class StringForm final : public CalculatorForm {
public:
    StringForm() = default;
    StringForm(std::string first, std::string second, std::string start, std::string increment)
        : fields{std::move(first), std::move(second), std::move(start), std::move(increment)} {}

    std::array<std::string, 4> fields;              // indexed by Field
    std::array<std::string, 2> results{"=", "="};  // indexed by Result; "=" as the window starts
    std::array<std::string, 2> descriptions;       // indexed by Result; none at start
    std::array<std::string, 2> notes;              // indexed by Result; none at start

    std::string fieldText(Field field) const override { return fields[index(field)]; }
    void setFieldText(Field field, const std::string& text) override { fields[index(field)] = text; }
    void setResult(Result result, const std::string& text) override { results[index(result)] = text; }
    void setResultDescription(Result result, const std::string& text) override {
        descriptions[index(result)] = text;
    }

    void setResultNote(Result result, const std::string& text) override { notes[index(result)] = text; }

    const std::string& result(Result result) const { return results[index(result)]; }
    const std::string& description(Result result) const { return descriptions[index(result)]; }
    const std::string& note(Result result) const { return notes[index(result)]; }

private:
    template <typename Enum>
    static std::size_t index(Enum value) {
        return static_cast<std::size_t>(value);
    }
};

}  // namespace calc::test
