// The baseline for the program's start-up: a bare Qt Widgets window with one
// label, built the same way as the program, in the same tree.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Сутомер"));
    label.setWindowTitle(QStringLiteral("bare window"));
    label.show();
    return application.exec();
}
