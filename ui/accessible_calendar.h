// Qt's calendar grid tells a screen reader each day by its number alone
// ("22"), and its table is the model's: the weekdays' row as a first row of
// data, the week numbers as a first column, and the view's hidden headers as
// invisible children besides. Installed before the first calendar is made,
// this gives the day grid of every calendar an accessible table of its own:
// six rows of seven days, each named by the TDatePopup's words for its date
// («четверг, 22 февраля 2024 г.»), with the weekdays' names as the column
// headers («понедельник») and the weeks as the row headers («неделя 9»).
// Its children are the 42 days by rows, none hidden and none twice; the
// headers are reached through them.
// The view still tells a screen reader of the day the keyboard moved to by
// its own numbering of the model's cells; those events are passed on
// naming the day itself.
#pragma once

class QWidget;

// Installs the grid's accessible table once; returns `parent`, so that a
// calendar can install it before its base class makes the grid:
// the toolkit may ask for the grid's interface while it is being made, and
// keeps the first one it gets.
QWidget* nameCalendarDaysInWords(QWidget* parent);
