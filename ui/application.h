// TApplication: the application object. Its title names the program in the
// task bar and in every window caption, and it is where a failure that no
// event handler caught ends up: Qt cannot carry an exception through its
// event loop, so every event is dispatched inside a handler that shows the
// failure in a message box and lets the program go on.
#pragma once

#include <QApplication>
#include <QString>

#include <string>

class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    QString title() const;
    void setTitle(const QString& title);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows a failure's message in a modal message box: stop icon, one OK
    // button, the title as its caption. Returns when the user has closed it.
    void showFailure(const std::string& message);

    // The message as the box shows it: with "." appended when the message is
    // not empty and its last character sorts above ".".
    static std::string withFullStop(std::string message);
};
