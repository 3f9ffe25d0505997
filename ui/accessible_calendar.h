// Qt's calendar grid tells a screen reader each day by its number alone
// ("22") and its hidden header sections by their numbers: its cells take
// their words from the calendar's model, which Qt keeps to itself. Installed
// before the first calendar is made, this gives the day grid of every
// calendar an accessible table of its own whose day cells are named by the
// TDatePopup's words for their date ("четверг, 22 февраля 2024 г."), the
// weekdays' row by the weekdays' names («понедельник») and the week
// numbers' column by the weeks («неделя 9»).
//
// Its children are numbered as Qt's table view numbers them when it tells a
// screen reader that the keyboard moved to another day: a slot for each
// section of the view's two hidden headers first (shown as hidden header
// cells), then the model's cells row by row, each row after its hidden
// row header. A table numbered otherwise would have the day after next
// heard when the keyboard moves.
#pragma once

class QWidget;

// Installs the grid's accessible table once; returns `parent`, so that a
// calendar can install it before its base class makes the grid:
// the toolkit may ask for the grid's interface while it is being made, and
// keeps the first one it gets.
QWidget* nameCalendarDaysInWords(QWidget* parent);
