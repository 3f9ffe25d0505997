// The date reader on any text, under three regional settings and three
// clocks: a whole day number or EConvertError with its message, never
// anything else. It reads exactly the texts that have the form of a date
// (checked here on their own) and name a valid date of 01.01.0001..31.12.9999,
// as the day std::chrono counts for it; written back in the settings' order
// that date reads as the same day.
#include "fuzz_check.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using calc::DateOrder;
using calc::RegionalSettings;
using namespace std::chrono;

struct Group {
    int value;           // [0, 9999]
    std::size_t digits;  // leading zeros included
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The numbers of a text that has the form of a date, told apart without the
// reader: two or three numbers of at most four significant digits between
// separators, blanks around each, one separator after the third; nothing
// when the text has another form.
std::optional<std::vector<Group>> dateGroups(std::string_view t, char separator) {
    std::size_t i = 0;
    const auto blanks = [&] {
        while (i < t.size() && t[i] == ' ') ++i;
    };
    const auto takeSeparator = [&] {
        blanks();
        const bool there = i < t.size() && t[i] == separator;
        if (there) ++i;
        return there;
    };
    std::vector<Group> groups;
    const auto takeNumber = [&] {
        blanks();
        Group g{0, 0};
        std::size_t significant = 0;
        for (; i < t.size() && isDigit(t[i]); ++i, ++g.digits) {
            if (g.value > 0 || t[i] != '0') ++significant;
            if (significant > 4) return false;
            g.value = g.value * 10 + (t[i] - '0');
        }
        groups.push_back(g);
        return g.digits > 0;
    };
    if (!takeNumber() || !takeSeparator() || !takeNumber()) return std::nullopt;
    if (takeSeparator()) {
        if (!takeNumber()) return std::nullopt;
        takeSeparator();
    }
    blanks();
    if (i != t.size()) return std::nullopt;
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
// The date the numbers name in the settings' order, if it is a date of
// 01.01.0001..31.12.9999.
std::optional<year_month_day> namedDate(const std::vector<Group>& g,
                                        const RegionalSettings& settings, int currentYear) {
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
    // std::chrono keeps days and months in a byte: check them first.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    const year_month_day date{std::chrono::year{y}, month{static_cast<unsigned>(m)},
                              day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::string describe(const year_month_day& date) {
    return std::to_string(int(date.year())) + "-" + std::to_string(unsigned(date.month())) + "-" +
           std::to_string(unsigned(date.day()));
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
    const auto groups = dateGroups(text, settings.dateSeparator);
    const auto expected = groups ? namedDate(*groups, settings, clock.now().year) : std::nullopt;

    double dayNumber = 0;
    try {
        dayNumber = calc::readDate(text, settings, clock);
    } catch (const calc::EConvertError& e) {
        FUZZ_CHECK(e.message() == "'" + std::string(text) + "' is not a valid date", text, e.message());
        FUZZ_CHECK(!expected, text, "refused, though it names " + describe(*expected));
        return;
    }
    const auto whole = static_cast<std::int64_t>(dayNumber);
    FUZZ_CHECK(static_cast<double>(whole) == dayNumber, text, std::to_string(dayNumber));
    const year_month_day read{sys_days{1899y / December / 30} + days{whole}};
    FUZZ_CHECK(expected, text, "read as " + describe(read) + ", though it names no date");
    FUZZ_CHECK(read == *expected, text, "read as " + describe(read) + ", names " + describe(*expected));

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
