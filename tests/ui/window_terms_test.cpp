// Terms and vacations in the window, offscreen, on 14.12.2024 under Russian
// settings: the line under a shifted date on a non-working day, where the
// term ends, seen without asking and in the result's description, that
// goes for a working day, a message and a row gone out of date (grey); the
// vacation's forms of the increment with their last day and description;
// and the Russian messages of a vacation's count and of a shift in units
// past the dates.
#include "window_fixture.h"

#include "result_row.h"
#include "test_main.h"

#include <QLabel>
#include <QTest>

class WindowTermsTest : public WindowFixture {
    Q_OBJECT

private slots:
    void termLineAppearsAndGoes();
    void termLineInsideTheWindow();
    void termLineGreysWithItsResult();
    void vacationForms_data();
    void vacationForms();
    void messagesInTheShiftRow_data();
    void messagesInTheShiftRow();

private:
    QLabel* note() const { return form_->findChild<QLabel*>(QStringLiteral("TermNote")); }
    void shift(const QString& start, const QString& increment) {
        form_->MaskEdit3->setFieldText(start);
        form_->MaskEdit4->setFieldText(increment);
        form_->Button1->click();
    }
};

void WindowTermsTest::termLineAppearsAndGoes() {
    QVERIFY(note() != nullptr);
    QVERIFY(!note()->isVisible());

    shift(QStringLiteral("29.04.2027"), QStringLiteral("10"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 09.05.2027"));
    const QString line = QStringLiteral("нерабочий день — срок истекает вт 11.05.2027");
    QVERIFY(note()->isVisible());
    QCOMPARE(note()->text(), line);
    QCOMPARE(accessibleDescription(form_->Label8),
             QStringLiteral("воскресенье, 9 мая 2027 г.; ") + line);

    // A working day: the line goes.
    shift(QStringLiteral("29.04.2027"), QStringLiteral("12"));
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 11.05.2027"));
    QVERIFY(!note()->isVisible());
    QCOMPARE(accessibleDescription(form_->Label8), QStringLiteral("вторник, 11 мая 2027 г."));

    // Back, then a failure: the line goes with the result it belonged to.
    shift(QStringLiteral("31.01.2027"), QStringLiteral("1 мес"));
    QCOMPARE(note()->text(), QStringLiteral("нерабочий день — срок истекает пн 01.03.2027"));
    QVERIFY(note()->isVisible());
    shift(QStringLiteral("31.01.2027"), QStringLiteral("abc"));
    QVERIFY(!note()->isVisible());
}

// Wholly inside the window and clear of the buttons, the longest line
// there is (a file's name, provisional) too, at 100 % and 200 % alike.
void WindowTermsTest::termLineInsideTheWindow() {
    shift(QStringLiteral("01.01.2030"), QStringLiteral("5"));
    QVERIFY(note()->text().endsWith(QStringLiteral(" (предварительно)")));
    const QRect line = note()->geometry();
    QVERIFY(form_->rect().contains(line));
    QVERIFY(!line.intersects(form_->Button1->geometry()));
    QVERIFY(!line.intersects(form_->Button2->geometry()));
    QVERIFY(!line.intersects(form_->MaskEdit4->geometry()));
    QVERIFY(note()->heightForWidth(line.width()) <= line.height());
}

void WindowTermsTest::termLineGreysWithItsResult() {
    shift(QStringLiteral("29.04.2027"), QStringLiteral("10"));
    const QColor shown = note()->palette().color(QPalette::WindowText);
    QVERIFY(shown != ResultRow::outOfDateColour());
    form_->MaskEdit4->setFieldText(QStringLiteral("11"));
    QCOMPARE(note()->palette().color(QPalette::WindowText), ResultRow::outOfDateColour());
    form_->Button1->click();
    QCOMPARE(note()->palette().color(QPalette::WindowText), shown);
    QCOMPARE(note()->text(), QStringLiteral("нерабочий день — срок истекает вт 11.05.2027"));
}

void WindowTermsTest::vacationForms_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increment");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("description");
    QTest::newRow("дней отпуска") << "01.05.2027" << "14 дней отпуска" << "= 16.05.2027"
                                  << "воскресенье, 16 мая 2027 г.; не в счёт праздники: 01.05.2027, "
                                     "09.05.2027; выход на работу пн 17.05.2027";
    QTest::newRow("дн. отп.") << "28.12.2026" << "28 дн. отп." << "= 01.02.2027"
                              << "понедельник, 1 февраля 2027 г.; не в счёт праздники: "
                                 "01.01.2027–08.01.2027; выход на работу вт 02.02.2027";
    QTest::newRow("дн отпуска") << "01.06.2026" << "28 дн отпуска" << "= 29.06.2026"
                                << "понедельник, 29 июня 2026 г.; не в счёт праздник: 12.06.2026; "
                                   "выход на работу вт 30.06.2026";
}

void WindowTermsTest::vacationForms() {
    QFETCH(QString, start);
    QFETCH(QString, increment);
    QFETCH(QString, caption);
    QFETCH(QString, description);
    shift(start, increment);
    QCOMPARE(form_->Label8->caption(), caption);
    QCOMPARE(accessibleDescription(form_->Label8), description);
    QCOMPARE(form_->Label8->toolTip(), description);
    QVERIFY(!note()->isVisible());
    // The vacation is another question than the days alone: a change from
    // one to the other leaves the result out of date.
    form_->MaskEdit4->setFieldText(increment.section(QLatin1Char(' '), 0, 0) + QStringLiteral(" дн"));
    QVERIFY(accessibleDescription(form_->Label8).endsWith(QStringLiteral("(устарело: поля изменены)")));
}

void WindowTermsTest::messagesInTheShiftRow_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("increment");
    QTest::addColumn<QString>("message");
    QTest::newRow("negative") << "01.05.2027" << "-14 дней отпуска" << "Дней отпуска должно быть больше нуля!";
    QTest::newRow("fraction") << "01.05.2027" << "14,5 дн. отп." << "Дни отпуска — целое число!";
    QTest::newRow("before 2013") << "31.12.2012" << "14 дней отпуска" << "Отпуск считается с 2013 по 9999 год!";
    QTest::newRow("years back") << "14.12.2024" << "-2025 г" << "Результат за пределами 01.01.0001–31.12.9999!";
    QTest::newRow("years on") << "14.12.2024" << "99999 г" << "Результат за пределами 01.01.0001–31.12.9999!";
}

// In Russian, in the shift row, the whole of it inside the window; no box.
void WindowTermsTest::messagesInTheShiftRow() {
    QFETCH(QString, start);
    QFETCH(QString, increment);
    QFETCH(QString, message);
    shift(start, increment);
    QCOMPARE(form_->Label8->caption(), message);
    QVERIFY(form_->rect().contains(form_->Label8->geometry()));
    QVERIFY(!note()->isVisible());
    QCOMPARE(form_->Label4->caption(), QStringLiteral("= 0 дней"));
}

int main(int argc, char* argv[]) { return runWindowTest<WindowTermsTest>(argc, argv); }

#include "window_terms_test.moc"
