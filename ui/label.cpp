#include "label.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setAutoFillBackground(true);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TLabel::setCaption(const QString& caption) {
    setText(caption);
    fitCaption();
}

void TLabel::fitCaption() {
    // resize() keeps the top-left corner where it is.
    resize(sizeHint());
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
    menu->popup(event->globalPos());
    event->accept();
}
