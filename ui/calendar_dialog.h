// TCalendarDialog: «Производственный календарь», opened from a date field's
// context menu. It tells which years the working days come from where (the
// Government's decrees, a file by its name, the Labour Code's rule alone —
// provisional), lists the files that were refused with their messages, and
// adds a file to the folder (calendar_folder.h) or removes one. The folder
// does the work; the dialog shows it and says when the calendar changed.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class CalendarFolder;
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
    // throws calc::EConvertError with its message and changes nothing.
    void addFile(const QString& path);
    // Removes the folder's file `name` and shows the folder again.
    void removeFile(const QString& name);

signals:
    // The folder's calendar changed: a file was added or removed.
    void calendarChanged();

private:
    void showFolder();
    // The file of the row selected, or none.
    QString selectedFile() const;

    CalendarFolder& folder_;
    FileChooser chooseFile_;
    QTreeWidget* years_;
    QLabel* refused_;
    QPushButton* remove_;
};
