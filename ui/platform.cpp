/*
 * Keeps the differences between systems behind a few functions, with branches chosen mostly at
 * compile time. They follow the program's life: missingDisplayMessage needs just the arguments and
 * the environment, passOnRegionalSettingsChanges needs the application object, and endOfProgram
 * comes last and may not return.
 */
#include "platform.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#ifdef Q_OS_WIN
#include <QAbstractNativeEventFilter>
#include <QEvent>
#include <QWidget>

#include <cwchar>

#include <windows.h>

namespace {

class RegionalSettingsRelay : public QAbstractNativeEventFilter {
public:
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        const auto* msg = static_cast<const MSG*>(message);
        // lParam can be zero in this message, so it must be tested before it is read as a string.
        if (type == "windows_generic_MSG" && msg->message == WM_SETTINGCHANGE && msg->lParam != 0 &&
            std::wcscmp(reinterpret_cast<const wchar_t*>(msg->lParam), L"intl") == 0) {
            if (QWidget* window = QWidget::find(reinterpret_cast<WId>(msg->hwnd))) {
                QEvent change(QEvent::LocaleChange);
                QCoreApplication::sendEvent(window, &change);
            }
        }
        return false;  // the toolkit handles the message as it would
    }
};

}  // namespace
#endif

std::optional<std::string> missingDisplayMessage(int argc, char** argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            return std::nullopt;
        }
    }
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // An empty name leaves the choice to Qt. The prefixes also match longer names such as
    // wayland-egl, while offscreen needs no display and passes.
    const bool needsServer = platform.isEmpty() || platform.startsWith(u"xcb") ||
                             platform.startsWith(u"wayland");
    if (!needsServer || !qEnvironmentVariableIsEmpty("DISPLAY") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    return std::string(
        "sutomer: there is no graphical display to open the window on\n"
        "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
        "Start it from a desktop session, or on a virtual X server:\n"
        "    xvfb-run -a sutomer\n"
        "(Debian package xvfb).\n");
#else
    (void)argc;
    (void)argv;
    return std::nullopt;
#endif
}

QString toolkitTranslationsPath() {
#ifdef Q_OS_WIN
    return QStringLiteral(":/translations");
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

void passOnRegionalSettingsChanges(QCoreApplication& application) {
#ifdef Q_OS_WIN
    // Static because the application keeps a bare pointer to the filter and does not own it, so
    // the relay must outlive this call.
    static RegionalSettingsRelay relay;
    application.installNativeEventFilter(&relay);
#else
    (void)application;
#endif
}

int endOfProgram(int status) {
#ifndef Q_OS_WIN  // no Wayland there (and MinGW has no std::quick_exit)
    if (QGuiApplication::platformName().startsWith(u"wayland")) {
        // quick_exit runs no static destructors or atexit handlers and need not flush the C
        // streams, so buffered output is written out first.
        std::fflush(nullptr);
        std::quick_exit(status);
    }
#endif
    return status;
}
