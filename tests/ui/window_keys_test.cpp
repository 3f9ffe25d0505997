// The main window's keys, offscreen, on 14.12.2024 under Russian settings:
// Enter wherever the keyboard is, Space and the mouse on the buttons, Escape
// that closes nothing, Tab round the window, the arrows; dates typed over
// dates after a click or Tab, a date field left showing its date whole,
// increments typed in calendar units, the calendar's keys, and the window's
// writes undone one by one.
#include "window_fixture.h"

#include "test_main.h"
#include "window_test_support/context_menu.h"
#include "window_test_support/field_point.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QSignalSpy>
#include <QTest>

namespace {

// Types a text key by key, Cyrillic letters too (QTest::keyClicks knows only
// ASCII): each character a key press and release that carries it.
void typeText(QWidget* control, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(control, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

}  // namespace

class WindowKeysTest : public WindowFixture {
    Q_OBJECT

private slots:
    void enterAtStart();
    void enterWherever_data();
    void enterWherever();
    void spaceAndMouseClickButtons();
    void escapeClosesNothing_data();
    void escapeClosesNothing();
    void tabWrapsAround();
    void arrowsMoveFocusOnlyFromButtons();
    void incrementInCalendarUnits_data();
    void incrementInCalendarUnits();
    void clickOnAResultKeepsEscapesRestorePoint();
    void typedAfterEscape();
    void typedOverADate_data();
    void typedOverADate();
    void typedAfterEntering_data();
    void typedAfterEntering();
    void leftFieldShowsItsDateWhole_data();
    void leftFieldShowsItsDateWhole();
    void calendarKeysWithTheKeypad_data();
    void calendarKeysWithTheKeypad();
    void writesUndoneOneByOne_data();
    void writesUndoneOneByOne();
    void contextMenusByKeyboard_data();
    void contextMenusByKeyboard();
};

void WindowKeysTest::enterAtStart() {
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 0 дней"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= ") + kToday);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
}

void WindowKeysTest::enterWherever_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected");  // calculate, zero reference, nothing

    for (const char* control : {"Button1", "MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4"}) {
        QTest::addRow("Return on %s", control)
            << control << Qt::Key_Return << Qt::KeyboardModifiers() << "calculate";
    }
    QTest::newRow("keypad Enter on MaskEdit3")
        << "MaskEdit3" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << "calculate";
    QTest::newRow("Return on Label8, selected by a click")
        << "Label8" << Qt::Key_Return << Qt::KeyboardModifiers() << "calculate";
    QTest::newRow("Return on Button2") << "Button2" << Qt::Key_Return << Qt::KeyboardModifiers()
                                       << "zero reference";
    QTest::newRow("Shift+Return") << "MaskEdit1" << Qt::Key_Return
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier) << "nothing";
    QTest::newRow("Ctrl+Return") << "Button1" << Qt::Key_Return
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << "nothing";
    QTest::newRow("Alt+Return") << "MaskEdit4" << Qt::Key_Return
                                << Qt::KeyboardModifiers(Qt::AltModifier) << "nothing";
}

void WindowKeysTest::enterWherever() {
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, expected);

    // A first date that tells the two commands apart: only the zero
    // reference rewrites MaskEdit3 and MaskEdit4.
    form_->MaskEdit1->setFieldText(QStringLiteral("15.12.2024"));
    auto* target = form_->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    focus(target);
    pressKey(key, modifiers);

    QCOMPARE(QApplication::focusWidget(), target);
    if (expected == "calculate") {
        QCOMPARE(form_->Label4->caption(), QStringLiteral("= 1 дней"));
        QCOMPARE(form_->Label8->caption(), QStringLiteral("= ") + kToday);
        QCOMPARE(form_->MaskEdit3->fieldText(), kToday);
    } else if (expected == "zero reference") {
        QCOMPARE(form_->MaskEdit3->fieldText(), QStringLiteral("30.12.1899"));
        QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("45640"));
        QCOMPARE(form_->Label4->caption(), QStringLiteral("= 1 дней"));
        QCOMPARE(form_->Label8->caption(), QStringLiteral("= ") + kToday);
    } else {
        QCOMPARE(form_->Label4->caption(), QStringLiteral("="));
        QCOMPARE(form_->Label8->caption(), QStringLiteral("="));
        QCOMPARE(form_->MaskEdit3->fieldText(), kToday);
    }
}

void WindowKeysTest::spaceAndMouseClickButtons() {
    form_->MaskEdit4->setFieldText(QStringLiteral("2"));
    focus(form_->Button1);
    pressKey(Qt::Key_Space);
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 16.12.2024"));

    QTest::mouseClick(form_->Button2, Qt::LeftButton);
    QCOMPARE(form_->MaskEdit3->fieldText(), QStringLiteral("30.12.1899"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= ") + kToday);

    form_->MaskEdit4->setFieldText(QStringLiteral("-1"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 29.12.1899"));
}

void WindowKeysTest::escapeClosesNothing_data() {
    QTest::addColumn<QString>("control");
    for (const char* control :
         {"Button1", "Button2", "MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4"}) {
        QTest::newRow(control) << control;
    }
}

void WindowKeysTest::escapeClosesNothing() {
    QFETCH(QString, control);
    auto* target = form_->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    focus(target);
    pressKey(Qt::Key_Escape);

    QVERIFY(form_->isVisible());
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(form_->Label4->caption(), QStringLiteral("="));
    QCOMPARE(form_->MaskEdit3->fieldText(), kToday);
}

void WindowKeysTest::tabWrapsAround() {
    const QList<QWidget*> order = {form_->Button1,   form_->Button2,   form_->MaskEdit1,
                                   form_->MaskEdit2, form_->MaskEdit3, form_->MaskEdit4};
    for (qsizetype i = 1; i <= order.size(); ++i) {
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), order.at(i % order.size()));
    }
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), order.last());
    pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), order.at(order.size() - 2));
}

void WindowKeysTest::arrowsMoveFocusOnlyFromButtons() {
    pressKey(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), form_->Button2);
    pressKey(Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);

    focus(form_->MaskEdit1);
    form_->MaskEdit1->setCursorPosition(0);
    pressKey(Qt::Key_Right);
    pressKey(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), form_->MaskEdit1);
    QCOMPARE(form_->MaskEdit1->cursorPosition(), 1);
}

// An increment typed in calendar units or working days, from the start date
// typed too: the shifted date and its words, or the row's message.
void WindowKeysTest::incrementInCalendarUnits_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shifted");
    QTest::addColumn<QString>("words");

    QTest::newRow("a month to the leap day")
        << "31.01.2024" << "1 мес" << "= 29.02.2024" << "четверг, 29 февраля 2024 г.";
    QTest::newRow("a year from the leap day")
        << "29.02.2024" << "1 год" << "= 28.02.2025" << "пятница, 28 февраля 2025 г.";
    QTest::newRow("years and months, no blanks")
        << kToday << "1г6мес" << "= 14.06.2026"
        << "воскресенье, 14 июня 2026 г.; нерабочий день — срок истекает пн 15.06.2026";
    QTest::newRow("two weeks back, capitals")
        << kToday << "-2 НЕД" << "= 30.11.2024"
        << "суббота, 30 ноября 2024 г.; нерабочий день — срок истекает пн 02.12.2024";
    QTest::newRow("working days over a working Saturday")
        << kToday << "11 рабочих дней" << "= 28.12.2024" << "суббота, 28 декабря 2024 г.";
    QTest::newRow("a working day over the New Year")
        << "31.12.2024" << "1 рд" << "= 09.01.2025" << "четверг, 9 января 2025 г.";
    // A message has no date to tell; one wrapped onto a second line is its
    // own tooltip.
    QTest::newRow("months are whole") << kToday << "1,5 мес" << "Приращение неверно записано!"
                                      << "Приращение неверно записано!";
    // The minus a copied document or a word processor writes.
    QTest::newRow("two weeks back, typographic minus")
        << kToday << QStringLiteral("\u22122 нед") << "= 30.11.2024"
        << "суббота, 30 ноября 2024 г.; нерабочий день — срок истекает пн 02.12.2024";
    QTest::newRow("a month back, en dash")
        << kToday << QStringLiteral("\u20131 мес") << "= 14.11.2024" << "четверг, 14 ноября 2024 г.";
    QTest::newRow("working days before 2013")
        << "28.12.2012" << "1 рд" << "Рабочие дни известны с 2013 по 9999 год!"
        << "Рабочие дни известны с 2013 по 9999 год!";
}

void WindowKeysTest::incrementInCalendarUnits() {
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, shifted);
    QFETCH(QString, words);

    form_->MaskEdit3->setFieldText(start);
    focus(form_->MaskEdit4);
    form_->MaskEdit4->selectAll();
    typeText(form_->MaskEdit4, typed);
    QCOMPARE(form_->MaskEdit4->fieldText(), typed);
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 0 дней"));
    QCOMPARE(form_->Label8->caption(), shifted);
    QCOMPARE(form_->Label8->toolTip(), words);
    QCOMPARE(form_->MaskEdit4->fieldText(), typed);
}

// Selecting a result with the mouse takes the keyboard from a date field
// only for a while: back in the field, Escape still restores its date. A
// control entered after the caption does end the field's entry.
void WindowKeysTest::clickOnAResultKeepsEscapesRestorePoint() {
    TMaskEdit* field = form_->MaskEdit1;
    form_->Button1->click();
    const QPoint inField(3, field->height() / 2);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, inField);
    field->setCursorPosition(0);
    QTest::keyClicks(field, QStringLiteral("01"));
    QTest::mouseClick(form_->Label4, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    QCOMPARE(QApplication::focusWidget(), form_->Label4);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, inField);
    QCOMPARE(QApplication::focusWidget(), field);
    pressKey(Qt::Key_Escape);
    QCOMPARE(field->fieldText(), kToday);

    QTest::keyClicks(field, QStringLiteral("01"));
    const QString typed = field->fieldText();
    QTest::mouseClick(form_->Label8, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    focus(form_->MaskEdit2);
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, inField);
    pressKey(Qt::Key_Escape);
    QCOMPARE(field->fieldText(), typed);
}

// Escape brings back the date the field was entered with, selected whole as
// on entering: the next digits start a new date, and none is dropped. A
// digit with no room left (the cursor at the field's end) beeps.
void WindowKeysTest::typedAfterEscape() {
    TMaskEdit* edit = form_->MaskEdit1;
    QSignalSpy rejected(edit, &TMaskEdit::keyRejected);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pointAt(edit, 3));
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, QStringLiteral("01.01.2000"));
    QCOMPARE(edit->fieldText(), QStringLiteral("01.01.2000"));
    pressKey(Qt::Key_Escape);
    QCOMPARE(edit->fieldText(), kToday);
    QCOMPARE(edit->selectedText(), kToday);
    QTest::keyClicks(edit, QStringLiteral("0505"));
    QCOMPARE(edit->fieldText(), QStringLiteral("05.05.    "));
    QCOMPARE(rejected.count(), 0);

    // Back to the entry's date again; with the cursor moved to the end, a
    // digit has nowhere to go.
    pressKey(Qt::Key_Escape);
    QCOMPARE(edit->fieldText(), kToday);
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_7);
    QCOMPARE(edit->fieldText(), kToday);
    QCOMPARE(rejected.count(), 1);
}

// A date typed over another, from the first position of a part or from
// where a click put the cursor, reads as the date the keys say: Calculate
// takes it against the second date, 14.12.2024.
void WindowKeysTest::typedOverADate_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("difference");

    QTest::newRow("8.4.2010 over 28.09.2016")
        << "28.09.2016" << 0 << "8.4.2010" << "8 .4 .2010" << "= -5364 дней";
    QTest::newRow("2.1.2025 over 11.01.2024")
        << "11.01.2024" << 0 << "2.1.2025" << "2 .1 .2025" << "= 19 дней";
    QTest::newRow("two-digit year 2.1.25")
        << "11.01.2024" << 0 << "2.1.25" << "2 .1 .25  " << "= 19 дней";
    QTest::newRow("two-digit year 8.11.31 through the window")
        << "28.09.2016" << 0 << "8.11.31" << "8 .11.31  " << "= 2520 дней";
    QTest::newRow("eight digits") << "28.09.2016" << 0 << "14122024" << "14.12.2024" << "= 0 дней";
    QTest::newRow("from the day's middle, 5.3.24")
        << "28.09.2016" << 1 << "5.3.24" << "25.3 .24  " << "= -264 дней";
    QTest::newRow("from the month's middle, 5.25")
        << "11.01.2024" << 4 << "5.25" << "11.05.25  " << "= 148 дней";
}

void WindowKeysTest::typedOverADate() {
    QFETCH(QString, start);
    QFETCH(int, cursor);
    QFETCH(QString, typed);
    QFETCH(QString, field);
    QFETCH(QString, difference);

    TMaskEdit* edit = form_->MaskEdit1;
    edit->setFieldText(start);
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(3, edit->height() / 2));
    QCOMPARE(QApplication::focusWidget(), edit);
    edit->setCursorPosition(cursor);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->fieldText(), field);
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label4->caption(), difference);
}

// A date field entered by Tab or by a click anywhere in it is selected
// whole: a date typed next replaces the old one. Two rows of these were once
// dates nobody wrote (10.10.2202 after a click in the day's second digit,
// 17.10.1022 after one in the month).
void WindowKeysTest::typedAfterEntering_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("position");  // of the click
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("field");

    const struct {
        const char* name;
        int position;
    } entries[] = {{"Tab", -1},
                   {"a click at the day's start", 0},
                   {"a click in the day's second digit", 1},
                   {"a click in the month", 4},
                   {"a click in the year", 8},
                   {"a click at the end", 10}};
    for (const auto& entry : entries) {
        QTest::addRow("%s, 01022024", entry.name)
            << entry.name << entry.position << "01022024" << "01.02.2024";
        QTest::addRow("%s, 1.2.2024", entry.name)
            << entry.name << entry.position << "1.2.2024" << "1 .2 .2024";
    }
}

void WindowKeysTest::typedAfterEntering() {
    QFETCH(QString, entry);
    QFETCH(int, position);
    QFETCH(QString, typed);
    QFETCH(QString, field);

    TMaskEdit* edit = form_->MaskEdit1;
    edit->setFieldText(QStringLiteral("17.12.2026"));
    focus(form_->Button2);
    if (position < 0) {
        pressKey(Qt::Key_Tab);
    } else {
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pointAt(edit, position));
    }
    QCOMPARE(QApplication::focusWidget(), edit);
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->fieldText(), field);
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= -317 дней"));
}

// A date field left for another control shows the date it reads as, whole:
// the two-digit year's century and the lone digits' zeros. A text that does
// not read stays as typed; a caption clicked or a menu opened is no leaving.
// Back in the field, Ctrl+Z gives the typed text back.
void WindowKeysTest::leftFieldShowsItsDateWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("leaving");
    QTest::addColumn<QString>("field");

    const QString typed = QStringLiteral("1 .6 .27  ");
    for (const char* leaving : {"Tab", "Shift+Tab", "a click on the second date",
                                "a click on Calculate"}) {
        QTest::addRow("1.6.27, %s", leaving) << "1.6.27" << leaving << "01.06.2027";
    }
    QTest::newRow("1.6.2027, Tab") << "1.6.2027" << "Tab" << "01.06.2027";
    QTest::newRow("1.6.27, a click on a result") << "1.6.27" << "a click on a result" << typed;
    QTest::newRow("1.6.27, the context menu") << "1.6.27" << "the context menu" << typed;
    QTest::newRow("no year, Tab") << "1.6." << "Tab" << "1 .6 .    ";
    QTest::newRow("no such day, Tab") << "31022024" << "Tab" << "31.02.2024";
}

void WindowKeysTest::leftFieldShowsItsDateWhole() {
    QFETCH(QString, typed);
    QFETCH(QString, leaving);
    QFETCH(QString, field);

    TMaskEdit* edit = form_->MaskEdit1;
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, pointAt(edit, 4));
    QTest::keyClicks(edit, typed);
    const QString asTyped = edit->fieldText();

    if (leaving == u"Tab") {
        pressKey(Qt::Key_Tab);
    } else if (leaving == u"Shift+Tab") {
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    } else if (leaving == u"a click on the second date") {
        QTest::mouseClick(form_->MaskEdit2, Qt::LeftButton, Qt::NoModifier,
                          pointAt(form_->MaskEdit2, 4));
    } else if (leaving == u"a click on Calculate") {
        QTest::mouseClick(form_->Button1, Qt::LeftButton);
        QCOMPARE(form_->Label4->caption(), QStringLiteral("= 899 дней"));
    } else if (leaving == u"a click on a result") {
        QTest::mouseClick(form_->Label4, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
    } else {
        QMenu* menu = openContextMenu(edit);
        QVERIFY(menu != nullptr);
        menu->close();
    }
    QCOMPARE(edit->fieldText(), field);
    if (field != asTyped) {
        focus(edit);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(edit->fieldText(), asTyped);
    }
}

// The calendar opens by F4 and by Alt with either Down arrow, the keypad's
// too; the Down arrow alone moves nothing and opens nothing.
void WindowKeysTest::calendarKeysWithTheKeypad_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    QTest::newRow("F4") << Qt::Key_F4 << Qt::KeyboardModifiers() << true;
    QTest::newRow("Alt+Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::AltModifier) << true;
    QTest::newRow("Alt+keypad Down")
        << Qt::Key_Down << Qt::KeyboardModifiers(Qt::AltModifier | Qt::KeypadModifier) << true;
    QTest::newRow("keypad Down") << Qt::Key_Down << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                 << false;
}

void WindowKeysTest::calendarKeysWithTheKeypad() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);

    focus(form_->MaskEdit3);
    pressKey(key, modifiers);
    QWidget* popup = QApplication::activePopupWidget();
    QCOMPARE(popup != nullptr, opens);
    if (popup != nullptr) {
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
    }
    QCOMPARE(form_->MaskEdit3->fieldText(), kToday);
}

// Each write of the window into a field (the calendar's date, today's, the
// zero reference's two) is one edit: Ctrl+Z or «Отменить» takes it back,
// and then the edit typed before it.
void WindowKeysTest::writesUndoneOneByOne_data() {
    QTest::addColumn<QString>("write");
    QTest::addColumn<QString>("undo");
    for (const char* write : {"calendar", "Ctrl+;", "Сегодня", "zero reference"}) {
        for (const char* undo : {"Ctrl+Z", "Отменить"}) {
            QTest::addRow("%s, %s", write, undo) << write << undo;
        }
    }
}

void WindowKeysTest::writesUndoneOneByOne() {
    QFETCH(QString, write);
    QFETCH(QString, undo);

    const bool zero = write == u"zero reference";
    TMaskEdit* field = zero ? form_->MaskEdit3 : form_->MaskEdit1;
    field->setFieldText(QStringLiteral("01.02.2003"));
    form_->MaskEdit4->setFieldText(QStringLiteral("7"));
    // An edit of the user's in each field the write reaches.
    focus(form_->MaskEdit4);
    form_->MaskEdit4->end(false);
    QTest::keyClicks(form_->MaskEdit4, QStringLiteral("1"));
    focus(field);
    field->setCursorPosition(0);
    QTest::keyClicks(field, QStringLiteral("05"));
    QCOMPARE(field->fieldText(), QStringLiteral("05.02.2003"));

    QString written = kToday;
    if (write == u"calendar") {
        pressKey(Qt::Key_F4);
        QVERIFY(QApplication::activePopupWidget() != nullptr);
        pressKey(Qt::Key_Right);
        pressKey(Qt::Key_Return);
        written = QStringLiteral("06.02.2003");
    } else if (write == u"Ctrl+;") {
        pressKey(Qt::Key_Semicolon, Qt::ControlModifier);
    } else if (write == u"Сегодня") {
        QVERIFY(triggerContextMenuItem(field, write));
    } else {
        form_->Button2->click();
        written = QStringLiteral("30.12.1899");
        QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("45640"));
    }
    QCOMPARE(field->fieldText(), written);

    const auto undoIn = [&](TMaskEdit* edit) {
        focus(edit);
        if (undo == u"Ctrl+Z") {
            pressKey(Qt::Key_Z, Qt::ControlModifier);
        } else {
            QVERIFY(triggerContextMenuItem(edit, undo));
        }
    };
    undoIn(field);
    QCOMPARE(field->fieldText(), QStringLiteral("05.02.2003"));
    undoIn(field);
    QCOMPARE(field->fieldText(), QStringLiteral("01.02.2003"));
    if (zero) {
        undoIn(form_->MaskEdit4);
        QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("71"));
        undoIn(form_->MaskEdit4);
        QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("7"));
    }
}

int main(int argc, char* argv[]) { return runWindowTest<WindowKeysTest>(argc, argv); }

// Shift+F10 opens the context menu of every field and result, as the Menu
// key does (the platform, not the window, turns that key into a context
// menu event: offscreen it has none); every item of the menu has an access
// letter of its own.
void WindowKeysTest::contextMenusByKeyboard_data() {
    QTest::addColumn<QString>("control");
    for (const char* control :
         {"MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4", "Label4", "Label8"}) {
        QTest::newRow(control) << control;
    }
}

void WindowKeysTest::contextMenusByKeyboard() {
    QFETCH(QString, control);
    form_->Button1->click();
    auto* target = form_->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    if (qobject_cast<QLabel*>(target) != nullptr) {
        // A result is reached by F6 from its row's first field.
        focus(target == form_->Label4 ? form_->MaskEdit1 : form_->MaskEdit3);
        pressKey(Qt::Key_F6);
    } else {
        focus(target);
    }
    QCOMPARE(QApplication::focusWidget(), target);
    pressKey(Qt::Key_F10, Qt::ShiftModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->parentWidget(), target);
    QSet<QChar> letters;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QString words = action->text().section(u'\t', 0, 0);
        QCOMPARE(words.count(u'&'), 1);
        const QChar letter = words.at(words.indexOf(u'&') + 1).toLower();
        QVERIFY2(letter.isLetter() && !letters.contains(letter), qPrintable(words));
        letters.insert(letter);
    }
    QVERIFY(!letters.isEmpty());
    menu->close();
}

#include "window_keys_test.moc"
