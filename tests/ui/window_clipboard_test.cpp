// The main window and the clipboard, offscreen, on 14.12.2024 under Russian
// settings: dates and increments pasted or dropped into the fields, a very
// long paste kept whole, the results selected and copied, and the copy
// item's key as the platform writes it.
#include "window_fixture.h"

#include "test_main.h"
#include "window_test_support/context_menu.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>

class WindowClipboardTest : public WindowFixture {
    Q_OBJECT

private slots:
    void longPastedIncrementKeptAndRefused();
    void resultsCopyable_data();
    void resultsCopyable();
    void copyTakesTheSelectionOnly();
    void pastedDates_data();
    void pastedDates();
    void incrementTakesAPastesFirstLine_data();
    void incrementTakesAPastesFirstLine();
    void copyItemShowsThePlatformsKey();

private:
    // Pastes `pasted` (on the clipboard already, for the keys and the menu)
    // into the focused `edit` one way: "Ctrl+V", "Shift+Insert", "menu"
    // («Вставить») or a drop. False when the menu had no such item.
    bool pasteInto(QWidget* edit, QStringView way, const QString& pasted);
};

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
    QTest::newRow("not a whole date: digits at the cursor")
        << "Ctrl+V" << "1234" << 0 << "12.34.2038" << 0;
    QTest::newRow("no such day: at the cursor") << "Ctrl+V" << "31.4.24" << 0 << "31.42.2438" << 0;
    QTest::newRow("no digit: refused") << "Ctrl+V" << "дата" << 0 << "01.02.2038" << 1;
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

// The increment field is one line: a paste or a drop brings its first line
// only, without the line break, and blanks around the number are read as
// typed ones are. Letters go in as they are, to be refused by Calculate.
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

#include "window_clipboard_test.moc"
