// The date reader on any text, under three regional settings and three
// clocks: a whole day number of 01.01.0001..31.12.9999 or EConvertError with
// its message, never anything else. A date it reads must be the one its digit
// groups name in the settings' order (checked with std::chrono), and written
// back in that order it must read as the same day.
#include "fuzz/fuzz_check.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace {

using calc::DateOrder;
using calc::RegionalSettings;
using namespace std::chrono;

struct Group {
    int value;
    std::size_t digits;
};

// The runs of digits of a text, leading zeros included in the count.
std::vector<Group> digitGroups(std::string_view text) {
    std::vector<Group> groups;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        Group g{0, 0};
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++g.digits) {
            if (g.value < 100000) g.value = g.value * 10 + (text[i] - '0');
        }
        groups.push_back(g);
    }
    return groups;
}

// The year a one- or two-digit year stands for. From clock year 50 on, the
// one in [current - 50, current + 49] with the same last two digits; before
// that the century of a negative start truncates toward zero, so 60 stays 60.
int windowYear(int twoDigits, int currentYear) {
    const int first = currentYear - 50;
    if (first < 0) return twoDigits;
    return first + ((twoDigits - first) % 100 + 100) % 100;
}

// The date an accepted text names, found without the reader's scanner.
year_month_day expectedDate(std::string_view text, const RegionalSettings& settings,
                            int currentYear) {
    const std::vector<Group> g = digitGroups(text);
    FUZZ_CHECK(g.size() == 2 || g.size() == 3, text, "an accepted date has two or three numbers");
    int d = 0, m = 0, y = currentYear;
    if (g.size() == 2) {
        const bool dayFirst = settings.dateOrder() == DateOrder::DayMonthYear;
        d = dayFirst ? g[0].value : g[1].value;
        m = dayFirst ? g[1].value : g[0].value;
    } else {
        Group year{};
        switch (settings.dateOrder()) {
        case DateOrder::DayMonthYear: d = g[0].value, m = g[1].value, year = g[2]; break;
        case DateOrder::MonthDayYear: m = g[0].value, d = g[1].value, year = g[2]; break;
        case DateOrder::YearMonthDay: year = g[0], m = g[1].value, d = g[2].value; break;
        }
        y = year.digits <= 2 ? windowYear(year.value, currentYear) : year.value;
    }
    return {std::chrono::year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
}

std::string pattern(const RegionalSettings& settings) {
    const std::string s(1, settings.dateSeparator);
    switch (settings.dateOrder()) {
    case DateOrder::DayMonthYear: return "dd" + s + "mm" + s + "yyyy";
    case DateOrder::MonthDayYear: return "mm" + s + "dd" + s + "yyyy";
    case DateOrder::YearMonthDay: return "yyyy" + s + "mm" + s + "dd";
    }
    return {};
}

void check(std::string_view text, const RegionalSettings& settings, const calc::Clock& clock) {
    double dayNumber = 0;
    try {
        dayNumber = calc::readDate(text, settings, clock);
    } catch (const calc::EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + std::string(text) + "' is not a valid date", text, e.message());
        return;
    }
    FUZZ_CHECK(dayNumber >= -693593 && dayNumber <= 2958465, text, std::to_string(dayNumber));
    const auto whole = static_cast<std::int64_t>(dayNumber);
    FUZZ_CHECK(static_cast<double>(whole) == dayNumber, text, std::to_string(dayNumber));

    const year_month_day read{sys_days{1899y / December / 30} + days{whole}};
    const year_month_day expected = expectedDate(text, settings, clock.now().year);
    FUZZ_CHECK(read == expected, text,
               "read as day " + std::to_string(whole) + ", expected " +
                   std::to_string(int(expected.year())) + "-" +
                   std::to_string(unsigned(expected.month())) + "-" +
                   std::to_string(unsigned(expected.day())));

    const std::string written = calc::writeDate(pattern(settings), dayNumber);
    FUZZ_CHECK(calc::readDate(written, settings, clock) == dayNumber, text, written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const std::string_view text = fuzz::asText(data, size);
    for (const RegionalSettings* settings : {&fuzz::kRussian, &fuzz::kEnglish, &fuzz::kIso}) {
        for (const auto& clock : fuzz::kClocks) check(text, *settings, clock);
    }
    return 0;
}
