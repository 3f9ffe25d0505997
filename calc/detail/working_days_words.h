// The working days a difference's description ends with, written apart from
// the rest of its words so that they follow whatever way the rest is laid
// out: "; 753 рабочих дня, 6 012 ч", signed as the difference's other
// numbers, then what the count rests on where that is not a decree.
#pragma once

#include "calc/calendar.h"
#include "calc/production_calendar.h"
#include "detail/russian.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc::detail {

// Writes the digits of `value` (>= 0) at `out` in groups of three parted by
// a plain space, as the captions' other words write thousands: "6 012".
// Returns the end; `out` has room for 26 bytes.
inline char* writeGrouped(char* out, std::int64_t value) {
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto count = static_cast<std::size_t>(end - digits);
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0 && (count - i) % 3 == 0) *out++ = ' ';
        *out++ = digits[i];
    }
    return out;
}

// Appends `value` (>= 0) as writeGrouped writes it.
inline void appendGrouped(std::string& text, std::int64_t value) {
    char out[26];
    text.append(out, static_cast<std::size_t>(writeGrouped(out, value) - out));
}

// Appends in brackets what a count of working days rests on besides the
// decrees: «по файлу <files>» when `files` names any, «предварительно» when
// `provisional` (both, parted by "; "); nothing when neither.
inline void appendCalendarBasis(std::string& text, const std::string& files, bool provisional) {
    if (files.empty() && !provisional) return;
    text += " (";
    if (!files.empty()) {
        text += russian::kByFile;
        text += files;
    }
    if (!files.empty() && provisional) text += russian::kPartsSeparator;
    if (provisional) text += russian::kProvisionalWord;
    text += ')';
}

// Appends "<sign><count> <noun>, <sign><hours> ч", no sign before 0. Laid
// out in place and appended once: every difference's description has it.
inline void appendCount(std::string& text, std::int64_t count, std::int64_t hours, std::string_view sign) {
    // Two signs and nouns of a few bytes, two numbers of at most 26.
    char out[128];
    char* at = out;
    const auto put = [&at](std::string_view part) { at = std::copy(part.begin(), part.end(), at); };
    if (count != 0) put(sign);
    at = std::to_chars(at, at + 20, count).ptr;
    put(" ");
    put(russian::plural(static_cast<std::uint64_t>(count), russian::kWorkingDays));
    put(", ");
    if (hours != 0) put(sign);
    at = writeGrouped(at, hours);
    put(russian::kHours);
    text.append(out, static_cast<std::size_t>(at - out));  // by count: two pointers go through replace
}

// Appends "DD.MM", then ".YYYY" when `withYear`. Precondition: a covered
// day.
inline void appendDayMonth(std::string& text, const calendar::Date& date, bool withYear) {
    char out[16] = {static_cast<char>('0' + date.day / 10), static_cast<char>('0' + date.day % 10), '.',
                    static_cast<char>('0' + date.month / 10), static_cast<char>('0' + date.month % 10), '.'};
    if (!withYear) {
        text.append(out, 5);
        return;
    }
    const auto end = std::to_chars(out + 6, out + sizeof out, date.year).ptr;  // four digits: covered years
    text.append(out, static_cast<std::size_t>(end - out));
}

// Appends what the days after `earlier` up to and including `later` rest
// on besides the decrees, in brackets: «по файлу <name>» when a year of
// them comes from a file, «предварительно» when the later day's year is by
// the rule alone (both, parted by "; "); nothing when neither.
inline void appendBasis(std::string& text, std::int64_t earlier, std::int64_t later,
                        const production::Calendar& calendar) {
    // Provisional years follow every decree year.
    appendCalendarBasis(text, calendar.fileSourceWithin(earlier, later), calendar.isProvisional(later));
}

// Appends "; <sign><count> <noun>, <sign><hours> ч" for the working days and
// the hours of a 40-hour week after `earlier` up to and including `later`
// (no sign before 0), then in brackets what the count rests on besides the
// decrees: «по файлу <name>» when a year of the span comes from a file,
// «предварительно» when the later day's year is by the rule alone (both,
// parted by "; "); nothing when the calendar does not cover both days.
// `first` and `last` are the dates of `earlier` and `later`, which the
// caller has at hand. Precondition: earlier <= later.
inline void appendWorkingDays(std::string& text, std::int64_t earlier, const calendar::Date& first,
                              std::int64_t later, const calendar::Date& last, std::string_view sign,
                              const production::Calendar& calendar) {
    if (!calendar.isCovered(earlier) || !calendar.isCovered(later)) return;
    const production::WorkingTime time = calendar.workingTimeBetween(earlier, later);
    const std::int64_t count = time.days;   // [0, 2.5e6)
    const std::int64_t hours = time.hours;  // [0, 2e7)
    text += russian::kPartsSeparator;
    appendCount(text, count, hours, sign);
    // The days counted, so that a month entered as its first and last day
    // is seen to start on its second: "со 02.06 по 30.06.2026".
    if (earlier + 1 == later) {
        text += russian::kOnDay;
        appendDayMonth(text, last, true);
    } else {
        const calendar::Date start = calendar::nextDate(first);
        text += start.day == 2 ? russian::kFromBeforeTwo : russian::kFrom;
        appendDayMonth(text, start, start.year != last.year);
        text += russian::kTo;
        appendDayMonth(text, last, true);
    }
    // And with the earlier day, the official figure of a month, a quarter
    // or a year entered as its first and last day.
    if (const int earlierHours = calendar.workingHoursOf(earlier); earlierHours != 0) {
        text += russian::kPartsSeparator;
        text += (first.day == 2 ? russian::kFromBeforeTwo : russian::kFrom).substr(1);
        appendDayMonth(text, first, first.year != last.year);
        text += russian::kDash;
        appendCount(text, count + 1, hours + earlierHours, sign);
    }
    appendBasis(text, earlier, later, calendar);
}

}  // namespace calc::detail
