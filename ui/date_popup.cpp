#include "date_popup.h"

#include "calc/calendar.h"

#include "accessible_calendar.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QScreen>
#include <QTextCharFormat>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <utility>

TDatePopup::TDatePopup(QWidget* parent, DayMarks marks)
    : QCalendarWidget(nameCalendarDaysInWords(parent)),
      marks_(std::move(marks)),
      grid_(findChild<QAbstractItemView*>()) {
    setWindowFlags(Qt::Popup);
    setObjectName(QStringLiteral("Calendar"));
    // Russian whatever the system's language, as the rest of the window.
    setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    setFirstDayOfWeek(Qt::Monday);
    setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    setGridVisible(true);
    // The dates the window reads and writes.
    const auto qDate = [](calc::calendar::Date date) {
        return QDate(static_cast<int>(date.year), date.month, date.day);
    };
    setDateRange(qDate(calc::calendar::kFirstDate), qDate(calc::calendar::kLastDate));
    for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
        QTextCharFormat weekend = weekdayTextFormat(day);
        weekend.setForeground(QColor(Qt::red));
        setWeekdayTextFormat(day, weekend);
    }
    nameHeading();
    capitaliseMonths();
    connect(this, &QCalendarWidget::currentPageChanged, this, &TDatePopup::followPage);
    connect(this, &QCalendarWidget::currentPageChanged, this, &TDatePopup::capitaliseMonths);
    connect(this, &QCalendarWidget::currentPageChanged, this, &TDatePopup::markPage);
    connect(this, &QCalendarWidget::activated, this, &TDatePopup::pick);
    connect(this, &QCalendarWidget::clicked, this, &TDatePopup::pick);
    // The month grid has the keyboard; it takes PgUp/PgDn with any
    // modifier as a month, so the year steps are taken before it.
    if (grid_ != nullptr) {
        grid_->installEventFilter(this);
    }
}

void TDatePopup::nameHeading() {
    setAccessibleName(QStringLiteral("Календарь"));
    if (grid_ != nullptr) {
        grid_->setAccessibleName(QStringLiteral("Дни месяца"));
    }
    const std::pair<const char*, QString> names[] = {
        {"qt_calendar_navigationbar", QStringLiteral("Месяц и год")},
        {"qt_calendar_prevmonth", QStringLiteral("Предыдущий месяц")},
        {"qt_calendar_nextmonth", QStringLiteral("Следующий месяц")},
        {"qt_calendar_monthbutton", QStringLiteral("Месяц")},
        {"qt_calendar_yearbutton", QStringLiteral("Год")},
        {"qt_calendar_yearedit", QStringLiteral("Год")},
    };
    for (const auto& [objectName, name] : names) {
        if (auto* control = findChild<QWidget*>(QLatin1String(objectName))) {
            control->setAccessibleName(name);
            // Enter on a button of the heading is a click; the year box
            // gives the keyboard back to the days when it closes.
            control->installEventFilter(this);
        }
    }
    yearEdit_ = findChild<QWidget*>(QStringLiteral("qt_calendar_yearedit"));
    heading_ = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    // Tab and Shift+Tab go round the heading's controls in the order they
    // are shown, the year's box in place of its button while it is open,
    // and the days; a click gives the keyboard to none of the buttons.
    QWidget* previous = nullptr;
    for (const char* objectName : {"qt_calendar_prevmonth", "qt_calendar_monthbutton",
                                   "qt_calendar_yearbutton", "qt_calendar_yearedit",
                                   "qt_calendar_nextmonth"}) {
        auto* control = findChild<QWidget*>(QLatin1String(objectName));
        if (control == nullptr) continue;
        if (control != yearEdit_) control->setFocusPolicy(Qt::TabFocus);
        if (previous != nullptr) setTabOrder(previous, control);
        previous = control;
    }
    if (previous != nullptr && grid_ != nullptr) {
        setTabOrder(previous, grid_);
    }
}

void TDatePopup::followPage(int year, int month) {
    const QDate selected = selectedDate();
    if (selected.year() == year && selected.month() == month) {
        return;
    }
    // QDate::addMonths keeps the day, or gives the month's last one.
    const QDate moved =
        selected.addMonths((year - selected.year()) * 12 + (month - selected.month()));
    if (moved.isValid() && moved >= minimumDate() && moved <= maximumDate()) {
        setSelectedDate(moved);
    }
}

void TDatePopup::popUp(const QWidget* anchor, QDate date, QDate today) {
    markedToday_ = today;
    setSelectedDate(date);
    setCurrentPage(date.year(), date.month());
    // Marked again even on the page already shown: today may have moved.
    markPage(yearShown(), monthShown());

    adjustSize();
    QPoint at = anchor->mapToGlobal(QPoint(0, anchor->height()));
    if (const QScreen* screen = anchor->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + height() > area.bottom() + 1) {
            at.setY(anchor->mapToGlobal(QPoint(0, 0)).y() - height());
        }
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - width())));
        at.setY(std::max(at.y(), area.top()));
    }
    move(at);
    show();
    setFocus(Qt::PopupFocusReason);
}

void TDatePopup::setDateWords(std::function<QString(QDate)> words) { dateWords_ = std::move(words); }

QString TDatePopup::dateWords(QDate date) const { return dateWords_ ? dateWords_(date) : QString(); }

void TDatePopup::capitaliseMonths() {
    auto* month = findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    if (month == nullptr) {
        return;
    }
    const auto capitalised = [this](const QString& name) {
        return locale().toUpper(name.left(1)) + name.mid(1);
    };
    month->setText(capitalised(month->text()));
    month->setAccessibleDescription(month->text());
    if (auto* year = findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"))) {
        year->setAccessibleDescription(year->text());
    }
    if (const QMenu* menu = month->menu()) {
        for (QAction* action : menu->actions()) {
            action->setText(capitalised(action->text()));
        }
    }
}

void TDatePopup::markPage(int year, int month) {
    setDateTextFormat(QDate(), QTextCharFormat());  // every day's format dropped
    if (marks_) {
        // Six weeks of the grid lie within a week before the 1st and six
        // weeks after it.
        const QDate first(year, month, 1);
        const QColor normal = palette().color(QPalette::Active, QPalette::Text);
        for (QDate day = std::max(first.addDays(-7), minimumDate());
             day <= std::min(first.addDays(42), maximumDate()); day = day.addDays(1)) {
            if (const std::optional<DayMark> mark = marks_(day)) {
                QTextCharFormat format;
                format.setForeground(mark->off ? QColor(Qt::red) : normal);
                format.setToolTip(mark->words);
                setDateTextFormat(day, format);
            }
        }
    }
    if (markedToday_.isValid()) {
        QTextCharFormat today = dateTextFormat(markedToday_);
        today.setFontWeight(QFont::Bold);
        today.setFontUnderline(true);
        setDateTextFormat(markedToday_, today);
    }
}

void TDatePopup::pick(QDate date) {
    close();
    emit picked(date);
}

bool TDatePopup::eventFilter(QObject* watched, QEvent* event) {
    // The keyboard goes back to the days when the year box closes with it
    // (Enter, Escape; not Tab, which has taken it on). A click elsewhere on
    // the heading leaves it where it was: the buttons take it by Tab only.
    const bool yearBoxClosed =
        watched == yearEdit_ && event->type() == QEvent::Hide && yearEdit_->hasFocus();
    if (yearBoxClosed && grid_ != nullptr && isVisible()) {
        grid_->setFocus(Qt::OtherFocusReason);
        return QCalendarWidget::eventFilter(watched, event);
    }
    // (While the year box is open, the toolkit's calendar watches every
    // object of the application through this filter too.)
    const bool inHeading = heading_ != nullptr && watched != yearEdit_ &&
                           (watched == heading_ || watched->parent() == heading_);
    if (inHeading && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (auto* button = qobject_cast<QToolButton*>(watched);
            button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            if (button->menu() != nullptr) {
                button->showMenu();
            } else {
                button->click();
            }
            return true;
        }
    }
    if (watched == grid_ && event->type() == QEvent::FocusIn) {
        // The toolkit tells a screen reader that the table took the keyboard,
        // after the day it is on: the day is told again, last, so that it is
        // what is heard.
        QTimer::singleShot(0, grid_, [grid = grid_] {
            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
            QAccessibleInterface* day = table != nullptr ? table->focusChild() : nullptr;
            if (grid->hasFocus() && day != nullptr && QAccessible::isActive()) {
                QAccessibleEvent focus(day, QAccessible::Focus);
                QAccessible::updateAccessibility(&focus);
            }
        });
    }
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl = key->modifiers().testFlag(Qt::ControlModifier);
        if (key->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        if (ctrl && (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown)) {
            const QDate moved = selectedDate().addYears(key->key() == Qt::Key_PageUp ? -1 : 1);
            if (moved.isValid() && moved >= minimumDate() && moved <= maximumDate()) {
                setSelectedDate(moved);
            }
            return true;
        }
    }
    return QCalendarWidget::eventFilter(watched, event);
}
