// The baseline for the program's start-up: a bare Qt Widgets window with one
// label, built the same way as the program, in the same tree, and ending the
// same way (ui/platform.cpp, endOfProgram: on Wayland without the toolkit's teardown, which
// can hang in Qt 6.4).
#include <QApplication>
#include <QLabel>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Сутомер"));
    label.setWindowTitle(QStringLiteral("bare window"));
    label.show();
    const int status = application.exec();
#ifndef Q_OS_WIN
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        std::fflush(nullptr);
        std::quick_exit(status);
    }
#endif
    return status;
}
