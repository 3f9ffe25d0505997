#include "form.h"

#include "label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace {

// The design's "MS Sans Serif", 8 points, where it is installed. Other
// systems lack that Windows font, and the desktop's default sans family
// would stand in for it: DejaVu Sans, the usual one on Linux, is about 15 %
// wider and pushes the date messages past the window's right edge.
// Liberation Sans has Arial's metrics and comes within a pixel or two of the
// design's caption widths; DejaVu Sans only where Liberation Sans is missing
// too. The controls take the family from the window (the design gives them
// their sizes only). The family is chosen before any control is made: asked
// for a family it lacks, the toolkit searches for fallbacks at every size
// and script, which costs a tenth of the program's start.
QFont designFont() {
    const QStringList installed = QFontDatabase::families();
    for (const char* family : {"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}) {
        if (installed.contains(QLatin1String(family))) {
            return QFont(QLatin1String(family), 8);
        }
    }
    return QFont(QString(), 8);  // the desktop's default family
}

}  // namespace

namespace {

// A screen reader announces a window by its frame and title; the toolkit
// tells a plain widget window as a nameless filler's kind (a client area),
// which readers pass over.
QAccessibleInterface* formAsWindow(const QString& className, QObject* object) {
    auto* form = qobject_cast<QWidget*>(object);
    return className == u"TForm" && form != nullptr && form->isWindow()
               ? new QAccessibleWidget(form, QAccessible::Window)
               : nullptr;
}

}  // namespace

TForm::TForm(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags) {
    static const bool toldAsWindows = [] {
        QAccessible::installFactory(formAsWindow);
        return true;
    }();
    (void)toldAsWindows;
    setFont(designFont());
}

void TForm::designLoaded() {
    // The design fixes its captions' colours (navy, purple, red) on the
    // light face of its time; on a dark desktop palette navy would sit on
    // near-black.
    setPalette(QPalette(QColor(0xF0, 0xF0, 0xF0)));
    for (TLabel* label : findChildren<TLabel*>()) {
        label->fitCaption();
    }
    // Every control, also a caption that a click to select its text gave
    // the focus; not the windows of its own a form may hold (a popup).
    for (QWidget* control : findChildren<QWidget*>()) {
        if (control->window() == this) {
            control->installEventFilter(this);
        }
    }
}

QPushButton* TForm::defaultButton() const {
    const QList<QPushButton*> buttons = findChildren<QPushButton*>();
    const auto found = std::find_if(buttons.begin(), buttons.end(),
                                    [](const QPushButton* button) { return button->isDefault(); });
    return found != buttons.end() ? *found : nullptr;
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle()) {
        if (event->type() == QEvent::Expose) {
            centreOnceFramed();
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            const bool plain = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier |
                                                    Qt::AltModifier)) == Qt::NoModifier;
            auto* focused = qobject_cast<QPushButton*>(watched);
            QPushButton* button = focused != nullptr ? focused : defaultButton();
            // With a modifier, Enter is kept from the control too: a
            // default button would otherwise take it.
            if (plain && button != nullptr) {
                button->click();
            }
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Centred at the first showing only; later showings leave the window where
// the user put it.
void TForm::showEvent(QShowEvent* event) {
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

void TForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    centreOnceFramed();
}

// A window manager frames the window only once it is shown, and reports the
// frame then (on X11 in _NET_FRAME_EXTENTS, read again after each change);
// the first showing was centred without it. When the frame is first known,
// as the window is exposed or moved, the window is centred again with its
// title bar and borders, once. Without a frame nothing changes.
void TForm::centreOnceFramed() {
    if (awaitingFrame_ && windowHandle() != nullptr && !windowHandle()->frameMargins().isNull()) {
        awaitingFrame_ = false;
        centreOnScreen();
    }
}

void TForm::centreOnScreen() {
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
