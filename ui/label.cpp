#include "label.h"

#include "menus.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

#include <algorithm>

namespace {

// The design keeps its controls this far from the window's edges.
constexpr int kWindowMargin = 8;

}  // namespace

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    fitCaption();
}

// resize() keeps the top-left corner where it is.
void TLabel::fitCaption() {
    setWordWrap(false);
    const QSize oneLine = sizeHint();
    const int room = roomWidth();
    if (oneLine.width() <= room) {
        resize(oneLine);
        return;
    }
    // The toolkit wraps at spaces and lets a word longer than the line run
    // past it rather than cut it. Wrapped at the room's width, the caption
    // then takes the width of its widest line, so that it covers no more of
    // the window than its text; should the label's own layout break that
    // narrower text differently, it keeps the room's width.
    setWordWrap(true);
    const QMargins frame = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const QRect lines = fontMetrics().boundingRect(
        QRect(0, 0, room - frame.left() - frame.right(), QWIDGETSIZE_MAX), Qt::TextWordWrap,
        text());
    int width = std::min(room, lines.width() + frame.left() + frame.right());
    if (heightForWidth(width) != heightForWidth(room)) {
        width = room;
    }
    resize(width, heightForWidth(width));
}

int TLabel::roomWidth() const {
    const QWidget* parent = parentWidget();
    return parent != nullptr ? parent->width() - kWindowMargin - x() : QWIDGETSIZE_MAX;
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitCaption();
    }
}

namespace {

// A menu entry in the toolkit's own words (translated with the toolkit),
// with its shortcut beside it as the toolkit's menus show it.
QString entry(const char* words, QKeySequence::StandardKey shortcut) {
    return QCoreApplication::translate("QWidgetTextControl", words) + u'\t' +
           QKeySequence(shortcut).toString(QKeySequence::NativeText);
}

}  // namespace

// Qt 6 gives a plain-text label a context menu only over a link; a
// selectable caption gets the menu a read-only text has.
void TLabel::contextMenuEvent(QContextMenuEvent* event) {
    if (!(textInteractionFlags() & Qt::TextSelectableByMouse)) {
        QLabel::contextMenuEvent(event);
        return;
    }
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* copy = menu->addAction(entry("&Copy", QKeySequence::Copy), this, [this] {
        QGuiApplication::clipboard()->setText(selectedText());
    });
    copy->setEnabled(hasSelectedText());
    menu->addSeparator();
    menu->addAction(entry("Select All", QKeySequence::SelectAll), this,
                    [this] { setSelection(0, static_cast<int>(text().size())); });
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    giveAccessLetters(menu);
    menu->popup(event->globalPos());
    event->accept();
}

void TLabel::keyPressEvent(QKeyEvent* event) {
    if (!openContextMenuByKey(this, event)) {
        QLabel::keyPressEvent(event);
    }
}
