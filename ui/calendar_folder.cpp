/*
 * Keeps a folder of calendar files together with the one calendar they make, and puts into words
 * where a year's days come from. A file's bytes pass through withFile(), which checks the name,
 * parses the rows and returns a new calendar, so a refusal leaves the current one untouched.
 * load() rebuilds the calendar, the loaded names, the refusals and the countries together;
 * remove() and restore() change the disk and then call it. Adding goes in two stages: prepare()
 * works out the result without changing anything, then add() writes the bytes and adopts that
 * result. load() has to run before prepare(), or the years of files already there are not taken
 * into account.
 */
#include "calendar_folder.h"

#include "calendar_file.h"

#include "calc/calc.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <utility>

namespace {

using calc::production::Basis;
using calc::production::Calendar;

[[noreturn]] void refuse(const QString& name, qint64 line, const QString& what) {
    throw calc::EConvertError(calendarFileMessage(name, line, what).toStdString());
}

// prepare() and restore() call this before a name can reach write(). withFile() calls it for
// listed names too, so a file put into the folder by hand as com1.xml ends up among the refused.
void refuseUnlessPlain(const QString& name) {
    if (!CalendarFolder::isPlainFileName(name)) {
        refuse(name, 0,
               QStringLiteral("такое имя не годится: нужно простое имя файла, оканчивающееся "
                              "на .xml, из букв, цифр, пробелов, точек и знаков _ - ( ) + ,"));
    }
}

}  // namespace

// AppDataLocation depends on the organisation and application names set on QCoreApplication, so
// they must be set before this is called.
QString CalendarFolder::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/production-calendars");
}

// The set of characters has no slash or backslash, so a name cannot lead out of the folder. The
// longest name is 1 + 99 + 4 = 104 characters. con.xml and com1.old.xml are refused as devices,
// while console.xml passes because a dot or the end must follow the device's name.
bool CalendarFolder::isPlainFileName(const QString& name) {
    // Letters of any script, digits, spaces and a few marks; the first
    // character neither a dot nor a space, so nothing hidden and nothing a
    // system trims away.
    static const QRegularExpression plain(
        QStringLiteral("^[\\p{L}\\p{N}_()+,-][\\p{L}\\p{N}_()+,. -]{0,99}\\.xml$"),
        QRegularExpression::CaseInsensitiveOption);
    // Windows takes these names, whatever follows a dot, for devices.
    static const QRegularExpression device(
        QStringLiteral("^(con|prn|aux|nul|com\\d|lpt\\d)(\\.|$)"),
        QRegularExpression::CaseInsensitiveOption);
    return plain.match(name).hasMatch() && !device.match(name).hasMatch();
}

// Only stores the path; the disk is not looked at until load().
CalendarFolder::CalendarFolder(QString path) : path_(std::move(path)) {}

// Each file is laid over the calendar made so far, so the order decides a clash: if a.xml and
// b.xml both give 2028, a.xml is loaded and b.xml is refused.
void CalendarFolder::load() {
    calendar_ = Calendar();
    files_.clear();
    refused_.clear();
    countries_.clear();
    const QDir folder(path_);
    const QStringList names = folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        // Declared outside the try so that the handler can still look for the year in them. When
        // the reading itself failed they are empty, and the refusal has no year.
        QByteArray bytes;
        try {
            bytes = calendarFileBytes(folder.filePath(name), name);
            QString country;
            // A throw comes before the assignment, so a refused file leaves none of its years
            // behind and is not listed as loaded.
            calendar_ = withFile(calendar_, name, bytes, country);
            files_.append(name);
            countries_.insert(name, country);
        } catch (const calc::Exception& failure) {
            refused_.append({name, QString::fromStdString(failure.message()), calendarFileYear(bytes)});
        }
    }
}

Calendar CalendarFolder::withFile(const Calendar& calendar, const QString& name,
                                  const QByteArray& bytes, QString& country) const {
    refuseUnlessPlain(name);
    const std::vector<calc::production::YearRows> years = readCalendarXml(bytes, name, &country);
    const std::string source = name.toStdString();
    for (const calc::production::YearRows& year : years) {
        // A year outside the known ones is the core's to refuse.
        if (year.year < calc::production::kFirstYear || year.year > calc::production::kLastYear) {
            continue;
        }
        // A year held by a file of this same name is no clash: that is how a new version of the
        // file replaces the old one.
        if (calendar.basisOf(year.year) == Basis::File && calendar.sourceOf(year.year) != source) {
            refuse(name, year.line,
                   QStringLiteral("%1 год уже взят из файла «%2»; чтобы взять этот, уберите тот")
                       .arg(year.year)
                       .arg(QString::fromStdString(calendar.sourceOf(year.year))));
        }
    }
    // The earlier rows of this name go first; otherwise a year the new version no longer gives
    // would stay from the old one.
    return calendar.withoutSource(source).withYears(source, years);
}

// Both the disk and the lists are asked: a file may have appeared since the latest load(), or a
// listed one may have vanished.
bool CalendarFolder::holds(const QString& name) const {
    return QFileInfo::exists(QDir(path_).filePath(name)) || files_.contains(name) ||
           std::any_of(refused_.begin(), refused_.end(),
                       [&name](const Refusal& refusal) { return refusal.file == name; });
}

CalendarFolder::Addition CalendarFolder::prepare(const QString& source) const {
    Addition addition;
    addition.name = QFileInfo(source).fileName();
    refuseUnlessPlain(addition.name);
    // Read once: what is checked is what is copied.
    addition.bytes = calendarFileBytes(source, addition.name);
    addition.calendar = withFile(calendar_, addition.name, addition.bytes, addition.country);
    addition.replaces = holds(addition.name);
    const std::string name = addition.name.toStdString();
    // If the old plan.xml gave 2028 and the new one gives 2030, then 2028 has this source in
    // calendar_ but not in the new calendar, and is reported as taken away.
    for (std::int64_t year = calc::production::kFirstYear; year <= calc::production::kLastYear; ++year) {
        if (calendar_.sourceOf(year) == name && addition.calendar.sourceOf(year) != name) {
            addition.yearsTakenAway.append(year);
        }
    }
    return addition;
}

void CalendarFolder::write(const QString& name, const QByteArray& bytes) const {
    if (!QDir().mkpath(path_)) {
        refuse(
            name, 0,
            QStringLiteral("не удаётся создать папку «%1»").arg(QDir::toNativeSeparators(path_)));
    }
    // QSaveFile writes beside the file and renames only once all is written:
    // a full disk or a failed write leaves the old file whole.
    QSaveFile copy(QDir(path_).filePath(name));
    // A short write counts as a failure. Unless commit() succeeds, the temporary file is discarded
    // when `copy` is destroyed.
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit()) {
        refuse(name, 0,
               QStringLiteral("не удаётся скопировать в папку «%1» (%2)")
                   .arg(QDir::toNativeSeparators(path_), copy.errorString()));
    }
}

// The write comes first because it can throw; the members change only after it succeeds. The
// calendar is taken from prepare() as it stands, so any change made to the folder in between would
// be lost from it.
QString CalendarFolder::add(const Addition& addition) {
    write(addition.name, addition.bytes);
    calendar_ = addition.calendar;
    if (!files_.contains(addition.name)) {
        files_.append(addition.name);
        files_.sort();
    }
    // A refused file that has just been replaced by one that loads must not stay listed as
    // refused.
    refused_.removeIf([&addition](const Refusal& refusal) { return refusal.file == addition.name; });
    countries_.insert(addition.name, addition.country);
    return addition.name;
}

QString CalendarFolder::add(const QString& source) {
    const Addition addition = prepare(source);
    if (addition.replaces) {
        refuse(addition.name, 0, QStringLiteral("в папке уже есть файл с таким именем"));
    }
    return add(addition);
}

// An empty result does not only mean that the file was gone: an empty, unreadable or oversized
// file gives one as well. When deletion fails the exception comes before load(), so the lists stay
// as they were.
QByteArray CalendarFolder::remove(const QString& name) {
    // Only a name the folder's listing gave: nothing else is deleted.
    const bool listed = files_.contains(name) || std::any_of(refused_.begin(), refused_.end(),
                                                             [&name](const Refusal& refusal) {
                                                                 return refusal.file == name;
                                                             });
    if (!listed) refuse(name, 0, QStringLiteral("такого файла в папке нет"));
    QFile file(QDir(path_).filePath(name));
    QByteArray bytes;
    if (file.exists()) {
        // What can be read is kept to be put back; a file that cannot be
        // read is still removed, as asked.
        if (file.open(QIODevice::ReadOnly)) {
            // One byte over the limit is enough to tell an oversized file from one of exactly the
            // limit, without reading the rest.
            bytes = file.read(kMaxCalendarFileSize + 1);
            // Too large to be a calendar: not kept whole, so not put back.
            if (bytes.size() > kMaxCalendarFileSize) bytes.clear();
            file.close();
        }
        if (!file.remove()) {
            refuse(name, 0, QStringLiteral("его не удаётся удалить (%1)").arg(file.errorString()));
        }
    }
    // A full reload, because removing a file can free its year for another file that was refused
    // over it.
    load();
    return bytes;
}

// The contents are not checked here: a file that was refused before its removal can be put back
// too, and load() then lists it as refused again.
void CalendarFolder::restore(const QString& name, const QByteArray& bytes) {
    refuseUnlessPlain(name);
    if (holds(name)) refuse(name, 0, QStringLiteral("в папке уже есть файл с таким именем"));
    write(name, bytes);
    load();
}

QString CalendarFolder::refusalWords(const Refusal& refusal) const {
    const std::optional<std::int64_t> year = refusal.year;
    if (!year || *year < calc::production::kFirstYear || *year > calc::production::kLastYear) {
        // A year outside the known ones has its own message; one not read, this.
        return year ? refusal.message : refusal.message + QStringLiteral(" Его год не прочитан.");
    }
    // The year is asked of the current calendar, so for a file refused over a clash the sentence
    // names the file that holds the year. The range check above keeps to years the calendar
    // covers.
    return refusal.message + QLatin1Char(' ') + yearsBasisSentence(calendar_, {*year}) + QLatin1Char('.');
}

// Needs at least one year, since the last one is taken off the list. For 2013, 2028 and 2030, 2030
// is set apart and the other two are joined by a comma.
QString yearsWords(const QList<std::int64_t>& years) {
    QStringList numbers;
    for (const std::int64_t year : years) numbers.append(QString::number(year));
    if (numbers.size() == 1) return numbers.front() + QStringLiteral(" год");
    const QString last = numbers.takeLast();
    return numbers.join(QStringLiteral(", ")) + QStringLiteral(" и ") + last + QStringLiteral(" годы");
}

QString yearBasisWords(const Calendar& calendar, std::int64_t year) {
    switch (calendar.basisOf(year)) {
    case Basis::File:
        return QStringLiteral("по файлу «%1»").arg(QString::fromStdString(calendar.sourceOf(year)));
    case Basis::Decree: return QStringLiteral("по постановлению Правительства");
    case Basis::Rule: return QStringLiteral("по правилу Трудового кодекса (предварительно)");
    }
    return {};
}

QString yearsBasisSentence(const Calendar& calendar, const QList<std::int64_t>& years,
                           YearsTense tense) {
    // The years of each source together, in the order of their first year.
    QStringList bases;
    // Runs parallel to `bases`: grouped[i] holds the years whose words are bases[i]. The words
    // include the file's name, so years from two different files stay apart.
    QList<QList<std::int64_t>> grouped;
    for (const std::int64_t year : years) {
        const QString basis = yearBasisWords(calendar, year);
        const qsizetype i = bases.indexOf(basis);
        if (i < 0) {
            bases.append(basis);
            grouped.append(QList<std::int64_t>{year});
        } else {
            grouped[i].append(year);
        }
    }
    QStringList parts;
    for (qsizetype i = 0; i < bases.size(); ++i) {
        const bool one = grouped[i].size() == 1;
        QString verb;
        switch (tense) {
        case YearsTense::Is: verb = one ? QStringLiteral("считается") : QStringLiteral("считаются"); break;
        case YearsTense::IsNow:
            verb = one ? QStringLiteral("теперь считается") : QStringLiteral("теперь считаются");
            break;
        case YearsTense::WillBe:
            verb = one ? QStringLiteral("будет считаться") : QStringLiteral("будут считаться");
            break;
        }
        // With 2028 and 2030 by the rule and 2029 from x.xml, the first part covers 2028 and 2030
        // with a plural verb, and the second 2029 with a singular one.
        parts.append(QStringLiteral("%1 %2 %3").arg(yearsWords(grouped[i]), verb, bases[i]));
    }
    return parts.join(QStringLiteral("; "));
}
