// TCalendarDialog: «Производственный календарь», opened from a date field's
// context menu. It tells which years the working days come from where (the
// Government's decrees, a file by its name, the Labour Code's rule alone —
// provisional), lists the files that were refused with their messages, and
// adds a file to the folder (calendar_folder.h) or removes one. A file of a
// name the folder has already replaces it only when the user says so (the
// safe answer the default), told which years it takes away; a file removed
// can be put back while the dialog is open. The folder does the work; the
// dialog shows it and says when the calendar changed.
#pragma once

#include "calendar_folder.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

class TCalendarDialog : public QDialog {
    Q_OBJECT

public:
    TCalendarDialog(CalendarFolder& folder, QWidget* parent = nullptr);

    // Where «Добавить файл…» takes the file from: the toolkit's file dialog
    // unless set (a test sets its own). An empty path adds nothing.
    using FileChooser = std::function<QString(QWidget* parent)>;
    void setFileChooser(FileChooser chooser);

    // Adds the file at `path` and shows the folder again; a refused file
    // throws calc::EConvertError with its message and changes nothing. A
    // file of a name the folder has is asked about first; «Отмена» changes
    // nothing.
    void addFile(const QString& path);
    // Removes the folder's file `name` and shows the folder again; the file
    // can be put back by «Вернуть файл» until another file is removed or
    // the dialog closes.
    void removeFile(const QString& name);
    // Puts back the file removed last.
    void restoreFile();

signals:
    // The folder's calendar changed: a file was added or removed.
    void calendarChanged();

private:
    // Whether the user lets `addition` replace the folder's file of its name.
    bool replacementConfirmed(const CalendarFolder::Addition& addition);
    // Says what the last change did, below the list.
    void tell(const QString& what);
    void showFolder();
    // The file of the row selected, or none.
    QString selectedFile() const;

    CalendarFolder& folder_;
    FileChooser chooseFile_;
    QTreeWidget* years_;
    QLabel* refused_;
    QLabel* status_;
    QPushButton* remove_;
    QPushButton* restore_;
    // The file removed last, to be put back: its name and bytes.
    QString removedName_;
    QByteArray removedBytes_;
};
