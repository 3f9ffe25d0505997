// TDatePopup: a month calendar that drops down under a date field, made the
// first time a field asks for it. Russian month and weekday names, Monday
// first, ISO week numbers, weekends in red, today marked. Its keys: the
// arrows by day and week, PgUp/PgDn by month, Ctrl+PgUp/PgDn by year, Home
// and End to the month's first and last day; Enter or a click picks the date
// and closes, Escape or a click elsewhere closes without one. It knows
// nothing of fields or day numbers: the window gives it dates and takes
// the picked one.
#pragma once

#include <QCalendarWidget>
#include <QDate>

class TDatePopup : public QCalendarWidget {
    Q_OBJECT

public:
    explicit TDatePopup(QWidget* parent);

    // Shows the calendar just under `anchor` (on screen, above it where
    // there is no room below), with `date` selected and `today` marked.
    void popUp(const QWidget* anchor, QDate date, QDate today);

signals:
    void picked(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pick(QDate date);

    QDate markedToday_;
};
