#include "application.h"

#include "accessible_popups.h"
#include "main_icon.h"
#include "platform.h"

#include <QMessageBox>
#include <QPointer>

#include <utility>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("sutomer"));
    // The desktop entry (linux/sutomer.desktop.in), named by the id: a Wayland
    // compositor takes it as the window's app id, and finds the program's
    // name and icon through it.
    setDesktopFileName(QStringLiteral(SUTOMER_APP_ID));
    setWindowIcon(mainIcon());
    // Debian's qt6-translations-l10n, or on Windows the program's own copy;
    // without it the toolkit speaks English.
    passOnRegionalSettingsChanges(*this);
    showPopupsToScreenReaders();
    if (toolkitWords_.load(QStringLiteral("qtbase_ru"), toolkitTranslationsPath())) {
        installTranslator(&toolkitWords_);
    }
}

QString TApplication::title() const { return applicationDisplayName(); }

void TApplication::setTitle(const QString& title) { setApplicationDisplayName(title); }

bool TApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    ++dispatchDepth_;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (...) {
        pendingFailure_ = std::current_exception();
    }
    --dispatchDepth_;
    if (pendingFailure_) {
        showFailure(std::exchange(pendingFailure_, nullptr));
    }
    return handled;
}

void TApplication::runHandler(const std::function<void()>& handler) {
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (application == nullptr || application->dispatchDepth_ == 0) {
        handler();
        return;
    }
    try {
        handler();
    } catch (...) {
        application->pendingFailure_ = std::current_exception();
    }
}

void TApplication::runCreateHandler(const std::function<void()>& handler) {
    auto* application = qobject_cast<TApplication*>(QCoreApplication::instance());
    if (application == nullptr) {
        handler();
        return;
    }
    try {
        handler();
    } catch (...) {
        application->showFailure(std::current_exception());
    }
}

std::string TApplication::withFullStop(std::string message) {
    // Compared as bytes: the last byte of any letter outside ASCII sorts
    // above "." in UTF-8 too.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

void TApplication::showFailure(const std::exception_ptr& failure) {
    std::string message;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& known) {
        message = known.what();
    } catch (...) {
        message = "Unknown failure";
    }
    showFailure(message);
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
