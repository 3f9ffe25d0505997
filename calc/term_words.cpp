// The words of a term's end and of a vacation: the days are the production
// calendar's (termEnd, vacationEnd), the words only say them.
#include "calc/calc.h"
#include "calc/calendar.h"
#include "calc/production_calendar.h"
#include "detail/russian.h"
#include "detail/working_days_words.h"

#include <cstdint>
#include <optional>
#include <string>

namespace calc {
namespace {

namespace russian = detail::russian;

// "вт 11.05.2027".
void appendMarkedDate(std::string& text, std::int64_t day) {
    text += russian::kWeekdaysShort[static_cast<std::size_t>(calendar::weekday(day))];
    text += ' ';
    text += writeDateField(static_cast<double>(day));
}

// A run of holidays, "01.05.2027" or "01.01.2027–08.01.2027".
void appendRun(std::string& text, std::int64_t first, std::int64_t last) {
    text += writeDateField(static_cast<double>(first));
    if (last == first) return;
    text += "–";
    text += writeDateField(static_cast<double>(last));
}

// More runs than this are told by their days' number alone: the words of a
// vacation of a year or so stay readable.
constexpr int kRunsListed = 12;

}  // namespace

std::string writeTermNote(std::int64_t day, const production::Calendar& calendar) {
    if (!calendar.isCovered(day) || calendar.isWorkingDay(day)) return {};
    std::string text(russian::kNonWorkingDay);
    if (const std::optional<std::int64_t> end = calendar.termEnd(day)) {
        text += russian::kTermEndsOn;
        appendMarkedDate(text, *end);
        detail::appendBasis(text, day - 1, *end, calendar);
    }
    return text;
}

std::string writeVacation(std::int64_t first, std::int64_t last, const production::Calendar& calendar) {
    std::string text = writeLongDate(static_cast<double>(last));
    text += russian::kPartsSeparator;
    const std::int64_t holidays = calendar.holidaysBetween(first - 1, last);
    if (holidays == 0) {
        text += russian::kNoHolidays;
    } else {
        // The runs of holidays, each a stretch of days all holidays.
        std::string runs;
        int count = 0;
        bool many = false;
        std::int64_t found = 0;
        for (std::int64_t day = first; day <= last && found < holidays && !many; ++day) {
            if (!calendar.isHoliday(day)) continue;
            std::int64_t end = day;
            while (end < last && calendar.isHoliday(end + 1)) ++end;
            if (++count > kRunsListed) {
                many = true;
                break;
            }
            if (count > 1) runs += ", ";
            appendRun(runs, day, end);
            found += end - day + 1;
            day = end;
        }
        if (many) {
            text += russian::kHolidaysSkippedCount;
            detail::appendGrouped(text, holidays);
            text += ' ';
            text += russian::plural(static_cast<std::uint64_t>(holidays), russian::kHolidayDays);
        } else {
            text += holidays == 1 ? russian::kHolidaySkipped : russian::kHolidaysSkipped;
            text += runs;
        }
    }
    if (calendar.isCovered(last + 1)) {
        if (const std::optional<std::int64_t> back = calendar.termEnd(last + 1)) {
            text += russian::kPartsSeparator;
            text += russian::kBackToWork;
            appendMarkedDate(text, *back);
            detail::appendBasis(text, first - 1, *back, calendar);
        }
    }
    return text;
}

}  // namespace calc
