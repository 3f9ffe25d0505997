// TApplication: the application object. Its title names the program in the
// task bar and in every window caption, and it shows the failures that no
// event handler caught: a message box, after which the program goes on. The
// toolkit's own words (context menus, standard buttons) are in Russian, as
// every other word of the window, whatever the user's locale.
//
// Qt cannot carry an exception through its event loop, and Debian's Qt
// Widgets is built without exception support, so a failure unwinding
// through its frames would skip their clean-up. Event handlers therefore run
// inside runHandler(), which keeps a failure instead of letting it unwind;
// notify() shows it as soon as the dispatch of the event that ran the
// handler has ended. notify() also catches whatever else leaves a dispatch.
#pragma once

#include <QApplication>
#include <QString>
#include <QTranslator>

#include <exception>
#include <functional>
#include <string>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    QString title() const;
    void setTitle(const QString& title);

    bool notify(QObject* receiver, QEvent* event) override;

    // Runs an event handler. During the dispatch of an event, a failure that
    // leaves the handler is kept and shown when the dispatch ends; outside
    // any dispatch, or without a TApplication, it goes on to the caller.
    static void runHandler(const std::function<void()>& handler);

    // Runs the creation handler of a window being made, outside any event's
    // dispatch: a failure that leaves it is shown at once, as any handler's
    // failure is, and the window goes on as far as the handler filled it.
    // Without a TApplication the failure goes on to the caller.
    static void runCreateHandler(const std::function<void()>& handler);

    // Shows a failure's message in a modal message box: stop icon, one OK
    // button, the title as its caption. Returns when the user has closed it.
    void showFailure(const std::string& message);

    // The message as the box shows it: with "." appended when the message is
    // not empty and its last character sorts above ".".
    static std::string withFullStop(std::string message);

private:
    void showFailure(const std::exception_ptr& failure);

    QTranslator toolkitWords_;
    int dispatchDepth_ = 0;
    std::exception_ptr pendingFailure_;
};
