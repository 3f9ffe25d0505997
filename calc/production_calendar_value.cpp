// The production calendar as a value: the built-in calendar, with years
// from files in their place. Counts stay constant time with file years: each
// file year keeps its running counts day by day, and the years in order keep
// the running sum of how far they differ from the built-in ones, so a count
// is the built-in count before the year, that sum, and one lookup inside
// the year (a binary search over the file years finds the sum).
#include "calc/production_calendar.h"

#include "calc/calendar.h"
#include "detail/builtin_calendar.h"
#include "detail/calendar_rows.h"

#include <algorithm>
#include <iterator>

namespace calc::production {

using detail::Counts;
using detail::FileDay;
using detail::FileYear;

struct Calendar::Loaded {
    std::vector<FileYear> years;       // by year, each once
    std::vector<Counts> differences;   // [i]: years[0..i)'s counts less the built-in ones

    // The holidays the files name beyond the Labour Code's (a region's own):
    // [i] the day indexes in years[i], ascending; before[i], how many in
    // years[0..i).
    std::vector<std::vector<std::int16_t>> ownHolidays;
    std::vector<std::int64_t> ownHolidaysBefore;

    explicit Loaded(std::vector<FileYear> loaded) : years(std::move(loaded)) {
        ownHolidays.resize(years.size());
        ownHolidaysBefore.resize(years.size() + 1);
        for (std::size_t i = 0; i < years.size(); ++i) {
            const std::int64_t first = calendar::dayNumber({years[i].year, 1, 1});
            for (std::size_t d = 0; d < years[i].days.size(); ++d) {
                const calendar::Date date = calendar::dateOf(first + static_cast<std::int64_t>(d));
                if (years[i].days[d].kind == DayKind::Holiday && !isLabourCodeHoliday(date.month, date.day)) {
                    ownHolidays[i].push_back(static_cast<std::int16_t>(d));
                }
            }
            ownHolidaysBefore[i + 1] = ownHolidaysBefore[i] + static_cast<std::int64_t>(ownHolidays[i].size());
        }
        differences.resize(years.size() + 1);
        for (std::size_t i = 0; i < years.size(); ++i) {
            const std::int64_t year = years[i].year;
            const Counts builtin = detail::builtinBefore(year + 1);
            const Counts before = detail::builtinBefore(year);
            const Counts file = years[i].counts();
            differences[i + 1] = {
                differences[i].working + file.working - (builtin.working - before.working),
                differences[i].shortened + file.shortened - (builtin.shortened - before.shortened)};
        }
    }

    // The place of `year` among the file years: the first at or after it.
    std::size_t place(std::int64_t year) const noexcept {
        return static_cast<std::size_t>(
            std::lower_bound(years.begin(), years.end(), year,
                             [](const FileYear& y, std::int64_t v) { return y.year < v; }) -
            years.begin());
    }

    const FileYear* find(std::int64_t year) const noexcept {
        const std::size_t i = place(year);
        return i < years.size() && years[i].year == year ? &years[i] : nullptr;
    }

    // Counts from 1 January kFirstYear to the day before 1 January of `year`.
    // Precondition: year in [kFirstYear, kLastYear + 1].
    Counts before(std::int64_t year) const noexcept {
        const Counts builtin = detail::builtinBefore(year);
        const Counts& difference = differences[place(year)];
        return {builtin.working + difference.working, builtin.shortened + difference.shortened};
    }

    // Counts from 1 January kFirstYear to `day`. Precondition: covered.
    Counts through(std::int64_t day) const noexcept {
        const std::int64_t year = calendar::dateOf(day).year;
        Counts counts = before(year);
        Counts within;
        if (const FileYear* file = find(year)) {
            const FileDay& d = file->days[static_cast<std::size_t>(day - calendar::dayNumber({year, 1, 1}))];
            within = {d.working, d.shortenedThrough};
        } else {
            within = detail::builtinWithinYear(day);
        }
        counts.working += within.working;
        counts.shortened += within.shortened;
        return counts;
    }

    // The n-th working day. Precondition: n in [1, before(kLastYear + 1).working].
    std::int64_t nthWorkingDay(std::int64_t n) const noexcept {
        // The last year whose working days before it are fewer than n: a
        // binary search over the years, each step a constant-time count.
        std::int64_t low = kFirstYear, high = kLastYear;  // before(low) < n always
        while (low < high) {
            const std::int64_t middle = low + (high - low + 1) / 2;
            if (before(middle).working < n) {
                low = middle;
            } else {
                high = middle - 1;
            }
        }
        const std::int64_t k = n - before(low).working;  // [1, working days of the year]
        if (const FileYear* file = find(low)) {
            return calendar::dayNumber({low, 1, 1}) + file->workingIndex[static_cast<std::size_t>(k - 1)];
        }
        return detail::builtinNthWorkingDay(detail::builtinBefore(low).working + k);
    }

    std::int64_t total() const noexcept { return before(kLastYear + 1).working; }

    // The files' own holidays up to and including `day`, any day of years
    // 1..9999.
    std::int64_t ownHolidaysThrough(std::int64_t day) const noexcept {
        const std::int64_t year = calendar::dateOf(day).year;
        const std::size_t i = place(year);
        std::int64_t count = ownHolidaysBefore[i];
        if (i < years.size() && years[i].year == year) {
            const auto index = day - calendar::dayNumber({year, 1, 1});
            const std::vector<std::int16_t>& own = ownHolidays[i];
            count += std::upper_bound(own.begin(), own.end(), index) - own.begin();
        }
        return count;
    }
};

Calendar::Calendar() = default;

Calendar Calendar::withYears(const std::string& source, const std::vector<YearRows>& years) const {
    std::vector<FileYear> added = detail::makeFileYears(source, years);  // throws before anything changes
    std::vector<FileYear> merged;
    const std::vector<FileYear> none;
    const std::vector<FileYear>& old = loaded_ ? loaded_->years : none;
    merged.reserve(old.size() + added.size());
    // Both in year order; a year in both takes the new rows.
    auto a = old.begin();
    auto b = added.begin();
    while (a != old.end() || b != added.end()) {
        if (b == added.end() || (a != old.end() && a->year < b->year)) {
            merged.push_back(*a++);
        } else {
            if (a != old.end() && a->year == b->year) ++a;
            merged.push_back(std::move(*b++));
        }
    }
    if (merged.empty()) return Calendar();
    return Calendar(std::make_shared<const Loaded>(std::move(merged)));
}

Calendar Calendar::withoutSource(const std::string& source) const {
    if (!loaded_) return *this;
    std::vector<FileYear> kept;
    std::copy_if(loaded_->years.begin(), loaded_->years.end(), std::back_inserter(kept),
                 [&](const FileYear& y) { return y.source != source; });
    if (kept.size() == loaded_->years.size()) return *this;
    if (kept.empty()) return Calendar();
    return Calendar(std::make_shared<const Loaded>(std::move(kept)));
}

Basis Calendar::basisOf(std::int64_t year) const noexcept {
    if (loaded_ && loaded_->find(year)) return Basis::File;
    return year <= lastDecreeYear() ? Basis::Decree : Basis::Rule;
}

std::string Calendar::sourceOf(std::int64_t year) const {
    const FileYear* file = loaded_ ? loaded_->find(year) : nullptr;
    return file ? file->source : std::string();
}

bool Calendar::isCovered(std::int64_t day) const noexcept { return production::isCovered(day); }

bool Calendar::isProvisional(std::int64_t day) const noexcept {
    if (!loaded_) return production::isProvisional(day);
    return basisOf(calendar::dateOf(day).year) == Basis::Rule;
}

DayKind Calendar::kindOf(std::int64_t day) const noexcept {
    const std::int64_t year = calendar::dateOf(day).year;
    if (const FileYear* file = loaded_ ? loaded_->find(year) : nullptr) {
        return file->days[static_cast<std::size_t>(day - calendar::dayNumber({year, 1, 1}))].kind;
    }
    return production::kindOf(day);
}

bool Calendar::isWorkingDay(std::int64_t day) const noexcept {
    if (!loaded_) return production::isWorkingDay(day);
    const DayKind kind = kindOf(day);
    return kind == DayKind::Working || kind == DayKind::TransferredWorking;
}

bool Calendar::isShortened(std::int64_t day) const noexcept {
    const std::int64_t year = calendar::dateOf(day).year;
    if (const FileYear* file = loaded_ ? loaded_->find(year) : nullptr) {
        return file->days[static_cast<std::size_t>(day - calendar::dayNumber({year, 1, 1}))].shortened;
    }
    return production::isShortened(day);
}

int Calendar::workingHoursOf(std::int64_t day) const noexcept {
    if (!loaded_) return production::workingHoursOf(day);
    const std::int64_t year = calendar::dateOf(day).year;
    if (const FileYear* file = loaded_->find(year)) {
        const auto& row = file->days[static_cast<std::size_t>(day - calendar::dayNumber({year, 1, 1}))];
        if (row.kind != DayKind::Working && row.kind != DayKind::TransferredWorking) return 0;
        return row.shortened ? 7 : 8;
    }
    return production::workingHoursOf(day);
}

std::string Calendar::holidayTitle(std::int64_t day) const {
    const std::int64_t year = calendar::dateOf(day).year;
    const FileYear* file = loaded_ ? loaded_->find(year) : nullptr;
    if (file == nullptr) return {};
    const auto index = static_cast<std::int16_t>(day - calendar::dayNumber({year, 1, 1}));
    const auto it = std::lower_bound(file->titles.begin(), file->titles.end(), index,
                                     [](const auto& title, std::int16_t i) { return title.first < i; });
    return it != file->titles.end() && it->first == index ? it->second : std::string();
}

std::int64_t Calendar::workingDaysBetween(std::int64_t earlier, std::int64_t later) const noexcept {
    if (!loaded_) return production::workingDaysBetween(earlier, later);
    return loaded_->through(later).working - loaded_->through(earlier).working;
}

std::int64_t Calendar::workingHoursBetween(std::int64_t earlier, std::int64_t later) const noexcept {
    if (!loaded_) return production::workingHoursBetween(earlier, later);
    const Counts a = loaded_->through(earlier);
    const Counts b = loaded_->through(later);
    return 8 * (b.working - a.working) - (b.shortened - a.shortened);
}

WorkingTime Calendar::workingTimeBetween(std::int64_t earlier, std::int64_t later) const noexcept {
    if (!loaded_) return production::workingTimeBetween(earlier, later);
    const Counts a = loaded_->through(earlier);
    const Counts b = loaded_->through(later);
    return {b.working - a.working, 8 * (b.working - a.working) - (b.shortened - a.shortened)};
}

std::optional<std::int64_t> Calendar::shiftWorkingDays(std::int64_t start, std::int64_t n) const noexcept {
    if (!loaded_) return production::shiftWorkingDays(start, n);
    if (n == 0) return start;
    const std::int64_t total = loaded_->total();
    // Beyond these the sums below could overflow; no shift that far lands.
    if (n > total || n < -total) return std::nullopt;
    const std::int64_t through = loaded_->through(start).working;
    // Forward: the n-th working day after start. Back: counted from the
    // working days before start, start itself left out.
    const std::int64_t target = n > 0 ? through + n : through - (isWorkingDay(start) ? 1 : 0) + n + 1;
    if (target < 1 || target > total) return std::nullopt;
    return loaded_->nthWorkingDay(target);
}

bool Calendar::isHoliday(std::int64_t day) const noexcept {
    const calendar::Date date = calendar::dateOf(day);
    return isLabourCodeHoliday(date.month, date.day) || (loaded_ && kindOf(day) == DayKind::Holiday);
}

std::int64_t Calendar::holidaysBetween(std::int64_t earlier, std::int64_t later) const noexcept {
    std::int64_t count = detail::labourCodeHolidaysThrough(later) - detail::labourCodeHolidaysThrough(earlier);
    if (loaded_) count += loaded_->ownHolidaysThrough(later) - loaded_->ownHolidaysThrough(earlier);
    return count;
}

std::optional<std::int64_t> Calendar::termEnd(std::int64_t day) const noexcept {
    if (!loaded_) return production::termEnd(day);
    if (isWorkingDay(day)) return day;
    return shiftWorkingDays(day, 1);
}

std::optional<std::int64_t> Calendar::vacationEnd(std::int64_t first, std::int64_t days) const noexcept {
    if (!loaded_) return production::vacationEnd(first, days);
    const Loaded& loaded = *loaded_;
    return detail::vacationEndBy(first, days, calendar::dayNumber({kLastYear, 12, 31}), [&](std::int64_t day) {
        return detail::labourCodeHolidaysThrough(day) + loaded.ownHolidaysThrough(day);
    });
}

std::string Calendar::fileSourceWithin(std::int64_t earlier, std::int64_t later) const {
    if (!loaded_ || earlier >= later) return {};
    // The days counted are after `earlier`.
    const std::size_t first = loaded_->place(calendar::dateOf(earlier + 1).year);
    const std::size_t last = loaded_->place(calendar::dateOf(later).year + 1);
    std::string sources;
    for (std::size_t i = first; i < last; ++i) {
        const std::string& source = loaded_->years[i].source;
        // Each source once, in the order of its first year.
        bool seen = false;
        for (std::size_t j = first; j < i && !seen; ++j) seen = loaded_->years[j].source == source;
        if (seen) continue;
        if (!sources.empty()) sources += ", ";
        sources += source;
    }
    return sources;
}

}  // namespace calc::production
