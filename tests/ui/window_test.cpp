// The main window, offscreen, on 14.12.2024 under Russian settings: its
// start state, the messages of a failed reading and the failure message box,
// the zero reference, results gone out of date, the regional settings read again on a locale change,
// what a screen reader is told of each control and result, and the context
// menus' words. The keys, the clipboard, the calendar and the window's looks
// have test programs of their own (window_*_test.cpp).
#include "window_fixture.h"

#include "announcer.h"
#include "result_row.h"
#include "test_main.h"
#include "test_support/settings.h"
#include "window_test_support/context_menu.h"
#include "window_test_support/message_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// The system's word that the regional settings changed: on Linux Qt tells
// the application, which passes it on to every window; Windows tells each
// window in a message of its own.
void announceSettingsChange(QWidget* window) {
#ifdef Q_OS_WIN
    SendMessageW(reinterpret_cast<HWND>(window->winId()), WM_SETTINGCHANGE, 0,
                 reinterpret_cast<LPARAM>(L"intl"));
#else
    Q_UNUSED(window);
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
#endif
}

// The words of the context menu a control opens for a right click; the
// menu is closed again.
QStringList contextMenuWords(QWidget* control) {
    QMenu* menu = openContextMenu(control);
    if (menu == nullptr) {
        return {};
    }
    QStringList words;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            words.append(actionWords(action));
        }
    }
    menu->close();
    return words;
}

// The box that shows an uncaught failure: the program's title, a stop
// icon, the message with its full stop, and one OK button.
void checkFailureBox(const ShownBox& shown, const QString& text) {
    QCOMPARE(shown.title, programTitle());
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
}

}  // namespace

class WindowTest : public WindowFixture {
    Q_OBJECT

private slots:
    void startState();
    void failedReadKeepsOtherLabel_data();
    void failedReadKeepsOtherLabel();
    void incrementFieldTellsItsForms();
    void uncaughtFailureShowsMessageBoxAndGoesOn();
    void failureWhileCreatingIsShownAndWindowGoesOn();
    void zeroReferenceWithReadableFirstRow();
    void zeroReferenceWithUnreadableFirstRow();
    void settingsReadAgainOnLocaleChange();
    void contextMenusInRussian_data();
    void contextMenusInRussian();
    void accessibleNames_data();
    void accessibleNames();
    void dateFieldsDescribeTheirDates_data();
    void dateFieldsDescribeTheirDates();
    void resultsDescribed_data();
    void resultsDescribed();
    void outOfDateResults_data();
    void outOfDateResults();
    void resultsAnnounced_data();
    void resultsAnnounced();

private:
    void runStep(const QString& step);
};

void WindowTest::startState() {
    QCOMPARE(form_->windowTitle(), programTitle());
    QCOMPARE(form_->MaskEdit1->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit2->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit3->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("0"));
    QCOMPARE(form_->Label4->caption(), QStringLiteral("="));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("="));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QCOMPARE(settings_.reads(), 1);
}

void WindowTest::failedReadKeepsOtherLabel_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("shifted");

    const QString previousShift = QStringLiteral("= 15.12.2024");
    QTest::newRow("first date cleared")
        << "MaskEdit1" << "" << "1 дата неверно записана!" << previousShift;
    QTest::newRow("second date 31.04") << "MaskEdit2" << "31.04.2024"
                                       << "2 дата неверно записана!" << previousShift;
    QTest::newRow("start date without year")
        << "MaskEdit3" << "14.12." << "= 0 дней" << "Дата неверно записана!";
    // Longer than the room the design leaves on one line.
    QTest::newRow("increment 1.5 under comma")
        << "MaskEdit4" << "1.5" << "= 0 дней" << "Приращение неверно записано!";
}

void WindowTest::failedReadKeepsOtherLabel() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, difference);
    QFETCH(QString, shifted);

    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));

    auto* edit = form_->findChild<TMaskEdit*>(field);
    QVERIFY(edit != nullptr);
    edit->setFieldText(text);
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label4->caption(), difference);
    QCOMPARE(form_->Label8->caption(), shifted);
    // Both wholly inside the window, the longest message wrapped.
    QVERIFY(form_->rect().contains(form_->Label4->geometry()));
    QVERIFY(form_->rect().contains(form_->Label8->geometry()));
}

// The increment field's tooltip lists its forms, the fraction with the
// decimal separator of the settings of the moment.
void WindowTest::incrementFieldTellsItsForms() {
    const QString russian = QStringLiteral("Дни: 10, -2,5; или 1 г 6 мес, 2 нед, 10 дн, 10 рд, 14 дн. отп.");
    QCOMPARE(form_->MaskEdit4->toolTip(), russian);
    QCOMPARE(accessibleDescription(form_->MaskEdit4), russian);

    settings_.change(calc::test::englishSettings());
    announceSettingsChange(form_.get());
    QCOMPARE(form_->MaskEdit4->toolTip(),
             QStringLiteral("Дни: 10, -2.5; или 1 г 6 мес, 2 нед, 10 дн, 10 рд, 14 дн. отп."));
}

void WindowTest::uncaughtFailureShowsMessageBoxAndGoesOn() {
    form_->MaskEdit1->setFieldText(QStringLiteral("14.01.2025"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1e12"));
    MessageBoxAnswerer boxes;
    pressKey(Qt::Key_Return);

    QCOMPARE(boxes.shown().size(), 1);
    checkFailureBox(boxes.shown().first(), QStringLiteral("Invalid floating point operation."));
    // The difference was written before the failure; the shift row was not.
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 31 дней"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("="));

    // The program goes on: the window gets the keyboard back, with the focus
    // where it was, and the keys and the buttons still work.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));
    form_->MaskEdit4->setFieldText(QStringLiteral("-1e12"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(boxes.shown().size(), 2);
    QVERIFY(boxes.unexpected().isEmpty());
    QVERIFY(form_->isVisible());
}

// A clock beyond 9999 cannot give a start date: FormCreate fails at its
// first field. The failure is shown as any handler's, and the window goes
// on as far as FormCreate filled it.
void WindowTest::failureWhileCreatingIsShownAndWindowGoesOn() {
    const calc::test::FixedClock beyond(10000, 1, 1);
    MessageBoxAnswerer boxes;
    TForm1 window(beyond, settings_.source());

    QCOMPARE(boxes.shown().size(), 1);
    checkFailureBox(boxes.shown().first(), QStringLiteral("Invalid argument to date encode."));
    QCOMPARE(window.windowTitle(), programTitle());
    QCOMPARE(window.MaskEdit1->fieldText(), QStringLiteral("  .  .    "));
    QCOMPARE(window.MaskEdit3->fieldText(), QStringLiteral("  .  .    "));
    QCOMPARE(window.MaskEdit4->fieldText(), QStringLiteral("MaskEdit4"));

    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.Button1, Qt::Key_Return);
    QCOMPARE(window.Label4->caption(), QStringLiteral("1 дата неверно записана!"));
}

void WindowTest::zeroReferenceWithReadableFirstRow() {
    form_->MaskEdit2->setFieldText(QStringLiteral("01.12.2024"));
    form_->Button2->click();
    QCOMPARE(form_->MaskEdit3->fieldText(), QStringLiteral("30.12.1899"));
    QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("45640"));
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 13 дней"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= ") + kToday);
}

void WindowTest::zeroReferenceWithUnreadableFirstRow() {
    form_->MaskEdit4->setFieldText(QStringLiteral("3"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 17.12.2024"));

    form_->MaskEdit1->setFieldText(QStringLiteral("14.13.2024"));
    form_->Button2->click();
    QCOMPARE(form_->MaskEdit3->fieldText(), QStringLiteral("30.12.1899"));
    QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("45640"));
    QCOMPARE(form_->Label4->caption(), QStringLiteral("1 дата неверно записана!"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 17.12.2024"));
}

// The settings read again when the system says they changed; a result whose
// field now reads otherwise ("1,5" once the decimal separator is a point)
// is out of date until calculated again, one whose fields read alike is not.
void WindowTest::settingsReadAgainOnLocaleChange() {
    const QString outOfDate = QStringLiteral("(устарело: изменены региональные настройки)");
    const auto fresh = [](TLabel* label) {
        return label->palette().color(QPalette::WindowText) == QColor(Qt::red) &&
               !accessibleDescription(label).contains(QStringLiteral("устарело"));
    };
    form_->MaskEdit4->setFieldText(QStringLiteral("1,5"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));

    // The user switches to English settings, and the system announces it.
    settings_.change(calc::test::englishSettings());
    announceSettingsChange(form_.get());
    QCOMPARE(settings_.reads(), 2);
    QCOMPARE(form_->Label8->palette().color(QPalette::WindowText), ResultRow::outOfDateColour());
    QVERIFY(accessibleDescription(form_->Label8).endsWith(outOfDate));
    QVERIFY(fresh(form_->Label4));  // its dates read as before

    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("Приращение неверно записано!"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1.5"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));
    QVERIFY(fresh(form_->Label8));

    // An increment that reads alike under both keeps its result.
    form_->MaskEdit4->setFieldText(QStringLiteral("3 мес"));
    form_->Button1->click();
    settings_.change(calc::test::russianSettings());
    announceSettingsChange(form_.get());
    QCOMPARE(settings_.reads(), 3);
    QVERIFY(fresh(form_->Label8));
    QVERIFY(fresh(form_->Label4));
}

// What a screen reader hears of each control: its name, and which button is
// the default one that Enter presses.
void WindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("defaultButton");
    QTest::newRow("MaskEdit1") << "MaskEdit1" << "1 дата" << false;
    QTest::newRow("MaskEdit2") << "MaskEdit2" << "2 дата" << false;
    QTest::newRow("MaskEdit3") << "MaskEdit3" << "Дата" << false;
    QTest::newRow("MaskEdit4") << "MaskEdit4" << "Приращение" << false;
    QTest::newRow("Button1") << "Button1" << "Вычислить" << true;
    QTest::newRow("Button2") << "Button2" << "Нулевой отсчет" << false;
    QTest::newRow("Label4") << "Label4" << "= 0 дней" << false;
    QTest::newRow("Label8") << "Label8" << "= 14.12.2024" << false;
}

void WindowTest::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(bool, defaultButton);
    form_->Button1->click();  // gives the result labels their captions
    auto* target = form_->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(bool(accessible->state().defaultButton), defaultButton);
}

void WindowTest::contextMenusInRussian_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("words");
    const QStringList field = {"Отменить действие", "Повторить действие", "Вырезать",
                               "Копировать", "Вставить", "Удалить", "Выделить всё"};
    const QString copyResult = QStringLiteral("Копировать результат");
    QTest::newRow("date field")
        << "MaskEdit1"
        << field + QStringList{copyResult, "Календарь…", "Сегодня", "Производственный календарь…"};
    QTest::newRow("increment field") << "MaskEdit4" << field + QStringList{copyResult};
    QTest::newRow("difference") << "Label4" << QStringList{"Копировать", "Выделить всё", copyResult};
    QTest::newRow("shifted date") << "Label8" << QStringList{"Копировать", "Выделить всё", copyResult};
}

void WindowTest::contextMenusInRussian() {
    QFETCH(QString, control);
    QFETCH(QStringList, words);
    auto* target = form_->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QCOMPARE(contextMenuWords(target), words);
}

// While a date field holds a valid date, its tooltip and accessible
// description say it in words; otherwise it has none. Typing updates it.
void WindowTest::dateFieldsDescribeTheirDates_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");   // assigned
    QTest::addColumn<QString>("typed");  // then typed from the first position
    QTest::addColumn<QString>("words");
    const QString none;
    QTest::newRow("today at start") << "MaskEdit1" << QString() << QString()
                                    << "суббота, 14 декабря 2024 г.";
    QTest::newRow("the example") << "MaskEdit2" << "16.12.2026" << QString()
                                 << "среда, 16 декабря 2026 г.";
    QTest::newRow("short year through the window")
        << "MaskEdit3" << "01.03.25" << QString() << "суббота, 1 марта 2025 г.";
    QTest::newRow("first date") << "MaskEdit1" << "01.01.0001" << QString()
                                << "понедельник, 1 января 1 г.";
    QTest::newRow("no 31 April") << "MaskEdit2" << "31.04.2024" << QString() << none;
    QTest::newRow("month missing") << "MaskEdit3" << "14.  .2024" << QString() << none;
    QTest::newRow("typed to a valid date") << "MaskEdit1" << "31.04.2024" << "30"
                                           << "вторник, 30 апреля 2024 г.";
    QTest::newRow("typed to an invalid one") << "MaskEdit2" << "29.02.2024" << "2902.2023"
                                             << none;
}

void WindowTest::dateFieldsDescribeTheirDates() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, words);
    auto* edit = form_->findChild<TMaskEdit*>(field);
    QVERIFY(edit != nullptr);
    if (!text.isNull()) {
        edit->setFieldText(text);
    }
    if (!typed.isNull()) {
        focus(edit);
        edit->setCursorPosition(0);
        QTest::keyClicks(edit, typed);
    }
    QCOMPARE(edit->toolTip(), words);
    QCOMPARE(accessibleDescription(edit), words);
}

// After each calculation the results' tooltips and accessible descriptions:
// the difference broken down, the shifted date in words; none for a
// message that fits the window, a date before 01.01.0001, or a shift that
// failed with a message box. A first calculation gives both results words to lose.
void WindowTest::resultsDescribed_data() {
    QTest::addColumn<QStringList>("fields");  // MaskEdit1..MaskEdit4
    QTest::addColumn<QString>("difference");
    QTest::addColumn<QString>("shifted");
    QTest::addColumn<bool>("messageBox");
    const QString before = QStringLiteral("воскресенье, 15 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024");  // 14.12.2024 + 1
    QTest::newRow("the example") << QStringList{"16.12.2026", "30.11.2023", "14.12.2024", "2"}
                                 << "3 года 16 дней; 158 недель 6 дней; 753 рабочих дня, 6 011 ч с 01.12.2023 по 16.12.2026; "
                                    "с 30.11.2023 — 754 рабочих дня, 6 019 ч"
                                 << "понедельник, 16 декабря 2024 г." << false;
    QTest::newRow("negative") << QStringList{"30.11.2023", "16.12.2026", "14.12.2024", "1"}
                              << "-3 года -16 дней; -158 недель -6 дней; -753 рабочих дня, -6 011 ч с 01.12.2023 по "
                                 "16.12.2026; с 30.11.2023 — -754 рабочих дня, -6 019 ч"
                              << before
                              << false;
    QTest::newRow("negative under a week: said once")
        << QStringList{"11.12.2024", "14.12.2024", "14.12.2024", "1"} << "-3 дня; -2 рабочих дня, -16 ч с 12.12 по 14.12.2024; с 11.12 — -3 рабочих дня, -24 ч"
        << before << false;
    QTest::newRow("zero") << QStringList{"14.12.2024", "14.12.2024", "14.12.2024", "0"}
                          << "0 дней" << "суббота, 14 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024" << false;
    QTest::newRow("five-digit year") << QStringList{"14.12.2024", "14.12.2024", "31.12.9999", "1"}
                                     << "0 дней" << "суббота, 1 января 10000 г." << false;
    QTest::newRow("before 01.01.0001") << QStringList{"14.12.2024", "14.12.2024", "01.01.0001", "-1"}
                                       << "0 дней" << QString() << false;
    // The shift row was not reached: its old date, out of date.
    QTest::newRow("first date fails, shift untouched")
        << QStringList{"31.04.2024", "14.12.2024", "14.12.2024", "5"} << QString()
        << before + " (устарело: поля изменены)" << false;
    // The one message longer than the room the window leaves on one line:
    // wrapped, it is its own description.
    QTest::newRow("increment fails") << QStringList{"14.12.2024", "14.12.2024", "14.12.2024", "abc"}
                                     << "0 дней" << "Приращение неверно записано!" << false;
    // The old date stays, without its words, and out of date.
    QTest::newRow("shift fails past the writer's range")
        << QStringList{"14.12.2024", "14.12.2024", "14.12.2024", "1e12"} << "0 дней"
        << "(устарело: поля изменены)" << true;
}

void WindowTest::resultsDescribed() {
    QFETCH(QStringList, fields);
    QFETCH(QString, difference);
    QFETCH(QString, shifted);
    QFETCH(bool, messageBox);

    form_->MaskEdit1->setFieldText(QStringLiteral("15.12.2024"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1"));
    form_->Button1->click();
    QCOMPARE(form_->Label4->toolTip(), QStringLiteral("1 день; 0 рабочих дней, 0 ч за 15.12.2024"));
    QCOMPARE(form_->Label8->toolTip(), QStringLiteral("воскресенье, 15 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024"));

    const QList<TMaskEdit*> edits = {form_->MaskEdit1, form_->MaskEdit2, form_->MaskEdit3,
                                     form_->MaskEdit4};
    for (qsizetype i = 0; i < edits.size(); ++i) {
        edits.at(i)->setFieldText(fields.at(i));
    }
    MessageBoxAnswerer boxes;
    QTest::mouseClick(form_->Button1, Qt::LeftButton);  // a dispatch, for the message box
    QCOMPARE(boxes.shown().size(), messageBox ? 1 : 0);
    QCOMPARE(form_->Label4->toolTip(), difference);
    QCOMPARE(accessibleDescription(form_->Label4), difference);
    QCOMPARE(form_->Label8->toolTip(), shifted);
    QCOMPARE(accessibleDescription(form_->Label8), shifted);
}

// A result is out of date once a field of its row changes what it says after
// the calculation, or once a calculation stops before it reaches the row
// (both rows start from 14.12.2024 and an increment of 0): drawn grey, its
// description saying so, until a calculation writes it again. The steps:
// "calculate" (Enter), "zero" (a click on «Нулевой отсчет»), "Field=text"
// (a text put in, as a paste puts it), "Field~text" (written as the
// calendar writes it, an edit Ctrl+Z takes back), "Field<keys" (typed
// over the field from its start), "Field^Z" (Ctrl+Z in the field).
void WindowTest::outOfDateResults_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("differenceGrey");
    QTest::addColumn<QString>("differenceWords");
    QTest::addColumn<bool>("shiftGrey");
    QTest::addColumn<QString>("shiftWords");

    const QString edited = QStringLiteral(" (устарело: поля изменены)");
    const QString skipped = QStringLiteral(" (устарело: не пересчитано из-за ошибки)");
    const QString zero = QStringLiteral("0 дней");
    const QString today = QStringLiteral("суббота, 14 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024");
    const QString tomorrow = QStringLiteral("воскресенье, 15 декабря 2024 г.; нерабочий день — срок истекает пн 16.12.2024");

    QTest::newRow("no result yet: nothing to go out of date")
        << QStringList{"MaskEdit1=01.12.2024", "MaskEdit4<5"} << false << "Разность дат в днях"
        << false << "Дата, сдвинутая на приращение";
    QTest::newRow("first date changed after Calculate")
        << QStringList{"calculate", "MaskEdit1=15.12.2024"} << true << zero + edited << false
        << today;
    QTest::newRow("second date typed after Calculate")
        << QStringList{"calculate", "MaskEdit2<13"} << true << zero + edited << false << today;
    QTest::newRow("increment typed after Calculate")
        << QStringList{"calculate", "MaskEdit4<5"} << false << zero << true << today + edited;
    QTest::newRow("start date written by the calendar")
        << QStringList{"calculate", "MaskEdit3~01.01.2025"} << false << zero << true
        << today + edited;
    // Both rows' fields changed, and Calculate stops at the first date.
    QTest::newRow("impossible first date, new start date and increment, Enter")
        << QStringList{"calculate", "MaskEdit1=31.04.2024", "MaskEdit3=01.01.2025",
                       "MaskEdit4=10", "calculate"}
        << false << "" << true << today + edited;
    QTest::newRow("first row fails, the shift's fields untouched")
        << QStringList{"calculate", "MaskEdit2=31.04.2024", "calculate"} << false << "" << true
        << today + skipped;
    QTest::newRow("calculated again: both fresh")
        << QStringList{"calculate", "MaskEdit1=31.04.2024", "MaskEdit4=1", "calculate",
                       "MaskEdit1=15.12.2024", "calculate"}
        << false << "1 день; 0 рабочих дней, 0 ч за 15.12.2024" << false << tomorrow;
    QTest::newRow("a failure message goes out of date too")
        << QStringList{"MaskEdit1=31.04.2024", "calculate", "MaskEdit1<30"} << true
        << edited.trimmed() << false << "Дата, сдвинутая на приращение";
    QTest::newRow("typed, then typed back")
        << QStringList{"calculate", "MaskEdit4<5", "MaskEdit4<0"} << false << zero << true
        << today + edited;
    QTest::newRow("date typed, then typed back")
        << QStringList{"calculate", "MaskEdit1<15", "MaskEdit1<14"} << true << zero + edited
        << false << today;
    QTest::newRow("an edit from before Calculate taken back")
        << QStringList{"MaskEdit3~15.12.2024", "calculate", "MaskEdit3^Z"} << false << zero
        << true << tomorrow + edited;
    QTest::newRow("the same date written another way")
        << QStringList{"calculate", "MaskEdit1=14.12.24", "MaskEdit3~14.12.2024"} << false << zero
        << false << today;
    QTest::newRow("zero reference: its fields rewritten and calculated")
        << QStringList{"calculate", "MaskEdit4=5", "MaskEdit2=13.12.2024", "zero"} << false
        << "1 день; 0 рабочих дней, 0 ч за 14.12.2024; с 13.12 — 1 рабочий день, 8 ч" << false << today;
    QTest::newRow("zero reference stopped by the first row")
        << QStringList{"MaskEdit4=3", "calculate", "MaskEdit1=14.13.2024", "zero"} << false << ""
        << true << "вторник, 17 декабря 2024 г." + edited;
    // The fields' change says more than the settings' that follows it.
    QTest::newRow("edited, then the regional settings changed")
        << QStringList{"MaskEdit4=1,5", "calculate", "MaskEdit4=2,5", "english settings"} << false
        << zero << true << tomorrow + edited;
    QTest::newRow("shift past the writer's range, in a message box")
        << QStringList{"MaskEdit4=1", "calculate", "MaskEdit4=1e12", "calculate"} << false << zero
        << true << edited.trimmed();
}

void WindowTest::runStep(const QString& step) {
    if (step == QLatin1String("calculate")) {
        focus(form_->MaskEdit4);
        pressKey(Qt::Key_Return);
        return;
    }
    if (step == QLatin1String("zero")) {
        QTest::mouseClick(form_->Button2, Qt::LeftButton);
        return;
    }
    if (step == QLatin1String("english settings")) {
        settings_.change(calc::test::englishSettings());
        announceSettingsChange(form_.get());
        return;
    }
    const qsizetype at = step.indexOf(QRegularExpression(QStringLiteral("[=~<^]")));
    QVERIFY2(at > 0, qPrintable(step));
    auto* field = form_->findChild<TMaskEdit*>(step.left(at));
    QVERIFY2(field != nullptr, qPrintable(step));
    const QString text = step.mid(at + 1);
    switch (step.at(at).unicode()) {
    case '=': field->setFieldText(text); break;
    case '~': field->editFieldText(text); break;
    case '<':
        focus(field);
        if (field->isMasked()) {
            field->setCursorPosition(0);
        } else {
            field->selectAll();
        }
        QTest::keyClicks(field, text);
        break;
    case '^':
        focus(field);
        pressKey(Qt::Key_Z, Qt::ControlModifier);
        break;
    }
}

void WindowTest::outOfDateResults() {
    QFETCH(QStringList, steps);
    QFETCH(bool, differenceGrey);
    QFETCH(QString, differenceWords);
    QFETCH(bool, shiftGrey);
    QFETCH(QString, shiftWords);

    MessageBoxAnswerer boxes;
    for (const QString& step : steps) {
        runStep(step);
        if (QTest::currentTestFailed()) {
            return;
        }
    }
    QVERIFY(boxes.unexpected().isEmpty());

    const struct {
        TLabel* label;
        bool grey;
        QString words;
    } rows[] = {{form_->Label4, differenceGrey, differenceWords},
                {form_->Label8, shiftGrey, shiftWords}};
    for (const auto& [label, grey, words] : rows) {
        const QColor colour = label->palette().color(QPalette::WindowText);
        const bool neutral = colour.red() == colour.green() && colour.green() == colour.blue();
        QVERIFY2(neutral == grey, qPrintable(QStringLiteral("%1 \"%2\" drawn in %3")
                                                 .arg(label->objectName(), label->caption(),
                                                      colour.name())));
        if (!grey) {
            QCOMPARE(colour, QColor(Qt::red));  // the design's
        }
        QCOMPARE(accessibleDescription(label), words);
        if (label->caption() != QLatin1String("=")) {
            QCOMPARE(label->toolTip(), words);
        }
    }
}

int main(int argc, char* argv[]) { return runWindowTest<WindowTest>(argc, argv); }

namespace {

// The words of each notification as it starts showing, in turn: offscreen
// there is no bus for the accessibility events, which follow the showing.
class Announcements : public QObject {
public:
    Announcements() { qApp->installEventFilter(this); }
    QStringList heard;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
            if (shown != nullptr && shown->role() == QAccessible::Notification) {
                QStringList labels;
                for (int i = 0; i < shown->childCount(); ++i) {
                    labels.append(shown->child(i)->text(QAccessible::Name));
                }
                heard.append(labels.join(u'|'));
            }
        }
        return false;
    }
};

}  // namespace

// After each calculation a screen reader is told, once, the captions that
// changed (all written ones when none did), or the failure, by a
// notification that starts showing; the keyboard stays where it was.
void WindowTest::resultsAnnounced_data() {
    QTest::addColumn<QString>("before");  // a first calculation, or none
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("words");

    const QString none;
    // 14.12.2024 is a Saturday: the date is heard with where a term ends.
    const QString both = "= 0 дней\n= 14.12.2024\nнерабочий день — срок истекает пн 16.12.2024";
    QTest::newRow("the button, first: both rows") << none << none << none << "Button1" << both;
    QTest::newRow("Enter in the first date: the difference alone")
        << "Button1" << "MaskEdit1" << "01.12.2024" << "Enter" << "= -13 дней";
    QTest::newRow("Enter in the increment: the date alone")
        << "Button1" << "MaskEdit4" << "3" << "Enter" << "= 17.12.2024";
    QTest::newRow("nothing changed: both again")
        << "Button1" << none << none << "Button1" << both;
    QTest::newRow("a failure, the row below not reached")
        << "Button1" << "MaskEdit2" << "31.04.2024" << "Enter" << "2 дата неверно записана!";
    QTest::newRow("the zero reference")
        << "Button1" << "MaskEdit2" << "01.12.2024" << "Button2" << "= 13 дней";
}

void WindowTest::resultsAnnounced() {
    QFETCH(QString, before);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, how);
    QFETCH(QString, words);

    if (!before.isEmpty()) form_->Button1->click();
    QWidget* focused = form_->Button1;
    if (!field.isEmpty()) {
        auto* edit = form_->findChild<TMaskEdit*>(field);
        QVERIFY(edit != nullptr);
        edit->setFieldText(text);
        focus(edit);
        focused = edit;
    }
    Announcements announcements;
    if (how == u"Enter") {
        pressKey(Qt::Key_Return);
    } else {
        form_->findChild<QPushButton*>(how)->click();
    }

    QCOMPARE(announcements.heard, QStringList{words});
    QCOMPARE(QApplication::focusWidget(), focused);
    auto* announcer = form_->findChild<TAnnouncer*>();
    QVERIFY(announcer != nullptr);
    QCOMPARE(announcer->words(), words);
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
}

#include "window_test.moc"
