#include "detail/calendar_rows.h"

#include "calc/calendar.h"
#include "detail/failures.h"

#include <algorithm>
#include <map>

namespace calc::production::detail {
namespace {

// What a row says of a day, before the counts are made.
struct Listed {
    bool listed = false;
    bool working = false;
    bool shortened = false;
    DayKind kind = DayKind::Working;
    std::string title;  // a holiday's, as the row gives it
    int line = 0;
};

FileYear makeYear(const std::string& source, const YearRows& rows) {
    const std::int64_t year = rows.year;
    const bool leap = calendar::isLeapYear(year);
    const int length = leap ? 366 : 365;
    const std::int64_t firstDay = calendar::dayNumber({year, 1, 1});
    const auto indexOf = [&](int month, int day) {
        return static_cast<std::size_t>(calendar::dayNumber({year, month, day}) - firstDay);
    };
    const auto isWeekend = [&](std::size_t i) {
        return calendar::weekday(firstDay + static_cast<std::int64_t>(i)) >= 5;
    };

    std::vector<Listed> listed(static_cast<std::size_t>(length));
    for (const DayRow& row : rows.days) {
        if (!calendar::isValidDate(year, row.month, row.day)) {
            throw calc::detail::calendarDayDoesNotExist(source, row.line, row.month, row.day, year);
        }
        const int type = static_cast<int>(row.type);
        if (type < 1 || type > 3) throw calc::detail::calendarDayTypeWrong(source, row.line, row.month, row.day, type);
        if ((row.fromMonth != 0 || row.fromDay != 0) && !calendar::isValidDate(year, row.fromMonth, row.fromDay)) {
            throw calc::detail::calendarDayDoesNotExist(source, row.line, row.fromMonth, row.fromDay, year);
        }
        Listed& day = listed[indexOf(row.month, row.day)];
        if (day.listed) throw calc::detail::calendarDayTwice(source, row.line, row.month, row.day, day.line);
        const bool weekend = isWeekend(indexOf(row.month, row.day));
        day.listed = true;
        day.line = row.line;
        day.working = row.type != DayType::DayOff;
        day.shortened = row.type == DayType::Shortened;
        if (day.working) {
            day.kind = weekend ? DayKind::TransferredWorking : DayKind::Working;
        } else if (row.holiday || isLabourCodeHoliday(row.month, row.day)) {
            day.kind = DayKind::Holiday;
            day.title = row.holidayTitle;
        } else {
            // Only a row that says where its day off comes from is a
            // transfer; a regional holiday the file gives no title for is
            // a day off, nothing more.
            const bool moved = row.fromMonth != 0 || row.fromDay != 0;
            day.kind = moved ? DayKind::TransferredDayOff : DayKind::Weekend;
        }
    }
    // A Saturday or Sunday whose day off a listed day took, and which no row
    // lists itself, is worked.
    std::vector<bool> worked(static_cast<std::size_t>(length));
    for (const DayRow& row : rows.days) {
        if (row.fromMonth == 0 && row.fromDay == 0) continue;
        const std::size_t from = indexOf(row.fromMonth, row.fromDay);
        if (!listed[from].listed && isWeekend(from)) worked[from] = true;
    }

    FileYear made;
    made.year = year;
    made.source = source;
    made.days.resize(static_cast<std::size_t>(length));
    std::int16_t working = 0, shortened = 0;
    for (std::size_t i = 0; i < made.days.size(); ++i) {
        FileDay& day = made.days[i];
        const Listed& row = listed[i];
        bool isWorking;
        if (row.listed) {
            day.kind = row.kind;
            isWorking = row.working;
            day.shortened = row.shortened;
            if (!row.title.empty()) made.titles.emplace_back(static_cast<std::int16_t>(i), row.title);
        } else if (worked[i]) {
            day.kind = DayKind::TransferredWorking;
            isWorking = true;
        } else {
            isWorking = !isWeekend(i);
            day.kind = isWorking ? DayKind::Working : DayKind::Weekend;
        }
        if (isWorking) {
            made.workingIndex.push_back(static_cast<std::int16_t>(i));
            ++working;
        }
        if (day.shortened) ++shortened;
        day.working = working;
        day.shortenedThrough = shortened;
    }
    return made;
}

}  // namespace

std::vector<FileYear> makeFileYears(const std::string& source, const std::vector<YearRows>& years) {
    std::map<std::int64_t, int> named;  // year -> the line that named it
    std::vector<FileYear> made;
    made.reserve(years.size());
    for (const YearRows& rows : years) {
        if (rows.year < kFirstYear || rows.year > kLastYear) {
            throw calc::detail::calendarYearOutOfRange(source, rows.line, rows.year, kFirstYear, kLastYear);
        }
        const auto [it, fresh] = named.emplace(rows.year, rows.line);
        if (!fresh) throw calc::detail::calendarYearTwice(source, rows.line, rows.year, it->second);
        made.push_back(makeYear(source, rows));
    }
    std::sort(made.begin(), made.end(), [](const FileYear& a, const FileYear& b) { return a.year < b.year; });
    return made;
}

}  // namespace calc::production::detail
