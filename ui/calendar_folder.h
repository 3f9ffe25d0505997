// The production calendars the user has added from files: a folder in the
// user's application data, read at the start, and the calendar it makes.
//
//   Linux:   ~/.local/share/sutomer/production-calendars/ (or $XDG_DATA_HOME/…)
//   Windows: %APPDATA%\sutomer\production-calendars
//
// Every *.xml file there (calendar_file.h) is loaded in the order of the
// names; a file that does not load is refused whole, with its message, and
// the others are loaded without it. Its years replace the built-in ones; a
// year another file already gives is refused too, since which of two
// calendars for one year should count cannot be told. Adding a file copies
// it in under its own name only when it loads, and replaces an earlier file
// of that name only when asked to (prepare() says what would be lost); the
// copy is written to a temporary name and renamed, so a copy that fails
// leaves the folder as it was. Removing one deletes the copy and hands back
// its bytes, so that it can be put back. Nothing here runs or opens
// anything but the files it reads and writes, and only plain file names
// are used inside the folder.
#pragma once

#include "calc/production_calendar.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CalendarFolder {
public:
    // A file in the folder that did not load, and why.
    struct Refusal {
        QString file;
        QString message;
        std::optional<std::int64_t> year;  // the year it names, when that can be read
    };

    // The folder in the user's application data (above).
    static QString standardPath();
    // Whether `name` can be a file of the folder: a plain name ending in
    // .xml, no folders, no hidden file, nothing a system reserves.
    static bool isPlainFileName(const QString& name);

    explicit CalendarFolder(QString path = standardPath());

    // Reads the folder again from scratch: the built-in calendar with every
    // file that loads. A missing folder is an empty one.
    void load();

    const QString& path() const { return path_; }
    const calc::production::Calendar& calendar() const { return calendar_; }
    // The files loaded, in name order.
    const QStringList& files() const { return files_; }
    // The files refused by the latest load(), in name order.
    const QList<Refusal>& refused() const { return refused_; }
    // What the start-up note says of a refused file: its message, then
    // where the year it names now comes from («2025 год считается по файлу
    // «Татарстан 2025.xml».», by the decree, or by the rule), or that its
    // year could not be read.
    QString refusalWords(const Refusal& refusal) const;
    // The country a loaded file says its calendar is of («ru», «by», a
    // region's «tatar»); empty when it says none.
    QString countryOf(const QString& file) const { return countries_.value(file); }

    // A file read and checked, ready to be copied in by add().
    struct Addition {
        QString name;
        QByteArray bytes;
        calc::production::Calendar calendar;  // the folder's calendar with the file
        // A file of that name is in the folder already (loaded or refused):
        // adding this one replaces it.
        bool replaces = false;
        // The years the file of that name gives now and this one does not,
        // ascending: adding this one takes them away.
        QList<std::int64_t> yearsTakenAway;
        QString country;  // as the file writes it; empty when it does not
    };

    // Reads and checks the file at `source` as add() would take it; changes
    // nothing. Throws calc::EConvertError with the message for a name that
    // is not plain or a file that does not load.
    Addition prepare(const QString& source) const;
    // Copies a prepared file into the folder under its name, replacing a
    // file of that name, and returns the name. Precondition: the folder was
    // not changed since prepare(). Throws calc::EConvertError, with the
    // folder and the calendar as they were, when the copy fails.
    QString add(const Addition& addition);
    // prepare() and add() at once, refusing a file whose name the folder
    // already has: nothing is replaced without asking.
    QString add(const QString& source);
    // Deletes the folder's file `name` (loaded or refused) and loads the
    // folder again. Returns the bytes it held, for restore(); none when it
    // was gone already. Throws calc::EConvertError when it cannot be deleted.
    QByteArray remove(const QString& name);
    // Puts back a file remove() took, as it was, and loads the folder again.
    // Throws calc::EConvertError, changing nothing, when a file of that name
    // is there again or the copy fails.
    void restore(const QString& name, const QByteArray& bytes);

private:
    // Whether the folder has a file `name`, on disk or listed.
    bool holds(const QString& name) const;
    // Writes `bytes` as the folder's file `name`: to a temporary name, then
    // renamed. Throws calc::EConvertError, the folder as it was, on failure.
    void write(const QString& name, const QByteArray& bytes) const;
    // The calendar with the file `name` of these bytes in place of any
    // earlier file of that name. Throws calc::EConvertError.
    calc::production::Calendar withFile(const calc::production::Calendar& calendar,
                                        const QString& name, const QByteArray& bytes,
                                        QString& country) const;

    QString path_;
    calc::production::Calendar calendar_;
    QStringList files_;
    QList<Refusal> refused_;
    QHash<QString, QString> countries_;  // a loaded file's name -> its country
};

// Years in words: «2028 год», «2028 и 2030 годы», «2013, 2028 и 2030 годы».
QString yearsWords(const QList<std::int64_t>& years);

// Where a year's days come from under `calendar`, to follow «считается»:
// «по файлу «x.xml»», «по постановлению Правительства», «по правилу
// Трудового кодекса (предварительно)». Precondition: a covered year.
QString yearBasisWords(const calc::production::Calendar& calendar, std::int64_t year);

// Where these years' days come from under `calendar`, as a sentence without
// its full stop: «2028 год считается по правилу Трудового кодекса
// (предварительно)», the years of each source together; «2028 год теперь
// считается …» or «2028 год будет считаться …» as asked.
enum class YearsTense { Is, IsNow, WillBe };
QString yearsBasisSentence(const calc::production::Calendar& calendar,
                           const QList<std::int64_t>& years, YearsTense tense = YearsTense::Is);
