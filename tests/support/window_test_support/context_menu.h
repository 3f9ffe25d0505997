// A control's context menu, opened as a right click in the control's middle
// opens it, for window tests that choose from it.
#pragma once

#include <QString>

class QAction;
class QMenu;
class QWidget;

// The menu the control opened, or nullptr when it opened none.
QMenu* openContextMenu(QWidget* control);

// An action's words as the menu shows them, without the accelerator mark
// and the shortcut that follows a tab: "Копировать".
QString actionWords(const QAction* action);

// Opens the control's context menu, closes it again and triggers its first
// action whose words start with `words`, as a click on it would. False,
// with nothing triggered, when there is no such action or it is disabled.
bool triggerContextMenuItem(QWidget* control, const QString& words);
