// ResultKeys: a result caption of the window reached and copied by the
// keyboard, while the Tab order between the fields and the buttons stays
// as it is:
// - F6 in either field of its row moves the keyboard to the caption, its
//   text selected, where a screen reader hears it with its description (the
//   breakdown, the working days); F6 or Escape there goes back to the field
//   it came from;
// - «Копировать результат» (Ctrl+Shift+C), in the menus of the row's fields
//   and of the caption, copies the caption with its description on a second
//   line, as the tooltip shows it;
// - the caption takes the focus by a click or F6 only, never by Tab.
#pragma once

#include <QObject>
#include <QPointer>

#include <initializer_list>

class QAction;
class TLabel;
class TMaskEdit;

class ResultKeys : public QObject {
    Q_OBJECT

public:
    ResultKeys(TLabel* caption, std::initializer_list<TMaskEdit*> fields);

    // What «Копировать результат» puts on the clipboard.
    QString copiedText() const;

private:
    void reach(TMaskEdit* from);
    void goBack();

    TLabel* caption_;
    TMaskEdit* firstField_;
    QPointer<TMaskEdit> from_;
};
