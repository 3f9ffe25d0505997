#include "calendar_change.h"

#include <exception>
#include <optional>
#include <utility>

namespace {

// The window's fields and result rows on paper: what the command writes is
// kept, nothing shown.
class Sheet : public calc::CalculatorForm {
public:
    Sheet(std::array<std::string, 4> fields, const calc::RegionalSettings& settings,
          const calc::Clock& clock, const calc::production::Calendar& calendar)
        : fields_(std::move(fields)) {
        try {
            calc::calculate(*this, settings, clock, calendar);
        } catch (const std::exception&) {
            // A date past the writer's range: what was written before counts.
        }
    }

    std::string fieldText(calc::Field field) const override { return fields_[index(field)]; }
    void setFieldText(calc::Field field, const std::string& text) override {
        fields_[index(field)] = text;
    }
    void setResult(calc::Result result, const std::string& text) override {
        captions_[row(result)] = text;
    }
    void setResultDescription(calc::Result result, const std::string& text) override {
        descriptions_[row(result)] = text;
    }

    // Whether the row reads otherwise on the other sheet, or was written on
    // one only.
    bool differs(const Sheet& other, calc::Result result) const {
        return captions_[row(result)] != other.captions_[row(result)] ||
               descriptions_[row(result)] != other.descriptions_[row(result)];
    }

private:
    static std::size_t index(calc::Field field) { return static_cast<std::size_t>(field); }
    static std::size_t row(calc::Result result) { return static_cast<std::size_t>(result); }

    std::array<std::string, 4> fields_;
    std::array<std::optional<std::string>, 2> captions_;
    std::array<std::optional<std::string>, 2> descriptions_;
};

}  // namespace

ResultsChanged resultsChangedBy(const std::array<std::string, 4>& fields,
                                const calc::RegionalSettings& settings, const calc::Clock& clock,
                                const calc::production::Calendar& before,
                                const calc::production::Calendar& after) {
    const Sheet was(fields, settings, clock, before);
    const Sheet is(fields, settings, clock, after);
    return {was.differs(is, calc::Result::Difference), was.differs(is, calc::Result::ShiftedDate)};
}
