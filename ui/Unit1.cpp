#include "Unit1.h"

#include "application.h"
#include "date_popup.h"

#include "calc/calendar.h"

#include <QAction>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The window's font: the design's "MS Sans Serif", 8 points, where it is
// installed. Other systems lack that Windows font, and the desktop's default
// sans family would stand in for it: DejaVu Sans, the usual one on Linux, is
// about 15 % wider and pushes the date messages past the window's right
// edge. Liberation Sans has Arial's metrics and comes within a pixel or two
// of the design's caption widths; DejaVu Sans only where Liberation Sans is
// missing too. The controls take the family from the window (Unit1.ui gives
// them their sizes only). The family is chosen before any control is made:
// asked for a family it lacks, the toolkit searches for fallbacks at every
// size and script, which costs a tenth of the program's start.
QFont designFont() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
        if (installed.contains(QLatin1String(family))) {
            return QFont(QLatin1String(family), 8);
        }
    }
    return QFont(QString(), 8);  // the desktop's default family
}

// Between the calendar widget's dates and the core's day numbers, by the
// core's own calendar. Dates of years 1..9999 only.
QDate dateOfDay(double dayNumber) {
    const calc::calendar::Date date = calc::calendar::dateOf(static_cast<std::int64_t>(dayNumber));
    return QDate(static_cast<int>(date.year), date.month, date.day);
}

double dayOfDate(QDate date) {
    return static_cast<double>(calc::calendar::dayNumber({date.year(), date.month(), date.day()}));
}

}  // namespace

TForm1::TForm1(const calc::Clock& clock, SettingsSource readSettings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      clock_(clock),
      readSettings_(std::move(readSettings)),
      settings_(readSettings_()) {
    setFont(designFont());
    setupUi(this);
    // The design fixes the captions' colours (navy, purple, red) on the
    // light face of its time; on a dark desktop palette navy would sit on
    // near-black. The window keeps the light face, white fields and black
    // text whatever the desktop's palette, so every caption stays readable;
    // message boxes and menus follow the desktop.
    setPalette(QPalette(QColor(0xF0, 0xF0, 0xF0)));
    for (TLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8}) {
        label->fitCaption();
    }
    // Enter belongs to the window wherever the focus is (eventFilter), also
    // on a result label that a click to select its text gave the focus.
    // Escape needs nothing: a plain window, unlike a dialog, does not close
    // on it.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Button1, Button2, MaskEdit1, MaskEdit2, MaskEdit3, MaskEdit4, Label4, Label8}) {
        control->installEventFilter(this);
    }
    for (TMaskEdit* field : {MaskEdit1, MaskEdit2, MaskEdit3}) {
        connect(field, &QLineEdit::textChanged, this, [this, field] { describeDateField(field); });
        // The field's own keys, shown beside the words in its context menu.
        auto* calendar = new QAction(QStringLiteral("Календарь…"), field);
        calendar->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::ALT | Qt::Key_Down)});
        calendar->setShortcutContext(Qt::WidgetShortcut);
        connect(calendar, &QAction::triggered, this,
                [this, field] { TApplication::runHandler([this, field] { openCalendar(field); }); });
        auto* today = new QAction(QStringLiteral("Сегодня"), field);
        today->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Semicolon));
        today->setShortcutContext(Qt::WidgetShortcut);
        connect(today, &QAction::triggered, this,
                [this, field] { TApplication::runHandler([this, field] { putToday(field); }); });
        field->addActions({calendar, today});
    }
    connect(Button1, &QPushButton::clicked, this,
            [this] { TApplication::runHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { TApplication::runHandler([this] { Button2Click(); }); });
    Button1->setFocus();  // first in tab order
    TApplication::runCreateHandler([this] { FormCreate(); });
}

void TForm1::FormCreate() {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    MaskEdit1->setFieldText(
        QString::fromStdString(calc::writeDate("dd.mm.yyyy", calc::currentDateTime(clock_))));
    MaskEdit2->setFieldText(MaskEdit1->fieldText());
    MaskEdit3->setFieldText(MaskEdit1->fieldText());
    MaskEdit4->setFieldText(QStringLiteral("0"));
}

void TForm1::Button1Click() { calc::calculate(*this, settings_, clock_); }

void TForm1::Button2Click() { calc::zeroReference(*this, settings_, clock_); }

TMaskEdit* TForm1::edit(calc::Field field) const {
    switch (field) {
    case calc::Field::FirstDate: return MaskEdit1;
    case calc::Field::SecondDate: return MaskEdit2;
    case calc::Field::StartDate: return MaskEdit3;
    case calc::Field::Increment: return MaskEdit4;
    }
    return MaskEdit4;
}

std::string TForm1::fieldText(calc::Field field) const {
    return edit(field)->fieldText().toStdString();
}

void TForm1::setFieldText(calc::Field field, const std::string& text) {
    edit(field)->setFieldText(QString::fromStdString(text));
}

void TForm1::setResult(calc::Result result, const std::string& text) {
    TLabel* label = result == calc::Result::Difference ? Label4 : Label8;
    label->setCaption(QString::fromStdString(text));
}

void TForm1::setResultDescription(calc::Result result, const std::string& text) {
    TLabel* label = result == calc::Result::Difference ? Label4 : Label8;
    const QString description = QString::fromStdString(text);
    label->setToolTip(description);
    label->setAccessibleDescription(description);
}

void TForm1::describeDateField(TMaskEdit* field) {
    const std::optional<double> date =
        calc::readDateField(field->fieldText().toStdString(), settings_, clock_);
    const QString description =
        date ? QString::fromStdString(calc::writeLongDate(*date)) : QString();
    field->setToolTip(description);
    field->setAccessibleDescription(description);
}

void TForm1::openCalendar(TMaskEdit* field) {
    const QDate today = dateOfDay(calc::today(clock_));
    const std::optional<double> date =
        calc::readDateField(field->fieldText().toStdString(), settings_, clock_);
    if (calendar_ == nullptr) {
        calendar_ = new TDatePopup(this);
        connect(calendar_, &TDatePopup::picked, this, [this](QDate picked) {
            if (calendarField_ != nullptr) {
                calendarField_->setFieldText(
                    QString::fromStdString(calc::writeDate("dd.mm.yyyy", dayOfDate(picked))));
            }
        });
    }
    calendarField_ = field;
    calendar_->popUp(field, date ? dateOfDay(*date) : today, today);
}

void TForm1::putToday(TMaskEdit* field) {
    field->setFieldText(QString::fromStdString(calc::writeDate("dd.mm.yyyy", calc::today(clock_))));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose) {
            centreOnceFramed();
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool plain = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                Qt::AltModifier)) == Qt::NoModifier;
        if (enter) {
            // The default button answers Enter, unless the other button has
            // the focus. The focus stays where it is. With Shift, Ctrl or Alt
            // Enter does nothing; a default button would otherwise take it.
            if (plain) {
                (watched == Button2 ? Button2 : Button1)->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        settings_ = readSettings_();
    }
}

// Centred at the first showing only; later showings leave the window where
// the user put it.
void TForm1::showEvent(QShowEvent* event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        awaitingFrame_ = true;
        centreOnScreen();
        if (windowHandle() != nullptr) {
            windowHandle()->installEventFilter(this);
        }
    }
    QWidget::showEvent(event);
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    centreOnceFramed();
}

// A window manager frames the window only once it is shown, and reports the
// frame then (on X11 in _NET_FRAME_EXTENTS, read again after each change);
// the first showing was centred without it. When the frame is first known,
// as the window is exposed or moved, the window is centred again with its
// title bar and borders, once. Without a frame nothing changes.
void TForm1::centreOnceFramed() {
    if (awaitingFrame_ && windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
        awaitingFrame_ = false;
        centreOnScreen();
    }
}

void TForm1::centreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QMargins frame =
        windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const QRect area = screen->geometry();
    const QSize outer = size().grownBy(frame);
    const QPoint outerTopLeft(
        std::max(area.left(), area.left() + (area.width() - outer.width()) / 2),
        std::max(area.top(), area.top() + (area.height() - outer.height()) / 2));
    setGeometry(QRect(outerTopLeft + QPoint(frame.left(), frame.top()), size()));
}
