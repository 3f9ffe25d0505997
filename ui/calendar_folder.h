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
// it in under its own name (replacing an earlier file of that name) only
// when it loads; removing one deletes the copy. Nothing here runs or opens
// anything but the files it reads and writes, and only plain file names
// are used inside the folder.
#pragma once

#include "calc/production_calendar.h"

#include <QList>
#include <QString>
#include <QStringList>

class CalendarFolder {
public:
    // A file in the folder that did not load, and why.
    struct Refusal {
        QString file;
        QString message;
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

    // Loads the file at `source` and copies it into the folder under its
    // name. Returns that name. Throws calc::EConvertError with the message,
    // with the folder and the calendar as they were, for a name that is not
    // plain, a file that does not load, or a copy that fails.
    QString add(const QString& source);
    // Deletes the folder's file `name` (loaded or refused) and loads the
    // folder again. Throws calc::EConvertError when it cannot be deleted.
    void remove(const QString& name);

private:
    // The calendar with the file `name` of these bytes in place of any
    // earlier file of that name. Throws calc::EConvertError.
    calc::production::Calendar withFile(const calc::production::Calendar& calendar,
                                        const QString& name, const QByteArray& bytes) const;

    QString path_;
    calc::production::Calendar calendar_;
    QStringList files_;
    QList<Refusal> refused_;
};
