#include "ui/application.h"

#include "ui/main_icon.h"

#include <QMessageBox>
#include <QPointer>

#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("sutomer"));
    setDesktopFileName(QStringLiteral("sutomer"));
    setWindowIcon(mainIcon());
}

QString TApplication::title() const { return applicationDisplayName(); }

void TApplication::setTitle(const QString& title) { setApplicationDisplayName(title); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& failure) {
        showFailure(failure.what());
    } catch (...) {
        showFailure("Unknown failure");
    }
    return false;
}

std::string TApplication::withFullStop(std::string message) {
    // Compared as bytes: the last byte of any letter outside ASCII sorts
    // above "." in UTF-8 too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

void TApplication::showFailure(const std::string& message) {
    // The box belongs to no window; afterwards the window that was active
    // gets the keyboard back, with its focus where it was.
    const QPointer<QWidget> active = activeWindow();
    QMessageBox box(QMessageBox::Critical, title(),
                    QString::fromStdString(withFullStop(message)), QMessageBox::Ok);
    box.exec();
    if (active != nullptr) {
        active->activateWindow();
    }
}
