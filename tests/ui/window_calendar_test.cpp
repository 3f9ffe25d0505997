// The main window's calendar, offscreen, on 14.12.2024 under Russian
// settings: made on the first opening, its keys and clicks, where it opens,
// the production calendar's colours and words, what a screen reader hears of
// it, today's mark, and the today key and menu items of a date field.
#include "window_fixture.h"

#include "date_popup.h"
#include "test_main.h"
#include "window_test_support/context_menu.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QMap>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTestEventList>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

// A clock the test sets forward.
class SettableClock final : public calc::Clock {
public:
    calc::LocalTime now() const override { return time; }
    calc::LocalTime time{2024, 12, 14, 23, 59, 59, 0};
};

}  // namespace

class WindowCalendarTest : public WindowFixture {
    Q_OBJECT

private slots:
    void calendarMadeOnFirstOpenAsAskedFor();
    void calendarKeys_data();
    void calendarKeys();
    void calendarKeysAfterTheHeading_data();
    void calendarKeysAfterTheHeading();
    void calendarTabGoesRoundTheHeading();
    void calendarClickPicksADate();
    void calendarIsNoNewEntryForEscape();
    void calendarColoursTheProductionCalendar();
    void todayKeyAndMenuItems();
    void calendarHeadingAndAnnouncedDay();
    void calendarTableHasTheHeadersShown();
    void calendarAboveTheFieldAtTheScreensBottom();
    void calendarOpensOnItsDayAlone();
    void calendarTodayMarkMovesPastMidnight();
    void calendarPickLandsInTheFieldThatOpenedIt();
};

// Nothing of the calendar exists until a field first asks for it; then it
// drops down under the field in Russian, Monday first, with ISO week
// numbers, weekends red, today marked and the field's date selected.
void WindowCalendarTest::calendarMadeOnFirstOpenAsAskedFor() {
    QVERIFY(form_->findChild<QCalendarWidget*>() == nullptr);
    form_->MaskEdit2->setFieldText(QStringLiteral("05.03.2025"));
    focus(form_->MaskEdit2);
    pressKey(Qt::Key_F4);

    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    QCOMPARE(form_->findChildren<QCalendarWidget*>().size(), 1);
    QCOMPARE(calendar->selectedDate(), QDate(2025, 3, 5));
    QCOMPARE(calendar->monthShown(), 3);
    const QPoint under = form_->MaskEdit2->mapToGlobal(QPoint(0, form_->MaskEdit2->height()));
    // Within the few pixels a platform may give a popup's frame.
    const QPoint offset = calendar->geometry().topLeft() - under;
    QVERIFY2(offset.x() >= 0 && offset.x() <= 4 && offset.y() >= 0 && offset.y() <= 4,
             qPrintable(QStringLiteral("%1 px right, %2 px down").arg(offset.x()).arg(offset.y())));
    QCOMPARE(calendar->firstDayOfWeek(), Qt::Monday);
    QCOMPARE(calendar->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    QVERIFY(month != nullptr);
    QCOMPARE(month->text(), QStringLiteral("Март"));
    QCOMPARE(calendar->locale().dayName(1, QLocale::ShortFormat), QStringLiteral("пн"));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QCOMPARE(calendar->weekdayTextFormat(day).foreground().color(), QColor(Qt::red));
    }
    QCOMPARE(calendar->weekdayTextFormat(Qt::Friday).foreground().color() == QColor(Qt::red), false);
    QVERIFY(calendar->dateTextFormat(QDate(2024, 12, 14)).fontUnderline());
    QVERIFY(!calendar->dateTextFormat(QDate(2024, 12, 13)).fontUnderline());

    pressKey(Qt::Key_Escape);
    QVERIFY(!calendar->isVisible());
    QVERIFY(form_->isVisible());
    QCOMPARE(QApplication::focusWidget(), form_->MaskEdit2);
    QCOMPARE(form_->MaskEdit2->fieldText(), QStringLiteral("05.03.2025"));

    // A field whose day its month lacks opens on that month's last day; the
    // same calendar serves.
    form_->MaskEdit3->setFieldText(QStringLiteral("29.02.2023"));
    focus(form_->MaskEdit3);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    QCOMPARE(QApplication::activePopupWidget(), calendar);
    QCOMPARE(calendar->selectedDate(), QDate(2023, 2, 28));
    QCOMPARE(calendar->yearShown() * 100 + calendar->monthShown(), 202302);
    QCOMPARE(form_->findChildren<QCalendarWidget*>().size(), 1);
    pressKey(Qt::Key_Escape);
}

void WindowCalendarTest::calendarKeys_data() {
    QTest::addColumn<QString>("opener");  // "F4", "Alt+Down" or "menu"
    QTest::addColumn<QString>("start");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("written");

    auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
        QTestEventList events;
        for (const auto& [key, modifiers] : list) {
            events.addKeyClick(key, modifiers);
        }
        return events;
    };
    const Qt::KeyboardModifiers none;
    const QString start = QStringLiteral("14.12.2024");
    QTest::newRow("F4, Enter: the same date") << "F4" << start << keys({{Qt::Key_Return, none}})
                                              << start;
    QTest::newRow("Right: the next day")
        << "F4" << start << keys({{Qt::Key_Right, none}, {Qt::Key_Return, none}}) << "15.12.2024";
    QTest::newRow("Alt+Down, Down: a week on")
        << "Alt+Down" << start << keys({{Qt::Key_Down, none}, {Qt::Key_Enter, none}})
        << "21.12.2024";
    QTest::newRow("PgDn: a month on")
        << "F4" << start << keys({{Qt::Key_PageDown, none}, {Qt::Key_Return, none}})
        << "14.01.2025";
    QTest::newRow("Ctrl+PgUp: a year back")
        << "F4" << start
        << keys({{Qt::Key_PageUp, Qt::ControlModifier}, {Qt::Key_Return, none}}) << "14.12.2023";
    QTest::newRow("Home: the month's first day")
        << "F4" << start << keys({{Qt::Key_Home, none}, {Qt::Key_Return, none}}) << "01.12.2024";
    QTest::newRow("End: the month's last day")
        << "F4" << start << keys({{Qt::Key_End, none}, {Qt::Key_Return, none}}) << "31.12.2024";
    QTest::newRow("Escape: nothing changes")
        << "F4" << start << keys({{Qt::Key_Right, none}, {Qt::Key_Escape, none}}) << start;
    // A day the month lacks opens its month on the nearest day; a field
    // whose month or year cannot be read, on today.
    QTest::newRow("31.04.2024: April's last day")
        << "F4" << "31.04.2024" << keys({{Qt::Key_Return, none}}) << "30.04.2024";
    QTest::newRow("29.02.2023: February 2023")
        << "F4" << "29.02.2023" << keys({{Qt::Key_Left, none}, {Qt::Key_Return, none}})
        << "27.02.2023";
    QTest::newRow("blank day: the month's first")
        << "F4" << "  .03.2025" << keys({{Qt::Key_Return, none}}) << "01.03.2025";
    QTest::newRow("day 00: the month's first")
        << "F4" << "00.03.2025" << keys({{Qt::Key_Return, none}}) << "01.03.2025";
    QTest::newRow("two-digit year, day 31 of June")
        << "F4" << "31.06.27  " << keys({{Qt::Key_Return, none}}) << "30.06.2027";
    QTest::newRow("month 13: today") << "F4" << "01.13.2024" << keys({{Qt::Key_Return, none}})
                                     << "14.12.2024";
    QTest::newRow("blank field: today") << "F4" << "  .  .    " << keys({{Qt::Key_Return, none}})
                                        << "14.12.2024";
    QTest::newRow("from the menu, Left")
        << "menu" << start << keys({{Qt::Key_Left, none}, {Qt::Key_Return, none}}) << "13.12.2024";
    QTest::newRow("first date, Left: stays")
        << "F4" << "01.01.0001" << keys({{Qt::Key_Left, none}, {Qt::Key_Return, none}})
        << "01.01.0001";
    QTest::newRow("last date, Right: stays")
        << "F4" << "31.12.9999" << keys({{Qt::Key_Right, none}, {Qt::Key_Return, none}})
        << "31.12.9999";
    QTest::newRow("Ctrl+PgDn in 9999: stays in range")
        << "F4" << "15.06.9999"
        << keys({{Qt::Key_PageDown, Qt::ControlModifier}, {Qt::Key_Return, none}}) << "15.06.9999";
    QTest::newRow("year 3 written with four digits")
        << "F4" << "01.01.0004" << keys({{Qt::Key_PageUp, Qt::ControlModifier}, {Qt::Key_Return, none}})
        << "01.01.0003";
}

void WindowCalendarTest::calendarKeys() {
    QFETCH(QString, opener);
    QFETCH(QString, start);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, written);

    TMaskEdit* field = form_->MaskEdit1;
    field->setFieldText(start);
    focus(field);
    if (opener == u"menu") {
        QVERIFY(triggerContextMenuItem(field, QStringLiteral("Календарь")));
    } else {
        pressKey(opener == u"F4" ? Qt::Key_F4 : Qt::Key_Down,
                 opener == u"F4" ? Qt::NoModifier : Qt::AltModifier);
    }
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    QWidget* grid = QApplication::focusWidget();
    QVERIFY(grid != nullptr && grid->window() == calendar);
    keys.simulate(grid);

    QVERIFY(!calendar->isVisible());
    QVERIFY(form_->isVisible());
    QCOMPARE(field->fieldText(), written);
    QCOMPARE(QApplication::focusWidget(), field);
}

// Whatever was done in the calendar's heading — a year typed in its year box
// and Enter or Escape there, a month chosen from its menu by keys or by a
// click, a click on its arrows or on its blank — the keyboard is back on the
// days, the page's day where the selected one was is selected, and the
// arrows, Enter and Escape work there.
void WindowCalendarTest::calendarKeysAfterTheHeading_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("heading");  // what is done in the heading
    QTest::addColumn<QDate>("selected");   // the day selected after it
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("written");  // in the field after the keys

    const auto keys = [](std::initializer_list<Qt::Key> list) {
        QTestEventList events;
        for (const Qt::Key key : list) events.addKeyClick(key);
        return events;
    };
    const QString start = QStringLiteral("14.12.2024");
    QTest::newRow("year box, Enter; Right, Enter")
        << start << "year 2030 Enter" << QDate(2030, 12, 14)
        << keys({Qt::Key_Right, Qt::Key_Return}) << "15.12.2030";
    QTest::newRow("year box, Enter; Enter")
        << start << "year 2030 Enter" << QDate(2030, 12, 14) << keys({Qt::Key_Enter})
        << "14.12.2030";
    QTest::newRow("year box, Enter; Escape closes")
        << start << "year 2030 Enter" << QDate(2030, 12, 14) << keys({Qt::Key_Escape}) << start;
    QTest::newRow("year box, Escape; Down, Enter")
        << start << "year 2030 Escape" << QDate(2024, 12, 14)
        << keys({Qt::Key_Down, Qt::Key_Return}) << "21.12.2024";
    QTest::newRow("year box by keys, Enter; Right, Enter")
        << start << "year-keys 2030 Enter" << QDate(2030, 12, 14)
        << keys({Qt::Key_Right, Qt::Key_Return}) << "15.12.2030";
    QTest::newRow("year box by keys, Escape; Enter")
        << start << "year-keys 2030 Escape" << QDate(2024, 12, 14) << keys({Qt::Key_Return})
        << start;
    QTest::newRow("year box on 29.02, a year with none")
        << "29.02.2024" << "year 2023 Enter" << QDate(2023, 2, 28) << keys({Qt::Key_Return})
        << "28.02.2023";
    QTest::newRow("month menu by keys; Left, Enter")
        << start << "menu keys 3" << QDate(2024, 3, 14) << keys({Qt::Key_Left, Qt::Key_Return})
        << "13.03.2024";
    QTest::newRow("month menu by a click; PgDn, Enter")
        << start << "menu click 3" << QDate(2024, 3, 14)
        << keys({Qt::Key_PageDown, Qt::Key_Return}) << "14.04.2024";
    QTest::newRow("month menu; Escape closes")
        << start << "menu keys 3" << QDate(2024, 3, 14) << keys({Qt::Key_Escape}) << start;
    QTest::newRow("next month's arrow; Enter")
        << start << "next" << QDate(2025, 1, 14) << keys({Qt::Key_Return}) << "14.01.2025";
    QTest::newRow("previous month's arrow; Up, Enter")
        << start << "previous" << QDate(2024, 11, 14) << keys({Qt::Key_Up, Qt::Key_Return})
        << "07.11.2024";
    QTest::newRow("next month's arrow on the 31st")
        << "31.01.2024" << "next" << QDate(2024, 2, 29) << keys({Qt::Key_Return}) << "29.02.2024";
    QTest::newRow("the heading's blank; Right, Enter")
        << start << "blank" << QDate(2024, 12, 14) << keys({Qt::Key_Right, Qt::Key_Return})
        << "15.12.2024";
}

void WindowCalendarTest::calendarKeysAfterTheHeading() {
    QFETCH(QString, start);
    QFETCH(QString, heading);
    QFETCH(QDate, selected);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, written);

    TMaskEdit* field = form_->MaskEdit1;
    field->setFieldText(start);
    focus(field);
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    auto* grid = calendar->findChild<QAbstractItemView*>();
    QVERIFY(grid != nullptr);
    const auto button = [calendar](const char* name) {
        return calendar->findChild<QToolButton*>(QLatin1String(name));
    };
    const QStringList words = heading.split(u' ');
    if (words[0].startsWith(u"year")) {
        QToolButton* year = button("qt_calendar_yearbutton");
        QVERIFY(year != nullptr);
        if (words[0] == u"year-keys") {
            // From the days back past the next month's arrow to the year.
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), year);
            pressKey(Qt::Key_Space);
        } else {
            QTest::mouseClick(year, Qt::LeftButton);
        }
        auto* box = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit"));
        QVERIFY(box != nullptr && box->isVisible());
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClicks(box, words[1]);
        pressKey(words[2] == u"Enter" ? Qt::Key_Return : Qt::Key_Escape);
        QVERIFY(!box->isVisible());
    } else if (words[0] == u"menu") {
        QToolButton* month = button("qt_calendar_monthbutton");
        QVERIFY(month != nullptr && month->menu() != nullptr);
        QAction* chosen = month->menu()->actions().value(words[2].toInt() - 1);
        QVERIFY(chosen != nullptr);
        // The menu runs its own loop while it is open: it is answered from
        // within it.
        bool answered = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, month, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (answered || menu == nullptr || !menu->isVisible()) return;
            answered = true;
            if (words[1] == u"keys") {
                menu->setActiveAction(chosen);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            }
        });
        poll.start(20);
        QTest::mouseClick(month, Qt::LeftButton);
        QTRY_VERIFY(answered);
        poll.stop();
        QTRY_COMPARE(QApplication::activePopupWidget(), calendar);
    } else if (words[0] == u"blank") {
        QWidget* bar = calendar->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
        QVERIFY(bar != nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 2, bar->height() / 2));
    } else {
        QToolButton* arrow =
            button(words[0] == u"next" ? "qt_calendar_nextmonth" : "qt_calendar_prevmonth");
        QVERIFY(arrow != nullptr);
        QTest::mouseClick(arrow, Qt::LeftButton);
    }

    QCOMPARE(QApplication::activePopupWidget(), calendar);
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(calendar->selectedDate(), selected);
    QCOMPARE(calendar->yearShown() * 100 + calendar->monthShown(),
             selected.year() * 100 + selected.month());
    // Highlighted where the keyboard is.
    QVERIFY(grid->selectionModel()->isSelected(grid->currentIndex()));
    keys.simulate(grid);
    QVERIFY(!calendar->isVisible());
    QCOMPARE(field->fieldText(), written);
    QCOMPARE(QApplication::focusWidget(), field);
}

// Tab and Shift+Tab go round the heading's controls, in the order they are
// shown, and the days; Enter or Space works the control the keyboard is on,
// which keeps it; the year's box takes the year button's place in the round
// while it is open, and no day is the keyboard's for a screen reader then;
// Escape on the heading closes the calendar as on the days.
void WindowCalendarTest::calendarTabGoesRoundTheHeading() {
    TMaskEdit* field = form_->MaskEdit1;
    field->setFieldText(QStringLiteral("14.12.2024"));
    focus(field);
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    auto* grid = calendar->findChild<QAbstractItemView*>();
    QVERIFY(grid != nullptr);
    QCOMPARE(QApplication::focusWidget(), grid);
    const auto control = [calendar](const char* name) {
        QWidget* found = calendar->findChild<QWidget*>(QLatin1String(name));
        return found != nullptr ? found : static_cast<QWidget*>(calendar);
    };
    const auto focusName = [] {
        const QWidget* focused = QApplication::focusWidget();
        return focused != nullptr ? focused->objectName() : QStringLiteral("none");
    };
    const QStringList round = {
        QStringLiteral("qt_calendar_prevmonth"), QStringLiteral("qt_calendar_monthbutton"),
        QStringLiteral("qt_calendar_yearbutton"), QStringLiteral("qt_calendar_nextmonth"),
        grid->objectName()};
    for (int pass = 0; pass < 2; ++pass) {
        for (const QString& next : round) {
            pressKey(Qt::Key_Tab);
            QCOMPARE(focusName(), next);
        }
    }
    for (int step = static_cast<int>(round.size()) - 2; step >= -1; --step) {
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), round.value(step, grid->objectName()));
    }
    // On the next month's arrow: Space and Enter turn the page, and the
    // keyboard stays on the arrow.
    QCOMPARE(focusName(), grid->objectName());
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), control("qt_calendar_nextmonth"));
    pressKey(Qt::Key_Space);
    pressKey(Qt::Key_Return);
    QCOMPARE(calendar->yearShown() * 100 + calendar->monthShown(), 202502);
    QCOMPARE(QApplication::focusWidget(), control("qt_calendar_nextmonth"));
    QCOMPARE(calendar->selectedDate(), QDate(2025, 2, 14));

    // The year's box, opened by Enter on the year, and left by Tab: the
    // year typed is shown, and the round goes on from where the box was.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table != nullptr);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("qt_calendar_yearbutton"));
    pressKey(Qt::Key_Enter);
    QWidget* box = control("qt_calendar_yearedit");
    QVERIFY(box->isVisible());
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(table->focusChild() != nullptr);
    QVERIFY(!table->focusChild()->state().focused);
    QTest::keyClicks(box, QStringLiteral("2031"));
    pressKey(Qt::Key_Tab);
    QVERIFY(!box->isVisible());
    QCOMPARE(focusName(), QStringLiteral("qt_calendar_nextmonth"));
    QCOMPARE(calendar->yearShown() * 100 + calendar->monthShown(), 203102);
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), grid);
    QVERIFY(table->focusChild()->state().focused);
    QCOMPARE(table->focusChild()->tableCellInterface()->rowIndex(), 2);  // 14.02.2031, a Friday
    QCOMPARE(table->focusChild()->tableCellInterface()->columnIndex(), 4);

    // The month's menu, opened by Enter on the month: a month chosen by
    // keys turns the page, and the keyboard is back on the month.
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focusName(), QStringLiteral("qt_calendar_monthbutton"));
    bool answered = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, calendar, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (answered || menu == nullptr || !menu->isVisible()) return;
        answered = true;
        menu->setActiveAction(menu->actions().value(2));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start(20);
    pressKey(Qt::Key_Return);
    QTRY_VERIFY(answered);
    poll.stop();
    QTRY_COMPARE(QApplication::activePopupWidget(), calendar);
    QCOMPARE(calendar->yearShown() * 100 + calendar->monthShown(), 203103);
    QCOMPARE(focusName(), QStringLiteral("qt_calendar_monthbutton"));

    // Escape on the heading closes the calendar, the field as it was.
    pressKey(Qt::Key_Escape);
    QVERIFY(!calendar->isVisible());
    QCOMPARE(field->fieldText(), QStringLiteral("14.12.2024"));
    QCOMPARE(QApplication::focusWidget(), field);
}

void WindowCalendarTest::calendarClickPicksADate() {
    focus(form_->MaskEdit3);
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    auto* grid = calendar->findChild<QAbstractItemView*>();
    QVERIFY(grid != nullptr);
    // The 20th appears once in any month's six weeks.
    QModelIndex twentieth;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        for (int column = 0; column < grid->model()->columnCount(); ++column) {
            const QModelIndex cell = grid->model()->index(row, column);
            if (column > 0 && row > 0 && cell.data().toString() == u"20") {
                twentieth = cell;
            }
        }
    }
    QVERIFY(twentieth.isValid());
    const QPoint at = grid->visualRect(twentieth).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(!calendar->isVisible());
    QCOMPARE(form_->MaskEdit3->fieldText(), QStringLiteral("20.12.2024"));
}

// Opening and closing the calendar, with or without a date picked, keeps
// the field's entry: Escape still goes back to the date it was entered with.
void WindowCalendarTest::calendarIsNoNewEntryForEscape() {
    TMaskEdit* field = form_->MaskEdit1;
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, field->height() / 2));
    QCOMPARE(QApplication::focusWidget(), field);
    field->setCursorPosition(0);
    QTest::keyClicks(field, QStringLiteral("01"));
    QCOMPARE(field->fieldText(), QStringLiteral("01.12.2024"));
    for (const Qt::Key close : {Qt::Key_Escape, Qt::Key_Return}) {
        pressKey(Qt::Key_F4);
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        pressKey(Qt::Key_Right);
        pressKey(close);
        QCOMPARE(QApplication::focusWidget(), field);
    }
    QCOMPARE(field->fieldText(), QStringLiteral("02.12.2024"));
    pressKey(Qt::Key_Escape);
    QCOMPARE(field->fieldText(), kToday);
}

// The calendar shows the production calendar: in May 2025 the holidays, the
// weekdays made days off and the weekends in red, the working days in the
// normal colour, each day's words as its tooltip and, selected, told to a
// screen reader; a page turned to (November 2025) shows its working
// Saturday in the normal colour; before 2013 only the weekends are red.
void WindowCalendarTest::calendarColoursTheProductionCalendar() {
    form_->MaskEdit2->setFieldText(QStringLiteral("05.05.2025"));
    focus(form_->MaskEdit2);
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    const QColor red(Qt::red);
    const QColor normal = calendar->palette().color(QPalette::Active, QPalette::Text);
    QVERIFY(normal != red);

    // The colour a day is drawn in: its own format over its weekday's.
    auto colour = [&](QDate date) {
        const QTextCharFormat own = calendar->dateTextFormat(date);
        if (own.hasProperty(QTextFormat::ForegroundBrush)) return own.foreground().color();
        const QTextCharFormat weekday = calendar->weekdayTextFormat(Qt::DayOfWeek(date.dayOfWeek()));
        return weekday.hasProperty(QTextFormat::ForegroundBrush) ? weekday.foreground().color() : normal;
    };
    struct Day {
        QDate date;
        QColor colour;
        QString words;
    };
    const Day may[] = {
        {QDate(2025, 4, 30), normal, QStringLiteral("сокращённый рабочий день")},  // before 1 May
        {QDate(2025, 5, 1), red, QStringLiteral("нерабочий праздничный день")},
        {QDate(2025, 5, 2), red, QStringLiteral("выходной день (перенос)")},
        {QDate(2025, 5, 3), red, QStringLiteral("выходной день")},
        {QDate(2025, 5, 5), normal, QStringLiteral("рабочий день")},
        {QDate(2025, 5, 8), red, QStringLiteral("выходной день (перенос)")},
        {QDate(2025, 5, 9), red, QStringLiteral("нерабочий праздничный день")},
        {QDate(2025, 5, 12), normal, QStringLiteral("рабочий день")},
    };
    for (const Day& day : may) {
        QCOMPARE(colour(day.date), day.colour);
        QCOMPARE(calendar->dateTextFormat(day.date).toolTip(), day.words);
    }
    auto* grid = calendar->findChild<QAbstractItemView*>();
    QVERIFY(grid != nullptr);
    // The day a screen reader is told of: its date and what it is.
    QCOMPARE(calendar->dateWords(calendar->selectedDate()),
             QStringLiteral("понедельник, 5 мая 2025 г., рабочий день"));
    pressKey(Qt::Key_Left);  // to Sunday 4 May
    QCOMPARE(calendar->dateWords(calendar->selectedDate()),
             QStringLiteral("воскресенье, 4 мая 2025 г., выходной день"));
    // The grid's model gives the tooltip to whoever hovers a day.
    bool found = false;
    for (int row = 1; row < grid->model()->rowCount(); ++row) {
        for (int column = 1; column < grid->model()->columnCount(); ++column) {
            const QModelIndex cell = grid->model()->index(row, column);
            if (row < 3 && cell.data().toInt() == 9) {
                QCOMPARE(cell.data(Qt::ToolTipRole).toString(), QStringLiteral("нерабочий праздничный день"));
                found = true;
            }
        }
    }
    QVERIFY(found);

    calendar->setCurrentPage(2025, 11);
    QCOMPARE(colour(QDate(2025, 11, 1)), normal);
    // A worked Saturday before the days off of 3 and 4 November, an hour shorter.
    QCOMPARE(calendar->dateTextFormat(QDate(2025, 11, 1)).toolTip(),
             QStringLiteral("сокращённый рабочий день (перенос)"));
    QCOMPARE(colour(QDate(2025, 11, 3)), red);
    QCOMPARE(colour(QDate(2025, 11, 4)), red);
    // Only the page shown keeps formats: May's are gone.
    QVERIFY(calendar->dateTextFormat(QDate(2025, 5, 1)).toolTip().isEmpty());

    calendar->setCurrentPage(2012, 5);
    QCOMPARE(colour(QDate(2012, 5, 1)), normal);  // no holiday known before 2013
    QCOMPARE(colour(QDate(2012, 5, 5)), red);     // a Saturday
    QVERIFY(calendar->dateTextFormat(QDate(2012, 5, 5)).toolTip().isEmpty());
    QTest::keyClick(grid, Qt::Key_Escape);
}

// Ctrl+; and «Сегодня» put the window's clock's date into the field; the
// menu shows each item's key.
void WindowCalendarTest::todayKeyAndMenuItems() {
    TMaskEdit* field = form_->MaskEdit2;
    field->setFieldText(QStringLiteral("01.01.2000"));
    focus(field);
    pressKey(Qt::Key_Semicolon, Qt::ControlModifier);
    QCOMPARE(field->fieldText(), kToday);

    field->setFieldText(QStringLiteral("  .  .    "));
    QVERIFY(triggerContextMenuItem(field, QStringLiteral("Сегодня")));
    QCOMPARE(field->fieldText(), kToday);
    QVERIFY(!triggerContextMenuItem(form_->MaskEdit4, QStringLiteral("Сегодня")));

    QMap<QString, QString> keys;
    QMenu* menu = openContextMenu(field);
    QVERIFY(menu != nullptr);
    for (const QAction* action : menu->actions()) {
        keys[actionWords(action)] = action->shortcut().toString(QKeySequence::PortableText);
    }
    menu->close();
    QCOMPARE(keys.value(QStringLiteral("Календарь…")), QStringLiteral("F4"));
    QCOMPARE(keys.value(QStringLiteral("Сегодня")), QStringLiteral("Ctrl+;"));
}

// The calendar's heading names the month as a heading does, with a capital
// letter, and a screen reader is told the day that has the keyboard in
// words, as it moves.
void WindowCalendarTest::calendarHeadingAndAnnouncedDay() {
    form_->MaskEdit1->setFieldText(QStringLiteral("22.02.2024"));
    focus(form_->MaskEdit1);
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    auto* year = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
    QVERIFY(month != nullptr && year != nullptr);
    QCOMPARE(month->text() + u' ' + year->text(), QStringLiteral("Февраль 2024"));
    QVERIFY(month->menu() != nullptr);
    for (const QAction* action : month->menu()->actions()) {
        QVERIFY2(action->text().at(0).isUpper(), qPrintable(action->text()));
    }
    QWidget* grid = QApplication::focusWidget();
    QVERIFY(grid != nullptr && grid->window() == calendar);
    // The day under the keyboard is named by its date in words, and so is
    // every day of the grid; the weekdays and week numbers keep their text.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    QCOMPARE(table->role(), QAccessible::Table);
    const auto focusedDay = [table] {
        QAccessibleInterface* day = table->focusChild();
        return day != nullptr ? day->text(QAccessible::Name) : QStringLiteral("none");
    };
    // The day before 23 February, an hour shorter.
    QCOMPARE(focusedDay(), QStringLiteral("четверг, 22 февраля 2024 г., сокращённый рабочий день"));
    QAccessibleInterface* day = table->focusChild();
    QCOMPARE(table->child(table->indexOfChild(day)), day);
    QCOMPARE(day->tableCellInterface()->table(), table);
    // Six weeks of seven days, the weekdays' names heading the columns and
    // the weeks heading the rows.
    QAccessibleTableInterface* cells = table->tableInterface();
    QCOMPARE(cells->rowCount(), 6);
    QCOMPARE(cells->columnCount(), 7);
    QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name),
             QStringLiteral("понедельник, 29 января 2024 г., рабочий день"));
    QCOMPARE(cells->cellAt(5, 6)->text(QAccessible::Name),
             QStringLiteral("воскресенье, 10 марта 2024 г., выходной день"));
    QCOMPARE(day->role(), QAccessible::Cell);
    QCOMPARE(day->tableCellInterface()->rowIndex(), 3);
    QCOMPARE(day->tableCellInterface()->columnIndex(), 3);
    QCOMPARE(cells->cellAt(3, 3), day);
    QCOMPARE(day->tableCellInterface()->columnHeaderCells().value(0)->text(QAccessible::Name),
             QStringLiteral("четверг"));
    QCOMPARE(day->tableCellInterface()->columnHeaderCells().value(0)->role(),
             QAccessible::ColumnHeader);
    QCOMPARE(day->tableCellInterface()->rowHeaderCells().value(0)->text(QAccessible::Name),
             QStringLiteral("неделя 8"));
    QCOMPARE(day->tableCellInterface()->rowHeaderCells().value(0)->role(), QAccessible::RowHeader);
    const QAccessibleTableCellInterface* first = cells->cellAt(0, 0)->tableCellInterface();
    QCOMPARE(first->columnHeaderCells().value(0)->text(QAccessible::Name),
             QStringLiteral("понедельник"));
    QCOMPARE(first->rowHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("неделя 5"));
    QCOMPARE(cells->cellAt(5, 6)->tableCellInterface()->columnHeaderCells().value(0)->text(
                 QAccessible::Name),
             QStringLiteral("воскресенье"));
    // Nothing past the last week or the last weekday, nor before the first.
    for (const auto& [row, column] : {std::pair{6, 0}, {0, 7}, {6, 7}, {5, 7}, {6, 6}, {-1, 0},
                                      {0, -1}}) {
        QVERIFY2(cells->cellAt(row, column) == nullptr,
                 qPrintable(QStringLiteral("cell %1, %2").arg(row).arg(column)));
    }

    // Its children are the 42 days by rows, each once, none hidden, each
    // found at its own number: the platform's bridge takes a child's number
    // as its row times seven plus its column. The headers are reached
    // through the days.
    QCOMPARE(table->childCount(), 6 * 7);
    QList<QAccessibleInterface*> children;
    for (int index = 0; index < table->childCount(); ++index) {
        QAccessibleInterface* child = table->child(index);
        QVERIFY2(child != nullptr, qPrintable(QString::number(index)));
        QVERIFY(!children.contains(child));
        children.append(child);
        QCOMPARE(child->role(), QAccessible::Cell);
        QCOMPARE(child, cells->cellAt(index / 7, index % 7));
        QCOMPARE(table->indexOfChild(child), index);
        QVERIFY(!child->state().invisible);
        QCOMPARE(child->parent(), table);
        QVERIFY(!child->text(QAccessible::Name).isEmpty());
        QVERIFY(!child->rect().isEmpty());
    }
    QAccessibleInterface* weekday = first->columnHeaderCells().value(0);
    QCOMPARE(table->indexOfChild(weekday), -1);
    QVERIFY(!weekday->rect().isEmpty());
    // The view's events name a day by its own numbering: a slot for each
    // section of its hidden headers, then each model row after a slot for
    // its hidden row header. Past the children, that number still finds the
    // day (the last one here), and a number past the model's last row none.
    const int perViewRow = 1 + 8;
    QCOMPARE(table->child((1 + 6) * perViewRow + 1 + 7), cells->cellAt(5, 6));
    QCOMPARE(table->child((1 + 7) * perViewRow + 1 + 1), nullptr);
    QCOMPARE(table->child(-1), nullptr);
    // A day under the mouse is that day.
    QCOMPARE(table->childAt(day->rect().center().x(), day->rect().center().y()), day);

    // In the application's accessibility tree while it is shown.
    QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
    QAccessibleInterface* popup = QAccessible::queryAccessibleInterface(calendar);
    QVERIFY(application != nullptr && popup != nullptr);
    QCOMPARE(popup->parent(), application);
    const int index = application->indexOfChild(popup);
    QVERIFY(index >= 0 && index < application->childCount());
    QCOMPARE(application->child(index), popup);

    pressKey(Qt::Key_Right);
    QCOMPARE(focusedDay(), QStringLiteral("пятница, 23 февраля 2024 г., нерабочий праздничный день"));
    pressKey(Qt::Key_PageDown);
    QCOMPARE(month->text(), QStringLiteral("Март"));
    QCOMPARE(focusedDay(), QStringLiteral("суббота, 23 марта 2024 г., выходной день"));
    pressKey(Qt::Key_Escape);
    QCOMPARE(application->indexOfChild(popup), -1);
}

// The table's headers are those the calendar shows: without the weekdays'
// row or the week numbers' column, there are none of them, and the days are
// the whole table still.
void WindowCalendarTest::calendarTableHasTheHeadersShown() {
    TDatePopup calendar(nullptr);
    calendar.setDateWords([](QDate date) { return date.toString(Qt::ISODate); });
    calendar.setSelectedDate(QDate(2024, 2, 22));
    auto* grid = calendar.findChild<QAbstractItemView*>();
    QVERIFY(grid != nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    QVERIFY(table != nullptr && table->tableInterface() != nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();

    calendar.setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    QCOMPARE(table->childCount(), 42);
    QCOMPARE(table->child(0), cells->cellAt(0, 0));
    QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("2024-01-29"));
    QCOMPARE(cells->cellAt(0, 0)->tableCellInterface()->columnHeaderCells().value(0)->text(
                 QAccessible::Name),
             QStringLiteral("понедельник"));
    QVERIFY(cells->cellAt(0, 0)->tableCellInterface()->rowHeaderCells().isEmpty());

    calendar.setHorizontalHeaderFormat(QCalendarWidget::NoHorizontalHeader);
    QCOMPARE(table->childCount(), 42);
    QCOMPARE(cells->rowCount() * 10 + cells->columnCount(), 67);
    for (int index = 0; index < table->childCount(); ++index) {
        QCOMPARE(table->child(index)->role(), QAccessible::Cell);
    }
    QCOMPARE(table->child(0), cells->cellAt(0, 0));
    QCOMPARE(cells->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("2024-01-29"));
    QCOMPARE(cells->cellAt(5, 6)->text(QAccessible::Name), QStringLiteral("2024-03-10"));
    QVERIFY(cells->cellAt(1, 1)->tableCellInterface()->columnHeaderCells().isEmpty());
    QVERIFY(cells->cellAt(1, 1)->tableCellInterface()->rowHeaderCells().isEmpty());
}

// Opening the calendar gives the keyboard to the field's day and to no other
// day before it, even where the calendar was last left on another day: a
// screen reader hears only the day the field holds.
void WindowCalendarTest::calendarOpensOnItsDayAlone() {
    focus(form_->MaskEdit1);
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Escape);

    auto* grid = calendar->findChild<QAbstractItemView*>();
    QVERIFY(grid != nullptr);
    QStringList heard;  // the day under the keyboard, each time it changes
    const auto hear = [&] {
        if (grid->hasFocus() && grid->currentIndex().isValid()) {
            heard.append(grid->currentIndex().data().toString());
        }
    };
    const QMetaObject::Connection focusMoves =
        connect(qApp, &QApplication::focusChanged, grid, [&](QWidget*, QWidget* now) {
            if (now == grid) hear();
        });
    const QMetaObject::Connection dayMoves =
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, grid, hear);
    form_->MaskEdit2->setFieldText(QStringLiteral("22.02.2024"));
    focus(form_->MaskEdit2);
    pressKey(Qt::Key_F4);
    QCOMPARE(QApplication::activePopupWidget(), calendar);
    QCOMPARE(QApplication::focusWidget(), grid);
    disconnect(focusMoves);
    disconnect(dayMoves);
    QCOMPARE(heard, QStringList{QStringLiteral("22")});
    pressKey(Qt::Key_Escape);
}

// With no room under the field, at the screen's bottom, the calendar opens
// above it, wholly on the screen.
void WindowCalendarTest::calendarAboveTheFieldAtTheScreensBottom() {
    const QRect area = form_->screen()->availableGeometry();
    form_->move(form_->x(), area.bottom() + 1 - form_->frameGeometry().height());
    QTRY_COMPARE(form_->frameGeometry().bottom(), area.bottom());
    TMaskEdit* field = form_->MaskEdit3;
    focus(field);
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    // Its bottom on the field's top, within the few pixels a platform may
    // give a popup's frame.
    const int fieldTop = field->mapToGlobal(QPoint(0, 0)).y();
    const QRect shown = calendar->geometry();
    const int offset = shown.top() - (fieldTop - shown.height());
    QVERIFY2(offset >= 0 && offset <= 4,
             qPrintable(QStringLiteral("calendar %1..%2, field from %3")
                            .arg(shown.top())
                            .arg(shown.bottom())
                            .arg(fieldTop)));
    QVERIFY(area.contains(shown));
    pressKey(Qt::Key_Escape);
}

// The calendar marks today by the clock at each opening: past midnight the
// mark moves to the new day.
void WindowCalendarTest::calendarTodayMarkMovesPastMidnight() {
    SettableClock clock;
    TForm1 window(clock, settings_.source());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.MaskEdit1->setFocus();
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    QVERIFY(calendar != nullptr);
    QVERIFY(calendar->dateTextFormat(QDate(2024, 12, 14)).fontUnderline());
    pressKey(Qt::Key_Escape);

    clock.time = {2024, 12, 15, 0, 0, 1, 0};
    pressKey(Qt::Key_F4);
    QCOMPARE(QApplication::activePopupWidget(), calendar);
    QVERIFY(calendar->dateTextFormat(QDate(2024, 12, 15)).fontUnderline());
    QVERIFY(!calendar->dateTextFormat(QDate(2024, 12, 14)).fontUnderline());
    QVERIFY(!calendar->dateTextFormat(QDate(2024, 12, 14)).font().bold());
    pressKey(Qt::Key_Escape);
}

// One calendar serves every field: the date picked goes to the field it was
// opened from last, not to the one before.
void WindowCalendarTest::calendarPickLandsInTheFieldThatOpenedIt() {
    focus(form_->MaskEdit1);
    pressKey(Qt::Key_F4);
    QVERIFY(QApplication::activePopupWidget() != nullptr);
    pressKey(Qt::Key_Escape);

    focus(form_->MaskEdit3);
    pressKey(Qt::Key_Down, Qt::AltModifier);
    QVERIFY(QApplication::activePopupWidget() != nullptr);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->MaskEdit3->fieldText(), QStringLiteral("15.12.2024"));
    QCOMPARE(form_->MaskEdit1->fieldText(), kToday);
    QCOMPARE(QApplication::focusWidget(), form_->MaskEdit3);
}

int main(int argc, char* argv[]) { return runWindowTest<WindowCalendarTest>(argc, argv); }

#include "window_calendar_test.moc"
