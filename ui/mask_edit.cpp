#include "mask_edit.h"

#include "menus.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QValidator>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Characters of a Qt input mask that stand for one editable position.
constexpr QStringView kPositionChars = u"AaNnXx90Dd#HhBb";
// Characters that only change case or mode and take no position.
constexpr QStringView kModifierChars = u"<>![]{}";

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool digitsAlone(const QString& text) {
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(), isAsciiDigit);
}

// Whether the focus, going to `now`, leaves `field` for another control one
// enters. A popup (a context menu, a calendar), a message box or another
// window are windows of their own and have the keyboard only for a while; a
// caption takes it only so that its selected text can be copied. The field
// itself, or no widget at all (the application inactive), is no other.
bool entersAnotherControl(const QWidget* field, const QWidget* now) {
    return now != nullptr && now != field && now->window() == field->window() &&
           qobject_cast<const QLabel*>(now) == nullptr;
}

// Qt's mask takes any character of Unicode's number categories in a digit
// position: Arabic-Indic and other scripts' digits, superscripts, fractions.
// The validator sees every change, whether typed, pasted, dropped or
// composed by an input method, and a change it finds invalid is undone whole.
class AsciiDigitsOnly : public QValidator {
public:
    explicit AsciiDigitsOnly(TMaskEdit* field) : QValidator(field), field_(field) {}

    State validate(QString& text, int& /*cursor*/) const override {
        if (!field_->isMasked()) {
            return Acceptable;
        }
        const bool otherDigit = std::any_of(text.cbegin(), text.cend(), [](QChar c) {
            return c.isNumber() && !isAsciiDigit(c);
        });
        return otherDigit ? Invalid : Acceptable;
    }

private:
    const TMaskEdit* field_;
};

}  // namespace

TMaskEdit::TMaskEdit(QWidget* parent) : QLineEdit(parent) {
    // Without a mask the field holds whatever is typed or pasted, however
    // long: QLineEdit would silently cut it at 32767 characters, and a cut
    // text could read as a number that was never entered. With a mask Qt
    // ignores this and keeps the mask's own width.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new AsciiDigitsOnly(this));
    // Told of every move of the focus, not just of its own: the focus may go
    // from the field to a caption and from there to another control.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget* /*old*/, QWidget* now) {
                              if (entered_ && entersAnotherControl(this, now)) {
                                  entered_ = false;
                                  entryEnded();
                              }
                          });
}

TMaskEdit::~TMaskEdit() { disconnect(focusWatch_); }

bool TMaskEdit::isMasked() const { return !inputMask().isEmpty(); }

TMaskEdit::Layout TMaskEdit::layout() const {
    // inputMask() gives the mask and its blank character, e.g. "00.00.0000;_".
    const QString full = inputMask();
    const qsizetype semicolon = full.lastIndexOf(u';');
    const QString mask = semicolon < 0 ? full : full.left(semicolon);

    Layout result;
    if (semicolon >= 0 && semicolon + 1 < full.size()) {
        result.blank = full.at(semicolon + 1);
    }
    int width = 0;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask.at(i);
        if (kModifierChars.contains(c)) {
            continue;
        }
        if (kPositionChars.contains(c)) {
            ++width;
            continue;
        }
        // A literal separator; "\" makes the next character one too.
        const QChar literal = (c == u'\\' && i + 1 < mask.size()) ? mask.at(++i) : c;
        result.widths.append(width);
        result.separators.append(literal);
        width = 0;
    }
    result.widths.append(width);
    return result;
}

QString TMaskEdit::fieldText() const {
    if (!isMasked()) {
        return text();
    }
    QString shown = displayText();
    const QChar blank = layout().blank;
    if (blank != u' ') {
        shown.replace(blank, u' ');
    }
    return shown;
}

void TMaskEdit::setFieldText(const QString& text) { setText(shownText(text)); }

void TMaskEdit::editFieldText(const QString& text) {
    // As a paste over the whole field: QLineEdit records the blanking of
    // the selection and the insertion as one step of its history.
    selectAll();
    insert(shownText(text));
    // Qt opens a new step at a move of the cursor: an edit typed next is a
    // step of its own, not part of this one.
    home(false);
    end(false);
}

std::optional<QString> TMaskEdit::wholePaste(const QString& /*pasted*/) const { return std::nullopt; }

void TMaskEdit::addOwnActions(QMenu* /*menu*/) {}

void TMaskEdit::entryEnded() {}

void TMaskEdit::forgetTypedKeys() {
    carriedTo_ = -1;
    digitTypedAt_ = -1;
    freshPart_ = -1;
}

QString TMaskEdit::shownText(const QString& text) const {
    if (!isMasked()) {
        return text;
    }
    const Layout parts = layout();
    QString shown;
    qsizetype from = 0;
    for (qsizetype part = 0; part < parts.widths.size(); ++part) {
        // The part runs to its separator; the last one takes the rest.
        qsizetype to = text.size();
        if (part < parts.separators.size()) {
            const qsizetype found = text.indexOf(parts.separators.at(part), from);
            if (found >= 0) {
                to = found;
            }
        }
        const int width = parts.widths.at(part);
        QString piece = text.mid(from, to - from).right(width);
        for (QChar& c : piece) {
            if (!isAsciiDigit(c)) {
                c = parts.blank;
            }
        }
        shown += QString(width - piece.size(), parts.blank) + piece;
        if (part < parts.separators.size()) {
            shown += parts.separators.at(part);
        }
        from = std::min(to + 1, text.size());
    }
    // The mask takes a full-width text with blanks in place as it stands.
    return shown;
}

bool TMaskEdit::jumpToNextPart(QChar key, bool closePart) {
    const Layout parts = layout();
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    // A part's cursor positions run from its first digit to its separator:
    // 0..2 for the day, 3..5 for the month. The last part has no separator.
    int separatorAt = 0;
    for (qsizetype part = 0; part < parts.separators.size(); ++part) {
        separatorAt += parts.widths.at(part);
        if (from <= separatorAt) {
            if (parts.separators.at(part) != key) {
                return false;
            }
            if (closePart && from < separatorAt) {
                // Blanked as Delete blanks a selection: one step to undo.
                setSelection(from, separatorAt - from);
                del();
            }
            deselect();
            setCursorPosition(separatorAt + 1);
            freshPart_ = separatorAt + 1;
            return true;
        }
        ++separatorAt;
    }
    return false;
}

int TMaskEdit::roomInPartAt(int at) const {
    const Layout parts = layout();
    int start = 0;
    for (const int width : parts.widths) {
        const int end = start + width;  // the separator's position after it
        if (at < end) {
            return end - std::max(at, start);
        }
        start = end + 1;
    }
    return 0;
}

int TMaskEdit::partStartingAt(int start) const {
    const Layout parts = layout();
    int partStart = 0;
    for (const int width : parts.widths) {
        if (partStart == start) {
            return width;
        }
        partStart += width + 1;
    }
    return 0;
}

void TMaskEdit::reject() {
    QApplication::beep();
    emit keyRejected();
}

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// A text's first line that has anything but blanks and tabs on it, without
// its line break: "\n", "\r\n", "\r" or Unicode's line and paragraph
// separators end a line. The first line when none has.
QString firstLineWithText(const QString& text) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        bool any = false;
        for (; end < text.size() && !isLineBreak(text.at(end)); ++end) {
            any = any || (text.at(end) != u' ' && text.at(end) != u'\t');
        }
        if (any) {
            return text.sliced(start, end - start);
        }
        start = end + 1;
    }
    const auto end = std::find_if(text.cbegin(), text.cend(), isLineBreak);
    return text.first(end - text.cbegin());
}

}  // namespace

TMaskEdit::Taken TMaskEdit::take(const QString& pasted, int at) const {
    Taken taken;
    taken.whole = wholePaste(pasted);
    if (taken.whole) {
        return taken;
    }
    if (isMasked()) {
        // Digits that fit where they land, or nothing: "1234" at the day's
        // start would run on into the month, and a long paste be cut.
        const QString digits = pasted.trimmed();
        if (digitsAlone(digits) && digits.size() <= roomInPartAt(at)) {
            taken.atCursor = digits;
        } else {
            taken.refused = true;
        }
        return taken;
    }
    const QString line = firstLineWithText(pasted);
    if (line.size() != pasted.size()) {
        taken.atCursor = line;
    }
    return taken;
}

void TMaskEdit::pasteFrom(QClipboard::Mode mode) {
    const QString pasted = QGuiApplication::clipboard()->text(mode);
    if (mode == QClipboard::Selection) {
        // As QLineEdit's own middle-button paste: at the cursor the press
        // put, replacing nothing.
        deselect();
    }
    const Taken taken = take(pasted, hasSelectedText() ? selectionStart() : cursorPosition());
    if (taken.refused) {
        reject();
    } else if (taken.whole) {
        editFieldText(*taken.whole);
    } else if (taken.atCursor) {
        insert(*taken.atCursor);
    } else if (mode == QClipboard::Clipboard) {
        paste();
    } else {
        insert(pasted);
    }
}

// A field's keys by kind: paste (either field), and the masked field's
// Escape, a printable character (a digit, or a separator and anything
// else), and the editing and moving keys the mask handles itself. Every key
// ends the memory of the last typed key; a digit or a separator may set it
// again.
void TMaskEdit::keyPressEvent(QKeyEvent* event) {
    selectOnRelease_ = false;
    const int carriedTo = std::exchange(carriedTo_, -1);
    const int digitTypedAt = std::exchange(digitTypedAt_, -1);
    const int freshPart = std::exchange(freshPart_, -1);
    if (openContextMenuByKey(this, event)) {
        return;
    }
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        event->accept();
        pasteClipboard();
        return;
    }
    if (!isMasked()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        pressEscape(event);
        return;
    }
    const QString typed = event->text();
    const bool commandKey =
        event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (typed.size() != 1 || !typed.at(0).isPrint() || commandKey) {
        // Editing and moving keys: Delete and Backspace blank positions in
        // place, the arrows move; the mask keeps the form.
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
    if (isAsciiDigit(typed.at(0))) {
        typeDigit(event, freshPart);
    } else {
        typeOther(typed.at(0), carriedTo, digitTypedAt, freshPart);
    }
}

void TMaskEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (isMasked() && std::any_of(committed.cbegin(), committed.cend(), [](QChar c) {
            return c.isNumber() && !isAsciiDigit(c);
        })) {
        // The validator would undo it without a sound.
        event->accept();
        reject();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

void TMaskEdit::pressEscape(QKeyEvent* event) {
    if (fieldText() != textAtFocusIn_) {
        editFieldText(textAtFocusIn_);
        // Selected whole, as on entering: the next digit starts a new date
        // instead of landing past the field's end.
        selectAll();
        event->accept();
        return;
    }
    // Nothing to put back: the key goes on to the window.
    QLineEdit::keyPressEvent(event);
}

void TMaskEdit::typeDigit(QKeyEvent* event, int freshPart) {
    const int from = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!hasSelectedText() && from >= maxLength()) {
        reject();
        return;
    }
    if (!hasSelectedText() && from == freshPart) {
        // "2.1.2025" over 11.01.2024: the month is "1", not "11". Typed over
        // a selection, the digit blanks it first, as one step to undo.
        setSelection(from, partStartingAt(from));
    }
    QLineEdit::keyPressEvent(event);
    if (cursorPosition() > from + 1) {
        carriedTo_ = cursorPosition();
        freshPart_ = cursorPosition();
    } else {
        digitTypedAt_ = cursorPosition();
    }
}

void TMaskEdit::typeOther(QChar key, int carriedTo, int digitTypedAt, int freshPart) {
    // "14.12.2024" typed with its dots: the dot after "14" is the one the
    // cursor was just carried over, and changes nothing.
    const int at = cursorPosition();
    if (carriedTo == at && !hasSelectedText() && at > 0 && displayText().at(at - 1) == key) {
        freshPart_ = freshPart;
        return;
    }
    // "8.4.2010" over 28.09.2016: the "." after the "8" closes the day as
    // "8", not "88".
    const bool closePart = digitTypedAt == at && !hasSelectedText();
    if (!jumpToNextPart(key, closePart)) {
        reject();
    }
}

void TMaskEdit::mousePressEvent(QMouseEvent* event) {
    carriedTo_ = -1;
    digitTypedAt_ = -1;
    freshPart_ = -1;
    QLineEdit::mousePressEvent(event);
}

// The middle button pastes the selection on X11, as any paste. The left
// button's release after the press that entered the field selects it all,
// unless the press dragged a selection of its own.
void TMaskEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton && !isReadOnly() &&
        QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        pasteFrom(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && std::exchange(selectOnRelease_, false) &&
        !hasSelectedText()) {
        selectAll();
    }
}

// A double click selects the part under it (the day, the month, the year),
// not a "word" of digits and dots; a triple click still selects it all.
void TMaskEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (!isMasked() || event->button() != Qt::LeftButton) {
        return;
    }
    const int at = cursorPositionAt(event->position().toPoint());
    int start = 0;
    for (const int width : layout().widths) {
        if (at <= start + width) {
            setSelection(start, width);
            return;
        }
        start += width + 1;
    }
}

// A text dragged in from elsewhere is taken as a paste is; one moved within
// the field is the field's own.
void TMaskEdit::dropEvent(QDropEvent* event) {
    if (event->source() == this || isReadOnly()) {
        QLineEdit::dropEvent(event);
        return;
    }
    const Taken taken =
        take(event->mimeData()->text(), cursorPositionAt(event->position().toPoint()));
    if (taken.refused) {
        event->ignore();
        reject();
    } else if (taken.whole) {
        event->acceptProposedAction();
        editFieldText(*taken.whole);
    } else if (taken.atCursor) {
        QMimeData line;
        line.setText(*taken.atCursor);
        QDropEvent lineOnly(event->position(), event->possibleActions(), &line, event->buttons(),
                            event->modifiers(), event->type());
        QLineEdit::dropEvent(&lineOnly);
        event->setDropAction(lineOnly.dropAction());
        event->setAccepted(lineOnly.isAccepted());
    } else {
        QLineEdit::dropEvent(event);
    }
}

void TMaskEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The standard «Вставить», known by the toolkit's own words for it (its
    // shortcut follows a tab), pastes through the same check as Ctrl+V.
    const QString pasteWords = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == pasteWords) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, &TMaskEdit::pasteClipboard);
        }
    }
    if (!actions().isEmpty()) {
        menu->addSeparator();
        menu->addActions(actions());
    }
    addOwnActions(menu);
    giveAccessLetters(menu);
    menu->popup(event->globalPos());
    event->accept();
}

void TMaskEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    forgetTypedKeys();
    const Qt::FocusReason reason = event->reason();
    if (!entered_) {
        textAtFocusIn_ = fieldText();
        entered_ = true;
    }
    selectOnRelease_ = false;
    if (!isMasked()) {
        return;
    }
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
        reason == Qt::ShortcutFocusReason) {
        selectAll();
    } else if (reason == Qt::MouseFocusReason) {
        // The button whose press is giving the focus: the left one selects
        // on its release, when it has placed no selection of its own.
        const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
        if (buttons & Qt::RightButton) {
            selectAll();
        } else if (buttons & Qt::LeftButton) {
            selectOnRelease_ = true;
        }
    }
}

void TMaskEdit::focusOutEvent(QFocusEvent* event) {
    selectOnRelease_ = false;
    QLineEdit::focusOutEvent(event);
}

