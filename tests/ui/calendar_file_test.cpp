// The production calendar's files without the window: the XML reader as a
// table of well-formed and broken files, and the folder that loads them at
// the start, adds a file and removes one. A refused file leaves the folder
// and the calendar as they were. Folders are temporary ones of the test.
#include "calendar_file.h"
#include "calendar_folder.h"

#include "calc/calc.h"
#include "calc/calendar.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

using calc::production::Basis;
using calc::production::Calendar;
using calc::production::YearRows;

// The rows as one line to compare: "06.12 t1 h @3, 01.10 t1 f01.01 @4".
QString rowsText(const YearRows& year) {
    const auto monthDay = [](int month, int day) {
        return QStringLiteral("%1.%2")
            .arg(month, 2, 10, QLatin1Char('0'))
            .arg(day, 2, 10, QLatin1Char('0'));
    };
    QStringList rows;
    for (const calc::production::DayRow& row : year.days) {
        QString text =
            monthDay(row.month, row.day) + QStringLiteral(" t%1").arg(static_cast<int>(row.type));
        if (row.holiday) text += QStringLiteral(" h");
        if (!row.holidayTitle.empty())
            text += QLatin1Char('=') + QString::fromStdString(row.holidayTitle);
        if (row.fromMonth != 0 || row.fromDay != 0)
            text += QStringLiteral(" f") + monthDay(row.fromMonth, row.fromDay);
        rows.append(text + QStringLiteral(" @%1").arg(row.line));
    }
    return QStringLiteral("%1 @%2: %3")
        .arg(year.year)
        .arg(year.line)
        .arg(rows.join(QStringLiteral(", ")));
}

// The message of the failure call() throws, or nothing when it throws none.
template <typename Call>
std::optional<QString> failureOf(Call call) {
    try {
        call();
    } catch (const calc::EConvertError& failure) {
        return QString::fromStdString(failure.message());
    }
    return std::nullopt;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A year of a calendar file with these rows.
QByteArray calendarXml(int year, const QByteArray& days) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<calendar year=\"" +
           QByteArray::number(year) + "\" lang=\"ru\" country=\"ru\">\n<days>\n" + days +
           "</days>\n</calendar>\n";
}

// 11, 12 and 13 June 2030: a Tuesday, a holiday, a Thursday.
constexpr std::int64_t kJune11 = calc::calendar::dayNumber({2030, 6, 11});
constexpr std::int64_t kJune13 = calc::calendar::dayNumber({2030, 6, 13});

// What the tests compare of a calendar: where each year of a few comes from
// and what a few days are.
QString calendarText(const Calendar& calendar) {
    QStringList text;
    for (const std::int64_t year : {2024, 2030, 2031, 2032}) {
        text.append(QStringLiteral("%1:%2%3")
                        .arg(year)
                        .arg(static_cast<int>(calendar.basisOf(year)))
                        .arg(QString::fromStdString(calendar.sourceOf(year))));
    }
    for (std::int64_t day = kJune11; day <= kJune13; ++day) {
        text.append(QStringLiteral("%1:%2%3")
                        .arg(day)
                        .arg(calendar.isWorkingDay(day))
                        .arg(calendar.isShortened(day)));
    }
    return text.join(QLatin1Char(' '));
}

}  // namespace

class CalendarFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsWellFormedFiles_data();
    void readsWellFormedFiles();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void realPublishedFiles();
    void plainFileNames_data();
    void plainFileNames();
    void folderLoadsGoodFilesAndRefusesTheRest();
    void addRefusedChangesNothing_data();
    void addRefusedChangesNothing();
    void addCopiesAndRemoveDeletes();
    void sameNameReplacesOnlyWhenAsked();
    void goodFileReplacesOneRefused();
    void failedCopyLeavesTheFolderAsItWas();
    void removeAndRestore();
    void largestFileAccepted();
    void capitalSuffixTakenAsLowerCase();
};

void CalendarFileTest::readsWellFormedFiles_data() {
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("rows");

    QTest::newRow("the public form, holidays list and all")
        << QByteArray(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<calendar year=\"2028\" lang=\"ru\" date=\"2027.10.01\" country=\"ru\">\n"
               "  <holidays>\n"
               "    <holiday id=\"1\" title=\"Новогодние каникулы\"/>\n"
               "  </holidays>\n"
               "  <days>\n"
               "    <day d=\"01.01\" t=\"1\" h=\"1\"/>\n"
               "    <day d=\"01.10\" t=\"1\" f=\"01.01\"/>\n"
               "    <day d=\"02.22\" t=\"2\"/>\n"
               "    <day d=\"11.04\" t=\"3\"/>\n"
               "  </days>\n"
               "</calendar>\n")
        << "2028 @2: 01.01 t1 h=Новогодние каникулы @7, 01.10 t1 f01.01 @8, 02.22 t2 @9, 11.04 t3 @10";
    QTest::newRow("holidays listed after the days, one h naming none of them")
        << QByteArray(
               "<calendar year=\"2030\">\n<days>\n<day d=\"08.30\" t=\"1\" h=\"10\"/>\n"
               "<day d=\"06.15\" t=\"1\" h=\"7\"/>\n</days>\n<holidays>\n"
               "<holiday id=\"10\" title=\"  День Республики\n Татарстан \"/>\n"
               "<holiday id=\"11\" title=\"\"/>\n</holidays>\n</calendar>")
        << "2030 @1: 08.30 t1 h=День Республики Татарстан @3, 06.15 t1 h @4";
    QTest::newRow("a title too long for a tooltip cut short")
        << "<calendar year=\"2030\"><holidays><holiday id=\"1\" title=\"" + QByteArray(300, 'x') +
               "\"/></holidays><days><day d=\"08.30\" t=\"1\" h=\"1\"/></days></calendar>"
        << "2030 @1: 08.30 t1 h=" + QString(99, QLatin1Char('x')) + QChar(u'…') + " @1";
    QTest::newRow("one line, no holidays list, one-digit dates")
        << QByteArray(
               "<calendar year='2030'><days><day d='6.1' t='3' f='1.5'/><day d='6.12' t='1' h='2' "
               "f=''/></days></calendar>")
        << "2030 @1: 06.01 t3 f01.05 @1, 06.12 t1 h @1";
    QTest::newRow("Windows line ends, comments, unknown elements read past")
        << QByteArray(
               "<!-- made by hand -->\r\n<calendar year=\"2030\">\r\n<source>decree</source>\r\n"
               "<days>\r\n<note/>\r\n<day d=\"06.13\" t=\"1\" h=\"\">text</day>\r\n</days>\r\n"
               "</calendar>\r\n<!-- end -->\r\n")
        << "2030 @2: 06.13 t1 @6";
    QTest::newRow("two lists of days, joined")
        << QByteArray(
               "<calendar year=\"2030\">\n<days><day d=\"01.01\" t=\"1\"/></days>\n"
               "<days><day d=\"12.31\" t=\"1\"/></days>\n</calendar>")
        << "2030 @1: 01.01 t1 @2, 12.31 t1 @3";
    QTest::newRow("an empty list: a plain week all year")
        << QByteArray("<calendar year=\"2030\"><days/></calendar>") << "2030 @1: ";
    // What only the core can tell wrong is passed on as written.
    QTest::newRow("a day that does not exist, a type out of range, a year out of range")
        << QByteArray(
               "<calendar year=\"12000\">\n<days>\n<day d=\"02.31\" t=\"7\"/>\n<day d=\"00.00\" "
               "t=\"0\"/>\n"
               "</days>\n</calendar>")
        << "12000 @1: 02.31 t7 @3, 00.00 t0 @4";
}

void CalendarFileTest::readsWellFormedFiles() {
    QFETCH(QByteArray, xml);
    QFETCH(QString, rows);
    const std::vector<YearRows> years = readCalendarXml(xml, QStringLiteral("2030.xml"));
    QCOMPARE(years.size(), std::size_t{1});
    QCOMPARE(rowsText(years.front()), rows);
}

void CalendarFileTest::refusesBrokenFiles_data() {
    QTest::addColumn<QByteArray>("xml");
    // The whole message, or its start up to the toolkit's own words.
    QTest::addColumn<QString>("message");

    const QByteArray head = "<calendar year=\"2030\">\n<days>\n";
    QTest::newRow("empty") << QByteArray() << "Файл «x.xml»: файл пуст.";
    QTest::newRow("blank lines only") << QByteArray("\r\n  \n") << "Файл «x.xml»: файл пуст.";
    QTest::newRow("cut off") << head + "<day d=\"01.01\" t=\"1\"/>\n"
                             << "Файл «x.xml», строка 4: файл обрывается, не закрыв все элементы.";
    QTest::newRow("not XML at all") << QByteArray("year;day;type\n2030;01.01;1\n")
                                    << "Файл «x.xml», строка 1: XML составлен неправильно: ";
    QTest::newRow("elements crossed") << head + "</calendar>\n"
                                      << "Файл «x.xml», строка 3: XML составлен неправильно: ";
    QTest::newRow("attribute without quotes")
        << head + "<day d=01.01 t=\"1\"/>\n</days></calendar>"
        << "Файл «x.xml», строка 3: XML составлен неправильно: ";
    QTest::newRow("more after the calendar")
        << QByteArray("<calendar year=\"2030\"><days/></calendar>\n<calendar/>")
        << "Файл «x.xml», строка 2: XML составлен неправильно: ";
    QTest::newRow("another root")
        << QByteArray("<?xml version=\"1.0\"?>\n<holidays year=\"2030\"/>")
        << "Файл «x.xml», строка 2: ожидается элемент <calendar>, а не <holidays>.";
    QTest::newRow("no year") << QByteArray("<calendar>\n<days/></calendar>")
                             << "Файл «x.xml», строка 1: у элемента <calendar> нет атрибута year.";
    QTest::newRow("year not a number") << QByteArray("<calendar year=\"2O30\"><days/></calendar>")
                                       << "Файл «x.xml», строка 1: год «2O30» не целое число.";
    QTest::newRow("year beyond any number")
        << QByteArray("<calendar year=\"2030000000000000000\"><days/></calendar>")
        << "Файл «x.xml», строка 1: год «2030000000000000000» не целое число.";
    QTest::newRow("type beyond any number")
        << head + "<day d=\"01.01\" t=\"1000000000\"/>\n</days></calendar>"
        << "Файл «x.xml», строка 3: тип дня «1000000000» не целое число.";
    QTest::newRow("no list of days")
        << QByteArray("<calendar year=\"2030\">\n<holidays/>\n</calendar>")
        << "Файл «x.xml», строка 1: в элементе <calendar> нет списка дней <days>.";
    QTest::newRow("day without a date") << head + "<day t=\"1\"/>\n</days></calendar>"
                                        << "Файл «x.xml», строка 3: у дня нет даты (атрибута d).";
    QTest::newRow("date not month.day")
        << head + "<day d=\"2030-01-01\" t=\"1\"/>\n</days></calendar>"
        << "Файл «x.xml», строка 3: дата дня «2030-01-01» не в виде ММ.ДД.";
    QTest::newRow("day without a type")
        << head + "\n\n<day d=\"01.01\"/>\n</days></calendar>"
        << "Файл «x.xml», строка 5: у элемента <day> нет атрибута t.";
    QTest::newRow("type a word") << head + "<day d=\"01.01\" t=\"off\"/>\n</days></calendar>"
                                 << "Файл «x.xml», строка 3: тип дня «off» не целое число.";
    QTest::newRow("date empty") << head + "<day d=\"\" t=\"1\"/>\n</days></calendar>"
                                << "Файл «x.xml», строка 3: дата дня «» не в виде ММ.ДД.";
    QTest::newRow("date with a year")
        << head + "<day d=\"01.01.2030\" t=\"1\"/>\n</days></calendar>"
        << "Файл «x.xml», строка 3: дата дня «01.01.2030» не в виде ММ.ДД.";
    QTest::newRow("transfer's day with words after it")
        << head + "<day d=\"01.06\" t=\"1\" f=\"01.04 (суббота)\"/>\n</days></calendar>"
        << "Файл «x.xml», строка 3: день переноса «01.04 (суббота)» не в виде ММ.ДД.";
    QTest::newRow("transfer's day not month.day")
        << head + "<day d=\"05.02\" t=\"1\" f=\"4 января\"/>\n</days></calendar>"
        << "Файл «x.xml», строка 3: день переноса «4 января» не в виде ММ.ДД.";
}

void CalendarFileTest::refusesBrokenFiles() {
    QFETCH(QByteArray, xml);
    QFETCH(QString, message);
    const std::optional<QString> failure =
        failureOf([&] { readCalendarXml(xml, QStringLiteral("x.xml")); });
    QVERIFY(failure.has_value());
    if (message.endsWith(QStringLiteral(": "))) {
        // The toolkit's words follow as a clause: lower case, one full stop.
        const QString detail = failure->mid(message.size());
        QVERIFY2(failure->startsWith(message) && detail.size() > 1 && detail.front().isLower() &&
                     detail.endsWith(QLatin1Char('.')) && !detail.endsWith(QStringLiteral("..")),
                 qPrintable(*failure));
    } else {
        QCOMPARE(*failure, message);
    }
}

// The fixtures as published: each day named as its file means it, the
// year's working days and hours by the file, and the Russian year agreeing
// with the decree's built-in calendar day by day.
void CalendarFileTest::realPublishedFiles() {
    using calc::production::DayKind;
    Calendar calendar;
    for (const QString name : {"tatar-2024.xml", "by-2026.xml", "ru-2027.xml"}) {
        QFile file(QStringLiteral(":/fixtures/") + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        calendar = calendar.withYears(name.toStdString(), readCalendarXml(file.readAll(), name));
    }
    struct Case {
        int year, month, day;
        DayKind kind;
        const char* title;
    };
    const Case cases[] = {
        // No h anywhere: the Labour Code's dates are holidays all the same;
        // the republic's own days are days off, no transfer.
        {2024, 1, 1, DayKind::Holiday, ""},
        {2024, 3, 8, DayKind::Holiday, ""},
        {2024, 8, 30, DayKind::Weekend, ""},
        {2024, 6, 4, DayKind::Weekend, ""},
        {2024, 5, 10, DayKind::Weekend, ""},   // the decree's transfer, told without f
        {2024, 11, 6, DayKind::Weekend, ""},   // День Конституции Татарстана
        {2024, 1, 8, DayKind::Working, ""},    // the file leaves it out
        // h with Belarus's own titles; a day off with neither h nor f.
        {2026, 7, 3, DayKind::Holiday, "День Независимости Республики Беларусь (День Республики)"},
        {2026, 1, 7, DayKind::Holiday, "Рождество Христово (православное Рождество)"},
        {2026, 11, 7, DayKind::Holiday, "День Октябрьской революции"},
        {2026, 4, 20, DayKind::Weekend, ""},
        {2026, 4, 25, DayKind::TransferredWorking, ""},
        // f on each moved day off.
        {2027, 5, 10, DayKind::TransferredDayOff, ""},
        {2027, 12, 31, DayKind::TransferredDayOff, ""},
        {2027, 11, 4, DayKind::Holiday, "День народного единства"},
        {2027, 2, 20, DayKind::TransferredWorking, ""},
    };
    for (const Case& c : cases) {
        const std::int64_t day = calc::calendar::dayNumber({c.year, c.month, c.day});
        const QString at = QStringLiteral("%1.%2.%3").arg(c.day).arg(c.month).arg(c.year);
        QVERIFY2(calendar.kindOf(day) == c.kind, qPrintable(at));
        QCOMPARE(QString::fromStdString(calendar.holidayTitle(day)), QString::fromUtf8(c.title));
    }
    struct Year {
        int year;
        std::int64_t days, hours;
    };
    for (const Year& y : {Year{2024, 243, 1937}, Year{2026, 254, 2024}, Year{2027, 247, 1972}}) {
        const std::int64_t before = calc::calendar::dayNumber({y.year - 1, 12, 31});
        const std::int64_t last = calc::calendar::dayNumber({y.year, 12, 31});
        QCOMPARE(calendar.workingDaysBetween(before, last), y.days);
        QCOMPARE(calendar.workingHoursBetween(before, last), y.hours);
    }
    const Calendar builtin;
    for (std::int64_t day = calc::calendar::dayNumber({2027, 1, 1});
         day <= calc::calendar::dayNumber({2027, 12, 31}); ++day) {
        QVERIFY2(calendar.kindOf(day) == builtin.kindOf(day), qPrintable(QString::number(day)));
        QCOMPARE(calendar.isShortened(day), builtin.isShortened(day));
    }
}

void CalendarFileTest::plainFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("year") << "2028.xml" << true;
    QTest::newRow("Cyrillic, spaces, brackets") << "Татарстан 2028 (проект).xml" << true;
    QTest::newRow("capital suffix") << "2028.XML" << true;
    QTest::newRow("other suffix") << "2028.txt" << false;
    QTest::newRow("suffix alone") << ".xml" << false;
    QTest::newRow("hidden") << ".2028.xml" << false;
    QTest::newRow("folder up") << "../2028.xml" << false;
    QTest::newRow("backslash") << "a\\2028.xml" << false;
    QTest::newRow("Windows device") << "con.xml" << false;
    QTest::newRow("Windows device with more") << "LPT1.2028.xml" << false;
    QTest::newRow("not a device") << "console.xml" << true;
    QTest::newRow("wildcard") << "*.xml" << false;
    QTest::newRow("colon") << "c:2028.xml" << false;
    QTest::newRow("line break") << "2028\n.xml" << false;
    QTest::newRow("too long") << QString(101, QLatin1Char('a')) + ".xml" << false;
}

void CalendarFileTest::plainFileNames() {
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(CalendarFolder::isPlainFileName(name), plain);
}

// Every good file loaded in name order, every other one refused whole with
// its message: a broken file, one the core refuses, a second file for a
// year already given, a name that is not plain. Other files are not read.
void CalendarFileTest::folderLoadsGoodFilesAndRefusesTheRest() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray june =
        "<day d=\"06.11\" t=\"2\"/>\n<day d=\"06.12\" t=\"1\" h=\"1\"/>\n<day d=\"06.13\" "
        "t=\"1\"/>\n";
    writeFile(folder.filePath("2030.xml"), calendarXml(2030, june));
    writeFile(folder.filePath("регион 2030.xml"),
              calendarXml(2030, "<day d=\"06.14\" t=\"1\"/>\n"));
    writeFile(folder.filePath("2031.xml"), calendarXml(2031, "<day d=\"02.30\" t=\"1\"/>\n"));
    writeFile(folder.filePath("2032.xml"),
              calendarXml(2032, "<day d=\"01.01\" t=\"1\"/>\n<day d=\"01.0"));
    writeFile(folder.filePath("a[1].xml"), calendarXml(2032, ""));
    writeFile(folder.filePath("notes.txt"), "<calendar year=\"2032\"><days/></calendar>");

    CalendarFolder calendars(folder.path());
    calendars.load();
    QCOMPARE(calendars.files(), QStringList{"2030.xml"});
    QStringList refused;
    for (const CalendarFolder::Refusal& refusal : calendars.refused()) {
        refused.append(refusal.file + QStringLiteral(" | ") +
                       refusal.message.left(refusal.message.indexOf(':') + 1));
    }
    QCOMPARE(refused, (QStringList{
                          "2031.xml | Файл «2031.xml», строка 4:",
                          "2032.xml | Файл «2032.xml», строка 5:",
                          "a[1].xml | Файл «a[1].xml»:",
                          "регион 2030.xml | Файл «регион 2030.xml», строка 2:",
                      }));
    QVERIFY(calendars.refused().back().message.contains(
        QStringLiteral("2030 год уже взят из файла «2030.xml»")));
    // Only the good file's year changed.
    Calendar expected =
        Calendar().withYears("2030.xml", readCalendarXml(calendarXml(2030, june), "2030.xml"));
    QCOMPARE(calendarText(calendars.calendar()), calendarText(expected));
    QCOMPARE(calendars.calendar().basisOf(2030), Basis::File);
    QCOMPARE(calendars.calendar().basisOf(2031), Basis::Rule);
    QVERIFY(!calendars.calendar().isWorkingDay(kJune13));  // a Thursday off by the file

    // A missing folder is an empty one.
    CalendarFolder none(folder.filePath("none"));
    none.load();
    QVERIFY(none.files().isEmpty() && none.refused().isEmpty());
    QCOMPARE(calendarText(none.calendar()), calendarText(Calendar()));
}

void CalendarFileTest::addRefusedChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");  // its start

    QTest::newRow("not well-formed")
        << "2031.xml" << calendarXml(2031, "<day d=\"01.01\" t=\"1\">\n")
        << "Файл «2031.xml», строка 5: XML составлен неправильно: ";
    QTest::newRow("a day twice, the core's check")
        << "2031.xml"
        << calendarXml(2031, "<day d=\"01.01\" t=\"1\"/>\n<day d=\"01.01\" t=\"1\"/>\n")
        << "Файл «2031.xml», строка ";
    // Day 0 reads as ММ.ДД; that it names no day is the core's to say.
    QTest::newRow("a transfer from day 0")
        << "2031.xml" << calendarXml(2031, "<day d=\"02.03\" t=\"1\" f=\"02.00\"/>\n")
        << "Файл «2031.xml», строка 4: дня 00.02 нет в 2031 году.";
    QTest::newRow("a year outside the known ones")
        << "2012.xml" << calendarXml(2012, "") << "Файл «2012.xml», строка 2:";
    QTest::newRow("a year another file gives")
        << "other.xml" << calendarXml(2030, "")
        << "Файл «other.xml», строка 2: 2030 год уже взят из файла «2030.xml»";
    QTest::newRow("a name not plain")
        << "2031;.xml" << calendarXml(2031, "") << "Файл «2031;.xml»: такое имя не годится";
    QTest::newRow("not the xml suffix")
        << "2031.xml.exe" << calendarXml(2031, "") << "Файл «2031.xml.exe»: такое имя не годится";
    QTest::newRow("larger than a megabyte")
        << "2031.xml" << calendarXml(2031, QByteArray(kMaxCalendarFileSize, ' '))
        << "Файл «2031.xml»: он больше 1 МБ";
    // The same name as a file loaded: the file loaded stays.
    QTest::newRow("a broken file of a loaded one's name")
        << "2030.xml" << QByteArray("<calendar year=\"2030\">")
        << "Файл «2030.xml», строка 1: файл обрывается";
}

void CalendarFileTest::addRefusedChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    const QByteArray loaded = calendarXml(2030, "<day d=\"06.13\" t=\"1\"/>\n");
    writeFile(folder.filePath("2030.xml"), loaded);
    writeFile(elsewhere.filePath(name), bytes);
    CalendarFolder calendars(folder.path());
    calendars.load();
    const QString before = calendarText(calendars.calendar());

    const std::optional<QString> failure =
        failureOf([&] { calendars.add(elsewhere.filePath(name)); });
    QVERIFY(failure.has_value());
    QVERIFY2(failure->startsWith(message), qPrintable(*failure));
    QVERIFY2(failure->endsWith(QLatin1Char('.')) && !failure->endsWith(QStringLiteral("..")),
             qPrintable(*failure));
    QCOMPARE(calendarText(calendars.calendar()), before);
    QCOMPARE(calendars.files(), QStringList{"2030.xml"});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"2030.xml"});
    QFile kept(folder.filePath("2030.xml"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), loaded);
}

// A good file is copied in and counts at once; a file of the same name
// replaces it; removing it deletes the copy and gives the year back to the
// rule. A folder not made yet is made by the first file.
void CalendarFileTest::addCopiesAndRemoveDeletes() {
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    QVERIFY(root.isValid() && elsewhere.isValid());
    const QString path = root.filePath("data/production-calendars");
    const QByteArray first = calendarXml(2030, "<day d=\"06.13\" t=\"1\"/>\n");
    const QByteArray second = calendarXml(2030, "<day d=\"06.11\" t=\"2\"/>\n");
    writeFile(elsewhere.filePath("2030.xml"), first);
    CalendarFolder calendars(path);
    calendars.load();

    QCOMPARE(calendars.add(elsewhere.filePath("2030.xml")), QStringLiteral("2030.xml"));
    QCOMPARE(calendars.files(), QStringList{"2030.xml"});
    QCOMPARE(calendars.calendar().sourceOf(2030), std::string("2030.xml"));
    QVERIFY(!calendars.calendar().isWorkingDay(kJune13));
    QFile copy(QDir(path).filePath("2030.xml"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), first);
    copy.close();

    // A file of the same name is not taken without asking; prepared, it is.
    writeFile(elsewhere.filePath("2030.xml"), second);
    QCOMPARE(failureOf([&] { calendars.add(elsewhere.filePath("2030.xml")); }).value_or(QString()),
             QStringLiteral("Файл «2030.xml»: в папке уже есть файл с таким именем."));
    QVERIFY(!calendars.calendar().isWorkingDay(kJune13));
    const CalendarFolder::Addition replacement = calendars.prepare(elsewhere.filePath("2030.xml"));
    QVERIFY(replacement.replaces);
    QVERIFY(replacement.yearsTakenAway.isEmpty());
    calendars.add(replacement);
    QCOMPARE(calendars.files(), QStringList{"2030.xml"});  // listed once
    QVERIFY(calendars.calendar().isWorkingDay(kJune13));
    QVERIFY(calendars.calendar().isShortened(kJune11));
    CalendarFolder again(path);
    again.load();
    QCOMPARE(calendarText(again.calendar()), calendarText(calendars.calendar()));

    QCOMPARE(calendars.remove(QStringLiteral("2030.xml")), second);
    QVERIFY(!QFile::exists(QDir(path).filePath("2030.xml")));
    QVERIFY(calendars.files().isEmpty());
    QCOMPARE(calendars.calendar().basisOf(2030), Basis::Rule);
    // A folder of a calendar's name is no file.
    QVERIFY(QDir(elsewhere.path()).mkdir(QStringLiteral("2031.xml")));
    const std::optional<QString> folderAdded =
        failureOf([&] { calendars.add(elsewhere.filePath(QStringLiteral("2031.xml"))); });
    QCOMPARE(folderAdded.value_or(QString()), QStringLiteral("Файл «2031.xml»: это не обычный файл."));
    // Only what the listing gave is deleted.
    writeFile(elsewhere.filePath("keep.xml"), first);
    const std::optional<QString> failure = failureOf([&] {
        calendars.remove(QStringLiteral("../../") + QFileInfo(elsewhere.path()).fileName() +
                         "/keep.xml");
    });
    QVERIFY(failure.has_value());
    QVERIFY(QFile::exists(elsewhere.filePath("keep.xml")));
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// A file of a name the folder has, giving another year: refused unasked,
// the old bytes kept; prepared, it tells the year it takes away, and added,
// it replaces the old file and its year goes back to the rule.
void CalendarFileTest::sameNameReplacesOnlyWhenAsked() {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    const QByteArray old = calendarXml(2028, "<day d=\"06.13\" t=\"1\"/>\n");
    const QByteArray other = calendarXml(2029, "<day d=\"06.13\" t=\"1\"/>\n");
    writeFile(folder.filePath("ru-2028.xml"), old);
    writeFile(elsewhere.filePath("ru-2028.xml"), other);
    CalendarFolder calendars(folder.path());
    calendars.load();

    QVERIFY(failureOf([&] { calendars.add(elsewhere.filePath("ru-2028.xml")); }).has_value());
    QCOMPARE(fileBytes(folder.filePath("ru-2028.xml")), old);
    QCOMPARE(calendars.calendar().basisOf(2028), Basis::File);

    const CalendarFolder::Addition addition = calendars.prepare(elsewhere.filePath("ru-2028.xml"));
    QVERIFY(addition.replaces);
    QCOMPARE(addition.yearsTakenAway, QList<std::int64_t>{2028});
    QCOMPARE(yearsBasisSentence(addition.calendar, addition.yearsTakenAway, YearsTense::WillBe),
             QStringLiteral("2028 год будет считаться по правилу Трудового кодекса (предварительно)"));
    // Prepared is not done: nothing changed yet.
    QCOMPARE(fileBytes(folder.filePath("ru-2028.xml")), old);
    QCOMPARE(calendars.calendar().basisOf(2029), Basis::Rule);

    calendars.add(addition);
    QCOMPARE(fileBytes(folder.filePath("ru-2028.xml")), other);
    QCOMPARE(calendars.calendar().basisOf(2028), Basis::Rule);
    QCOMPARE(calendars.calendar().sourceOf(2029), std::string("ru-2028.xml"));
    QCOMPARE(calendars.files(), QStringList{"ru-2028.xml"});
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"ru-2028.xml"});
}

// A file refused at the start, then a good one of its name: it replaces it
// and nothing is left refused.
void CalendarFileTest::goodFileReplacesOneRefused() {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    writeFile(folder.filePath("2031.xml"), calendarXml(2031, "<day d=\"02.30\" t=\"1\"/>\n"));
    writeFile(elsewhere.filePath("2031.xml"), calendarXml(2031, ""));
    CalendarFolder calendars(folder.path());
    calendars.load();
    QCOMPARE(calendars.refused().size(), 1);
    const CalendarFolder::Addition addition = calendars.prepare(elsewhere.filePath("2031.xml"));
    QVERIFY(addition.replaces);
    QVERIFY(addition.yearsTakenAway.isEmpty());
    calendars.add(addition);
    QVERIFY(calendars.refused().isEmpty());
    QCOMPARE(calendars.files(), QStringList{"2031.xml"});
    QCOMPARE(calendars.calendar().basisOf(2031), Basis::File);
}

// A copy that cannot be made (the place of the file is a folder) leaves the
// folder, the file's place and the calendar as they were, with no
// half-written file beside them.
void CalendarFileTest::failedCopyLeavesTheFolderAsItWas() {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    const QByteArray loaded = calendarXml(2030, "<day d=\"06.13\" t=\"1\"/>\n");
    writeFile(folder.filePath("2030.xml"), loaded);
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("2031.xml")));
    writeFile(elsewhere.filePath("2031.xml"), calendarXml(2031, ""));
    CalendarFolder calendars(folder.path());
    calendars.load();
    const QString before = calendarText(calendars.calendar());
    const CalendarFolder::Addition addition = calendars.prepare(elsewhere.filePath("2031.xml"));
    QVERIFY(addition.replaces);  // a folder of that name is in the way all the same
    const std::optional<QString> failure = failureOf([&] { calendars.add(addition); });
    QVERIFY2(failure.value_or(QString()).startsWith(QStringLiteral("Файл «2031.xml»: не удаётся скопировать в папку")),
             qPrintable(failure.value_or(QString())));
    QCOMPARE(calendarText(calendars.calendar()), before);
    QCOMPARE(calendars.files(), QStringList{"2030.xml"});
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{"2030.xml", "2031.xml"}));
    QVERIFY(QFileInfo(folder.filePath("2031.xml")).isDir());
    QCOMPARE(fileBytes(folder.filePath("2030.xml")), loaded);
}

// Removing hands back the bytes and restore() puts them back as they were;
// a file of that name there again is not overwritten; a file deleted by
// hand is removed from the list all the same, with nothing to put back.
void CalendarFileTest::removeAndRestore() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray first = calendarXml(2030, "<day d=\"06.13\" t=\"1\"/>\n");
    const QByteArray broken = calendarXml(2031, "<day d=\"02.30\" t=\"1\"/>\n");
    writeFile(folder.filePath("2030.xml"), first);
    writeFile(folder.filePath("2031.xml"), broken);
    CalendarFolder calendars(folder.path());
    calendars.load();
    const QString before = calendarText(calendars.calendar());

    const QByteArray removed = calendars.remove(QStringLiteral("2030.xml"));
    QCOMPARE(removed, first);
    QCOMPARE(calendars.calendar().basisOf(2030), Basis::Rule);
    calendars.restore(QStringLiteral("2030.xml"), removed);
    QCOMPARE(fileBytes(folder.filePath("2030.xml")), first);
    QCOMPARE(calendarText(calendars.calendar()), before);
    QCOMPARE(calendars.files(), QStringList{"2030.xml"});

    // A refused file comes back refused, as it was.
    const QByteArray removedBroken = calendars.remove(QStringLiteral("2031.xml"));
    QCOMPARE(removedBroken, broken);
    QVERIFY(calendars.refused().isEmpty());
    calendars.restore(QStringLiteral("2031.xml"), removedBroken);
    QCOMPARE(calendars.refused().size(), 1);
    QCOMPARE(fileBytes(folder.filePath("2031.xml")), broken);

    // Not over a file of the name put there since.
    calendars.remove(QStringLiteral("2030.xml"));
    const QByteArray since = calendarXml(2030, "");
    writeFile(folder.filePath("2030.xml"), since);
    QVERIFY(failureOf([&] { calendars.restore(QStringLiteral("2030.xml"), first); }).has_value());
    QCOMPARE(fileBytes(folder.filePath("2030.xml")), since);

    // Deleted by hand: removed from the list, nothing to put back.
    calendars.load();
    QVERIFY(QFile::remove(folder.filePath("2030.xml")));
    QVERIFY(calendars.remove(QStringLiteral("2030.xml")).isEmpty());
    QVERIFY(calendars.files().isEmpty());
    QCOMPARE(calendars.calendar().basisOf(2030), Basis::Rule);
}

// A file of exactly the largest size is read; one byte more is refused.
void CalendarFileTest::largestFileAccepted() {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    QByteArray largest = calendarXml(2030, "<day d=\"06.13\" t=\"1\"/>\n");
    largest += QByteArray(kMaxCalendarFileSize - largest.size(), ' ');
    QCOMPARE(largest.size(), kMaxCalendarFileSize);
    writeFile(elsewhere.filePath("2030.xml"), largest);
    writeFile(elsewhere.filePath("2031.xml"), calendarXml(2031, "") + QByteArray(kMaxCalendarFileSize, ' ').left(
                                                   kMaxCalendarFileSize + 1 - calendarXml(2031, "").size()));
    QCOMPARE(QFileInfo(elsewhere.filePath("2031.xml")).size(), kMaxCalendarFileSize + 1);
    CalendarFolder calendars(folder.path());
    calendars.load();
    QCOMPARE(calendars.add(elsewhere.filePath("2030.xml")), QStringLiteral("2030.xml"));
    QCOMPARE(failureOf([&] { calendars.add(elsewhere.filePath("2031.xml")); }).value_or(QString()),
             QStringLiteral("Файл «2031.xml»: он больше 1 МБ, это не календарь одного года."));
}

// A name ending .XML is a calendar's name as .xml is: added, and read at
// the next start.
void CalendarFileTest::capitalSuffixTakenAsLowerCase() {
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    writeFile(folder.filePath("2030.XML"), calendarXml(2030, "<day d=\"06.13\" t=\"1\"/>\n"));
    writeFile(elsewhere.filePath("2031.Xml"), calendarXml(2031, ""));
    CalendarFolder calendars(folder.path());
    calendars.load();
    QCOMPARE(calendars.files(), QStringList{"2030.XML"});
    QVERIFY(!calendars.calendar().isWorkingDay(kJune13));
    QCOMPARE(calendars.add(elsewhere.filePath("2031.Xml")), QStringLiteral("2031.Xml"));
    CalendarFolder again(folder.path());
    again.load();
    QCOMPARE(again.files(), (QStringList{"2030.XML", "2031.Xml"}));
    QCOMPARE(again.calendar().basisOf(2031), Basis::File);
}

QTEST_GUILESS_MAIN(CalendarFileTest)
#include "calendar_file_test.moc"
