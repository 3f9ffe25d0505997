// The program's title, "Сутомер". The entry gives it to the application
// object, which names the task-bar button, the window's caption and the
// message boxes with it. The window tests start their application with it
// too, so what they check is the title the program really has.
#pragma once

#include <QString>

inline QString programTitle() { return QStringLiteral("Сутомер"); }
