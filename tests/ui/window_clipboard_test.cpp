// The main window and the clipboard, offscreen, on 14.12.2024 under Russian
// settings: dates and increments pasted or dropped into the fields, however
// a date field was entered and wherever its cursor is, a very long paste
// kept whole, the results selected and copied, and the copy item's key as
// the platform writes it.
#include "window_fixture.h"

#include "test_main.h"
#include "window_test_support/context_menu.h"
#include "window_test_support/field_point.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

#include <utility>

class WindowClipboardTest : public WindowFixture {
    Q_OBJECT

private slots:
    void longPastedIncrementKeptAndRefused();
    void resultsCopyable_data();
    void resultsCopyable();
    void copyTakesTheSelectionOnly();
    void pastedDates_data();
    void pastedDates();
    void pastedAfterAnyEntry_data();
    void pastedAfterAnyEntry();
    void incrementTakesAPastesFirstLine_data();
    void incrementTakesAPastesFirstLine();
    void copyItemShowsThePlatformsKey();
    void resultsReachedAndCopiedByKeyboard_data();
    void resultsReachedAndCopiedByKeyboard();

private:
    // Pastes `pasted` (on the clipboard already, for the keys and the menu)
    // into the focused `edit` one way: "Ctrl+V", "Shift+Insert", "menu"
    // («Вставить») or a drop. False when the menu had no such item.
    bool pasteInto(QWidget* edit, QStringView way, const QString& pasted);
    // Enters MaskEdit2 one way (see pastedAfterAnyEntry_data) and leaves its
    // cursor or selection where that way does.
    void enterSecondDate(QStringView way);
};

void WindowClipboardTest::enterSecondDate(QStringView way) {
    TMaskEdit* edit = form_->MaskEdit2;
    // Where the way's last click lands, by the words it ends with.
    int position = 1;  // the day's second digit
    for (const auto& [words, at] : {std::pair{u"the month", 4}, std::pair{u"the year", 8},
                                    std::pair{u"the year's start", 6}, std::pair{u"the end", 10}}) {
        if (way.endsWith(words)) {
            position = at;
        }
    }
    focus(form_->MaskEdit1);
    if (way == u"Tab") {
        pressKey(Qt::Key_Tab);
    } else if (way.startsWith(u"click")) {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pointAt(edit, position));
    } else {
        // Entered by a click first, then clicked again where it says.
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pointAt(edit, 0));
        if (way.startsWith(u"second click")) {
            QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pointAt(edit, position));
            QCOMPARE(edit->cursorPosition(), position);
        } else {
            QTest::mouseDClick(edit, Qt::LeftButton, Qt::NoModifier, pointAt(edit, position));
        }
    }
    QCOMPARE(QApplication::focusWidget(), edit);
}

bool WindowClipboardTest::pasteInto(QWidget* edit, QStringView way, const QString& pasted) {
    if (way == u"Ctrl+V") {
        pressKey(Qt::Key_V, Qt::ControlModifier);
    } else if (way == u"Shift+Insert") {
        pressKey(Qt::Key_Insert, Qt::ShiftModifier);
    } else if (way == u"menu") {
        return triggerContextMenuItem(edit, QStringLiteral("Вставить"));
    } else {
        QMimeData data;
        data.setText(pasted);
        const QPoint at(edit->width() / 2, edit->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(edit, &drop);
    }
    return true;
}

void WindowClipboardTest::longPastedIncrementKeptAndRefused() {
    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));

    // A number 100,000 characters long with junk at its very end: cut at any
    // length it would read as a number.
    const QString pasted = QString(99999, u'1') + u'x';
    QGuiApplication::clipboard()->setText(pasted);
    focus(form_->MaskEdit4);
    form_->MaskEdit4->selectAll();
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form_->MaskEdit4->fieldText().size(), pasted.size());
    QCOMPARE(form_->MaskEdit4->fieldText(), pasted);
    QCOMPARE(form_->fieldText(calc::Field::Increment), pasted.toStdString());

    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 0 дней"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("Приращение неверно записано!"));
    QCOMPARE(form_->MaskEdit4->fieldText(), pasted);
}

// A result is selected by dragging the mouse over it and copied with Ctrl+C;
// until then it looks like any caption, and Tab never stops on it.
void WindowClipboardTest::resultsCopyable_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("result");
    QTest::newRow("difference") << "Label4" << "= 0 дней";
    QTest::newRow("shifted date") << "Label8" << "= 14.12.2024";
}

void WindowClipboardTest::resultsCopyable() {
    QFETCH(QString, label);
    QFETCH(QString, result);
    form_->Button1->click();
    auto* caption = form_->findChild<TLabel*>(label);
    QVERIFY(caption != nullptr);
    QCOMPARE(caption->caption(), result);

    // Drawn as a plain caption of the same font, colours and text.
    TLabel plain(form_.get());
    plain.setFont(caption->font());
    plain.setPalette(caption->palette());
    plain.setCaption(result);
    QCOMPARE(plain.size(), caption->size());
    QCOMPARE(caption->grab().toImage(), plain.grab().toImage());

    QVERIFY(!(caption->focusPolicy() & Qt::TabFocus));
    QGuiApplication::clipboard()->clear();
    const int middle = caption->height() / 2;
    const QPoint end(caption->width() - 1, middle);
    QTest::mousePress(caption, Qt::LeftButton, Qt::NoModifier, QPoint(0, middle));
    QTest::mouseMove(caption, end);
    QTest::mouseRelease(caption, Qt::LeftButton, Qt::NoModifier, end);
    QCOMPARE(caption->selectedText(), result);
    QCOMPARE(QApplication::focusWidget(), caption);
    QTest::keyClick(caption, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), result);

    // The context menu: select all, then copy.
    caption->setSelection(0, 0);
    QGuiApplication::clipboard()->clear();
    for (const char* words : {"Выделить всё", "Копировать"}) {
        QVERIFY2(triggerContextMenuItem(caption, QString::fromUtf8(words)), words);
    }
    QCOMPARE(QGuiApplication::clipboard()->text(), result);
}

// «Копировать» copies what is selected of a result, not the whole caption,
// and with nothing selected it is disabled, so the clipboard keeps what it had.
void WindowClipboardTest::copyTakesTheSelectionOnly() {
    form_->Button1->click();
    TLabel* caption = form_->Label8;
    QCOMPARE(caption->caption(), QStringLiteral("= 14.12.2024"));
    caption->setSelection(2, 5);
    QVERIFY(triggerContextMenuItem(caption, QStringLiteral("Копировать")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("14.12"));

    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    caption->setSelection(0, 0);
    QVERIFY(!triggerContextMenuItem(caption, QStringLiteral("Копировать")));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// A whole date pasted or dropped anywhere in a date field replaces it, by
// every way in, as one edit Ctrl+Z takes back; any other text goes in at
// the cursor, digit by digit, and one without a digit is refused.
void WindowClipboardTest::pastedDates_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<int>("cursor");  // -1: the whole field selected
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("beeps");

    for (const char* way : {"Ctrl+V", "Shift+Insert", "menu", "drop"}) {
        QTest::addRow("%s: 29.01.15 at the start", way) << way << "29.01.15" << 0 << "29.01.2015" << 0;
        QTest::addRow("%s: 1.2.2024 at the start", way) << way << "1.2.2024" << 0 << "01.02.2024" << 0;
        QTest::addRow("%s: 2024-02-01 in the month", way)
            << way << "2024-02-01" << 4 << "01.02.2024" << 0;
        QTest::addRow("%s: 01/02/2024 over the whole field", way)
            << way << "01/02/2024" << -1 << "01.02.2024" << 0;
        QTest::addRow("%s: a copied line, 29 01 2015", way)
            << way << "29 01 2015\n" << 7 << "29.01.2015" << 0;
    }
    // Once these made up a date nobody wrote (12.34.2038, 31.42.2438).
    QTest::newRow("digits past the day: refused") << "Ctrl+V" << "1234" << 0 << "01.02.2038" << 1;
    QTest::newRow("no such day: refused") << "Ctrl+V" << "31.4.24" << 0 << "01.02.2038" << 1;
    QTest::newRow("no digit: refused") << "Ctrl+V" << "дата" << 0 << "01.02.2038" << 1;
    QTest::newRow("digits that fit the year") << "Ctrl+V" << "2024" << 6 << "01.02.2024" << 0;
    // A number before the date is no part of it; nine digits are no date.
    QTest::newRow("a number and a year before the date")
        << "Ctrl+V" << "5 2024 10.03.2025" << 0 << "10.03.2025" << 0;
    QTest::newRow("nine digits: refused") << "Ctrl+V" << "010202024" << -1 << "01.02.2038" << 1;
}

void WindowClipboardTest::pastedDates() {
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(int, cursor);
    QFETCH(QString, field);
    QFETCH(int, beeps);

    TMaskEdit* edit = form_->MaskEdit2;
    const QString before = QStringLiteral("01.02.2038");
    edit->setFieldText(before);
    focus(edit);
    if (cursor < 0) {
        edit->selectAll();
    } else {
        edit->setCursorPosition(cursor);
    }
    QGuiApplication::clipboard()->setText(pasted);
    QSignalSpy rejected(edit, &TMaskEdit::keyRejected);
    QVERIFY(pasteInto(edit, way, pasted));
    QCOMPARE(edit->fieldText(), field);
    QCOMPARE(rejected.count(), beeps);
    if (field != before) {
        focus(edit);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->fieldText(), before);
    }
}

// A date field entered by Tab, by a click anywhere in it, or clicked again
// where the cursor is to go: a text with one date among other words
// replaces the field, one with none, two, or one that cannot be changes
// nothing and beeps, and digits alone go in only where they fit. Each row
// of the first part was once a date nobody wrote (17.10.1022, 17.05.0320,
// 12.02.2004, 01.01.1000, 00.11.0220) or a silent nothing at the end.
void WindowClipboardTest::pastedAfterAnyEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");  // empty: unchanged, and a beep

    const char* entries[] = {"Tab",
                             "click in the day's second digit",
                             "click in the month",
                             "click in the year",
                             "click at the end",
                             "second click in the month",
                             "second click at the end"};
    const struct {
        const char* pasted;
        const char* field;
    } pastes[] = {
        {"01.02.2024 г.", "01.02.2024"},
        {"Дата: 05.03.2025 г.", "05.03.2025"},
        {"05.03.2025 12:30", "05.03.2025"},
        {"1 февраля 2024 г.", "01.02.2024"},
        {"01 фев 2024", "01.02.2024"},
        {"05032025", "05.03.2025"},
        {"01.01.10000", ""},
        {"с 01.02.2024 по 05.03.2024", ""},
        {"31.02.2024", ""},
        {"01.13.2024", ""},
        {"дата", ""},
        {"2024-002-01", ""},
    };
    for (const char* entry : entries) {
        for (const auto& paste : pastes) {
            QTest::addRow("%s, %s", entry, paste.pasted) << entry << paste.pasted << paste.field;
        }
    }
    // Digits alone: into the part where they fit, refused elsewhere.
    QTest::newRow("2024 over the year, double-clicked") << "double click on the year" << "2024"
                                                        << "17.12.2024";
    QTest::newRow("2024 at the year's start") << "second click at the year's start" << "2024"
                                              << "17.12.2024";
    QTest::newRow("05 over the day, double-clicked") << "double click on the day" << "05"
                                                     << "05.12.2026";
    QTest::newRow("2024 in the day") << "double click on the day" << "2024" << "";
    QTest::newRow("2024 in the month") << "second click in the month" << "2024" << "";
    QTest::newRow("2024 over the whole field") << "click in the year" << "2024" << "";
    QTest::newRow("2024 at the end") << "second click at the end" << "2024" << "";
}

void WindowClipboardTest::pastedAfterAnyEntry() {
    QFETCH(QString, entry);
    QFETCH(QString, pasted);
    QFETCH(QString, field);

    TMaskEdit* edit = form_->MaskEdit2;
    const QString before = QStringLiteral("17.12.2026");
    edit->setFieldText(before);
    enterSecondDate(entry);
    if (QTest::currentTestFailed()) {
        return;
    }
    QGuiApplication::clipboard()->setText(pasted);
    QSignalSpy rejected(edit, &TMaskEdit::keyRejected);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->fieldText(), field.isEmpty() ? before : field);
    QCOMPARE(rejected.count(), field.isEmpty() ? 1 : 0);
}

// The increment field is one line: a paste or a drop brings its first line
// that has anything on it, without the line break, and blanks around the
// number are read as typed ones are. Letters go in as they are, to be
// refused by Calculate. The minus of a copied document is a minus.
void WindowClipboardTest::incrementTakesAPastesFirstLine_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("shifted");

    const QString wrong = QStringLiteral("Приращение неверно записано!");
    for (const char* way : {"Ctrl+V", "menu", "drop"}) {
        QTest::addRow("%s: 7 and its line break", way) << way << "7\n" << "7" << "= 21.12.2024";
        QTest::addRow("%s: Windows line break", way) << way << "7\r\n8" << "7" << "= 21.12.2024";
        QTest::addRow("%s: blanks around", way) << way << " 7 \n" << " 7 " << "= 21.12.2024";
        QTest::addRow("%s: several lines", way) << way << "1 2\t3\n4" << "1 2\t3" << wrong;
        QTest::addRow("%s: letters", way) << way << "abc" << "abc" << wrong;
        // Once the empty first line emptied the field.
        QTest::addRow("%s: an empty line first", way) << way << "\n10" << "10" << "= 24.12.2024";
        QTest::addRow("%s: blank lines first", way) << way << " \r\n\t\n7\n" << "7" << "= 21.12.2024";
        QTest::addRow("%s: typographic minus", way) << way << "\u22123" << "\u22123" << "= 11.12.2024";
        QTest::addRow("%s: en dash", way) << way << "\u20133" << "\u20133" << "= 11.12.2024";
        QTest::addRow("%s: typographic minus in units", way)
            << way << "\u22122 нед" << "\u22122 нед" << "= 30.11.2024";
    }
}

void WindowClipboardTest::incrementTakesAPastesFirstLine() {
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(QString, field);
    QFETCH(QString, shifted);

    TMaskEdit* edit = form_->MaskEdit4;
    edit->setFieldText(QString());
    focus(edit);
    QGuiApplication::clipboard()->setText(pasted);
    QVERIFY(pasteInto(edit, way, pasted));
    QCOMPARE(edit->fieldText(), field);
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label8->caption(), shifted);
}

// A result's menu shows each item's key as this platform writes it.
void WindowClipboardTest::copyItemShowsThePlatformsKey() {
    form_->Button1->click();
    QMenu* menu = openContextMenu(form_->Label4);
    QVERIFY(menu != nullptr);
    QMap<QString, QString> keys;
    for (const QAction* action : menu->actions()) {
        keys[actionWords(action)] = action->text().section(u'\t', 1);
    }
    menu->close();
    const QString copy = QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText);
    QVERIFY(!copy.isEmpty());
    QCOMPARE(keys.value(QStringLiteral("Копировать")), copy);
    QCOMPARE(keys.value(QStringLiteral("Выделить всё")),
             QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText));
}

int main(int argc, char* argv[]) { return runWindowTest<WindowClipboardTest>(argc, argv); }

// Each result reached and copied without the mouse: F6 from either field of
// its row selects it whole (Ctrl+C copies the caption), F6 or Escape goes
// back to that field; «Копировать результат» (Ctrl+Shift+C, or the menus of
// the row's fields and caption) copies the caption and its description.
void WindowClipboardTest::resultsReachedAndCopiedByKeyboard_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("copied");
    const QString difference = QStringLiteral("= -13 дней\n");
    QTest::newRow("first date, difference") << "MaskEdit1" << "Label4" << difference;
    QTest::newRow("second date, difference") << "MaskEdit2" << "Label4" << difference;
    QTest::newRow("start date, shifted date")
        << "MaskEdit3" << "Label8" << "= 17.12.2024\nвторник, 17 декабря 2024 г.";
    QTest::newRow("increment, shifted date")
        << "MaskEdit4" << "Label8" << "= 17.12.2024\nвторник, 17 декабря 2024 г.";
}

void WindowClipboardTest::resultsReachedAndCopiedByKeyboard() {
    QFETCH(QString, field);
    QFETCH(QString, label);
    QFETCH(QString, copied);
    form_->MaskEdit1->setFieldText(QStringLiteral("01.12.2024"));
    form_->MaskEdit4->setFieldText(QStringLiteral("3"));
    form_->Button1->click();
    auto* edit = form_->findChild<TMaskEdit*>(field);
    auto* caption = form_->findChild<TLabel*>(label);
    QVERIFY(edit != nullptr && caption != nullptr);
    // The difference's description (its breakdown) is the whole second line.
    if (copied.endsWith(u'\n')) copied += caption->toolTip();
    QVERIFY(copied.count(u'\n') == 1 && !copied.endsWith(u'\n'));

    focus(edit);
    pressKey(Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), caption);
    QCOMPARE(caption->selectedText(), caption->caption());
    QCOMPARE(accessibleDescription(caption), caption->toolTip());
    QGuiApplication::clipboard()->clear();
    pressKey(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), caption->caption());
    QGuiApplication::clipboard()->clear();
    pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QGuiApplication::clipboard()->clear();
    QVERIFY(triggerContextMenuItem(caption, QStringLiteral("Копировать результат")));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    for (const Qt::Key back : {Qt::Key_F6, Qt::Key_Escape}) {
        pressKey(back);
        QCOMPARE(QApplication::focusWidget(), edit);
        pressKey(Qt::Key_F6);
        QCOMPARE(QApplication::focusWidget(), caption);
    }
    pressKey(Qt::Key_Escape);

    // From the field itself, by the key and by its menu.
    QGuiApplication::clipboard()->clear();
    pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QGuiApplication::clipboard()->clear();
    QVERIFY(triggerContextMenuItem(edit, QStringLiteral("Копировать результат")));
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(QApplication::focusWidget(), edit);
}

#include "window_clipboard_test.moc"
