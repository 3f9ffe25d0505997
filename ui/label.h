// TLabel: a caption that always fits its text. Every change of caption
// resizes the label to its text with the top-left corner fixed, and the
// label paints its own background. A caption stays on one line when the room
// right of it allows, up to the window's margin; a longer one (a failure
// message beside the fields) wraps at its spaces, never inside a word, onto
// the lines below (the design leaves them free under each result), and is
// then as wide as its widest line. A caption made selectable by mouse
// (textInteractionFlags) is copied with Ctrl+C or from its context menu,
// which closes with the label's own actions (QWidget::addAction).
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

    // Whether the caption did not fit on one line and was wrapped.
    bool isWrapped() const { return wordWrap(); }

    // How wide a line of the caption may be: from its left edge to the
    // window's margin.
    int roomWidth() const;

protected:
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Shift+F10 opens the context menu, as the Menu key does.
    void keyPressEvent(QKeyEvent* event) override;
};
