// The production calendar's files in the window, offscreen, on 14.12.2024
// under Russian settings, with a data folder of the test's own: the date
// field's menu item and its dialog, a file added there changing the count in
// the difference's description and a day's colour and words in the
// calendar, a broken file refused with its message, and a broken file in
// the folder at the start told in a note while the window starts as before.
#include "window_fixture.h"

#include "beside.h"
#include "calendar_dialog.h"
#include "calendar_folder.h"
#include "date_popup.h"
#include "test_main.h"
#include "window_test_support/context_menu.h"
#include "window_test_support/message_boxes.h"

#include "calc/production_calendar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>
#include <QTreeWidget>

#include <functional>
#include <memory>

namespace {

// June 2030, a provisional year: the 12th a holiday (a Wednesday); the file
// shortens the 11th and gives the 13th off as well.
const QByteArray kJune2030 =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<calendar year=\"2030\" lang=\"ru\" country=\"ru\">\n"
    "<holidays><holiday id=\"1\" title=\"День России\"/></holidays>\n"
    "<days>\n"
    "<day d=\"06.11\" t=\"2\"/>\n"
    "<day d=\"06.12\" t=\"1\" h=\"1\"/>\n"
    "<day d=\"06.13\" t=\"1\"/>\n"
    "</days>\n"
    "</calendar>\n";
// Not well-formed: the list of days is never closed.
const QByteArray kBroken =
    "<calendar year=\"2031\">\n<days>\n<day d=\"01.01\" t=\"1\">\n</days>\n</calendar>\n";

void writeFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// A real published calendar of the fixtures, as published.
QByteArray fixture(const QString& name) { return fileBytes(QStringLiteral(":/fixtures/") + name); }

// The dialog's rows: "years | where from".
QStringList rowsOf(const TCalendarDialog& dialog) {
    const auto* years = dialog.findChild<QTreeWidget*>(QStringLiteral("CalendarYears"));
    QStringList rows;
    for (int row = 0; years != nullptr && row < years->topLevelItemCount(); ++row) {
        rows.append(years->topLevelItem(row)->text(0) + QStringLiteral(" | ") +
                    years->topLevelItem(row)->text(1));
    }
    return rows;
}

void selectRow(TCalendarDialog& dialog, const QString& where) {
    auto* years = dialog.findChild<QTreeWidget*>(QStringLiteral("CalendarYears"));
    const QList<QTreeWidgetItem*> found = years->findItems(where, Qt::MatchExactly, 1);
    QCOMPARE(found.size(), 1);
    years->setCurrentItem(found.front());
}

QPushButton* button(TCalendarDialog& dialog, const char* name) {
    return dialog.findChild<QPushButton*>(QLatin1String(name));
}

}  // namespace

class WindowCalendarFilesTest : public WindowFixture {
    Q_OBJECT

private slots:
    void menuItemOpensTheDialog();
    void addedFileCountsInDescriptionAndCalendar();
    void brokenFileAddedIsRefusedWithItsMessage_data();
    void brokenFileAddedIsRefusedWithItsMessage();
    void brokenFileAtTheStartIsNotedAndTheStartGoesOn();
    void daysNamedAsTheirFileMeansThem();
    void sameNameAddAsksFirst_data();
    void sameNameAddAsksFirst();
    void removedFileCanBePutBack();
    void listDrawnAndHeardAsItsRows();
    void outOfDateOnlyWhenTheCalendarChangesIt_data();
    void outOfDateOnlyWhenTheCalendarChangesIt();
    void shiftSaysItsFile();
    void startNoteTellsWhereEachYearComesFrom();
    void placedBesideTheWindow_data();
    void placedBesideTheWindow();

private:
    // The window made again on a folder holding these fixtures.
    void startWithFixtures(const QStringList& names);
    // The calendar opened on `date` (ДД.ММ.ГГГГ) from the third date field.
    TDatePopup* calendarOn(const QString& date);
    // Opens the dialog from a date field's menu, runs `inside` on it while
    // it is open, and closes it.
    void withDialog(const std::function<void(TCalendarDialog&)>& inside);
    // The difference from 31.05.2030 to 30.06.2030, as its description says it.
    QString juneDescription();
    // The calendar opened on June 2030.
    TDatePopup* juneCalendar();

    QTemporaryDir elsewhere_;  // where the user's files come from
};

void WindowCalendarFilesTest::withDialog(const std::function<void(TCalendarDialog&)>& inside) {
    bool ran = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<TCalendarDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        poll.stop();
        ran = true;
        inside(*dialog);
        dialog->reject();
    });
    poll.start(10);
    QVERIFY(
        triggerContextMenuItem(form_->MaskEdit2, QStringLiteral("Производственный календарь…")));
    QVERIFY(ran);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The window has the keyboard again, as after a click on its frame.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

QString WindowCalendarFilesTest::juneDescription() {
    form_->MaskEdit1->setFieldText(QStringLiteral("30.06.2030"));
    form_->MaskEdit2->setFieldText(QStringLiteral("31.05.2030"));
    form_->Button1->click();
    return form_->Label4->toolTip();
}

TDatePopup* WindowCalendarFilesTest::juneCalendar() { return calendarOn(QStringLiteral("13.06.2030")); }

void WindowCalendarFilesTest::startWithFixtures(const QStringList& names) {
    form_.reset();
    const QDir folder(CalendarFolder::standardPath());
    for (const QString& name : names) writeFile(folder.filePath(name), fixture(name));
    form_ = std::make_unique<TForm1>(clock_, settings_.source());
    form_->show();
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
}

TDatePopup* WindowCalendarFilesTest::calendarOn(const QString& date) {
    form_->MaskEdit3->setFieldText(date);
    focus(form_->MaskEdit3);
    pressKey(Qt::Key_F4);
    auto* calendar = qobject_cast<TDatePopup*>(QApplication::activePopupWidget());
    if (calendar != nullptr) pressKey(Qt::Key_Escape);  // its formats stay
    return calendar;
}

// The item is in every date field's menu; the dialog tells where each
// year's days come from, where the files go, and has nothing to remove yet.
void WindowCalendarFilesTest::menuItemOpensTheDialog() {
    const std::int64_t last = calc::production::lastDecreeYear();
    withDialog([&](TCalendarDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Производственный календарь"));
        QCOMPARE(rowsOf(dialog),
                 (QStringList{QStringLiteral("2013–%1 | постановления Правительства").arg(last),
                              QStringLiteral("%1–9999 | правило Трудового кодекса — предварительно")
                                  .arg(last + 1)}));
        QVERIFY(!button(dialog, "RemoveCalendarFile")->isEnabled());
        QVERIFY(button(dialog, "AddCalendarFile")->isEnabled());
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("RefusedCalendarFiles"))->isVisible());
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("CalendarFolderPath"))
                    ->text()
                    .endsWith(QDir::toNativeSeparators(CalendarFolder::standardPath())));
    });
    for (TMaskEdit* field : {form_->MaskEdit1, form_->MaskEdit3}) {
        QMenu* menu = openContextMenu(field);
        QVERIFY(menu != nullptr);
        QCOMPARE(actionWords(menu->actions().constLast()),
                 QStringLiteral("Производственный календарь…"));
        menu->close();
    }
    QVERIFY(
        !triggerContextMenuItem(form_->MaskEdit4, QStringLiteral("Производственный календарь…")));
}

// A file added through the dialog's button is copied into the folder and
// counts at once: in the difference's description (working days, hours and
// the file's name) and in the calendar's colours and words; removed again,
// the year is provisional as before.
void WindowCalendarFilesTest::addedFileCountsInDescriptionAndCalendar() {
    const QString before = juneDescription();
    QVERIFY2(before.endsWith(QStringLiteral(" (предварительно)")), qPrintable(before));
    TDatePopup* calendar = juneCalendar();
    QVERIFY(calendar != nullptr);
    const QColor normal = calendar->palette().color(QPalette::Active, QPalette::Text);
    QCOMPARE(calendar->dateTextFormat(QDate(2030, 6, 13)).foreground().color(), normal);

    const QString source = elsewhere_.filePath(QStringLiteral("2030.xml"));
    writeFile(source, kJune2030);
    const std::int64_t last = calc::production::lastDecreeYear();
    withDialog([&](TCalendarDialog& dialog) {
        dialog.setFileChooser([&](QWidget* parent) {
            [&] { QCOMPARE(parent, &dialog); }();
            return source;
        });
        QTest::mouseClick(button(dialog, "AddCalendarFile"), Qt::LeftButton);
        QStringList rows = {QStringLiteral("2013–%1 | постановления Правительства").arg(last)};
        if (last + 1 < 2030) {
            rows.append(QStringLiteral("%1–2029 | правило Трудового кодекса — предварительно")
                            .arg(last + 1));
        }
        rows += QStringList{"2030 | файл 2030.xml",
                            "2031–9999 | правило Трудового кодекса — предварительно"};
        QCOMPARE(rowsOf(dialog), rows);
        QVERIFY(button(dialog, "RemoveCalendarFile")->isEnabled());  // the new file's row selected
    });
    QVERIFY(
        QFile::exists(QDir(CalendarFolder::standardPath()).filePath(QStringLiteral("2030.xml"))));
    // The count on show was made by the calendar before the file.
    const QString shown = form_->Label4->toolTip();
    QVERIFY2(shown.startsWith(before) &&
                 shown.endsWith(QStringLiteral("(устарело: изменён производственный календарь)")),
             qPrintable(shown));

    // June 2030 by the file: 20 weekdays, the 12th and 13th off, the 11th
    // an hour shorter.
    QCOMPARE(juneDescription(),
             QStringLiteral("1 месяц; 4 недели 2 дня; 18 рабочих дней, 143 ч с 01.06 по 30.06.2030; "
                            "с 31.05 — 19 рабочих дней, 151 ч (по файлу 2030.xml)"));
    calendar = juneCalendar();
    QVERIFY(calendar != nullptr);
    const QTextCharFormat thirteenth = calendar->dateTextFormat(QDate(2030, 6, 13));
    QCOMPARE(thirteenth.foreground().color(), QColor(Qt::red));
    QVERIFY2(thirteenth.toolTip().endsWith(QStringLiteral(" (по файлу 2030.xml)")),
             qPrintable(thirteenth.toolTip()));
    QCOMPARE(calendar->dateTextFormat(QDate(2030, 6, 11)).toolTip(),
             QStringLiteral("сокращённый рабочий день (по файлу 2030.xml)"));
    QCOMPARE(
        calendar->dateWords(QDate(2030, 6, 11)),
        QStringLiteral("вторник, 11 июня 2030 г., сокращённый рабочий день (по файлу 2030.xml)"));
    QCOMPARE(calendar->dateTextFormat(QDate(2030, 6, 10)).toolTip(),
             QStringLiteral("рабочий день (по файлу 2030.xml)"));

    withDialog([&](TCalendarDialog& dialog) {
        selectRow(dialog, QStringLiteral("файл 2030.xml"));
        QTest::mouseClick(button(dialog, "RemoveCalendarFile"), Qt::LeftButton);
        QVERIFY(!rowsOf(dialog).contains(QStringLiteral("2030 | файл 2030.xml")));
        QVERIFY(!button(dialog, "RemoveCalendarFile")->isEnabled());
    });
    QVERIFY(
        !QFile::exists(QDir(CalendarFolder::standardPath()).filePath(QStringLiteral("2030.xml"))));
    QVERIFY(QFile::exists(source));
    QCOMPARE(juneDescription(), before);
    QCOMPARE(juneCalendar()->dateTextFormat(QDate(2030, 6, 13)).foreground().color(), normal);
}

void WindowCalendarFilesTest::brokenFileAddedIsRefusedWithItsMessage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // its start
    QTest::newRow("not well-formed")
        << "2031.xml" << kBroken << "Файл «2031.xml», строка 4: XML составлен неправильно: ";
    QTest::newRow("a day that does not exist")
        << "2031.xml"
        << QByteArray(
               "<calendar year=\"2031\">\n<days>\n<day d=\"02.29\" t=\"1\"/>\n</days>\n</calendar>")
        << "Файл «2031.xml», строка 3: ";
    QTest::newRow("a name not plain")
        << "2031 [1].xml" << kJune2030 << "Файл «2031 [1].xml»: такое имя не годится";
}

// A refused file: the program's message box with the file, the line and
// what is wrong; nothing copied, the dialog's rows as they were.
void WindowCalendarFilesTest::brokenFileAddedIsRefusedWithItsMessage() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString source = elsewhere_.filePath(name);
    writeFile(source, bytes);
    withDialog([&](TCalendarDialog& dialog) {
        const QStringList rows = rowsOf(dialog);
        dialog.setFileChooser([&](QWidget*) { return source; });
        MessageBoxAnswerer boxes;  // made now: it would answer the dialog too
        QTest::mouseClick(button(dialog, "AddCalendarFile"), Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        QVERIFY2(boxes.shown().front().text.startsWith(message),
                 qPrintable(boxes.shown().front().text));
        QCOMPARE(boxes.shown().front().icon, QMessageBox::Critical);
        QCOMPARE(rowsOf(dialog), rows);
        QVERIFY(dialog.isVisible());
    });
    QVERIFY(!QDir(CalendarFolder::standardPath()).exists() ||
            QDir(CalendarFolder::standardPath()).entryList(QDir::Files).isEmpty());
}

// A broken file in the folder at the start: the window starts as before and
// works, the good file counts, and a note that leaves the window free says
// what was refused; the dialog lists it, and it can be removed there.
void WindowCalendarFilesTest::brokenFileAtTheStartIsNotedAndTheStartGoesOn() {
    form_.reset();
    const QDir folder(CalendarFolder::standardPath());
    writeFile(folder.filePath(QStringLiteral("2030.xml")), kJune2030);
    writeFile(folder.filePath(QStringLiteral("2031.xml")), kBroken);
    QMessageBox* note = nullptr;
    {
        MessageBoxAnswerer boxes;  // only while the window starts: it would answer the dialog too
        form_ = std::make_unique<TForm1>(clock_, settings_.source());
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        QTRY_VERIFY((note = form_->findChild<QMessageBox*>(
                         QStringLiteral("RefusedCalendarsNote"))) != nullptr &&
                    note->isVisible());
        QVERIFY(boxes.shown().isEmpty() && boxes.unexpected().isEmpty());
    }
    QVERIFY(!note->isModal());
    QVERIFY2(note->informativeText().startsWith(QStringLiteral("Файл «2031.xml», строка 4: ")),
             qPrintable(note->informativeText()));
    QCOMPARE(note->icon(), QMessageBox::Warning);
    QCOMPARE(form_->MaskEdit1->fieldText(), kToday);
    QCOMPARE(juneDescription(),
             QStringLiteral("1 месяц; 4 недели 2 дня; 18 рабочих дней, 143 ч с 01.06 по 30.06.2030; "
                            "с 31.05 — 19 рабочих дней, 151 ч (по файлу 2030.xml)"));
    note->close();

    withDialog([&](TCalendarDialog& dialog) {
        QVERIFY(rowsOf(dialog).contains(QStringLiteral("— | файл 2031.xml не принят")));
        const auto* refused = dialog.findChild<QLabel*>(QStringLiteral("RefusedCalendarFiles"));
        QVERIFY(refused->isVisible());
        QVERIFY(refused->text().contains(QStringLiteral("Файл «2031.xml», строка 4: ")));
        selectRow(dialog, QStringLiteral("файл 2031.xml не принят"));
        QTest::mouseClick(button(dialog, "RemoveCalendarFile"), Qt::LeftButton);
        QVERIFY(!refused->isVisible());
    });
    QCOMPARE(folder.entryList(QDir::Files), QStringList{QStringLiteral("2030.xml")});
}

// Real published files: each day's tooltip and the words a screen reader
// hears name it as its file means it. A file without h still has its
// Labour Code holidays; a regional day off is a day off, not a transfer; h
// names the holiday by the file's own title; f marks a transfer.
void WindowCalendarFilesTest::daysNamedAsTheirFileMeansThem() {
    startWithFixtures({"tatar-2024.xml", "by-2026.xml", "ru-2027.xml"});
    struct Case {
        QDate date;
        const char* words;
    };
    const Case cases[] = {
        {QDate(2024, 1, 1), "нерабочий праздничный день (по файлу tatar-2024.xml)"},
        {QDate(2024, 3, 8), "нерабочий праздничный день (по файлу tatar-2024.xml)"},
        {QDate(2024, 8, 30), "выходной день (по файлу tatar-2024.xml)"},
        {QDate(2024, 8, 29), "сокращённый рабочий день (по файлу tatar-2024.xml)"},
        {QDate(2024, 8, 31), "выходной день (по файлу tatar-2024.xml)"},
        {QDate(2026, 7, 3),
         "нерабочий праздничный день «День Независимости Республики Беларусь (День Республики)» "
         "(по файлу by-2026.xml)"},
        {QDate(2026, 4, 20), "выходной день (по файлу by-2026.xml)"},
        {QDate(2026, 4, 25), "сокращённый рабочий день (перенос) (по файлу by-2026.xml)"},
        {QDate(2027, 5, 10), "выходной день (перенос) (по файлу ru-2027.xml)"},
        {QDate(2027, 6, 12), "нерабочий праздничный день «День России» (по файлу ru-2027.xml)"},
        {QDate(2027, 6, 14), "выходной день (перенос) (по файлу ru-2027.xml)"},
    };
    for (const Case& c : cases) {
        TDatePopup* calendar = calendarOn(c.date.toString(QStringLiteral("dd.MM.yyyy")));
        QVERIFY(calendar != nullptr);
        const QString words = QString::fromUtf8(c.words);
        QCOMPARE(calendar->dateTextFormat(c.date).toolTip(), words);
        QVERIFY2(calendar->dateWords(c.date).endsWith(QStringLiteral(" г., ") + words),
                 qPrintable(calendar->dateWords(c.date)));
    }
}

// A year's file with one day off, named as the user might name it.
QByteArray yearXml(int year) {
    return "<calendar year=\"" + QByteArray::number(year) +
           "\" country=\"ru\">\n<days>\n<day d=\"06.13\" t=\"1\"/>\n</days>\n</calendar>\n";
}

void WindowCalendarFilesTest::sameNameAddAsksFirst_data() {
    QTest::addColumn<int>("answer");  // the button pressed; NoButton: Enter
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("replaced") << int(QMessageBox::Yes) << yearXml(2029) << true << true;
    QTest::newRow("cancelled") << int(QMessageBox::Cancel) << yearXml(2029) << true << false;
    QTest::newRow("Enter: the safe answer") << int(QMessageBox::NoButton) << yearXml(2029) << true
                                            << false;
    // Refused before anything is asked.
    QTest::newRow("broken") << int(QMessageBox::Ok) << QByteArray("<calendar year=\"2029\">")
                            << false << false;
}

// «Добавить файл…» with a file of a name the folder has: asked first, with
// what the replacement takes away, «Отмена» the default; only «Заменить»
// replaces the old file's bytes, and says where its year went.
void WindowCalendarFilesTest::sameNameAddAsksFirst() {
    QFETCH(int, answer);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    const QString kept = QDir(CalendarFolder::standardPath()).filePath(QStringLiteral("ru-2028.xml"));
    writeFile(kept, yearXml(2028));
    form_.reset();
    form_ = std::make_unique<TForm1>(clock_, settings_.source());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    const QString source = elsewhere_.filePath(QStringLiteral("ru-2028.xml"));
    writeFile(source, bytes);
    withDialog([&](TCalendarDialog& dialog) {
        const QStringList rows = rowsOf(dialog);
        QVERIFY(rows.contains(QStringLiteral("2028 | файл ru-2028.xml")));
        dialog.setFileChooser([&](QWidget*) { return source; });
        MessageBoxAnswerer boxes(static_cast<QMessageBox::StandardButton>(answer));
        QTest::mouseClick(button(dialog, "AddCalendarFile"), Qt::LeftButton);
        QCOMPARE(boxes.shown().size(), 1);
        const ShownBox& box = boxes.shown().front();
        if (!asked) {
            QCOMPARE(box.icon, QMessageBox::Critical);
            QVERIFY2(box.text.startsWith(QStringLiteral("Файл «ru-2028.xml», строка 1: ")), qPrintable(box.text));
        } else {
            QCOMPARE(box.text, QStringLiteral("Заменить файл «ru-2028.xml»?"));
            QCOMPARE(box.informativeText,
                     QStringLiteral("В папке уже есть файл с таким именем: новый займёт его место. "
                                    "В новом нет того, что давал старый: 2028 год будет считаться "
                                    "по правилу Трудового кодекса (предварительно)."));
            QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::Cancel);
            QCOMPARE(box.defaultButton, QMessageBox::Cancel);
            QCOMPARE(box.escapeButton, QMessageBox::Cancel);
        }
        const auto* status = dialog.findChild<QLabel*>(QStringLiteral("CalendarFilesStatus"));
        if (replaced) {
            QVERIFY(rowsOf(dialog).contains(QStringLiteral("2029 | файл ru-2028.xml")));
            QVERIFY(!rowsOf(dialog).contains(QStringLiteral("2028 | файл ru-2028.xml")));
            QVERIFY(status->isVisible());
            QCOMPARE(status->text(),
                     QStringLiteral("Файл «ru-2028.xml» заменён. 2028 год теперь считается по "
                                    "правилу Трудового кодекса (предварительно)."));
        } else {
            QCOMPARE(rowsOf(dialog), rows);
            QVERIFY(!status->isVisible());
        }
    });
    QCOMPARE(fileBytes(kept), replaced ? bytes : yearXml(2028));
    QCOMPARE(QDir(CalendarFolder::standardPath()).entryList(QDir::Files), QStringList{"ru-2028.xml"});
}

// «Убрать файл» says where the file's years go and offers «Вернуть файл»,
// which puts the same bytes back and the rows as they were.
void WindowCalendarFilesTest::removedFileCanBePutBack() {
    startWithFixtures({"tatar-2024.xml"});
    const QString path = QDir(CalendarFolder::standardPath()).filePath(QStringLiteral("tatar-2024.xml"));
    const QByteArray bytes = fileBytes(path);
    withDialog([&](TCalendarDialog& dialog) {
        const QStringList rows = rowsOf(dialog);
        QVERIFY(rows.contains(QStringLiteral("2024 | файл tatar-2024.xml")));
        auto* restore = button(dialog, "RestoreCalendarFile");
        const auto* status = dialog.findChild<QLabel*>(QStringLiteral("CalendarFilesStatus"));
        QVERIFY(!restore->isVisible());
        selectRow(dialog, QStringLiteral("файл tatar-2024.xml"));
        QTest::mouseClick(button(dialog, "RemoveCalendarFile"), Qt::LeftButton);
        QVERIFY(!QFile::exists(path));
        QVERIFY(rowsOf(dialog).front().endsWith(QStringLiteral(" | постановления Правительства")));
        QCOMPARE(rowsOf(dialog).size(), 2);
        QCOMPARE(status->text(),
                 QStringLiteral("Файл «tatar-2024.xml» убран. 2024 год теперь считается по "
                                "постановлению Правительства. Его можно вернуть кнопкой «Вернуть файл»."));
        QVERIFY(restore->isVisible());
        QTest::mouseClick(restore, Qt::LeftButton);
        QCOMPARE(fileBytes(path), bytes);
        QCOMPARE(rowsOf(dialog), rows);
        QVERIFY(!restore->isVisible());
        QCOMPARE(status->text(), QStringLiteral("Файл «tatar-2024.xml» возвращён."));
    });
    QCOMPARE(calendarOn(QStringLiteral("30.08.2024"))->dateTextFormat(QDate(2024, 8, 30)).toolTip(),
             QStringLiteral("выходной день (по файлу tatar-2024.xml)"));
}

// Whether the screen shows the list as it would draw its rows now: the
// window's picture on the screen against the list drawn afresh. Where the
// platform's picture is not the window whole, in the screen's pixels (the
// offscreen platform's at 200 %), against the screen once the list is
// drawn again.
bool listOnScreenIsItsRows(QTreeWidget* list) {
    QWidget* window = list->window();
    const auto shown = [window] { return window->screen()->grabWindow(window->winId()); };
    const QPixmap screen = shown();
    const QPixmap fresh = list->viewport()->grab();
    const qreal ratio = fresh.devicePixelRatio();
    if (screen.size() != window->size() * ratio) {
        const QImage before = screen.toImage();
        list->viewport()->repaint();
        return shown().toImage() == before;
    }
    const QRect area(list->viewport()->mapTo(window, QPoint(0, 0)) * ratio,
                     list->viewport()->size() * ratio);
    return screen.copy(area).toImage().convertToFormat(QImage::Format_RGB32) ==
           fresh.toImage().convertToFormat(QImage::Format_RGB32);
}

// The rows the list lays out, top to bottom, as "years | where from".
QStringList visualRows(QTreeWidget* list) {
    QStringList rows;
    for (int y = 0; y < list->viewport()->height(); ++y) {
        const QModelIndex index = list->indexAt(QPoint(1, y));
        if (!index.isValid()) continue;
        const QRect rect = list->visualRect(index);
        rows.append(index.siblingAtColumn(0).data().toString() + QStringLiteral(" | ") +
                    index.siblingAtColumn(1).data().toString());
        y = rect.bottom();
    }
    return rows;
}

// What a screen reader hears of each row's first cell.
QStringList heardRows(QTreeWidget* list) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    QAccessibleTableInterface* table = accessible != nullptr ? accessible->tableInterface() : nullptr;
    QStringList rows;
    for (int row = 0; table != nullptr && row < table->rowCount(); ++row) {
        QAccessibleInterface* cell = table->cellAt(row, 0);
        rows.append(cell != nullptr ? cell->text(QAccessible::Name) : QStringLiteral("?"));
    }
    return rows;
}

// The dialog's list after each remove, put back and add: the rows laid out
// and on the screen are the rows of the folder at once, and a screen
// reader hears each with its years, its source and the file's country.
void WindowCalendarFilesTest::listDrawnAndHeardAsItsRows() {
    writeFile(QDir(CalendarFolder::standardPath()).filePath(QStringLiteral("Татарстан 2025.xml")),
              "<calendar year=\"2025\" country=\"tatar\"><days/></calendar>");
    startWithFixtures({"tatar-2024.xml"});
    const QString by = elsewhere_.filePath(QStringLiteral("by-2026.xml"));
    writeFile(by, fixture(QStringLiteral("by-2026.xml")));
    const std::int64_t last = calc::production::lastDecreeYear();
    const QString rule = QStringLiteral("%1–9999 | правило Трудового кодекса — предварительно").arg(last + 1);
    const QString ruleHeard =
        QStringLiteral("%1–9999 — правило Трудового кодекса — предварительно").arg(last + 1);
    // The decree years from `first` on.
    const auto span = [last](std::int64_t first) {
        return first == last ? QString::number(first) : QStringLiteral("%1–%2").arg(first).arg(last);
    };
    withDialog([&](TCalendarDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("CalendarYears"));
        const auto check = [&](const QStringList& rows, const QStringList& heard) {
            QCOMPARE(rowsOf(dialog), rows);
            QCOMPARE(visualRows(list), rows);
            QCOMPARE(heardRows(list), heard);
            QTRY_VERIFY_WITH_TIMEOUT(listOnScreenIsItsRows(list), 2000);
        };
        const QStringList both = {
            "2013–2023 | постановления Правительства", "2024 | файл tatar-2024.xml",
            "2025 | файл Татарстан 2025.xml", QStringLiteral("2026–%1 | постановления Правительства").arg(last), rule};
        const QStringList bothHeard = {
            "2013–2023 — постановления Правительства", "2024 — файл tatar-2024.xml, ru, регион tatar",
            "2025 — файл Татарстан 2025.xml, ru, регион tatar",
            QStringLiteral("2026–%1 — постановления Правительства").arg(last), ruleHeard};
        check(both, bothHeard);

        selectRow(dialog, QStringLiteral("файл tatar-2024.xml"));
        QTest::mouseClick(button(dialog, "RemoveCalendarFile"), Qt::LeftButton);
        check({"2013–2024 | постановления Правительства", "2025 | файл Татарстан 2025.xml",
               QStringLiteral("2026–%1 | постановления Правительства").arg(last), rule},
              {"2013–2024 — постановления Правительства", "2025 — файл Татарстан 2025.xml, ru, регион tatar",
               QStringLiteral("2026–%1 — постановления Правительства").arg(last), ruleHeard});
        // Nothing selected: the removed file's row is gone, and no other
        // file is removed by a second press.
        QVERIFY(list->currentItem() == nullptr);
        QVERIFY(!button(dialog, "RemoveCalendarFile")->isEnabled());

        QTest::mouseClick(button(dialog, "RestoreCalendarFile"), Qt::LeftButton);
        check(both, bothHeard);

        dialog.setFileChooser([&](QWidget*) { return by; });
        QTest::mouseClick(button(dialog, "AddCalendarFile"), Qt::LeftButton);
        check({"2013–2023 | постановления Правительства", "2024 | файл tatar-2024.xml",
               "2025 | файл Татарстан 2025.xml", "2026 | файл by-2026.xml",
               span(2027) + QStringLiteral(" | постановления Правительства"), rule},
              {"2013–2023 — постановления Правительства", "2024 — файл tatar-2024.xml, ru, регион tatar",
               "2025 — файл Татарстан 2025.xml, ru, регион tatar",
               "2026 — файл by-2026.xml, календарь другой страны: by",
               span(2027) + QStringLiteral(" — постановления Правительства"), ruleHeard});
        QCOMPARE(list->currentItem()->text(1), QStringLiteral("файл by-2026.xml"));
        QVERIFY(!list->currentItem()->icon(2).isNull());  // the warning's sign
        QVERIFY(list->topLevelItem(1)->icon(2).isNull());
    });
}

void WindowCalendarFilesTest::outOfDateOnlyWhenTheCalendarChangesIt_data() {
    QTest::addColumn<QStringList>("fields");  // the four, in the window's order
    QTest::addColumn<bool>("differenceOut");
    QTest::addColumn<bool>("shiftOut");
    QTest::newRow("working days over the file's year; a shift of 0 days")
        << QStringList{"31.12.2024", "01.01.2024", "16.12.2024", "0"} << true << false;
    QTest::newRow("a plain shift onto a day off of the file's year: where its term ends")
        << QStringList{"01.01.2010", "01.01.2000", "14.12.2024", "0"} << false << true;
    QTest::newRow("a difference before 2013; a plain shift across the year")
        << QStringList{"01.01.2010", "01.01.2000", "20.12.2023", "30"} << false << false;
    QTest::newRow("a failure message stays as it is")
        << QStringList{"32.01.2024", "01.01.2024", "14.12.2024", "1 рд"} << false << false;
    QTest::newRow("a working-day shift into the year; a difference beside it")
        << QStringList{"31.12.2025", "01.01.2025", "28.12.2023", "5 рд"} << false << true;
    QTest::newRow("a working-day shift in another year")
        << QStringList{"31.12.2025", "01.01.2025", "14.05.2025", "5 рд"} << false << false;
    QTest::newRow("a failed shift stays as it is")
        << QStringList{"31.12.2025", "01.01.2025", "14.12.2024", "рд"} << false << false;
}

// A calendar file added greys a result only when the result used a year it
// changed: working days or hours over it, a working-day shift across it, or
// the end of a term whose last day is a day off of it.
void WindowCalendarFilesTest::outOfDateOnlyWhenTheCalendarChangesIt() {
    QFETCH(QStringList, fields);
    QFETCH(bool, differenceOut);
    QFETCH(bool, shiftOut);
    const QList<TMaskEdit*> edits = {form_->MaskEdit1, form_->MaskEdit2, form_->MaskEdit3, form_->MaskEdit4};
    for (qsizetype i = 0; i < edits.size(); ++i) edits[i]->setFieldText(fields[i]);
    form_->Button1->click();
    const QString difference = form_->Label4->toolTip();
    const QString shift = form_->Label8->toolTip();
    const QString source = elsewhere_.filePath(QStringLiteral("tatar-2024.xml"));
    writeFile(source, fixture(QStringLiteral("tatar-2024.xml")));
    withDialog([&](TCalendarDialog& dialog) {
        dialog.setFileChooser([&](QWidget*) { return source; });
        QTest::mouseClick(button(dialog, "AddCalendarFile"), Qt::LeftButton);
    });
    const QString stale = QStringLiteral("(устарело: изменён производственный календарь)");
    QVERIFY2(form_->Label4->toolTip().endsWith(stale) == differenceOut, qPrintable(form_->Label4->toolTip()));
    QVERIFY2(form_->Label8->toolTip().endsWith(stale) == shiftOut, qPrintable(form_->Label8->toolTip()));
    if (!differenceOut) QCOMPARE(form_->Label4->toolTip(), difference);
    if (!shiftOut) QCOMPARE(form_->Label8->toolTip(), shift);
}

// The shift row says «по файлу …» when its working days crossed a year of a
// file, as the difference row does.
void WindowCalendarFilesTest::shiftSaysItsFile() {
    startWithFixtures({"by-2026.xml"});
    form_->MaskEdit3->setFieldText(QStringLiteral("24.04.2026"));
    form_->MaskEdit4->setFieldText(QStringLiteral("1 рд"));
    form_->Button1->click();
    QCOMPARE(form_->Label8->caption(), QStringLiteral("= 25.04.2026"));
    QCOMPARE(form_->Label8->toolTip(), QStringLiteral("суббота, 25 апреля 2026 г. (по файлу by-2026.xml)"));
    QCOMPARE(accessibleDescription(form_->Label8), form_->Label8->toolTip());
}

// The note at the start says, for each refused file, where its year comes
// from now: the other file of that year, the decree, the rule, or that its
// year could not be read; and it stands clear of the date fields.
void WindowCalendarFilesTest::startNoteTellsWhereEachYearComesFrom() {
    form_.reset();
    const QDir folder(CalendarFolder::standardPath());
    const QByteArray badDay = "<day d=\"02.30\" t=\"1\"/>";
    const auto year = [&](int number, const QByteArray& days) {
        return "<calendar year=\"" + QByteArray::number(number) + "\">\n<days>" + days + "</days>\n</calendar>";
    };
    writeFile(folder.filePath(QStringLiteral("bad-day-2025.xml")), year(2025, badDay));
    writeFile(folder.filePath(QStringLiteral("Татарстан 2025.xml")), year(2025, ""));
    writeFile(folder.filePath(QStringLiteral("bad-2026.xml")), year(2026, badDay));
    writeFile(folder.filePath(QStringLiteral("bad-2031.xml")), year(2031, "<day d=\"01.01\""));
    writeFile(folder.filePath(QStringLiteral("garbage.xml")), "year;day\n2032;01.01\n");
    form_ = std::make_unique<TForm1>(clock_, settings_.source());
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    QMessageBox* note = nullptr;
    QTRY_VERIFY((note = form_->findChild<QMessageBox*>(QStringLiteral("RefusedCalendarsNote"))) != nullptr &&
                note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("Не приняты файлы производственного календаря."));
    const QStringList lines = note->informativeText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 6);
    const QStringList ends = {
        "2026 год считается по постановлению Правительства.",
        "2031 год считается по правилу Трудового кодекса (предварительно).",
        "2025 год считается по файлу «Татарстан 2025.xml».",
        "Его год не прочитан.",
    };
    const QStringList files = {"bad-2026.xml", "bad-2031.xml", "bad-day-2025.xml", "garbage.xml"};
    for (qsizetype i = 0; i < ends.size(); ++i) {
        QVERIFY2(lines[i].startsWith(QStringLiteral("Файл «%1»").arg(files[i])) && lines[i].endsWith(ends[i]) &&
                     !lines[i].contains(QStringLiteral("..")),
                 qPrintable(lines[i]));
    }
    QCOMPARE(lines.back(), QStringLiteral("Файлы — в меню поля даты, «Производственный календарь…»."));
    // Clear of the fields the user types in.
    for (const QWidget* field : {static_cast<QWidget*>(form_->MaskEdit1), static_cast<QWidget*>(form_->MaskEdit2),
                                 static_cast<QWidget*>(form_->MaskEdit3), static_cast<QWidget*>(form_->MaskEdit4)}) {
        const QRect rect(field->mapToGlobal(QPoint(0, 0)), field->size());
        QVERIFY2(!note->frameGeometry().intersects(rect), qPrintable(field->objectName()));
    }
    QVERIFY(form_->isActiveWindow() || !note->isModal());
    note->close();
}

void WindowCalendarFilesTest::placedBesideTheWindow_data() {
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("window");
    QTest::addColumn<QPoint>("place");
    // The window in the middle of a wide screen: to its right.
    QTest::newRow("right") << QRect(0, 0, 1920, 1080) << QRect(700, 400, 521, 226) << QPoint(1229, 400);
    // Against the right edge: to its left.
    QTest::newRow("left") << QRect(0, 0, 1920, 1080) << QRect(1399, 400, 521, 226) << QPoint(1091, 400);
    // A narrow screen: below.
    QTest::newRow("below") << QRect(0, 0, 800, 1000) << QRect(140, 100, 521, 226) << QPoint(140, 334);
    // Room nowhere beside it: pushed back onto the screen from its right,
    // over the window's right part but clear of the fields.
    QTest::newRow("too small") << QRect(0, 0, 800, 600) << QRect(139, 187, 521, 226) << QPoint(500, 187);
    // Clear of no field anywhere: where it covers least of them.
    QTest::newRow("tiny") << QRect(0, 0, 521, 226) << QRect(0, 0, 521, 226) << QPoint(221, 0);
}

// Where the note goes, as a table: beside the window where the screen has
// room, else clear of the fields (here the design's, at the window's place).
void WindowCalendarFilesTest::placedBesideTheWindow() {
    QFETCH(QRect, screen);
    QFETCH(QRect, window);
    QFETCH(QPoint, place);
    QList<QRect> fields;
    for (const QRect& field : {QRect(8, 40, 116, 32), QRect(152, 40, 116, 32), QRect(8, 120, 116, 32),
                               QRect(152, 120, 121, 32)}) {
        fields.append(field.translated(window.topLeft()));
    }
    QCOMPARE(placeBeside(QSize(300, 200), window, {fields}, screen), place);
}

int main(int argc, char* argv[]) { return runWindowTest<WindowCalendarFilesTest>(argc, argv); }

#include "window_calendar_files_test.moc"
