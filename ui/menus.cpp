/*
 * Fills in a menu's missing access letters, and answers Shift+F10 by sending the control a
 * keyboard context-menu event. The letters take two passes over the actions: the first collects
 * those already given, the second hands out free ones, so an item that came with a letter keeps it
 * even when it stands below one without.
 */
#include "menus.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSet>
#include <QWidget>

namespace {

// The letter after an item's "&" ("&&" is a plain ampersand), or none.
QChar accessLetter(const QString& words) {
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (words.at(i) == u'&') {
            if (words.at(i + 1) != u'&') return words.at(i + 1).toLower();
            // Steps over the second half of a pair: in "A&&B" the search goes on at B, where
            // otherwise that ampersand would make B the access letter.
            ++i;
        }
    }
    return {};
}

}  // namespace

void giveAccessLetters(QMenu* menu) {
    QSet<QChar> taken;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions) {
        const QChar letter = accessLetter(action->text().section(u'\t', 0, 0));
        if (!letter.isNull()) taken.insert(letter);
    }
    for (QAction* action : actions) {
        if (action->isSeparator()) continue;
        const QString text = action->text();
        const qsizetype tab = text.indexOf(u'\t');
        const QString words = tab < 0 ? text : text.left(tab);
        if (!accessLetter(words).isNull()) continue;
        // The words' first letters first, then any other.
        QList<qsizetype> candidates;
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words.at(i).isLetter() && (i == 0 || !words.at(i - 1).isLetter())) candidates.append(i);
        }
        for (qsizetype i = 0; i < words.size(); ++i) {
            if (words.at(i).isLetter() && !candidates.contains(i)) candidates.append(i);
        }
        for (const qsizetype at : std::as_const(candidates)) {
            const QChar letter = words.at(at).toLower();
            if (!taken.contains(letter)) {
                taken.insert(letter);
                // The words are a prefix of the text, so the remainder puts the tab and shortcut
                // back. For "Select All" with s taken and a free, position 7 gives "Select &All";
                // when no letter is free, the item stays as it was.
                action->setText(QString(words).insert(at, u'&') + text.mid(words.size()));
                break;
            }
        }
    }
}

bool openContextMenuByKey(QWidget* control, QKeyEvent* event) {
    const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    if (key != QKeyCombination(Qt::SHIFT | Qt::Key_F10)) return false;
    event->accept();
    // Where the Menu key opens it: at the text cursor, or the control's middle.
    const QRect cursor = control->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // An empty answer to the query converts to an invalid rectangle, which selects the middle.
    const QPoint at = cursor.isValid() ? cursor.center() : control->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at),
                           Qt::ShiftModifier);
    QCoreApplication::sendEvent(control, &menu);
    return true;
}
