// Before the application object exists: can the toolkit open a window here?
// On X11 and Wayland desktops a window needs DISPLAY or WAYLAND_DISPLAY;
// without either, Qt would abort with a message about platform plugins.
// This is the program's only code that differs between operating systems.
#pragma once

#include <optional>
#include <string>

// A plain explanation of why no window can be shown, and how to get a
// display, or nothing when a window can be shown (or the check does not
// apply: other systems, or a platform chosen by -platform/QT_QPA_PLATFORM).
std::optional<std::string> missingDisplayMessage(int argc, char** argv);
