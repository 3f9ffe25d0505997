// What every context menu of the window shares, whoever builds it:
// - every item has an access letter: an item that came without one (the
//   toolkit's «Удалить» and «Выделить всё», the date field's own) takes the
//   first letter of its words, word by word, then any letter, that no other
//   item of the menu has taken;
// - Shift+F10 opens a control's context menu, as the Menu key does, where
//   the keyboard is in it.
#pragma once

class QKeyEvent;
class QMenu;
class QWidget;

void giveAccessLetters(QMenu* menu);

// For a control's keyPressEvent: true when the key was Shift+F10 and the
// control's context menu was asked for.
bool openContextMenuByKey(QWidget* control, QKeyEvent* event);
