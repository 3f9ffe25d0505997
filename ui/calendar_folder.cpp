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

void refuseUnlessPlain(const QString& name) {
    if (!CalendarFolder::isPlainFileName(name)) {
        refuse(name, 0,
               QStringLiteral("такое имя не годится: нужно простое имя файла, оканчивающееся "
                              "на .xml, из букв, цифр, пробелов и знаков _ - ( ) + , ."));
    }
}

}  // namespace

QString CalendarFolder::standardPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/production-calendars");
}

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

CalendarFolder::CalendarFolder(QString path) : path_(std::move(path)) {}

void CalendarFolder::load() {
    calendar_ = Calendar();
    files_.clear();
    refused_.clear();
    const QDir folder(path_);
    const QStringList names = folder.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        try {
            calendar_ = withFile(calendar_, name, calendarFileBytes(folder.filePath(name), name));
            files_.append(name);
        } catch (const calc::Exception& failure) {
            refused_.append({name, QString::fromStdString(failure.message())});
        }
    }
}

Calendar CalendarFolder::withFile(const Calendar& calendar, const QString& name,
                                  const QByteArray& bytes) const {
    refuseUnlessPlain(name);
    const std::vector<calc::production::YearRows> years = readCalendarXml(bytes, name);
    const std::string source = name.toStdString();
    for (const calc::production::YearRows& year : years) {
        // A year outside the known ones is the core's to refuse.
        if (year.year < calc::production::kFirstYear || year.year > calc::production::kLastYear) {
            continue;
        }
        if (calendar.basisOf(year.year) == Basis::File && calendar.sourceOf(year.year) != source) {
            refuse(name, year.line,
                   QStringLiteral("%1 год уже взят из файла «%2»; чтобы взять этот, уберите тот")
                       .arg(year.year)
                       .arg(QString::fromStdString(calendar.sourceOf(year.year))));
        }
    }
    return calendar.withoutSource(source).withYears(source, years);
}

QString CalendarFolder::add(const QString& source) {
    const QString name = QFileInfo(source).fileName();
    refuseUnlessPlain(name);
    // Read once: what is checked is what is copied.
    const QByteArray bytes = calendarFileBytes(source, name);
    Calendar calendar = withFile(calendar_, name, bytes);
    if (!QDir().mkpath(path_)) {
        refuse(
            name, 0,
            QStringLiteral("не удаётся создать папку «%1»").arg(QDir::toNativeSeparators(path_)));
    }
    QSaveFile copy(QDir(path_).filePath(name));
    if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit()) {
        refuse(name, 0,
               QStringLiteral("не удаётся скопировать в папку «%1» (%2)")
                   .arg(QDir::toNativeSeparators(path_), copy.errorString()));
    }
    calendar_ = std::move(calendar);
    if (!files_.contains(name)) {
        files_.append(name);
        files_.sort();
    }
    refused_.removeIf([&name](const Refusal& refusal) { return refusal.file == name; });
    return name;
}

void CalendarFolder::remove(const QString& name) {
    // Only a name the folder's listing gave: nothing else is deleted.
    const bool listed = files_.contains(name) || std::any_of(refused_.begin(), refused_.end(),
                                                             [&name](const Refusal& refusal) {
                                                                 return refusal.file == name;
                                                             });
    if (!listed) refuse(name, 0, QStringLiteral("такого файла в папке нет"));
    QFile file(QDir(path_).filePath(name));
    if (file.exists() && !file.remove()) {
        refuse(name, 0, QStringLiteral("его не удаётся удалить (%1)").arg(file.errorString()));
    }
    load();
}
