// Qt leaves every popup window out of the application's accessibility tree
// (a menu is told to a screen reader by its events instead), so nothing
// leads a screen reader to the calendar that drops down under a date field,
// though the calendar names the application as its parent. Installed once,
// this lists each shown popup that is no menu among the application's
// children, after its windows.
#pragma once

void showPopupsToScreenReaders();
