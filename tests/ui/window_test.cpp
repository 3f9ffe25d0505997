// The main window, offscreen, on 14.12.2024 under Russian settings: start
// state, Enter and the buttons, the failure message box, the zero reference,
// the labels' sizing, and the regional settings read again on a locale change.
#include "ui/Unit1.h"
#include "ui/application.h"

#include "test_support/fixed_clock.h"
#include "test_support/settings.h"
#include "tests/ui/test_main.h"

#include <QAccessible>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

const QString kToday = QStringLiteral("14.12.2024");

// What a message box showed before the test pressed its OK button.
struct ShownBox {
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*> buttons;
};

// Watches for the next modal message box and presses its OK button.
void answerNextMessageBox(ShownBox& shown) {
    QTimer::singleShot(0, qApp, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            answerNextMessageBox(shown);  // not open yet
            return;
        }
        ++shown.count;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        shown.buttons = box->buttons();
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void windowFrame();
    void centredAtFirstShowOnly();
    void enterAtStart();
    void enterWherever_data();
    void enterWherever();
    void spaceAndMouseClickButtons();
    void escapeClosesNothing_data();
    void escapeClosesNothing();
    void tabWrapsAround();
    void arrowsMoveFocusOnlyFromButtons();
    void failedReadKeepsOtherLabel_data();
    void failedReadKeepsOtherLabel();
    void longPastedIncrementKeptAndRefused();
    void labelFitsCaptionWithLeftEdgeFixed();
    void uncaughtFailureShowsMessageBoxAndGoesOn();
    void zeroReferenceWithReadableFirstRow();
    void zeroReferenceWithUnreadableFirstRow();
    void settingsReadAgainOnLocaleChange();
    void accessibleNames_data();
    void accessibleNames();
    void fontsOfWindowAndApplication();

private:
    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void focus(QWidget* control);

    calc::test::FixedClock clock_{calc::LocalTime{2024, 12, 14, 12, 0, 0, 0}};
    calc::RegionalSettings settings_ = calc::test::russianSettings();
    int settingsReads_ = 0;
    std::unique_ptr<TForm1> form_;
};

void WindowTest::init() {
    settings_ = calc::test::russianSettings();
    settingsReads_ = 0;
    form_ = std::make_unique<TForm1>(clock_, [this] {
        ++settingsReads_;
        return settings_;
    });
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

void WindowTest::cleanup() { form_.reset(); }

void WindowTest::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target != nullptr);
    QTest::keyClick(target, key, modifiers);
}

void WindowTest::focus(QWidget* control) {
    control->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);
}

void WindowTest::startState() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Сутомер"));
    QCOMPARE(form_->MaskEdit1->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit2->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit3->fieldText(), kToday);
    QCOMPARE(form_->MaskEdit4->fieldText(), QStringLiteral("0"));
    QCOMPARE(form_->Label4->caption(), QStringLiteral("="));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("="));
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
    QCOMPARE(settingsReads_, 1);
}

void WindowTest::windowFrame() {
    QCOMPARE(form_->size(), QSize(521, 226));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    const Qt::WindowFlags flags = form_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
}

void WindowTest::centredAtFirstShowOnly() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(form_->frameGeometry().center().x(), screen.center().x());
    QVERIFY(qAbs(form_->frameGeometry().center().y() - screen.center().y()) <= 1);

    form_->hide();
    form_->move(10, 20);
    form_->show();
    QCOMPARE(form_->pos(), QPoint(10, 20));
}

void WindowTest::enterAtStart() {
    pressKey(Qt::Key_Return);
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 0 дней"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= ") + kToday);
    QCOMPARE(QApplication::focusWidget(), form_->Button1);
}

void WindowTest::enterWherever_data() {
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
    QTest::newRow("Return on Button2") << "Button2" << Qt::Key_Return << Qt::KeyboardModifiers()
                                       << "zero reference";
    QTest::newRow("Shift+Return") << "MaskEdit1" << Qt::Key_Return
                                  << Qt::KeyboardModifiers(Qt::ShiftModifier) << "nothing";
    QTest::newRow("Ctrl+Return") << "Button1" << Qt::Key_Return
                                 << Qt::KeyboardModifiers(Qt::ControlModifier) << "nothing";
    QTest::newRow("Alt+Return") << "MaskEdit4" << Qt::Key_Return
                                << Qt::KeyboardModifiers(Qt::AltModifier) << "nothing";
}

void WindowTest::enterWherever() {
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

void WindowTest::spaceAndMouseClickButtons() {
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

void WindowTest::escapeClosesNothing_data() {
    QTest::addColumn<QString>("control");
    for (const char* control :
         {"Button1", "Button2", "MaskEdit1", "MaskEdit2", "MaskEdit3", "MaskEdit4"}) {
        QTest::newRow(control) << control;
    }
}

void WindowTest::escapeClosesNothing() {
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

void WindowTest::tabWrapsAround() {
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

void WindowTest::arrowsMoveFocusOnlyFromButtons() {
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
}

void WindowTest::longPastedIncrementKeptAndRefused() {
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

void WindowTest::labelFitsCaptionWithLeftEdgeFixed() {
    TLabel* label = form_->Label8;
    const QRect before = label->geometry();
    form_->MaskEdit4->setFieldText(QStringLiteral("abc"));
    pressKey(Qt::Key_Return);

    const QString message = QStringLiteral("Приращение неверно записано!");
    QCOMPARE(label->caption(), message);
    QCOMPARE(label->pos(), before.topLeft());
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(message));
    QVERIFY(label->x() + label->width() > form_->width());  // runs past the edge
    QVERIFY(label->autoFillBackground());

    // A shorter caption shrinks it again.
    form_->MaskEdit4->setFieldText(QStringLiteral("0"));
    pressKey(Qt::Key_Return);
    const QString date = QStringLiteral("= 14.12.2024");
    QCOMPARE(label->caption(), date);
    QCOMPARE(label->pos(), before.topLeft());
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(date));
}

void WindowTest::uncaughtFailureShowsMessageBoxAndGoesOn() {
    form_->MaskEdit1->setFieldText(QStringLiteral("14.01.2025"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1e12"));
    ShownBox shown;
    answerNextMessageBox(shown);
    pressKey(Qt::Key_Return);

    QCOMPARE(shown.count, 1);
    QCOMPARE(shown.title, QStringLiteral("Сутомер"));
    QCOMPARE(shown.text, QStringLiteral("Invalid floating point operation."));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.buttons.size(), 1);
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
    answerNextMessageBox(shown);
    form_->MaskEdit4->setFieldText(QStringLiteral("-1e12"));
    QTest::mouseClick(form_->Button1, Qt::LeftButton);
    QCOMPARE(shown.count, 2);
    QVERIFY(form_->isVisible());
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

void WindowTest::settingsReadAgainOnLocaleChange() {
    form_->MaskEdit4->setFieldText(QStringLiteral("1,5"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));

    // The user switches to English settings; Qt announces it to the
    // application, which passes it on to every window.
    settings_ = calc::test::englishSettings();
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(settingsReads_, 2);
    QCOMPARE(form_->regionalSettings().decimalSeparator, '.');

    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("Приращение неверно записано!"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1.5"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 15.12.2024"));
}

void WindowTest::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("MaskEdit1") << "MaskEdit1" << "1 дата";
    QTest::newRow("MaskEdit2") << "MaskEdit2" << "2 дата";
    QTest::newRow("MaskEdit3") << "MaskEdit3" << "Дата";
    QTest::newRow("MaskEdit4") << "MaskEdit4" << "Приращение";
    QTest::newRow("Button1") << "Button1" << "Вычислить";
    QTest::newRow("Button2") << "Button2" << "Нулевой отсчет";
    QTest::newRow("Label4") << "Label4" << "= 0 дней";
    QTest::newRow("Label8") << "Label8" << "= 14.12.2024";
}

void WindowTest::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    form_->Button1->click();  // gives the result labels their captions
    auto* target = form_->findChild<QWidget*>(control);
    QVERIFY(target != nullptr);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(target);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->text(QAccessible::Name), name);
}

// The window lends the application its font while it builds its controls:
// the application's font must come back unchanged (message boxes use it),
// and the controls keep the fonts of the form description.
void WindowTest::fontsOfWindowAndApplication() {
    const QFont before = QApplication::font();
    QVERIFY(before.family() != QStringLiteral("MS Sans Serif"));
    const TForm1 other(clock_, [this] { return settings_; });
    QCOMPARE(QApplication::font(), before);

    QCOMPARE(other.font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(other.font().pointSize(), 8);
    QCOMPARE(other.Button2->font().pointSize(), 8);
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             other.Label1, other.Label8, other.Button1, other.MaskEdit1, other.MaskEdit4}) {
        QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(control->font().pointSize(), 14);
    }
}

int main(int argc, char* argv[]) { return runWindowTest<WindowTest>(argc, argv); }

#include "window_test.moc"
