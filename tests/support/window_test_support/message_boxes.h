// Answers the message boxes a window test meets. While it lives, every
// modal message box is answered with OK (or the button given, or with no
// button given its default, as Enter would) as soon as its own event loop runs,
// and what it showed is kept for the test to check; any other modal window
// is closed and kept as unexpected. Watching the application's events, it
// answers a box however deep in a handler or a constructor it was opened,
// and a box the test did not expect is counted instead of hanging the test.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString informativeText;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;  // Enter's
    QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;   // Escape's
};

class MessageBoxAnswerer : public QObject {
public:
    explicit MessageBoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok);
    ~MessageBoxAnswerer() override;
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    // The boxes answered so far, oldest first.
    const QList<ShownBox>& shown() const { return shown_; }
    // The class names of other modal windows closed so far.
    const QStringList& unexpected() const { return unexpected_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(QWidget* modal);

    QMessageBox::StandardButton answer_;
    QList<ShownBox> shown_;
    QStringList unexpected_;
};
