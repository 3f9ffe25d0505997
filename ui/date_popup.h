// TDatePopup: a month calendar that drops down under a date field, made the
// first time a field asks for it. Russian month and weekday names, Monday
// first, ISO week numbers, weekends in red, today marked. Its keys: the
// arrows by day and week, PgUp/PgDn by month, Ctrl+PgUp/PgDn by year, Home
// and End to the month's first and last day; Enter or a click picks the date
// and closes, Escape or a click elsewhere closes without one. It knows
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

signals:
    void picked(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(QDate date);
    // The days of the page that shows `month` of `year` (with the ends of
    // the months beside it) marked, and today; every other day's format
    // dropped, so that the formats kept never outgrow one page.
    void markPage(int year, int month);
    // The selected day's words, to the grid's accessible description.
    void describeSelected();

    DayMarks marks_;
    QDate markedToday_;
};
