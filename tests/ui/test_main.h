// The entry of a window test: the application as the program's own entry
// makes it, titled, then the test object's slots.
#pragma once

#include "application.h"

#include <QTest>

template <typename Test>
int runWindowTest(int argc, char* argv[]) {
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Сутомер"));
    Test test;
    return QTest::qExec(&test, argc, argv);
}
