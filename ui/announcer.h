// TAnnouncer: words told to a screen reader once, without moving the
// keyboard, such as the results of a calculation the user did not go to.
// Qt 6.4 has no announcement event (that came with 6.8): its AT-SPI bridge
// drops Alert events and tells no live region, but Orca presents a
// notification whenever one starts showing, by the labels it holds. So each
// announcement shows a notification again with the words as its one label.
// It takes a pixel at the window's corner, drawn in nothing, and never the
// focus. Qt 6.4's UI Automation bridge passes neither a showing nor an
// Alert on as an event: on Windows a result is heard once F6 reaches it.
// Made with the first words told.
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
