// Each operation of the core beside what a C++ developer would otherwise call
// for it, in one run, and the whole Calculate command. Prints Google
// Benchmark's report on stderr and the figures as table rows on stdout.
//   core_bench [--benchmark_filter=...] [--benchmark_repetitions=N]
#include "figure_table.h"

#include "calc/calc.h"
#include "calc/calendar.h"
#include "calc/production_calendar.h"
#include "test_support/fixed_clock.h"
#include "test_support/settings.h"
#include "test_support/string_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

const calc::RegionalSettings kRussian = calc::test::russianSettings();
const calc::RegionalSettings kEnglish = calc::test::englishSettings();
const calc::test::FixedClock kClock(2024, 12, 14);

// Eight inputs per operation, taken in turn, so that no single text is timed.
constexpr std::array<const char*, 8> kDateTexts = {
    "14.12.2024", "01.01.2025", "29.02.2024", "31.12.9999",
    "01.01.0001", "13.11.2024", "07.07.1977", "30.12.1899"};
constexpr std::array<double, 8> kDayNumbers = {45640, 45658, 45351, 2958465,
                                               -693593, 45609, 28313, 0};
// "." as decimal point, so that the C library reads them in the "C" locale.
constexpr std::array<const char*, 8> kNumberTexts = {
    "0", "31", "-14", "0.5", "45640", "1.5e-1", "123456.789", "-0.25"};
constexpr std::array<long double, 8> kDifferences = {45640, -366, 31, 0, 3652058, -1, 7, 100000};
constexpr std::array<long double, 8> kFractions = {0.5L, -0.25L, 3.14159265358979L, 1e-5L,
                                                   1234567890123456.0L, 45640.5L, 1e300L,
                                                   -2.5e-300L};

template <typename T, std::size_t N>
const T& next(const std::array<T, N>& inputs, std::size_t& i) {
    return inputs[i++ % N];
}

// 30.12.1899 is day 0, 01.01.1970 day 25569.
constexpr sys_days kDayZero = sys_days{1899y / December / 30};
constexpr long kUnixEpochDay = 25569;

// ------------------------------------------------------------ date reader

void readDateOurs(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(calc::readDate(next(kDateTexts, i), kRussian, kClock));
}

// sscanf for the three numbers, std::chrono for the check and the day count.
void readDateSscanf(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        int d = 0, m = 0, y = 0;
        double dayNumber = -1e9;
        if (std::sscanf(next(kDateTexts, i), "%d.%d.%d", &d, &m, &y) == 3) {
            const year_month_day date{year{y}, month{static_cast<unsigned>(m)},
                                      day{static_cast<unsigned>(d)}};
            if (date.ok()) dayNumber = static_cast<double>((sys_days{date} - kDayZero).count());
        }
        benchmark::DoNotOptimize(dayNumber);
    }
}

// strptime for the fields, timegm for the day count.
void readDateStrptime(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        std::tm tm{};
        double dayNumber = -1e9;
        const char* end = strptime(next(kDateTexts, i), "%d.%m.%Y", &tm);
        if (end != nullptr && *end == '\0') {
            dayNumber = static_cast<double>(timegm(&tm) / 86400 + kUnixEpochDay);
        }
        benchmark::DoNotOptimize(dayNumber);
    }
}

// ------------------------------------------------------------ date writer

void writeDateOurs(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(calc::writeDate("dd.mm.yyyy", next(kDayNumbers, i)));
}

// gmtime_r for the fields, strftime for the text.
void writeDateStrftime(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const auto seconds = static_cast<std::time_t>(next(kDayNumbers, i) - kUnixEpochDay) * 86400;
        std::tm tm{};
        gmtime_r(&seconds, &tm);
        char text[32];
        const std::size_t n = std::strftime(text, sizeof text, "%d.%m.%Y", &tm);
        benchmark::DoNotOptimize(std::string(text, n));
    }
}

// ---------------------------------------------------------- number reader

void readNumberOurs(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(calc::readNumber(next(kNumberTexts, i), kEnglish));
}

void readNumberStrtold(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const char* text = next(kNumberTexts, i);
        char* end = nullptr;
        long double value = std::strtold(text, &end);
        if (*end != '\0') value = -1;
        benchmark::DoNotOptimize(value);
    }
}

void readNumberFromChars(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string_view text = next(kNumberTexts, i);
        long double value = 0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc{} || result.ptr != text.data() + text.size()) value = -1;
        benchmark::DoNotOptimize(value);
    }
}

// ---------------------------------------------------------- number writer

// Whole numbers, as the program writes them (differences, today's number),
// or values with fractions and exponents.
const std::array<long double, 8>& numbers(const benchmark::State& state) {
    return state.range(0) == 0 ? kDifferences : kFractions;
}

void writeNumberOurs(benchmark::State& state) {
    const auto& values = numbers(state);
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(calc::writeNumber(next(values, i), kRussian));
}

void writeNumberSnprintf(benchmark::State& state) {
    const auto& values = numbers(state);
    std::size_t i = 0;
    for (auto _ : state) {
        char text[64];
        const int n = std::snprintf(text, sizeof text, "%.15Lg", next(values, i));
        benchmark::DoNotOptimize(std::string(text, static_cast<std::size_t>(n)));
    }
}

void writeNumberToChars(benchmark::State& state) {
    const auto& values = numbers(state);
    std::size_t i = 0;
    for (auto _ : state) {
        char text[64];
        const auto result =
            std::to_chars(text, text + sizeof text, next(values, i), std::chars_format::general, 15);
        benchmark::DoNotOptimize(std::string(text, result.ptr));
    }
}

// ---------------------------------------------------- production calendar

// Every Calculate counts the working days between its dates, so the count
// must not grow with the distance: the widest range, 01.01.2013..31.12.9999,
// and the longest shift, nearly every working day of those years.
const std::int64_t kFirstCovered = calc::calendar::dayNumber({2013, 1, 1});
const std::int64_t kLastCovered = calc::calendar::dayNumber({9999, 12, 31});
constexpr std::int64_t kLongShift = 1900000;  // of the 1 990 112 there are

void workingDaysWidestOurs(benchmark::State& state) {
    std::int64_t from = kFirstCovered, to = kLastCovered;
    for (auto _ : state) {
        benchmark::DoNotOptimize(from);
        benchmark::DoNotOptimize(to);
        benchmark::DoNotOptimize(calc::production::workingDaysBetween(from, to));
    }
}

// What the count would cost walking the days one by one.
void workingDaysWidestDayByDay(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t count = 0;
        for (std::int64_t day = kFirstCovered + 1; day <= kLastCovered; ++day) {
            count += calc::production::isWorkingDay(day) ? 1 : 0;
        }
        benchmark::DoNotOptimize(count);
    }
}

void shiftWorkingDaysOurs(benchmark::State& state) {
    std::int64_t start = kFirstCovered, n = kLongShift;
    for (auto _ : state) {
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(n);
        const auto shifted = calc::production::shiftWorkingDays(start, n);
        if (!shifted) state.SkipWithError("the shift left the covered years");
        benchmark::DoNotOptimize(shifted);
    }
}

// The same with years from files in the calendar: one in every ten years
// of 2013..9999 (799 of them, each with a holiday's rows and a worked
// Saturday), so the counts look up both the file years' running sums and
// the built-in years between them.
const calc::production::Calendar& fileCalendar() {
    static const calc::production::Calendar calendar = [] {
        using namespace calc::production;
        std::vector<YearRows> years;
        const auto row = [](int month, int day, DayType type, bool holiday) {
            DayRow made;
            made.month = month;
            made.day = day;
            made.type = type;
            made.holiday = holiday;
            return made;
        };
        for (std::int64_t year = 2013; year <= 9999; year += 10) {
            YearRows rows;
            rows.year = year;
            for (int day = 1; day <= 8; ++day) rows.days.push_back(row(1, day, DayType::DayOff, true));
            rows.days.push_back(row(5, 1, DayType::DayOff, true));
            rows.days.push_back(row(4, 30, DayType::Shortened, false));
            for (int day = 1; day <= 7; ++day) {  // the first Saturday of June worked
                if (calc::calendar::weekday(calc::calendar::dayNumber({year, 6, day})) == 5) {
                    rows.days.push_back(row(6, day, DayType::Working, false));
                }
            }
            years.push_back(std::move(rows));
        }
        return Calendar().withYears("bench.xml", years);
    }();
    return calendar;
}

void workingDaysWidestFileYears(benchmark::State& state) {
    const calc::production::Calendar& calendar = fileCalendar();
    std::int64_t from = kFirstCovered, to = kLastCovered;
    for (auto _ : state) {
        benchmark::DoNotOptimize(from);
        benchmark::DoNotOptimize(to);
        benchmark::DoNotOptimize(calendar.workingDaysBetween(from, to));
    }
}

void workingHoursWidestOurs(benchmark::State& state) {
    std::int64_t from = kFirstCovered, to = kLastCovered;
    for (auto _ : state) {
        benchmark::DoNotOptimize(from);
        benchmark::DoNotOptimize(to);
        benchmark::DoNotOptimize(calc::production::workingHoursBetween(from, to));
    }
}

void workingHoursWidestFileYears(benchmark::State& state) {
    const calc::production::Calendar& calendar = fileCalendar();
    std::int64_t from = kFirstCovered, to = kLastCovered;
    for (auto _ : state) {
        benchmark::DoNotOptimize(from);
        benchmark::DoNotOptimize(to);
        benchmark::DoNotOptimize(calendar.workingHoursBetween(from, to));
    }
}

void shiftWorkingDaysFileYears(benchmark::State& state) {
    const calc::production::Calendar& calendar = fileCalendar();
    std::int64_t start = kFirstCovered, n = kLongShift;
    for (auto _ : state) {
        benchmark::DoNotOptimize(start);
        benchmark::DoNotOptimize(n);
        const auto shifted = calendar.shiftWorkingDays(start, n);
        if (!shifted) state.SkipWithError("the shift left the covered years");
        benchmark::DoNotOptimize(shifted);
    }
}

// Where a term that ends on a day off ends, and a vacation's last day: from
// 01.01.2027, the first of eight holidays and two more days off; a vacation
// of 28 days over them, and one of a million days, whose holidays are
// counted, not walked.
const std::int64_t kNewYear2027 = calc::calendar::dayNumber({2027, 1, 1});
const std::int64_t kVacationStart = calc::calendar::dayNumber({2026, 12, 28});

void termEndOurs(benchmark::State& state) {
    std::int64_t day = kNewYear2027;
    for (auto _ : state) {
        benchmark::DoNotOptimize(day);
        benchmark::DoNotOptimize(calc::production::termEnd(day));
    }
}

void termEndFileYears(benchmark::State& state) {
    const calc::production::Calendar& calendar = fileCalendar();
    std::int64_t day = calc::calendar::dayNumber({2023, 1, 1});  // a file year
    for (auto _ : state) {
        benchmark::DoNotOptimize(day);
        benchmark::DoNotOptimize(calendar.termEnd(day));
    }
}

void vacationEndOurs(benchmark::State& state) {
    std::int64_t first = kVacationStart, days = state.range(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(days);
        const auto last = calc::production::vacationEnd(first, days);
        if (!last) state.SkipWithError("the vacation left the covered years");
        benchmark::DoNotOptimize(last);
    }
}

void vacationEndFileYears(benchmark::State& state) {
    const calc::production::Calendar& calendar = fileCalendar();
    std::int64_t first = kVacationStart, days = state.range(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(first);
        benchmark::DoNotOptimize(days);
        const auto last = calendar.vacationEnd(first, days);
        if (!last) state.SkipWithError("the vacation left the covered years");
        benchmark::DoNotOptimize(last);
    }
}

// ------------------------------------------------------------- commands

// A typical row: the fields as the user leaves them, both rows computed.
void calculateTypical(benchmark::State& state) {
    calc::test::StringForm form;
    form.fields = {"14.12.2024", "13.11.2024", "14.12.2024", "31"};
    for (auto _ : state) {
        calc::calculate(form, kRussian, kClock);
        benchmark::DoNotOptimize(form.results);
    }
}

// The same row computed and written with the C library, as a developer
// without the core would: the dates read with strptime and counted with
// timegm, the increment read with strtold, the captions written with
// snprintf and strftime, and both descriptions (the shifted date with its
// weekday, the difference in years, months, days and weeks) with snprintf.
// Its texts are what the window shows but for the decimal point.
constexpr const char* kWeekdaysC[7] = {"воскресенье", "понедельник", "вторник", "среда",
                                       "четверг",     "пятница",     "суббота"};
constexpr const char* kMonthsC[12] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                      "июля",   "августа", "сентября", "октября", "ноября", "декабря"};

const char* pluralC(long n, const char* one, const char* few, const char* many) {
    const long lastTwo = n % 100;
    const long last = n % 10;
    if (lastTwo >= 11 && lastTwo <= 14) return many;
    if (last == 1) return one;
    if (last >= 2 && last <= 4) return few;
    return many;
}

bool readDateC(const std::string& text, std::tm& tm, long& day) {
    tm = std::tm{};
    const char* end = strptime(text.c_str(), "%d.%m.%Y", &tm);
    if (end == nullptr || *end != '\0') return false;
    day = static_cast<long>(timegm(&tm) / 86400) + kUnixEpochDay;
    return true;
}

void calculateCLibrary(calc::CalculatorForm& form) {
    std::tm first{};
    std::tm second{};
    long firstDay = 0;
    long secondDay = 0;
    if (!readDateC(form.fieldText(calc::Field::FirstDate), first, firstDay)) {
        form.setResult(calc::Result::Difference, "1 дата неверно записана!");
        return;
    }
    if (!readDateC(form.fieldText(calc::Field::SecondDate), second, secondDay)) {
        form.setResult(calc::Result::Difference, "2 дата неверно записана!");
        return;
    }
    char text[256];
    const long difference = firstDay - secondDay;
    std::snprintf(text, sizeof text, "= %.15Lg дней", static_cast<long double>(difference));
    form.setResult(calc::Result::Difference, text);

    // Years, months and days from the earlier date: whole months first,
    // the day cut to the month's end by timegm's normalisation.
    const std::tm& from = difference < 0 ? first : second;
    const std::tm& to = difference < 0 ? second : first;
    const long days = difference < 0 ? -difference : difference;
    const long laterDay = (difference < 0 ? secondDay : firstDay) - kUnixEpochDay;
    long months = (to.tm_year - from.tm_year) * 12L + (to.tm_mon - from.tm_mon);
    long rest = 0;
    for (;; --months) {
        std::tm moved = from;
        moved.tm_mon += static_cast<int>(months);
        moved.tm_mday = 1;
        const time_t monthStart = timegm(&moved);
        std::tm next = moved;
        ++next.tm_mon;
        const long length = static_cast<long>((timegm(&next) - monthStart) / 86400);
        const long landed =
            static_cast<long>(monthStart / 86400) + std::min<long>(from.tm_mday, length) - 1;
        rest = laterDay - landed;
        if (rest >= 0 || months == 0) break;
    }
    // Parts that are zero are left out.
    const char* sign = difference < 0 ? "-" : "";
    int at = 0;
    const auto count = [&](long n, const char* one, const char* few, const char* many) {
        if (n == 0) return;
        at += std::snprintf(text + at, sizeof text - static_cast<std::size_t>(at), "%s%s%ld %s",
                            at == 0 || text[at - 1] == ' ' ? "" : " ", sign, n,
                            pluralC(n, one, few, many));
    };
    count(months / 12, "год", "года", "лет");
    count(months % 12, "месяц", "месяца", "месяцев");
    count(rest, "день", "дня", "дней");
    at += std::snprintf(text + at, sizeof text - static_cast<std::size_t>(at), "; ");
    count(days / 7, "неделя", "недели", "недель");
    count(days % 7, "день", "дня", "дней");
    form.setResultDescription(calc::Result::Difference, text);

    std::tm start{};
    long startDay = 0;
    if (!readDateC(form.fieldText(calc::Field::StartDate), start, startDay)) {
        form.setResult(calc::Result::ShiftedDate, "Дата неверно записана!");
        return;
    }
    const std::string incrementText = form.fieldText(calc::Field::Increment);
    char* end = nullptr;
    const long double increment = std::strtold(incrementText.c_str(), &end);
    if (end == incrementText.c_str() || *end != '\0') {
        form.setResult(calc::Result::ShiftedDate, "Приращение неверно записано!");
        return;
    }
    const auto seconds =
        static_cast<std::time_t>((static_cast<long double>(startDay) + increment - kUnixEpochDay) * 86400);
    std::tm shifted{};
    gmtime_r(&seconds, &shifted);
    const std::size_t n = std::strftime(text, sizeof text, "= %d.%m.%Y", &shifted);
    form.setResult(calc::Result::ShiftedDate, std::string(text, n));
    std::snprintf(text, sizeof text, "%s, %d %s %d г.", kWeekdaysC[shifted.tm_wday], shifted.tm_mday,
                  kMonthsC[shifted.tm_mon], shifted.tm_year + 1900);
    form.setResultDescription(calc::Result::ShiftedDate, text);
}

void calculateTypicalCLibrary(benchmark::State& state) {
    calc::test::StringForm form;
    form.fields = {"14.12.2024", "13.11.2024", "14.12.2024", "31"};
    // Only a counterpart that says what the command says is a fair one.
    calc::test::StringForm ours = form;
    calc::calculate(ours, kRussian, kClock);
    calculateCLibrary(form);
    for (const calc::Result row : {calc::Result::Difference, calc::Result::ShiftedDate}) {
        if (form.result(row) != ours.result(row) ||
            !ours.description(row).starts_with(form.description(row))) {
            state.SkipWithError("the C library's row says something else");
            return;
        }
    }
    for (auto _ : state) {
        calculateCLibrary(form);
        benchmark::DoNotOptimize(form.results);
    }
}

// The typical row with the increment in calendar units, or in working days:
// the plain reader refuses the text first, then the terms are read, and the
// difference's words count its working days.
void calculateUnits(benchmark::State& state, const char* increment) {
    calc::test::StringForm form;
    form.fields = {"14.12.2024", "13.11.2024", "14.12.2024", increment};
    for (auto _ : state) {
        calc::calculate(form, kRussian, kClock);
        benchmark::DoNotOptimize(form.results);
    }
    if (form.results[1].rfind("= ", 0) != 0) state.SkipWithError("the increment was refused");
}

// 1 MB pasted into the increment field: all digits, so the reader takes every
// one before the value proves too large, and the message quotes it all.
void calculatePaste(benchmark::State& state) {
    calc::test::StringForm form;
    form.fields = {"14.12.2024", "13.11.2024", "14.12.2024", std::string(1 << 20, '7')};
    for (auto _ : state) {
        calc::calculate(form, kRussian, kClock);
        if (form.results[1] != "Приращение неверно записано!") state.SkipWithError("paste was not refused");
    }
}

}  // namespace

BENCHMARK(readDateOurs)->Name("read_date/ours");
BENCHMARK(readDateSscanf)->Name("read_date/sscanf+chrono");
BENCHMARK(readDateStrptime)->Name("read_date/strptime+timegm");
BENCHMARK(writeDateOurs)->Name("write_date/ours");
BENCHMARK(writeDateStrftime)->Name("write_date/gmtime+strftime");
BENCHMARK(readNumberOurs)->Name("read_number/ours");
BENCHMARK(readNumberStrtold)->Name("read_number/strtold");
BENCHMARK(readNumberFromChars)->Name("read_number/from_chars");
BENCHMARK(writeNumberOurs)->Name("write_number/ours")->Arg(0)->Arg(1);
BENCHMARK(writeNumberSnprintf)->Name("write_number/snprintf")->Arg(0)->Arg(1);
BENCHMARK(writeNumberToChars)->Name("write_number/to_chars")->Arg(0)->Arg(1);
BENCHMARK(workingDaysWidestOurs)->Name("working_days/ours");
BENCHMARK(workingDaysWidestDayByDay)->Name("working_days/day_by_day")->Unit(benchmark::kMillisecond);
BENCHMARK(shiftWorkingDaysOurs)->Name("shift_working_days/ours");
BENCHMARK(workingDaysWidestFileYears)->Name("working_days/file_years");
BENCHMARK(workingHoursWidestOurs)->Name("working_hours/ours");
BENCHMARK(workingHoursWidestFileYears)->Name("working_hours/file_years");
BENCHMARK(shiftWorkingDaysFileYears)->Name("shift_working_days/file_years");
BENCHMARK(termEndOurs)->Name("term_end/ours");
BENCHMARK(termEndFileYears)->Name("term_end/file_years");
BENCHMARK(vacationEndOurs)->Name("vacation_end/ours")->Arg(28)->Arg(1'000'000);
BENCHMARK(vacationEndFileYears)->Name("vacation_end/file_years")->Arg(28)->Arg(1'000'000);
BENCHMARK(calculateTypical)->Name("calculate/typical");
BENCHMARK(calculateTypicalCLibrary)->Name("calculate/typical_c_library");
BENCHMARK_CAPTURE(calculateUnits, units, "1 г 6 мес 2 нед")->Name("calculate/units");
BENCHMARK_CAPTURE(calculateUnits, working_days, "10 рд")->Name("calculate/working_days");
BENCHMARK_CAPTURE(calculateUnits, term_end, "10 г 3 нед")->Name("calculate/term_end");
BENCHMARK_CAPTURE(calculateUnits, vacation, "28 дней отпуска")->Name("calculate/vacation");
BENCHMARK(calculatePaste)->Name("calculate/paste_1mb")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::TimeRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();

    // The C library counterparts carry the target; the C++ library's are
    // shown beside them.
    bench::printRows(
        recorder,
        {
            {"date reader / sscanf + chrono", "read_date/ours", "read_date/sscanf+chrono", 0.5},
            {"date reader / strptime + timegm", "read_date/ours", "read_date/strptime+timegm", 0.5},
            {"date writer / gmtime_r + strftime", "write_date/ours", "write_date/gmtime+strftime", 0.5},
            {"number reader / strtold", "read_number/ours", "read_number/strtold", 0.4},
            {"number reader / std::from_chars", "read_number/ours", "read_number/from_chars", 0},
            {"number writer, whole numbers / snprintf %.15Lg", "write_number/ours/0", "write_number/snprintf/0", 0.5},
            {"number writer, fractions / snprintf %.15Lg", "write_number/ours/1", "write_number/snprintf/1", 0.5},
            {"number writer, whole numbers / std::to_chars", "write_number/ours/0", "write_number/to_chars/0", 0},
            {"number writer, fractions / std::to_chars", "write_number/ours/1", "write_number/to_chars/1", 0},
            {"Calculate command, typical row / the C library's", "calculate/typical", "calculate/typical_c_library", 0.5},
            {"working days 2013..9999 / day by day", "working_days/ours", "working_days/day_by_day", 0},
            {"working days 2013..9999, 799 file years / built-in years", "working_days/file_years",
             "working_days/ours", 0},
            {"working hours 2013..9999, 799 file years / built-in years", "working_hours/file_years",
             "working_hours/ours", 0},
            {"1 900 000 working days on, 799 file years / built-in years", "shift_working_days/file_years",
             "shift_working_days/ours", 0},
            {"Calculate command, increment in units / a plain one", "calculate/units", "calculate/typical", 0},
            {"Calculate command, increment in working days / a plain one", "calculate/working_days",
             "calculate/typical", 0},
            {"a term's end from 01.01.2027 / 1 900 000 working days on", "term_end/ours",
             "shift_working_days/ours", 0},
            {"a vacation's last day, 28 days / 1 900 000 working days on", "vacation_end/ours/28",
             "shift_working_days/ours", 0},
            {"Calculate command, a term ending on a day off / a plain one", "calculate/term_end",
             "calculate/typical", 0},
            {"Calculate command, a vacation / a plain one", "calculate/vacation", "calculate/typical", 0},
        },
        {
            {"Working days between 01.01.2013 and 31.12.9999", "working_days/ours", 1e3},
            {"1 900 000 working days after 01.01.2013", "shift_working_days/ours", 1e3},
            {"Working days 01.01.2013..31.12.9999, 799 file years", "working_days/file_years", 1e3},
            {"Working hours 01.01.2013..31.12.9999", "working_hours/ours", 1e3},
            {"1 900 000 working days on, 799 file years", "shift_working_days/file_years", 1e3},
            {"A term's end, 799 file years", "term_end/file_years", 1e3},
            {"A vacation's last day, 1 000 000 days", "vacation_end/ours/1000000", 1e3},
            {"A vacation's last day, 1 000 000 days, 799 file years", "vacation_end/file_years/1000000", 1e3},
            {"Calculate command, 1 MB pasted increment refused", "calculate/paste_1mb", 10e6},
        });
    return 0;
}
