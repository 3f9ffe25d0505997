// TForm: a window of the program, made from a design. What every form needs
// of its platform, apart from its own controls and handlers:
// - the design's font, "MS Sans Serif" 8 points or its closest stand-in,
//   chosen before any control is made, for the controls to take their
//   family from;
// - the light face of the design's time (light grey, white fields, black
//   text), whatever the desktop's palette, so that the captions' design
//   colours stay readable; message boxes and menus follow the desktop;
// - Enter, pressed without Shift, Ctrl or Alt on any control of the form,
//   clicks the focused push button, or else the default button (the one the
//   design marks `default`); the focus stays where it is. With Shift, Ctrl
//   or Alt Enter does nothing. Escape needs nothing: a plain window, unlike
//   a dialog, does not close on it;
// - centred on the primary screen at its first showing, with the frame the
//   window manager gives it and never at a negative coordinate; later
//   showings leave it where the user put it.
// A form calls designLoaded() once its design has made its controls, before
// its creation handler runs.
#pragma once

#include <QWidget>

class QPushButton;

class TForm : public QWidget {
    Q_OBJECT

public:
    TForm(QWidget* parent, Qt::WindowFlags flags);

protected:
    // The design's controls exist: the form takes its light face, each
    // TLabel fits its caption (set as the design was read, past
    // TLabel::setCaption), and Enter is taken from every control of the form.
    void designLoaded();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    QPushButton* defaultButton() const;
    void centreOnScreen();
    void centreOnceFramed();

    bool shownBefore_ = false;
    bool awaitingFrame_ = false;  // centred before the window manager framed it
};
