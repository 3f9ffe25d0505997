// The entry of a window test: the application as the program's own entry
// makes it, with the program's title, then the test object's slots.
// The user's own data stays out of every test: the application's data
// folder, where the production calendars' files live (calendar_folder.h),
// is one of the test's own — on Linux an empty temporary XDG_DATA_HOME, on
// Windows the toolkit's test folder, which the window fixture empties.
#pragma once

#include "application.h"
#include "program_title.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

template <typename Test>
int runWindowTest(int argc, char* argv[]) {
    TApplication application(argc, argv);
    application.setTitle(programTitle());
#ifdef Q_OS_WIN
    QStandardPaths::setTestModeEnabled(true);
#else
    // Not Linux's test mode: its ~/.qttest would be shared by the test
    // programs that run side by side.
    const QTemporaryDir dataHome;
    if (!dataHome.isValid()) return 1;
    qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());
#endif
    Test test;
    return QTest::qExec(&test, argc, argv);
}
