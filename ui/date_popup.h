// TDatePopup: a month calendar that drops down under a date field, made the
// first time a field asks for it. Russian month and weekday names (the
// heading's month with a capital, «Февраль 2024»), Monday first, ISO week
// numbers, weekends in red, today marked; each day in words for a screen
// reader, as the window writes them. Its keys: the
// arrows by day and week, PgUp/PgDn by month, Ctrl+PgUp/PgDn by year, Home
// and End to the month's first and last day; Enter or a click picks the date
// and closes, Escape or a click elsewhere closes without one. Tab and
// Shift+Tab go round the heading's controls (the arrows, the month's menu,
// the year) and the days; Enter or Space on a control of the heading works
// it, and on the year opens its box, where a year is typed and Enter (or
// Escape, to keep the year shown) gives the keyboard back to the days. A
// click leaves the keyboard on the days: after a month from the heading's
// menu or a click on the heading's arrows, it is still on the grid. A new
// page selects the day on it that lies where the selected day lay (the
// month's last day where the month is shorter): Enter picks what is
// highlighted. Its heading's controls are named for a screen reader
// («Предыдущий месяц», «Следующий месяц», «Месяц», «Год»). It knows
// nothing of fields or day numbers: the window gives it dates and takes
// the picked one, and says what a day is (off or working, in words) where
// it knows; the calendar asks only for the days of the page it shows.
#pragma once

#include <QCalendarWidget>
#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class TDatePopup : public QCalendarWidget {
    Q_OBJECT

public:
    // What a day is: off (shown in red) or working (in the normal colour,
    // a Saturday too), and its words for the tooltip and a screen reader.
    struct DayMark {
        bool off;
        QString words;
    };
    // Nothing for a day not known: it keeps the weekends' red.
    using DayMarks = std::function<std::optional<DayMark>(QDate)>;

    explicit TDatePopup(QWidget* parent, DayMarks marks = {});

    // Shows the calendar just under `anchor` (on screen, above it where
    // there is no room below), with `date` selected and `today` marked.
    void popUp(const QWidget* anchor, QDate date, QDate today);

    // How a day of the grid is told to a screen reader: its date in words,
    // e.g. "четверг, 22 февраля 2024 г." (accessible_calendar.h).
    void setDateWords(std::function<QString(QDate)> words);
    // A date in those words; empty while none are given.
    QString dateWords(QDate date) const;

signals:
    void picked(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(QDate date);
    // The month in the heading and its menu with a capital letter: Russian
    // names a month on its own in the nominative in lower case ("февраль"),
    // and a heading starts with a capital ("Февраль 2024"); the month and
    // year buttons say the month and year shown to a screen reader too.
    void capitaliseMonths();
    // The heading's controls named for a screen reader and put in the Tab
    // order (a click on them leaves the keyboard where it was); Enter on
    // them works them (eventFilter).
    void nameHeading();
    // The selected day moved onto the page now shown, unless it is on it.
    void followPage(int year, int month);

    std::function<QString(QDate)> dateWords_;
    // The days of the page that shows `month` of `year` (with the ends of
    // the months beside it) marked, and today; every other day's format
    // dropped, so that the formats kept never outgrow one page.
    void markPage(int year, int month);

    DayMarks marks_;
    QDate markedToday_;
    QWidget* grid_ = nullptr;      // the days, which take the keyboard
    QWidget* heading_ = nullptr;   // the month and year, their arrows and year box
    QWidget* yearEdit_ = nullptr;  // the heading's year box, shown while a year is typed
};
