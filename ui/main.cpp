// The program's entry: sets the application title, creates the main window
// and runs the message loop until the window is closed.
#include "Unit1.h"
#include "application.h"
#include "display_check.h"

#include "calc/calc.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (const auto problem = missingDisplayMessage(argc, argv)) {
        std::fputs(problem->c_str(), stderr);
        return 1;
    }
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Сутомер"));

    const calc::SystemClock clock;
    TForm1 Form1(clock, calc::systemRegionalSettings);
    Form1.show();
    const int status = application.exec();
#ifndef Q_OS_WIN  // no Wayland there (and MinGW has no std::quick_exit)
    // Qt 6.4's Wayland platform can hang while it tears down its connection,
    // in about one exit in eight: the main thread waits for an event-reading
    // thread that waits forever in wl_display_read_events. The window has
    // closed and nothing is left to save, so on Wayland the program ends here,
    // without that teardown.
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        std::fflush(nullptr);
        std::quick_exit(status);
    }
#endif
    return status;
}
