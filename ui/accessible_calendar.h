// Qt's calendar grid tells a screen reader each day by its number alone
// ("22"): its cells take their words from the calendar's model, which Qt
// keeps to itself. Installed once, this gives the day grid of every
// TDatePopup an accessible table of its own, the same rows and columns,
// whose day cells are named by the popup's words for their date
// ("четверг, 22 февраля 2024 г."); the header cells keep their text.
#pragma once

void nameCalendarDaysInWords();
