#include "calendar_file.h"

#include "calc/calc.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringList>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace {

using calc::production::DayRow;
using calc::production::DayType;
using calc::production::YearRows;

[[noreturn]] void refuse(const QString& name, qint64 line, const QString& what) {
    throw calc::EConvertError(calendarFileMessage(name, line, what).toStdString());
}

// An element's name as a message quotes it: <day>.
QString tag(QStringView name) { return QStringLiteral("<%1>").arg(name); }

// What the toolkit's reader found wrong, in Russian: its own words (the
// toolkit's Russian translation is loaded) after ours, as a clause.
QString xmlFailure(const QXmlStreamReader& xml) {
    if (xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        return QStringLiteral("файл обрывается, не закрыв все элементы");
    }
    QString detail = xml.errorString();
    while (detail.endsWith(QLatin1Char('.'))) detail.chop(1);
    if (!detail.isEmpty()) detail[0] = detail[0].toLower();
    return QStringLiteral("XML составлен неправильно: %1").arg(detail);
}

class Reader {
public:
    Reader(QByteArrayView bytes, const QString& name) : xml_(bytes.toByteArray()), name_(name) {}

    std::vector<YearRows> read() {
        if (!xml_.readNextStartElement()) failXml();
        if (xml_.name() != QLatin1String("calendar")) {
            fail(QStringLiteral("ожидается элемент %1, а не %2")
                     .arg(tag(u"calendar"), tag(xml_.name())));
        }
        YearRows year;
        year.line = line();
        year.year = number(u"calendar", QLatin1String("year"), QStringLiteral("год"), 18);
        // A code, not a sentence: one short line whatever the file says.
        country_ = xml_.attributes().value(QLatin1String("country")).toString().simplified().left(kMaxTitle);
        bool days = false;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("days")) {
                days = true;
                readDays(year);
            } else if (xml_.name() == QLatin1String("holidays")) {
                readHolidays();
            } else {
                xml_.skipCurrentElement();  // whatever a later form adds
            }
        }
        if (xml_.hasError()) failXml();
        // Whatever follows the root must be nothing but comments and space.
        while (!xml_.atEnd()) xml_.readNext();
        if (xml_.hasError()) failXml();
        if (!days) {
            refuse(name_, year.line,
                   QStringLiteral("в элементе %1 нет списка дней %2")
                       .arg(tag(u"calendar"), tag(u"days")));
        }
        // The list of holidays may come after the days: titles are given
        // once everything is read. An h that names no listed holiday still
        // makes its day a holiday, one without a title.
        for (qsizetype i = 0; i < holidayIds_.size(); ++i) {
            const auto title = titles_.constFind(holidayIds_[i]);
            if (title != titles_.constEnd()) {
                year.days[static_cast<std::size_t>(i)].holidayTitle = title->toStdString();
            }
        }
        return {std::move(year)};
    }

    const QString& country() const { return country_; }

private:
    void readHolidays() {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("holiday")) {
                const QString id = xml_.attributes().value(QLatin1String("id")).toString();
                // One line, and no longer than a tooltip can show.
                QString title = xml_.attributes().value(QLatin1String("title")).toString().simplified();
                if (title.size() > kMaxTitle) title = title.left(kMaxTitle - 1) + QChar(u'…');
                if (!id.isEmpty() && !title.isEmpty()) titles_.insert(id, title);
            }
            xml_.skipCurrentElement();
        }
        if (xml_.hasError()) failXml();
    }

    void readDays(YearRows& year) {
        while (xml_.readNextStartElement()) {
            if (xml_.name() == QLatin1String("day")) year.days.push_back(readDay());
            xml_.skipCurrentElement();
        }
        if (xml_.hasError()) failXml();
    }

    DayRow readDay() {
        DayRow row;
        row.line = line();
        const QStringView date = xml_.attributes().value(QLatin1String("d"));
        if (date.isNull()) fail(QStringLiteral("у дня нет даты (атрибута d)"));
        if (!monthDay(date, row.month, row.day)) {
            fail(QStringLiteral("дата дня «%1» не в виде ММ.ДД").arg(date));
        }
        // The core refuses a type other than 1..3 with the day named.
        row.type = static_cast<DayType>(
            static_cast<int>(number(u"day", QLatin1String("t"), QStringLiteral("тип дня"), 9)));
        const QStringView holiday = xml_.attributes().value(QLatin1String("h"));
        row.holiday = !holiday.isEmpty();
        holidayIds_.append(holiday.toString());
        // The day whose day off this one takes; whether it exists is the core's check.
        const QStringView from = xml_.attributes().value(QLatin1String("f"));
        if (!from.isEmpty() && !monthDay(from, row.fromMonth, row.fromDay)) {
            fail(QStringLiteral("день переноса «%1» не в виде ММ.ДД").arg(from));
        }
        return row;
    }

    // "MM.DD", one or two digits each, into month and day.
    static bool monthDay(QStringView text, int& month, int& day) {
        static const QRegularExpression form(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})$"));
        const QRegularExpressionMatch match = form.match(text);
        if (!match.hasMatch()) return false;
        month = match.capturedView(1).toInt();
        day = match.capturedView(2).toInt();
        return true;
    }

    // An attribute that must be a whole number of at most `digits` digits;
    // its range is the core's check.
    qint64 number(QStringView element, QLatin1String attribute, const QString& what, int digits) {
        const QStringView text = xml_.attributes().value(attribute);
        if (text.isNull()) {
            fail(QStringLiteral("у элемента %1 нет атрибута %2").arg(tag(element), attribute));
        }
        const QRegularExpression whole(QStringLiteral("^[+-]?\\d{1,%1}$").arg(digits));
        if (!whole.match(text).hasMatch()) {
            fail(QStringLiteral("%1 «%2» не целое число").arg(what, text));
        }
        return text.toLongLong();
    }

    // Lines past the range of int are no calendar's: the size is capped.
    int line() const { return static_cast<int>(xml_.lineNumber()); }
    [[noreturn]] void fail(const QString& what) const { refuse(name_, line(), what); }
    [[noreturn]] void failXml() const { refuse(name_, line(), xmlFailure(xml_)); }

    static constexpr qsizetype kMaxTitle = 100;

    QXmlStreamReader xml_;
    const QString& name_;
    QString country_;
    QHash<QString, QString> titles_;  // <holiday>'s id -> its title
    QStringList holidayIds_;          // each day's h, empty for none, in the days' order
};

}  // namespace

QString calendarFileMessage(const QString& name, qint64 line, const QString& what) {
    const QString file = QStringLiteral("Файл «%1»").arg(name);
    return line > 0 ? QStringLiteral("%1, строка %2: %3.").arg(file).arg(line).arg(what)
                    : QStringLiteral("%1: %2.").arg(file, what);
}

std::vector<YearRows> readCalendarXml(QByteArrayView xml, const QString& name, QString* country) {
    // Said plainly, not as XML cut short.
    if (xml.trimmed().isEmpty()) refuse(name, 0, QStringLiteral("файл пуст"));
    Reader reader(xml, name);
    std::vector<YearRows> years = reader.read();
    if (country != nullptr) *country = reader.country();
    return years;
}

std::optional<std::int64_t> calendarFileYear(QByteArrayView bytes) {
    QXmlStreamReader xml(bytes.toByteArray());
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("calendar")) return std::nullopt;
    static const QRegularExpression whole(QStringLiteral("^\\d{1,9}$"));
    const QStringView year = xml.attributes().value(QLatin1String("year"));
    if (!whole.match(year).hasMatch()) return std::nullopt;
    return year.toLongLong();
}

QByteArray calendarFileBytes(const QString& path, const QString& name) {
    // Nothing but a plain file: a folder, a device or a pipe is not read.
    if (!QFileInfo(path).isFile()) refuse(name, 0, QStringLiteral("это не обычный файл"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refuse(name, 0, QStringLiteral("его не удаётся прочитать (%1)").arg(file.errorString()));
    }
    const QByteArray bytes = file.read(kMaxCalendarFileSize + 1);
    if (bytes.size() > kMaxCalendarFileSize) {
        refuse(name, 0, QStringLiteral("он больше 1 МБ, это не календарь одного года"));
    }
    if (file.error() != QFileDevice::NoError) {
        refuse(name, 0, QStringLiteral("его не удаётся прочитать (%1)").arg(file.errorString()));
    }
    return bytes;
}

std::vector<YearRows> readCalendarFile(const QString& path, const QString& name) {
    return readCalendarXml(calendarFileBytes(path, name), name);
}
