// The program's entry: sets the application title, creates the main window
// and runs the message loop until the window is closed.
#include "Unit1.h"
#include "application.h"
#include "platform.h"
#include "program_title.h"

#include "calc/calc.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    if (const auto problem = missingDisplayMessage(argc, argv)) {
        std::fputs(problem->c_str(), stderr);
        return 1;
    }
    TApplication application(argc, argv);
    application.setTitle(programTitle());

    const calc::SystemClock clock;
    TForm1 Form1(clock, calc::systemRegionalSettings);
    Form1.show();
    return endOfProgram(application.exec());
}
