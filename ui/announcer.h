// TAnnouncer: words told to a screen reader once, without moving the
// keyboard, such as the results of a calculation the user did not go to.
// Qt 6.8 and later carry them as an announcement (AT-SPI's "announcement",
// UI Automation's notification event), polite. Before 6.8 Qt has no such
// event: its AT-SPI bridge leaves Alert events out and tells no live region,
// and Orca presents a notification whenever one starts showing, by the
// labels it holds. So each announcement there shows a notification again
// with the words as its one label. It takes a pixel at the window's corner,
// drawn in nothing, and never the focus. Made with the first words told.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;

class TAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TAnnouncer(QWidget* window);

    void announce(const QString& words);
    // The words last told.
    QString words() const;

private:
    QLabel* label_;
};
