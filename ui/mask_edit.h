// TMaskEdit: a one-line edit field. Without an input mask it is a plain edit
// whose text is exactly what was typed. With a mask (the date fields use
// "00.00.0000;_": eight optional digits, fixed dots, "_" shown for an empty
// position) it is a fixed-form field:
// - fieldText() has one character per position, a blank for each empty one
//   (QLineEdit::text() drops them);
// - setFieldText() splits the text at the mask's separators and pads or cuts
//   each part on the left to its width, so " 1. 1.2024" stays right-aligned;
// - a digit position takes only the digits 0 to 9, whether typed, pasted,
//   dropped or composed by an input method; any other digit beeps;
// - typing overwrites the highlighted position; the separator that ends the
//   part the cursor is in jumps to the start of the next part, except right
//   after a digit carried the cursor over that very separator; any other
//   rejected key beeps;
// - typing closes a part and starts the next afresh, so that a short date
//   typed over an old one is not mixed with it: the separator typed right
//   after a digit typed in its part blanks what is left of the part, and
//   the first digit typed in a part reached by typing (by that separator
//   or by filling the part before it) blanks the whole part first. A digit
//   typed where a click or an arrow key put the cursor overwrites just its
//   position;
// - entering by Tab or Shift+Tab selects everything, so the first digit
//   typed clears the field; so does entering by a click (a left click
//   without a drag, selecting on its release, or a right click, whose menu
//   then acts on the whole field); a click in the field that has the focus
//   places the cursor, and a double click selects the part under it;
// - Escape puts back the text the field had when it got the focus from
//   another control of its window (a context menu, a message box, a popup or
//   another window taking the keyboard for a while is not a new entry, nor
//   is a caption of the window clicked to select its text for copying),
//   as an edit Ctrl+Z takes back, and selects it all as entering does;
// - a paste or drop (Ctrl+V, Shift+Insert, the menu, the middle button's
//   selection, a drag) that wholePaste turns into a text replaces the whole
//   field, as one edit (a field of a kind of its own, such as TDateEdit,
//   says which); otherwise it goes in where the cursor (or the selection's
//   start, or the drop) is only when it is digits 0-9 alone, blanks and line
//   breaks around them aside, that fit in what is left of the part there
//   ("2024" at the year's start); anything else changes nothing and beeps,
//   as a refused key does: nothing is cut to fit, and no digit lands in a
//   part it was not meant for. The plain field takes the first line of any
//   of them that has anything on it, being one line;
// - editFieldText writes as a user's edit would: Ctrl+Z takes it back and
//   the field's earlier edits stay to be taken back too (setFieldText, as
//   QLineEdit::setText, forgets them);
// - the field's own actions (QWidget::addAction) close its context menu,
//   after the standard editing ones, and then what a field of a kind of its
//   own adds (addOwnActions);
// - as its entry ends (another control of the window takes the focus), a
//   field of a kind of its own may write its text whole (entryEnded).
// The plain field has no length limit. The mask is meant to be set once,
// when the field is made: QLineEdit gives a field whose mask is taken away
// its default limit of 32767 characters again.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

#include <optional>

class QMenu;

class TMaskEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TMaskEdit(QWidget* parent = nullptr);
    ~TMaskEdit() override;

    bool isMasked() const;

    // Masked: one character per position, blanks where nothing is entered.
    // Plain: the text as typed.
    QString fieldText() const;

    // Masked: the parts between separators, each padded with blanks or cut on
    // the left to its width; only digits are kept, anything else is a blank.
    // Plain: the text as given.
    void setFieldText(const QString& text);

    // The same text as setFieldText gives, written as one edit that Ctrl+Z
    // and «Отменить» take back, after the field's earlier edits.
    void editFieldText(const QString& text);

signals:
    // A key the field refused; it has beeped and changed nothing.
    void keyRejected();

protected:
    // The text the whole field is to take for a pasted or dropped one (its
    // text for setFieldText), or nothing for one that goes in at the cursor
    // as usual, as it does here.
    virtual std::optional<QString> wholePaste(const QString& pasted) const;
    // Adds a field's own items to its context menu, after the editing ones.
    virtual void addOwnActions(QMenu* menu);
    // The field's entry has ended: another control of the window has the
    // focus. Here nothing happens.
    virtual void entryEnded();
    // Forgets the typed keys the field remembers (below), as a key of a
    // field's own that is not typing must.
    void forgetTypedKeys();

    void keyPressEvent(QKeyEvent* event) override;
    // A digit of another script composed by an input method is refused
    // with a beep, as the same key typed is.
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The editable stretches of the mask between its literal separators.
    struct Layout {
        QList<int> widths;       // one per part, e.g. 2, 2, 4
        QString separators;      // between the parts, e.g. ".."
        QChar blank = u' ';      // shown for an empty position
    };
    Layout layout() const;
    // What setFieldText makes of a text.
    QString shownText(const QString& text) const;
    void reject();
    // Pastes the clipboard or the selection: the whole field's when the
    // reader takes it; else, masked, digits that fit at the cursor or
    // refused; plain, its first line with anything on it.
    void pasteFrom(QClipboard::Mode mode);
    void pasteClipboard() { pasteFrom(QClipboard::Clipboard); }
    // What the field takes of a text pasted or dropped at position `at`.
    struct Taken {
        bool refused = false;
        std::optional<QString> whole;     // replaces the field
        std::optional<QString> atCursor;  // goes in at `at` instead of the text as given
    };
    Taken take(const QString& pasted, int at) const;
    // How many digit positions a text put in at `at` has before the end of
    // its part: from `at` on a separator's position, the next part's all;
    // 0 at the field's end.
    int roomInPartAt(int at) const;
    // Moves to the start of the next part when `key` is the separator that
    // ends the part the cursor (or the selection's start) is in; with
    // `closePart`, blanks first what is left of the part from the cursor.
    bool jumpToNextPart(QChar key, bool closePart);
    // The width of the part whose first position is `start`, or 0.
    int partStartingAt(int start) const;

    // The masked field's keys, by kind (keyPressEvent sorts them).
    void pressEscape(QKeyEvent* event);
    // A digit; where the part under the cursor was reached by typing
    // (`freshPart`, its start), the digit replaces the whole part.
    void typeDigit(QKeyEvent* event, int freshPart);
    // Any other printable character: a separator that ends the cursor's
    // part jumps, unless it is the one the last key carried the cursor over
    // (`carriedTo`), and right after a digit typed in the part
    // (`digitTypedAt`) blanks the rest of the part first; anything else is
    // refused.
    void typeOther(QChar key, int carriedTo, int digitTypedAt, int freshPart);

    // What the field remembers between events, and what changes it:
    // - entered_: whether an entry is under way. Set as the field gets the
    //   focus; cleared as another control of the window gets it (not a
    //   caption, a popup, a message box or another window, which have the
    //   keyboard only for a while).
    // - textAtFocusIn_, the restore point: taken as the field gets the focus
    //   with no entry under way, so it is the text of the entry's start.
    //   Escape puts it back when the text differs; otherwise Escape goes on
    //   to the window.
    // - carriedTo_: where the last key, a digit, carried the cursor past a
    //   separator, or -1. The next key forgets it (using it first if that key
    //   is the same separator, which then changes nothing); a mouse press or
    //   the focus coming in forgets it too.
    // - digitTypedAt_: where a digit typed by the last key left the cursor
    //   within its own part, or -1; kept as carriedTo_ is.
    // - freshPart_: the start of the part the last key reached by typing (a
    //   digit carried over its separator, or the separator typed), whose
    //   first digit blanks it, or -1; kept as carriedTo_ is, and through the
    //   carried separator that changes nothing.
    // A paste, drop or middle-button paste that is refused beeps in every
    // state, and changes none of them.
    // - selectOnRelease_: the left button's press gave the field the focus;
    //   its release selects everything unless the press dragged a
    //   selection. The release, a key or the focus leaving forgets it.
    bool entered_ = false;
    bool selectOnRelease_ = false;
    // The application's focusChanged, watched while the field is whole:
    // entryEnded is virtual.
    QMetaObject::Connection focusWatch_;
    QString textAtFocusIn_;
    int carriedTo_ = -1;
    int digitTypedAt_ = -1;
    int freshPart_ = -1;
};
