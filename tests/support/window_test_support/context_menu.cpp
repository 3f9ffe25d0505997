#include "context_menu.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QWidget>

#include <algorithm>

QMenu* openContextMenu(QWidget* control) {
    const QPoint at(control->width() / 2, control->height() / 2);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QString actionWords(const QAction* action) {
    return action->text().section(u'\t', 0, 0).remove(u'&');
}

bool triggerContextMenuItem(QWidget* control, const QString& words) {
    QMenu* menu = openContextMenu(control);
    if (menu == nullptr) {
        return false;
    }
    const QList<QAction*> actions = menu->actions();
    const auto found = std::find_if(actions.begin(), actions.end(), [&words](QAction* action) {
        return actionWords(action).startsWith(words);
    });
    const bool enabled = found != actions.end() && (*found)->isEnabled();
    menu->close();
    if (enabled) {
        (*found)->trigger();
    }
    return enabled;
}
