// The increment reader on any text, under "," and "." as the decimal
// separator: a text the number reader reads is that plain number, exactly;
// any other text is refused with the number reader's own message, or is
// terms: working days alone, a vacation's days alone, or years, months and
// days all of one sign, the whole numbers within their limit and the days
// finite. Added to a start date, a working-day shift lands on a working day
// of the covered years, a shift in units on a date of 01.01.0001..31.12.9999
// or none, and a vacation ends on a day that is no holiday, at least its
// days after its start.
// Written with the typographic minus (U+2212) or the en dash (U+2013) for
// each hyphen-minus, a text reads as it does with the hyphen-minus, and a
// refusal names the text as written.
#include "fuzz_check.h"

#include "calc/production_calendar.h"

#include <cmath>
#include <optional>
#include <string>

namespace {

void check(std::string_view text, const calc::RegionalSettings& settings) {
    std::optional<long double> number;
    try {
        number = calc::readNumber(text, settings);
    } catch (const calc::EConvertError&) {
    }

    calc::Increment increment;
    try {
        increment = calc::readIncrement(text, settings);
    } catch (const calc::EConvertError& e) {
        FUZZ_CHECK(!number, text, "a plain number refused: " + e.message());
        FUZZ_CHECK(e.message() == "'" + std::string(text) + "' is not a valid floating point value",
                   text, e.message());
        return;
    } catch (const calc::EMathError& e) {
        FUZZ_CHECK(std::string_view(e.what()) == "Floating point overflow", text, e.what());
        return;
    }
    if (number) {
        FUZZ_CHECK(increment.plain && !increment.workingDays && !increment.vacationDays &&
                       increment.years == 0 && increment.months == 0 &&
                       increment.days == calc::narrowToDouble(*number),
                   text, "a plain number read otherwise");
        return;
    }
    FUZZ_CHECK(std::isfinite(increment.days), text, "days not finite");
    // Plain after its minus is mapped ("−3"): days alone.
    FUZZ_CHECK(!increment.plain || (increment.years == 0 && increment.months == 0 && !increment.workingDays &&
                                    !increment.vacationDays),
               text, "terms read as a plain number");
    constexpr std::int64_t limit = 1'000'000'000'000'000;
    if (increment.vacationDays) {
        FUZZ_CHECK(!increment.workingDays && increment.years == 0 && increment.months == 0 &&
                       increment.days == 0 && std::isfinite(*increment.vacationDays),
                   text, "a vacation with other units");
        const double days = *increment.vacationDays;
        if (days >= 1 && days <= 100000 && days == std::floor(days)) {
            const std::int64_t first = 45640;  // 14.12.2024
            const auto count = static_cast<std::int64_t>(days);
            const std::optional<std::int64_t> last = calc::production::vacationEnd(first, count);
            FUZZ_CHECK(last.has_value(), text, "a vacation without a last day");
            const calc::production::Calendar calendar;
            FUZZ_CHECK(*last >= first + count - 1 && !calendar.isHoliday(*last) &&
                           *last - first + 1 - calendar.holidaysBetween(first - 1, *last) == count,
                       text, "a vacation's last day miscounted");
        }
        return;
    }
    if (increment.workingDays) {
        FUZZ_CHECK(increment.years == 0 && increment.months == 0 && increment.days == 0, text,
                   "working days with other units");
        FUZZ_CHECK(*increment.workingDays >= -limit && *increment.workingDays <= limit, text,
                   "working days beyond the limit");
    } else {
        FUZZ_CHECK(increment.years >= -limit && increment.years <= limit && increment.months >= -limit &&
                       increment.months <= limit,
                   text, "years or months beyond the limit");
        const bool anyNegative = increment.years < 0 || increment.months < 0 || increment.days < 0;
        const bool anyPositive = increment.years > 0 || increment.months > 0 || increment.days > 0;
        FUZZ_CHECK(!(anyNegative && anyPositive), text, "units of both signs");
    }

    // From 14.12.2024 and from 01.01.2013, the first covered day.
    for (const double start : {45640.0, 41275.0}) {
        const std::optional<double> shifted = calc::addIncrement(start, increment);
        if (!increment.workingDays) {
            // Past the dates, said so; a plain number of days goes on to the
            // date writer, which fails past them as it always has.
            if (!shifted || increment.plain) continue;
            const std::optional<std::int64_t> day = calc::writtenDay(*shifted);
            FUZZ_CHECK(day && *day >= -693593 && *day <= 2958465, text, "a shift in units past the dates");
            continue;
        }
        if (!shifted) continue;
        const auto day = static_cast<std::int64_t>(*shifted);
        FUZZ_CHECK(calc::production::isCovered(day), text, "a working day outside the covered years");
        FUZZ_CHECK(*increment.workingDays == 0 || calc::production::isWorkingDay(day), text,
                   "a working-day shift to a day off");
    }
}

// What readIncrement makes of a text: the increment, or the failure's kind
// and message.
struct Reading {
    std::optional<calc::Increment> increment;
    std::string failure;
};

Reading read(std::string_view text, const calc::RegionalSettings& settings) {
    try {
        return {calc::readIncrement(text, settings), {}};
    } catch (const calc::EConvertError& e) {
        return {std::nullopt, "convert: " + e.message()};
    } catch (const calc::EMathError& e) {
        return {std::nullopt, std::string("math: ") + e.what()};
    }
}

void checkOtherMinus(std::string_view text, const calc::RegionalSettings& settings) {
    if (text.find('-') == std::string_view::npos) return;
    const Reading hyphen = read(text, settings);
    for (const std::string_view minus : {"\xE2\x88\x92", "\xE2\x80\x93"}) {
        std::string other;
        for (const char c : text) {
            if (c == '-') {
                other += minus;
            } else {
                other += c;
            }
        }
        const Reading typographic = read(other, settings);
        FUZZ_CHECK(typographic.increment == hyphen.increment, other, "reads otherwise than " + std::string(text));
        if (hyphen.failure.starts_with("convert: ")) {
            FUZZ_CHECK(typographic.failure == "convert: '" + other + "' is not a valid floating point value",
                       other, typographic.failure);
        } else {
            FUZZ_CHECK(typographic.failure == hyphen.failure, other, typographic.failure);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    check(text, fuzz::kRussian);
    check(text, fuzz::kEnglish);
    checkOtherMinus(text, fuzz::kRussian);
    return 0;
}
