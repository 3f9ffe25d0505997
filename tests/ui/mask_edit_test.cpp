// The masked date field: its ten-character text, the split-and-pad rule of
// assignment, the typing rules (overwrite, ".", Delete and Backspace,
// select-all on Tab and on an entering click, Escape, beeps), the clicks,
// and what a paste puts in where, each against the mask the window uses.
#include "mask_edit.h"
#include "program_title.h"

#include "window_test_support/context_menu.h"
#include "window_test_support/field_point.h"
#include "window_test_support/message_boxes.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTestEventList>
#include <QVBoxLayout>

#include <memory>

namespace {

const QString kDateMask = QStringLiteral("00.00.0000;_");
// In the typing table: the field is entered with Tab, which selects it all.
constexpr int kEnteredByTab = -1;

}  // namespace

class MaskEditTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyFieldReadsAsBlanks();
    void assignment_data();
    void assignment();
    void plainFieldKeepsTextAsGiven();
    void plainFieldHasNoLengthLimit_data();
    void plainFieldHasNoLengthLimit();
    void maskedFieldKeepsItsWidth();
    void typing_data();
    void typing();
    void tabSelectsAllSoFirstDigitClears();
    void escapeRestoresTextAtFocusIn();
    void escapeAfterTheKeyboardWasAway_data();
    void escapeAfterTheKeyboardWasAway();
    void onlyDigitsZeroToNine_data();
    void onlyDigitsZeroToNine();
    void pasteWithoutADigitRefused_data();
    void pasteWithoutADigitRefused();
    void pastedDigitsOnlyWhereTheyFit_data();
    void pastedDigitsOnlyWhereTheyFit();
    void clickEntersSelectingAll_data();
    void clickEntersSelectingAll();
    void clickInTheFocusedFieldPlacesTheCursor();
    void dragOnEntrySelectsWhatItDragged();
    void doubleClickSelectsThePart_data();
    void doubleClickSelectsThePart();
    void writtenAsAnEditToUndo();
    void middleButtonPastesTheSelection();

private:
    std::unique_ptr<QWidget> window_;
    QLineEdit* before_ = nullptr;  // where Tab comes from
    TMaskEdit* edit_ = nullptr;
    TMaskEdit* plain_ = nullptr;
};

void MaskEditTest::init() {
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    before_ = new QLineEdit(window_.get());
    edit_ = new TMaskEdit(window_.get());
    edit_->setInputMask(kDateMask);
    plain_ = new TMaskEdit(window_.get());
    layout->addWidget(before_);
    layout->addWidget(edit_);
    layout->addWidget(plain_);
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void MaskEditTest::cleanup() { window_.reset(); }

void MaskEditTest::emptyFieldReadsAsBlanks() {
    QVERIFY(edit_->isMasked());
    QCOMPARE(edit_->displayText(), QStringLiteral("__.__.____"));
    QCOMPARE(edit_->fieldText(), QStringLiteral("  .  .    "));
}

void MaskEditTest::assignment_data() {
    QTest::addColumn<QString>("assigned");
    QTest::addColumn<QString>("shown");

    QTest::newRow("full date unchanged") << "14.12.2024" << "14.12.2024";
    QTest::newRow("short parts padded on the left") << "1.1.2024" << "_1._1.2024";
    QTest::newRow("leading blanks kept") << " 1. 1.2024" << "_1._1.2024";
    QTest::newRow("trailing blanks kept") << "1 .1 .2024" << "1_.1_.2024";
    QTest::newRow("two-digit year") << "12.12.24" << "12.12.__24";
    QTest::newRow("long parts cut on the left") << "123.4567.12345" << "23.67.2345";
    QTest::newRow("missing parts empty") << "14" << "14.__.____";
    QTest::newRow("empty text") << "" << "__.__.____";
    QTest::newRow("blank field text") << "  .  .    " << "__.__.____";
    QTest::newRow("non-digits blank") << "1a.b2.20x4" << "1_._2.20_4";
    QTest::newRow("other digits blank") << QStringLiteral("١٢.12.2024") << "__.12.2024";
}

void MaskEditTest::assignment() {
    QFETCH(QString, assigned);
    QFETCH(QString, shown);
    edit_->setFieldText(assigned);
    QCOMPARE(edit_->displayText(), shown);
    QString text = shown;
    QCOMPARE(edit_->fieldText(), text.replace(u'_', u' '));
}

void MaskEditTest::plainFieldKeepsTextAsGiven() {
    QVERIFY(!plain_->isMasked());
    const QString text = QStringLiteral("  1,5e3 _. ") + QString(300, u'9');
    plain_->setFieldText(text);
    QCOMPARE(plain_->fieldText(), text);
    plain_->setFocus();
    plain_->end(false);
    QTest::keyClicks(plain_, QStringLiteral("x."));
    QCOMPARE(plain_->fieldText(), text + QStringLiteral("x."));
}

void MaskEditTest::plainFieldHasNoLengthLimit_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("length");

    // QLineEdit's own limit is 32767 characters.
    for (const char* how : {"assigned", "pasted", "pasted over a long text", "typed after"}) {
        for (const int length : {32768, 100000}) {
            QTest::addRow("%s, %d", how, length) << QString::fromLatin1(how) << length;
        }
    }
}

void MaskEditTest::plainFieldHasNoLengthLimit() {
    QFETCH(QString, how);
    QFETCH(int, length);

    // Junk that no reader takes, with no run that repeats at the limit.
    QString text;
    text.reserve(length);
    for (int i = 0; i < length; ++i) {
        text += QChar(u'a' + i % 23);
    }
    text.back() = u'!';

    plain_->setFocus();
    if (how == u"assigned") {
        plain_->setFieldText(text);
    } else if (how == u"typed after") {
        plain_->setFieldText(text.chopped(1));
        plain_->end(false);
        QTest::keyClicks(plain_, QStringLiteral("!"));
    } else {
        if (how == u"pasted over a long text") {
            plain_->setFieldText(QString(40000, u'9'));
            plain_->selectAll();
        }
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(plain_, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(plain_->fieldText().size(), text.size());
    QCOMPARE(plain_->fieldText(), text);
}

void MaskEditTest::maskedFieldKeepsItsWidth() {
    // Each part keeps its last digits, however long the text.
    QCOMPARE(edit_->maxLength(), 10);
    edit_->setFieldText(QString(40000, u'1') + u'.' + QString(40000, u'2') + u'.' +
                        QString(40000, u'3') + QStringLiteral("45"));
    QCOMPARE(edit_->fieldText(), QStringLiteral("11.22.3345"));
    // A paste is never cut to fit: refused whole.
    QGuiApplication::clipboard()->setText(QString(100000, u'1'));
    edit_->setFocus();
    edit_->selectAll();
    QSignalSpy rejected(edit_, &TMaskEdit::keyRejected);
    QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit_->fieldText(), QStringLiteral("11.22.3345"));
    QCOMPARE(rejected.count(), 1);
}

void MaskEditTest::typing_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QTestEventList>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("cursorAfter");
    QTest::addColumn<int>("beeps");

    auto keys = [](const QString& text) {
        QTestEventList events;
        events.addKeyClicks(text);
        return events;
    };
    auto key = [](Qt::Key k) {
        QTestEventList events;
        events.addKeyClick(k);
        return events;
    };

    QTest::newRow("digit overwrites and moves on")
        << "14.12.2024" << 0 << keys("2") << "24.12.2024" << 1 << 0;
    // Carried into the month by typing, the first digit there starts it
    // afresh.
    QTest::newRow("digits run past the dot, the next part afresh")
        << "14.12.2024" << 1 << keys("59") << "15.9_.2024" << 4 << 0;
    QTest::newRow("dot in the day part jumps to the month")
        << "14.12.2024" << 0 << keys(".") << "14.12.2024" << 3 << 0;
    // The mask never leaves the cursor on a dot's position (2 here): the
    // day's last digit is the nearest to the first dot it can be.
    QTest::newRow("dot at the day's last digit jumps to the month")
        << "14.12.2024" << 1 << keys(".") << "14.12.2024" << 3 << 0;
    QTest::newRow("dot at the month's start jumps to the year")
        << "14.12.2024" << 3 << keys(".") << "14.12.2024" << 6 << 0;
    QTest::newRow("dot in the month part jumps to the year")
        << "14.12.2024" << 4 << keys(".") << "14.12.2024" << 6 << 0;
    QTest::newRow("dot after a dot's jump jumps again")
        << "14.12.2024" << 0 << keys("..") << "14.12.2024" << 6 << 0;
    QTest::newRow("dot at the year's start beeps")
        << "14.12.2024" << 6 << keys(".") << "14.12.2024" << 6 << 1;
    QTest::newRow("dot in the year part beeps")
        << "14.12.2024" << 7 << keys(".") << "14.12.2024" << 7 << 1;
    QTest::newRow("dot right after a digit carried over it changes nothing")
        << "14.12.2024" << 1 << keys("5.") << "15.12.2024" << 3 << 0;
    // Only the very separator the digit carried the cursor over.
    QTest::newRow("slash right after a digit carried over the dot beeps")
        << "14.12.2024" << 1 << keys("5/") << "15.12.2024" << 3 << 1;
    QTest::newRow("second dot after a carried digit jumps")
        << "14.12.2024" << 1 << keys("5..") << "15.12.2024" << 6 << 0;
    QTest::newRow("dot after a digit carried into the year changes nothing")
        << "14.12.2024" << 4 << keys("3.") << "14.13.2024" << 6 << 0;
    QTest::newRow("dot after a digit that stays in its part closes the part")
        << "14.12.2024" << 0 << keys("2.") << "2_.12.2024" << 3 << 0;
    QTest::newRow("dot after a digit in the month closes the month")
        << "14.12.2024" << 3 << keys("1.") << "14.1_.2024" << 6 << 0;
    QTest::newRow("dot after a digit in the year beeps")
        << "14.12.2024" << 6 << keys("2.") << "14.12.2024" << 7 << 1;
    // A short date typed over a date from the day's start: no digit of the
    // old date is left in it.
    QTest::newRow("8.4.2010 over 28.09.2016")
        << "28.09.2016" << 0 << keys("8.4.2010") << "8_.4_.2010" << 10 << 0;
    QTest::newRow("2.1.2025 over 11.01.2024")
        << "11.01.2024" << 0 << keys("2.1.2025") << "2_.1_.2025" << 10 << 0;
    QTest::newRow("two-digit year 2.1.25 over 11.01.2024")
        << "11.01.2024" << 0 << keys("2.1.25") << "2_.1_.25__" << 8 << 0;
    QTest::newRow("two-digit year 8.11.31 over 28.09.2016")
        << "28.09.2016" << 0 << keys("8.11.31") << "8_.11.31__" << 8 << 0;
    QTest::newRow("14122024 over 28.09.2016")
        << "28.09.2016" << 0 << keys("14122024") << "14.12.2024" << 10 << 0;
    // From the middle of the day, where a click put the cursor: that digit
    // overwrites its position only; the parts typing reaches start afresh.
    QTest::newRow("from the day's middle, 5.3.1 over 28.09.2016")
        << "28.09.2016" << 1 << keys("5.3.1") << "25.3_.1___" << 7 << 0;
    QTest::newRow("dot at the day's start only jumps, the month then afresh")
        << "14.12.2024" << 0 << keys(".5") << "14.5_.2024" << 4 << 0;
    QTestEventList arrowAfterCarry = keys("5");
    arrowAfterCarry.addKeyClick(Qt::Key_Left);
    arrowAfterCarry.addKeyClick(Qt::Key_Right);
    arrowAfterCarry.addKeyClicks(QStringLiteral("9"));
    QTest::newRow("an arrow ends the fresh start: the digit overwrites its position")
        << "14.12.2024" << 1 << arrowAfterCarry << "15.92.2024" << 4 << 0;
    QTest::newRow("dot right after Tab selected all jumps to the month")
        << "14.12.2024" << kEnteredByTab << keys(".") << "14.12.2024" << 3 << 0;
    QTest::newRow("digit right after Tab selected all clears the field")
        << "14.12.2024" << kEnteredByTab << keys("3") << "3_.__.____" << 1 << 0;
    QTest::newRow("short parts with dots")
        << "" << 0 << keys("1.1.2024") << "1_.1_.2024" << 10 << 0;
    QTest::newRow("full date typed with its dots")
        << "" << 0 << keys("14.12.2024") << "14.12.2024" << 10 << 0;
    QTest::newRow("letter beeps") << "14.12.2024" << 0 << keys("a") << "14.12.2024" << 0 << 1;
    QTest::newRow("blank beeps") << "14.12.2024" << 0 << keys(" ") << "14.12.2024" << 0 << 1;
    QTest::newRow("other separator beeps")
        << "14.12.2024" << 0 << keys("/-,") << "14.12.2024" << 0 << 3;
    QTest::newRow("digit at the end beeps")
        << "14.12.2024" << 10 << keys("5") << "14.12.2024" << 10 << 1;
    QTest::newRow("Delete blanks without shifting")
        << "14.12.2024" << 0 << key(Qt::Key_Delete) << "_4.12.2024" << 0 << 0;
    QTest::newRow("Backspace blanks without shifting")
        << "14.12.2024" << 7 << key(Qt::Key_Backspace) << "14.12._024" << 6 << 0;
    QTest::newRow("Backspace after a dot blanks before it")
        << "14.12.2024" << 3 << key(Qt::Key_Backspace) << "1_.12.2024" << 1 << 0;
    // Alt with a letter is the window's (a mnemonic), not a refused key.
    QTestEventList altLetter;
    altLetter.addKeyClick(Qt::Key_A, Qt::AltModifier);
    QTest::newRow("Alt+letter neither types nor beeps")
        << "14.12.2024" << 0 << altLetter << "14.12.2024" << 0 << 0;
    QTest::newRow("arrows move without changing")
        << "14.12.2024" << 0 << key(Qt::Key_Right) << "14.12.2024" << 1 << 0;
}

void MaskEditTest::typing() {
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QTestEventList, keys);
    QFETCH(QString, shown);
    QFETCH(int, cursorAfter);
    QFETCH(int, beeps);

    edit_->setFieldText(start);
    if (cursor == kEnteredByTab) {
        before_->setFocus();
        QTest::keyClick(before_, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit_);
        QCOMPARE(edit_->selectedText(), edit_->displayText());
    } else {
        edit_->setFocus(Qt::MouseFocusReason);
        edit_->setCursorPosition(cursor);
        QVERIFY(!edit_->hasSelectedText());
        QCOMPARE(edit_->cursorPosition(), cursor);
    }
    QSignalSpy rejected(edit_, &TMaskEdit::keyRejected);

    keys.simulate(edit_);
    QCOMPARE(edit_->displayText(), shown);
    QCOMPARE(edit_->cursorPosition(), cursorAfter);
    QCOMPARE(rejected.count(), beeps);
}

void MaskEditTest::tabSelectsAllSoFirstDigitClears() {
    edit_->setFieldText(QStringLiteral("14.12.2024"));
    before_->setFocus();
    QTest::keyClick(before_, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), edit_);
    QCOMPARE(edit_->selectedText(), edit_->displayText());

    QTest::keyClick(edit_, Qt::Key_3);
    QCOMPARE(edit_->displayText(), QStringLiteral("3_.__.____"));

    // Shift+Tab into the field selects it all as well.
    plain_->setFocus();
    QTest::keyClick(plain_, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), edit_);
    QVERIFY(edit_->hasSelectedText());
    QTest::keyClick(edit_, Qt::Key_Delete);
    QCOMPARE(edit_->fieldText(), QStringLiteral("  .  .    "));
}

void MaskEditTest::escapeRestoresTextAtFocusIn() {
    edit_->setFieldText(QStringLiteral("14.12.2024"));
    edit_->setFocus(Qt::MouseFocusReason);
    edit_->setCursorPosition(0);
    QTest::keyClicks(edit_, QStringLiteral("0101"));
    QTest::keyClick(edit_, Qt::Key_Delete);
    QCOMPARE(edit_->displayText(), QStringLiteral("01.01._024"));

    QTest::keyClick(edit_, Qt::Key_Escape);
    QCOMPARE(edit_->fieldText(), QStringLiteral("14.12.2024"));

    // The text to go back to is the one the field had when it got the focus
    // this time, not an earlier one.
    before_->setFocus();
    edit_->setFieldText(QStringLiteral(" 1. 1.2000"));
    edit_->setFocus(Qt::MouseFocusReason);
    edit_->setCursorPosition(9);
    QTest::keyClicks(edit_, QStringLiteral("7"));
    QTest::keyClick(edit_, Qt::Key_Escape);
    QCOMPARE(edit_->fieldText(), QStringLiteral(" 1. 1.2000"));
}

// The field is entered, edited, the keyboard goes away for a while (or to
// another control and back) and the field is edited again: Escape puts back
// the text of the last real entry.
void MaskEditTest::escapeAfterTheKeyboardWasAway_data() {
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("restored");
    QTest::newRow("context menu") << "context menu" << "14.12.2024";
    QTest::newRow("message box") << "message box" << "14.12.2024";
    QTest::newRow("another window") << "another window" << "14.12.2024";
    QTest::newRow("another control: a new entry") << "another control" << "01.01.2024";
}

void MaskEditTest::escapeAfterTheKeyboardWasAway() {
    QFETCH(QString, away);
    QFETCH(QString, restored);

    edit_->setFieldText(QStringLiteral("14.12.2024"));
    before_->setFocus();
    edit_->setFocus(Qt::MouseFocusReason);
    edit_->setCursorPosition(0);
    QTest::keyClicks(edit_, QStringLiteral("0101"));
    QCOMPARE(edit_->fieldText(), QStringLiteral("01.01.2024"));

    if (away == u"context menu") {
        QMenu* menu = openContextMenu(edit_);
        QVERIFY(menu != nullptr);
        menu->close();
    } else if (away == u"message box") {
        const MessageBoxAnswerer boxes;
        QMessageBox::information(window_.get(), programTitle(), QStringLiteral("!"));
        QCOMPARE(boxes.shown().size(), 1);
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    } else if (away == u"another window") {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!edit_->hasFocus());
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    } else {
        QTest::keyClick(edit_, Qt::Key_Tab);
        QVERIFY(!edit_->hasFocus());
        edit_->setFocus(Qt::MouseFocusReason);
    }
    QCOMPARE(QApplication::focusWidget(), edit_);
    edit_->setCursorPosition(9);
    QTest::keyClicks(edit_, QStringLiteral("7"));
    QCOMPARE(edit_->fieldText(), QStringLiteral("01.01.2027"));

    QTest::keyClick(edit_, Qt::Key_Escape);
    QCOMPARE(edit_->fieldText(), restored);
}

// Digits of other scripts, superscripts and fractions are numbers to Qt's
// mask; none may appear, by any way in. An ASCII digit by the same way shows
// that the way is open.
void MaskEditTest::onlyDigitsZeroToNine_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    const QString unchanged = QStringLiteral("14.12.2024");
    for (const char* source : {"key", "paste", "drop", "input method"}) {
        QTest::addRow("%s: Arabic-Indic three", source) << source << QStringLiteral("٣") << unchanged;
        QTest::addRow("%s: Devanagari five", source) << source << QStringLiteral("५") << unchanged;
        QTest::addRow("%s: superscript two", source) << source << QStringLiteral("²") << unchanged;
        QTest::addRow("%s: vulgar half", source) << source << QStringLiteral("½") << unchanged;
        QTest::addRow("%s: fullwidth seven", source) << source << QStringLiteral("７") << unchanged;
        QTest::addRow("%s: ASCII five", source) << source << QStringLiteral("5") << "54.12.2024";
    }
    QTest::newRow("paste: ASCII digit then Arabic-Indic")
        << "paste" << QStringLiteral("5٣") << unchanged;
    QTest::newRow("paste: whole date in Arabic-Indic")
        << "paste" << QStringLiteral("١٤.١٢.٢٠٢٤") << unchanged;
    QTest::newRow("paste: two ASCII digits") << "paste" << QStringLiteral("12") << "12.12.2024";
}

void MaskEditTest::onlyDigitsZeroToNine() {
    QFETCH(QString, source);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    edit_->setFieldText(QStringLiteral("14.12.2024"));
    edit_->setFocus(Qt::MouseFocusReason);
    edit_->setCursorPosition(0);
    QSignalSpy rejected(edit_, &TMaskEdit::keyRejected);
    if (source == u"key") {
        QKeyEvent press(QEvent::KeyPress, static_cast<int>(text.at(0).unicode()), Qt::NoModifier,
                        text);
        QCoreApplication::sendEvent(edit_, &press);
    } else if (source == u"paste") {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    } else if (source == u"drop") {
        QMimeData data;
        data.setText(text);
        const QPoint start(1, edit_->height() / 2);
        QCOMPARE(edit_->cursorPositionAt(start), 0);
        QDragEnterEvent enter(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit_, &enter);
        QDropEvent drop(start, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit_, &drop);
    } else {
        QInputMethodEvent compose;
        compose.setCommitString(text);
        QCoreApplication::sendEvent(edit_, &compose);
    }
    QCOMPARE(edit_->displayText(), shown);
    // Refused by any way in, with a beep: nothing goes missing silently.
    const bool refused = shown == QStringLiteral("14.12.2024");
    QCOMPARE(rejected.count(), refused ? 1 : 0);
}

// A paste or drop with no digit 0-9, into a date field wholly selected,
// leaves it as it was and beeps, by every way in; the plain field takes it.
void MaskEditTest::pasteWithoutADigitRefused_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    for (const char* way : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
        QTest::addRow("%s: letters", way) << way << "abc" << false;
    }
    QTest::newRow("Ctrl+V: empty clipboard") << "Ctrl+V" << "" << false;
    QTest::newRow("Ctrl+V: dots and blanks") << "Ctrl+V" << " . . " << false;
    QTest::newRow("Ctrl+V: plain field takes letters") << "Ctrl+V" << "abc" << true;
}

void MaskEditTest::pasteWithoutADigitRefused() {
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(bool, plain);

    TMaskEdit* field = plain ? plain_ : edit_;
    field->setFieldText(QStringLiteral("14.12.2024"));
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QGuiApplication::clipboard()->setText(text);
    QSignalSpy rejected(field, &TMaskEdit::keyRejected);

    if (way == u"Ctrl+V") {
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    } else if (way == u"Shift+Insert") {
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"menu") {
        // In the toolkit's words, whatever language it speaks here.
        const QString words = QCoreApplication::translate("QLineEdit", "&Paste").remove(u'&');
        QVERIFY(triggerContextMenuItem(field, words));
    } else {
        QMimeData data;
        data.setText(text);
        const QPoint at(1, field->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &drop);
    }
    if (plain) {
        QCOMPARE(field->fieldText(), text);
        QCOMPARE(rejected.count(), 0);
    } else {
        QCOMPARE(field->fieldText(), QStringLiteral("14.12.2024"));
        QCOMPARE(rejected.count(), 1);
    }
}

// A paste that no reader takes whole goes in only as digits that fit in the
// part where it lands, by every way in; anything else is refused whole,
// with a beep: nothing is cut to fit or runs on into the next part.
void MaskEditTest::pastedDigitsOnlyWhereTheyFit_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");  // kEnteredByTab: all selected
    QTest::addColumn<QString>("shown");  // empty: unchanged, and a beep

    for (const char* way : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
        QTest::addRow("%s: a year at the year's start", way) << way << "2024" << 6 << "14.12.2024";
        QTest::addRow("%s: a year at the year's start, new", way) << way << "1999" << 6 << "14.12.1999";
        QTest::addRow("%s: a day at the day's start", way) << way << "05" << 0 << "05.12.2024";
        QTest::addRow("%s: a month at the month's start", way) << way << "07" << 3 << "14.07.2024";
        QTest::addRow("%s: a digit in the year's middle", way) << way << "7" << 8 << "14.12.2074";
        QTest::addRow("%s: blanks and a line break around", way) << way << " 05\n" << 0 << "05.12.2024";
        QTest::addRow("%s: a year in the day", way) << way << "2024" << 0 << "";
        QTest::addRow("%s: a year in the year's middle", way) << way << "2024" << 8 << "";
        QTest::addRow("%s: at the field's end", way) << way << "5" << 10 << "";
        QTest::addRow("%s: two digits from the day's second", way) << way << "12" << 1 << "";
        QTest::addRow("%s: a date's digits with dots", way) << way << "01.02.2003" << 0 << "";
        QTest::addRow("%s: digits with a blank between", way) << way << "1 2" << 0 << "";
        QTest::addRow("%s: a signed number", way) << way << "-5" << 0 << "";
    }
    QTest::newRow("over all selected, a day") << "Ctrl+V" << "3" << kEnteredByTab << "3_.__.____";
    QTest::newRow("over all selected, a year") << "Ctrl+V" << "2024" << kEnteredByTab << "";
}

void MaskEditTest::pastedDigitsOnlyWhereTheyFit() {
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, shown);

    const QString before = QStringLiteral("14.12.2024");
    edit_->setFieldText(before);
    edit_->setFocus(Qt::OtherFocusReason);
    if (cursor == kEnteredByTab) {
        edit_->selectAll();
    } else {
        edit_->setCursorPosition(cursor);
        QCOMPARE(edit_->cursorPosition(), cursor);
    }
    QGuiApplication::clipboard()->setText(text);
    QSignalSpy rejected(edit_, &TMaskEdit::keyRejected);
    if (way == u"Ctrl+V") {
        QTest::keyClick(edit_, Qt::Key_V, Qt::ControlModifier);
    } else if (way == u"Shift+Insert") {
        QTest::keyClick(edit_, Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"menu") {
        const QString words = QCoreApplication::translate("QLineEdit", "&Paste").remove(u'&');
        QVERIFY(triggerContextMenuItem(edit_, words));
    } else {
        QMimeData data;
        data.setText(text);
        const QPoint at = pointAt(edit_, cursor);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit_, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit_, &drop);
    }
    if (shown.isEmpty()) {
        QCOMPARE(edit_->displayText(), before);
        QCOMPARE(rejected.count(), 1);
    } else {
        QCOMPARE(edit_->displayText(), shown);
        QCOMPARE(rejected.count(), 0);
    }
}

// Entering the field by a click selects it all, wherever the click lands,
// so that a date typed next replaces the old one; so does the right
// button's click, whose menu then acts on the whole field.
void MaskEditTest::clickEntersSelectingAll_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("rightButton");
    QTest::newRow("at the day's start") << 0 << false;
    QTest::newRow("in the day's second digit") << 1 << false;
    QTest::newRow("in the month") << 4 << false;
    QTest::newRow("in the year") << 8 << false;
    QTest::newRow("at the end") << 10 << false;
    QTest::newRow("right button, in the month") << 4 << true;
}

void MaskEditTest::clickEntersSelectingAll() {
    QFETCH(int, position);
    QFETCH(bool, rightButton);

    edit_->setFieldText(QStringLiteral("17.12.2026"));
    before_->setFocus();
    const QPoint at = pointAt(edit_, position);
    if (rightButton) {
        // The platform follows the press with the menu's event.
        QTest::mousePress(edit_, Qt::RightButton, Qt::NoModifier, at);
        QCOMPARE(QApplication::focusWidget(), edit_);
        QCOMPARE(edit_->selectedText(), edit_->displayText());
        QMenu* menu = openContextMenu(edit_);
        QVERIFY(menu != nullptr);
        menu->close();
        QTest::mouseRelease(edit_, Qt::RightButton, Qt::NoModifier, at);
        QTRY_COMPARE(QApplication::focusWidget(), edit_);
    } else {
        QTest::mouseClick(edit_, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(QApplication::focusWidget(), edit_);
    }
    QCOMPARE(edit_->selectedText(), edit_->displayText());

    QSignalSpy rejected(edit_, &TMaskEdit::keyRejected);
    QTest::keyClicks(edit_, QStringLiteral("01022024"));
    QCOMPARE(edit_->displayText(), QStringLiteral("01.02.2024"));
    QCOMPARE(rejected.count(), 0);
}

// Once the field has the focus, a click places the cursor where it lands,
// and a digit typed there changes that digit alone.
void MaskEditTest::clickInTheFocusedFieldPlacesTheCursor() {
    edit_->setFieldText(QStringLiteral("17.12.2026"));
    before_->setFocus();
    QTest::mouseClick(edit_, Qt::LeftButton, Qt::NoModifier, pointAt(edit_, 0));
    QVERIFY(edit_->hasSelectedText());
    for (const int position : {4, 1, 7, 0}) {
        QTest::mouseClick(edit_, Qt::LeftButton, Qt::NoModifier, pointAt(edit_, position));
        QVERIFY(!edit_->hasSelectedText());
        QCOMPARE(edit_->cursorPosition(), position);
    }
    QTest::mouseClick(edit_, Qt::LeftButton, Qt::NoModifier, pointAt(edit_, 7));
    QTest::keyClicks(edit_, QStringLiteral("1"));
    QCOMPARE(edit_->displayText(), QStringLiteral("17.12.2126"));
}

// A press that enters the field and drags keeps the selection it dragged.
void MaskEditTest::dragOnEntrySelectsWhatItDragged() {
    edit_->setFieldText(QStringLiteral("17.12.2026"));
    before_->setFocus();
    QTest::mousePress(edit_, Qt::LeftButton, Qt::NoModifier, pointAt(edit_, 6));
    QTest::mouseMove(edit_, pointAt(edit_, 10));
    QTest::mouseRelease(edit_, Qt::LeftButton, Qt::NoModifier, pointAt(edit_, 10));
    QCOMPARE(QApplication::focusWidget(), edit_);
    QCOMPARE(edit_->selectedText(), QStringLiteral("2026"));
}

// A double click selects the part under it, entering the field or in it.
void MaskEditTest::doubleClickSelectsThePart_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("entering");
    QTest::addColumn<QString>("part");
    for (const bool entering : {true, false}) {
        const char* how = entering ? "entering" : "in the field";
        QTest::addRow("%s, the day's first digit", how) << 0 << entering << "17";
        QTest::addRow("%s, the day's second digit", how) << 1 << entering << "17";
        QTest::addRow("%s, the month", how) << 4 << entering << "12";
        QTest::addRow("%s, the year", how) << 8 << entering << "2026";
    }
}

void MaskEditTest::doubleClickSelectsThePart() {
    QFETCH(int, position);
    QFETCH(bool, entering);
    QFETCH(QString, part);

    edit_->setFieldText(QStringLiteral("17.12.2026"));
    if (entering) {
        before_->setFocus();
    } else {
        edit_->setFocus(Qt::OtherFocusReason);
    }
    QTest::mouseDClick(edit_, Qt::LeftButton, Qt::NoModifier, pointAt(edit_, position));
    QCOMPARE(QApplication::focusWidget(), edit_);
    QCOMPARE(edit_->selectedText(), part);
    QTest::keyClicks(edit_, QStringLiteral("1"));
    QVERIFY(edit_->displayText().contains(u'_'));
}

// editFieldText writes what setFieldText writes, blanks in place, and
// Ctrl+Z takes it back, then the typing before it; setFieldText's write
// forgets them.
void MaskEditTest::writtenAsAnEditToUndo() {
    edit_->setFieldText(QStringLiteral("14.12.2024"));
    edit_->setFocus(Qt::MouseFocusReason);
    edit_->setCursorPosition(0);
    QTest::keyClicks(edit_, QStringLiteral("01"));
    edit_->editFieldText(QStringLiteral(" 1. 1.2000"));
    QCOMPARE(edit_->fieldText(), QStringLiteral(" 1. 1.2000"));
    QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit_->fieldText(), QStringLiteral("01.12.2024"));
    QTest::keyClick(edit_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit_->fieldText(), QStringLiteral("14.12.2024"));

    plain_->setFieldText(QStringLiteral("7"));
    plain_->setFocus(Qt::MouseFocusReason);
    plain_->end(false);
    QTest::keyClicks(plain_, QStringLiteral("1"));
    plain_->editFieldText(QStringLiteral("45640"));
    // Typed right after the write: an edit of its own.
    QTest::keyClicks(plain_, QStringLiteral("9"));
    QTest::keyClick(plain_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(plain_->fieldText(), QStringLiteral("45640"));
    QTest::keyClick(plain_, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(plain_->fieldText(), QStringLiteral("71"));
}

// On X11 the middle button pastes the primary selection, not the
// clipboard: the selection alone decides whether the date field takes it.
// The plain field takes the selection's first line. Needs an X server
// (ui_mask_edit_x11 runs this under Xvfb).
void MaskEditTest::middleButtonPastesTheSelection() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard->supportsSelection()) {
        QSKIP("this platform has no selection to paste");
    }
    const QPoint start(2, edit_->height() / 2);
    edit_->setFieldText(QStringLiteral("14.12.2024"));
    edit_->setFocus(Qt::MouseFocusReason);
    QSignalSpy rejected(edit_, &TMaskEdit::keyRejected);

    clipboard->setText(QStringLiteral("5"), QClipboard::Clipboard);
    clipboard->setText(QStringLiteral("abc"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("abc"));
    QTest::mouseClick(edit_, Qt::MiddleButton, Qt::NoModifier, start);
    QCOMPARE(edit_->fieldText(), QStringLiteral("14.12.2024"));
    QCOMPARE(rejected.count(), 1);

    clipboard->setText(QStringLiteral("abc"), QClipboard::Clipboard);
    clipboard->setText(QStringLiteral("7"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("7"));
    QTest::mouseClick(edit_, Qt::MiddleButton, Qt::NoModifier, start);
    QCOMPARE(edit_->fieldText(), QStringLiteral("74.12.2024"));
    QCOMPARE(rejected.count(), 1);

    // With Shift the press stretches a selection to where it is: the paste
    // still goes in there, replacing nothing.
    edit_->setFieldText(QStringLiteral("14.12.2024"));
    edit_->setCursorPosition(0);
    QTest::mouseClick(edit_, Qt::MiddleButton, Qt::ShiftModifier, pointAt(edit_, 6));
    QCOMPARE(edit_->fieldText(), QStringLiteral("14.12.7024"));
    QCOMPARE(rejected.count(), 1);

    plain_->setFieldText(QString());
    clipboard->setText(QStringLiteral("12\n34"), QClipboard::Selection);
    QTRY_COMPARE(clipboard->text(QClipboard::Selection), QStringLiteral("12\n34"));
    QTest::mouseClick(plain_, Qt::MiddleButton, Qt::NoModifier, QPoint(2, plain_->height() / 2));
    QCOMPARE(plain_->fieldText(), QStringLiteral("12"));
}

QTEST_MAIN(MaskEditTest)
#include "mask_edit_test.moc"
