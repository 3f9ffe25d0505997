// What differs between the systems the window runs on, in one place (the
// core's is calc/system.cpp: the regional settings and the clock):
//   - Linux needs a graphical display before the toolkit starts; Windows
//     always has one;
//   - the toolkit's Russian words come from the system's Qt on Linux, from
//     the program's own resources on Windows, where it is a single file;
//   - Windows announces a change of the regional settings in a message of
//     its own, which the windows must hear of as they do on Linux;
//   - on Wayland the program ends without the toolkit's teardown.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <string>

// Before the application object exists: can the toolkit open a window here?
// On X11 and Wayland desktops a window needs DISPLAY or WAYLAND_DISPLAY;
// without either, Qt would abort with a message about platform plugins.
// Returns a plain explanation of why no window can be shown, and how to get
// a display, or nothing when a window can be shown (or the check does not
// apply: other systems, or a platform chosen by -platform/QT_QPA_PLATFORM).
std::optional<std::string> missingDisplayMessage(int argc, char** argv);

// The folder that holds the toolkit's translations (qtbase_ru.qm).
QString toolkitTranslationsPath();

// Windows announces a change of the user's regional settings with
// WM_SETTINGCHANGE for "intl", which Qt 6.4 does not pass on to the widgets;
// this passes it on to the window that got it as the LocaleChange event that
// every window gets from the toolkit on Linux. Does nothing elsewhere.
void passOnRegionalSettingsChanges(QCoreApplication& application);

// Called with the exit status once the event loop has returned. Qt 6.4's
// Wayland platform can hang while it tears down its connection, in about one
// exit in eight: the main thread waits for an event-reading thread that waits
// forever in wl_display_read_events. The window has closed and nothing is
// left to save, so on Wayland the process ends here, without that teardown;
// elsewhere this returns the status for main() to return.
int endOfProgram(int status);
