// TLabel: a caption on one line that always fits its text. Every change of
// caption resizes the label to its text with the left edge fixed, however
// far that reaches (the window cuts off what lies beyond it), and the label
// paints its own background. A caption made selectable by mouse
// (textInteractionFlags) is copied with Ctrl+C or from its context menu.
#pragma once

#include <QLabel>
#include <QString>

class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    // Resizes to the current caption; setCaption does it on every change.
    void fitCaption();

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
