// The entry of a window test: the application as the program's own entry
// makes it, with the program's title, then the test object's slots.
#pragma once

#include "application.h"
#include "program_title.h"

#include <QTest>

template <typename Test>
int runWindowTest(int argc, char* argv[]) {
    TApplication application(argc, argv);
    application.setTitle(programTitle());
    Test test;
    return QTest::qExec(&test, argc, argv);
}
