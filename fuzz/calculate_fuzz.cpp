// The Calculate command over four arbitrary field texts (the input split at
// line breaks; missing ones are empty). It ends with each label holding "=",
// one of its row's messages or a result of the right form, or it throws
// EMathError after writing the difference and leaving the shifted date. The
// date fields read the same whatever the user's date format, so English
// settings with the same decimal separator give the same captions.
#include "fuzz_check.h"
#include "test_support/captions.h"
#include "test_support/string_form.h"

namespace {

using calc::Field;
using calc::Result;
using calc::test::isDifference;
using calc::test::isDifferenceMessage;
using calc::test::isShiftedDate;
using calc::test::isShiftedDateMessage;

struct Outcome {
    std::array<std::string, 2> results;
    std::string failure;  // what() of the exception that left the command, if any
};

Outcome run(const std::array<std::string, 4>& fields, const calc::RegionalSettings& settings) {
    calc::test::StringForm form;
    form.fields = fields;
    const calc::Clock& clock = fuzz::kClocks[1];  // 14.12.2024
    Outcome outcome;
    try {
        calc::calculate(form, settings, clock);
    } catch (const calc::EMathError& e) {
        outcome.failure = e.what();
        if (outcome.failure.empty()) outcome.failure = "(empty message)";
    }
    outcome.results = form.results;
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view input = fuzz::asText(data, size);
    std::array<std::string, 4> fields;
    std::size_t start = 0;
    for (std::string& field : fields) {
        if (start > input.size()) break;
        const std::size_t end = std::min(input.find('\n', start), input.size());
        field = input.substr(start, end - start);
        start = end + 1;
    }

    const Outcome russian = run(fields, fuzz::kRussian);
    const std::string& difference = russian.results[0];
    const std::string& shifted = russian.results[1];
    const std::string context = "difference '" + difference + "', shifted '" + shifted + "'";

    const bool firstRowFailed = isDifferenceMessage(difference);
    FUZZ_CHECK(firstRowFailed || isDifference(difference), input, context);
    if (firstRowFailed || !russian.failure.empty()) {
        FUZZ_CHECK(shifted == "=", input, context + ", " + russian.failure);
    }
    FUZZ_CHECK(firstRowFailed || isShiftedDateMessage(shifted) || isShiftedDate(shifted) ||
                   !russian.failure.empty(),
               input, context);

    calc::RegionalSettings english = fuzz::kEnglish;
    english.decimalSeparator = fuzz::kRussian.decimalSeparator;
    const Outcome other = run(fields, english);
    FUZZ_CHECK(other.results == russian.results && other.failure == russian.failure, input,
               context + "; under English settings '" + other.results[0] + "', '" +
                   other.results[1] + "' " + other.failure);
    return 0;
}
