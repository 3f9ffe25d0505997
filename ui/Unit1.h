// The main window. It passes the field texts to the calculation core and
// shows what comes back: the handlers hold no arithmetic, they only run the
// core's commands, which read MaskEdit1..MaskEdit4 and write Label4 and
// Label8 through the calc::CalculatorForm interface implemented here.
// The controls and their properties come from Unit1.ui; the platform pieces
// (TForm, TMaskEdit, TDateEdit, TLabel, TApplication) give them the
// behaviour of the window, so that this unit holds the design and its handlers.
// Beyond the design, without a control of their own: each date field and
// result tells its date written out (or the difference in years, months and
// weeks) as its tooltip and accessible description (a failure caption
// wrapped onto a second line, its own text); a result whose fields changed
// since, or that the last calculation stopped short of, is drawn grey and
// says it is out of date (ResultRow); and a date field picks its date
// from a calendar (F4, Alt+Down) or takes today's (Ctrl+;), also from its
// context menu, and takes the one date a pasted text holds whole, or
// nothing (calc::wholeDateField);
// the calendar shows the production calendar's holidays and days off, and
// the increment field tells the forms it reads; a shifted date on a
// non-working day has a line under it that says where a term ends (TermNote). The production calendar is
// the built-in one with the years of the user's files (calendar_folder.h),
// read at creation; a file refused then is told in a note that does not
// stop the start, and the files are managed from a date field's menu.
// What the window writes into a field is an edit Ctrl+Z takes back.
// The names of the class, the controls and the handlers (TForm1, Label4,
// MaskEdit1, Button1Click, FormCreate...) follow the window's design and are
// kept as they are.
#pragma once

#include "calendar_folder.h"
#include "form.h"
#include "ui_Unit1.h"

#include "calc/calc.h"

#include <QLabel>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class ResultRow;
class TAnnouncer;
class TDatePopup;

class TForm1 : public TForm, public Ui::TForm1, public calc::CalculatorForm {
    Q_OBJECT

public:
    // Where the regional settings come from: read at creation and again
    // whenever the toolkit announces a change of locale.
    using SettingsSource = std::function<calc::RegionalSettings()>;

    // The clock must outlive the window.
    TForm1(const calc::Clock& clock, SettingsSource readSettings, QWidget* parent = nullptr);

    const calc::RegionalSettings& regionalSettings() const { return settings_; }
    // The production calendar the commands and the calendar count with.
    const calc::production::Calendar& productionCalendar() const { return calendars_.calendar(); }

    // calc::CalculatorForm
    std::string fieldText(calc::Field field) const override;
    void setFieldText(calc::Field field, const std::string& text) override;
    void setResult(calc::Result result, const std::string& text) override;
    void setResultDescription(calc::Result result, const std::string& text) override;
    void setResultNote(calc::Result result, const std::string& text) override;

    // Handlers.
    void FormCreate();
    void Button1Click();
    void Button2Click();

protected:
    void changeEvent(QEvent* event) override;

private:
    TMaskEdit* edit(calc::Field field) const;
    ResultRow* row(calc::Result result) const;
    // Runs a command that calculates, marking the rows it does not reach,
    // and tells a screen reader what it wrote.
    void recalculate(const std::function<void()>& command);
    // The captions the last command wrote that changed, or all it wrote
    // when none did, told to a screen reader wherever the keyboard is.
    void announceResults();
    // A date field's text as Calculate reads it: its day number, or nothing.
    std::optional<double> dayOfField(const QString& text) const;
    // A date field's tooltip and accessible description: its date written
    // out while it holds a valid one, none otherwise.
    void describeDateField(TDateEdit* field);
    // The increment field's tooltip and accessible description: the forms
    // it reads, a fraction written with the settings' decimal separator.
    void describeIncrementField();
    // The calendar under a date field, made the first time it is asked for.
    void openCalendar(TDateEdit* field);
    // Today's date, from the window's clock, into a date field.
    void putToday(TDateEdit* field);
    // The dialog of the production calendar's files, modal.
    void openCalendarFiles();
    // The files of the calendar folder refused at creation, in a note that
    // leaves the window free to use.
    void noteRefusedCalendars();

    const calc::Clock& clock_;
    SettingsSource readSettings_;
    calc::RegionalSettings settings_;
    TDatePopup* calendar_ = nullptr;  // made on first use, owned as a child
    ResultRow* differenceRow_ = nullptr;    // Label4, owned as a child
    ResultRow* shiftRow_ = nullptr;         // Label8, owned as a child
    QLabel* termNote_ = nullptr;            // under Label8: where a term ends; owned as a child
    TDateEdit* calendarField_ = nullptr;    // the field the calendar is open for
    TAnnouncer* announcer_ = nullptr;       // made on the first calculation
    // The captions the running command wrote, each with its text before.
    struct Written {
        calc::Result result;
        QString caption;
        QString before;
    };
    QList<Written> written_;
    CalendarFolder calendars_;
};
