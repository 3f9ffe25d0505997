#include "Unit1.h"

#include "announcer.h"
#include "application.h"
#include "beside.h"
#include "calendar_change.h"
#include "calendar_dialog.h"
#include "date_popup.h"
#include "result_keys.h"
#include "result_row.h"

#include "calc/calendar.h"
#include "calc/production_calendar.h"

#include <QDate>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace {

// Between the calendar widget's dates and the core's day numbers, by the
// core's own calendar. Dates of years 1..9999 only.
QDate dateOfDay(double dayNumber) {
    const calc::calendar::Date date = calc::calendar::dateOf(static_cast<std::int64_t>(dayNumber));
    return QDate(static_cast<int>(date.year), date.month, date.day);
}

double dayOfDate(QDate date) {
    return static_cast<double>(calc::calendar::dayNumber({date.year(), date.month(), date.day()}));
}

// What the production calendar says of a day, for the calendar popup;
// nothing outside the years it covers. Where the day's year comes from
// follows in brackets unless it is a decree.
std::optional<TDatePopup::DayMark> productionMark(const calc::production::Calendar& calendar,
                                                  QDate date) {
    using calc::production::Basis;
    using calc::production::DayKind;
    const std::int64_t day = static_cast<std::int64_t>(dayOfDate(date));
    if (!calendar.isCovered(day)) return std::nullopt;
    TDatePopup::DayMark mark{true, {}};
    switch (calendar.kindOf(day)) {
    case DayKind::Working: mark = {false, QStringLiteral("рабочий день")}; break;
    case DayKind::TransferredWorking: mark = {false, QStringLiteral("рабочий день (перенос)")}; break;
    case DayKind::Weekend: mark.words = QStringLiteral("выходной день"); break;
    case DayKind::Holiday: mark.words = QStringLiteral("нерабочий праздничный день"); break;
    case DayKind::TransferredDayOff: mark.words = QStringLiteral("выходной день (перенос)"); break;
    }
    // A working day an hour shorter, before a holiday.
    if (!mark.off && calendar.isShortened(day)) mark.words.prepend(QStringLiteral("сокращённый "));
    // A holiday a file names: by the file's own title.
    if (const std::string title = calendar.holidayTitle(day); !title.empty()) {
        mark.words += QStringLiteral(" «%1»").arg(QString::fromStdString(title));
    }
    switch (calendar.basisOf(date.year())) {
    case Basis::Decree: break;
    case Basis::File:
        mark.words += QStringLiteral(" (по файлу %1)")
                          .arg(QString::fromStdString(calendar.sourceOf(date.year())));
        break;
    case Basis::Rule: mark.words += QStringLiteral(" (предварительно)"); break;
    }
    return mark;
}

// The day the calendar opens on for a date field: its date, or where its
// day does not exist (29.02.2023, 31.04.2024, a blank or zero day) the
// nearest day of its month, as long as the month and year read. Read as
// the Calculate command reads a date field, two-digit years included.
std::optional<QDate> calendarDateOf(const QString& field, const calc::RegionalSettings& settings,
                                    const calc::Clock& clock) {
    if (const std::optional<double> date = calc::readDateField(field.toStdString(), settings, clock)) {
        return dateOfDay(*date);
    }
    const int dayWidth = 2;  // DD.MM.YYYY
    const std::optional<double> first = calc::readDateField(
        (QStringLiteral("01") + field.mid(dayWidth)).toStdString(), settings, clock);
    if (!first) return std::nullopt;
    const QDate month = dateOfDay(*first);
    const int day = field.left(dayWidth).trimmed().toInt();  // 0 for a blank day
    return month.addDays(std::clamp(day, 1, month.daysInMonth()) - 1);
}

}  // namespace

TForm1::TForm1(const calc::Clock& clock, SettingsSource readSettings, QWidget* parent)
    : TForm(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint),
      clock_(clock),
      readSettings_(std::move(readSettings)),
      settings_(readSettings_()) {
    setupUi(this);
    designLoaded();
    for (TDateEdit* field : {MaskEdit1, MaskEdit2, MaskEdit3}) {
        connect(field, &QLineEdit::textChanged, this, [this, field] { describeDateField(field); });
        connect(field, &TDateEdit::calendarAsked, this,
                [this, field] { TApplication::runHandler([this, field] { openCalendar(field); }); });
        connect(field, &TDateEdit::todayAsked, this,
                [this, field] { TApplication::runHandler([this, field] { putToday(field); }); });
        connect(field, &TDateEdit::productionCalendarAsked, this,
                [this] { TApplication::runHandler([this] { openCalendarFiles(); }); });
        field->setDateReader([this](const QString& pasted) -> std::optional<QString> {
            const std::optional<std::string> date =
                calc::wholeDateField(pasted.toStdString(), settings_, clock_);
            return date ? std::optional<QString>(QString::fromStdString(*date)) : std::nullopt;
        });
        field->setFieldReader([this](const QString& text) -> std::optional<QString> {
            const std::optional<double> date = dayOfField(text);
            return date ? std::optional<QString>(QString::fromStdString(calc::writeDateField(*date)))
                        : std::nullopt;
        });
    }
    // What a field says, as Calculate reads it under the regional settings
    // of the moment: a date field its day when it holds a valid date
    // (whichever way it is written), the increment what it asks for when it
    // reads, else the text. A text that reads says so in its first letter,
    // so that it never equals one that does not.
    const auto reading = [this](const TMaskEdit& field) {
        const QString text = field.fieldText();
        if (field.isMasked()) {
            if (const std::optional<double> day = dayOfField(text)) {
                return QStringLiteral("=%1").arg(*day, 0, 'f', 0);
            }
            return QStringLiteral("?") + text;
        }
        try {
            const calc::Increment increment = calc::readIncrement(text.toStdString(), settings_);
            return QStringLiteral("=%1 %2 %3 %4 %5 %6")
                .arg(increment.years)
                .arg(increment.months)
                .arg(increment.days, 0, 'g', 17)
                .arg(increment.workingDays ? QString::number(*increment.workingDays) : QString())
                .arg(increment.vacationDays ? QString::number(*increment.vacationDays, 'g', 17) : QString())
                .arg(increment.plain ? 1 : 0);
        } catch (const calc::Exception&) {
            return QStringLiteral("?") + text;
        }
    };
    differenceRow_ = new ResultRow(Label4, {MaskEdit1, MaskEdit2}, reading, this);
    shiftRow_ = new ResultRow(Label8, {MaskEdit3, MaskEdit4}, reading, this);
    // Under the increment field, beside «Нулевой отсчет», in the room the
    // design leaves there: two lines of the window's own font.
    termNote_ = new QLabel(this);
    termNote_->setObjectName(QStringLiteral("TermNote"));
    termNote_->setGeometry(MaskEdit4->x(), MaskEdit4->geometry().bottom() + 3,
                           width() - 8 - MaskEdit4->x(), Button1->y() - MaskEdit4->geometry().bottom() - 5);
    termNote_->setWordWrap(true);
    termNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    termNote_->hide();
    shiftRow_->setNote(termNote_);
    new ResultKeys(Label4, {MaskEdit1, MaskEdit2});
    new ResultKeys(Label8, {MaskEdit3, MaskEdit4});
    connect(Button1, &QPushButton::clicked, this,
            [this] { TApplication::runHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { TApplication::runHandler([this] { Button2Click(); }); });
    describeIncrementField();
    calendars_.load();
    if (!calendars_.refused().isEmpty()) {
        // Once the window is up: the start goes on as it would without them.
        QTimer::singleShot(0, this, &TForm1::noteRefusedCalendars);
    }
    Button1->setFocus();  // first in tab order
    TApplication::runCreateHandler([this] { FormCreate(); });
}

void TForm1::FormCreate() {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    MaskEdit1->setFieldText(
        QString::fromStdString(calc::writeDateField(calc::currentDateTime(clock_))));
    MaskEdit2->setFieldText(MaskEdit1->fieldText());
    MaskEdit3->setFieldText(MaskEdit1->fieldText());
    MaskEdit4->setFieldText(QStringLiteral("0"));
}

void TForm1::Button1Click() {
    recalculate([this] { calc::calculate(*this, settings_, clock_, calendars_.calendar()); });
}

void TForm1::Button2Click() {
    recalculate([this] { calc::zeroReference(*this, settings_, clock_, calendars_.calendar()); });
}

// A command may leave as an exception (a date past the writer's range) after
// writing some rows: the rows are told the run ended all the same.
void TForm1::recalculate(const std::function<void()>& command) {
    struct Run {
        TForm1* form;
        std::array<ResultRow*, 2> rows;
        ~Run() {
            for (ResultRow* row : rows) row->calculationEnded();
            form->announceResults();
        }
    };
    written_.clear();
    const Run run{this, {differenceRow_, shiftRow_}};
    for (ResultRow* row : run.rows) row->calculationStarted();
    command();
}

void TForm1::announceResults() {
    QStringList changed;
    QStringList all;
    for (const Written& written : std::as_const(written_)) {
        // A shifted date on a day off is heard with where its term ends.
        QString words = written.caption;
        if (written.result == calc::Result::ShiftedDate && !termNote_->isHidden()) {
            words += u'\n' + termNote_->text();
        }
        all.append(words);
        if (written.caption != written.before) changed.append(words);
    }
    // A command that wrote nothing ended in a message box, which is heard.
    if (all.isEmpty()) return;
    if (announcer_ == nullptr) announcer_ = new TAnnouncer(this);
    announcer_->announce((changed.isEmpty() ? all : changed).join(u'\n'));
}

TMaskEdit* TForm1::edit(calc::Field field) const {
    switch (field) {
    case calc::Field::FirstDate: return MaskEdit1;
    case calc::Field::SecondDate: return MaskEdit2;
    case calc::Field::StartDate: return MaskEdit3;
    case calc::Field::Increment: return MaskEdit4;
    }
    return MaskEdit4;
}

std::string TForm1::fieldText(calc::Field field) const {
    return edit(field)->fieldText().toStdString();
}

// The commands' writes (the zero reference's two fields) are edits the user
// can take back.
void TForm1::setFieldText(calc::Field field, const std::string& text) {
    edit(field)->editFieldText(QString::fromStdString(text));
}

ResultRow* TForm1::row(calc::Result result) const {
    return result == calc::Result::Difference ? differenceRow_ : shiftRow_;
}

void TForm1::setResult(calc::Result result, const std::string& text) {
    TLabel* label = result == calc::Result::Difference ? Label4 : Label8;
    const QString before = label->caption();
    label->setCaption(QString::fromStdString(text));
    written_.append({result, label->caption(), before});
    row(result)->written();
}

void TForm1::setResultDescription(calc::Result result, const std::string& text) {
    const TLabel* label = result == calc::Result::Difference ? Label4 : Label8;
    QString description = QString::fromStdString(text);
    // A caption wrapped onto more lines (a failure message longer than the
    // room beside the fields) can still be read on one, as it was written.
    if (description.isEmpty() && label->isWrapped()) {
        description = label->caption();
    }
    row(result)->described(description);
}

void TForm1::setResultNote(calc::Result result, const std::string& text) {
    if (result != calc::Result::ShiftedDate) return;
    termNote_->setText(QString::fromStdString(text));
    termNote_->setVisible(!text.empty());
}

std::optional<double> TForm1::dayOfField(const QString& text) const {
    return calc::readDateField(text.toStdString(), settings_, clock_);
}

void TForm1::describeDateField(TDateEdit* field) {
    const std::optional<double> date = dayOfField(field->fieldText());
    const QString description =
        date ? QString::fromStdString(calc::writeLongDate(*date)) : QString();
    field->setToolTip(description);
    field->setAccessibleDescription(description);
}

void TForm1::describeIncrementField() {
    // The fraction written with the user's own decimal separator, as the
    // field reads it.
    const QString hint = QStringLiteral("Дни: 10, -2") + QChar::fromLatin1(settings_.decimalSeparator) +
                         QStringLiteral("5; или 1 г 6 мес, 2 нед, 10 дн, 10 рд, 14 дн. отп.");
    MaskEdit4->setToolTip(hint);
    MaskEdit4->setAccessibleDescription(hint);
}

void TForm1::openCalendar(TDateEdit* field) {
    const QDate today = dateOfDay(calc::today(clock_));
    const std::optional<QDate> date = calendarDateOf(field->fieldText(), settings_, clock_);
    if (calendar_ == nullptr) {
        // The calendar as it is when a page is shown: files come and go.
        calendar_ = new TDatePopup(
            this, [this](QDate day) { return productionMark(calendars_.calendar(), day); });
        // A day told as its date, and what the production calendar makes of
        // it where it knows.
        calendar_->setDateWords([this](QDate shown) {
            QString words = QString::fromStdString(calc::writeLongDate(dayOfDate(shown)));
            if (const std::optional<TDatePopup::DayMark> mark =
                    productionMark(calendars_.calendar(), shown)) {
                words += QStringLiteral(", ") + mark->words;
            }
            return words;
        });
        connect(calendar_, &TDatePopup::picked, this, [this](QDate picked) {
            if (calendarField_ != nullptr) {
                calendarField_->editFieldText(
                    QString::fromStdString(calc::writeDateField(dayOfDate(picked))));
            }
        });
    }
    calendarField_ = field;
    calendar_->popUp(field, date.value_or(today), today);
}

void TForm1::putToday(TDateEdit* field) {
    field->editFieldText(QString::fromStdString(calc::writeDateField(calc::today(clock_))));
}

void TForm1::openCalendarFiles() {
    TCalendarDialog dialog(calendars_, this);
    // Working days shown already were counted by the calendar before: a row
    // is out of date when the calendar now makes it read otherwise.
    calc::production::Calendar before = calendars_.calendar();
    connect(&dialog, &TCalendarDialog::calendarChanged, this, [this, &before] {
        std::array<std::string, 4> fields;
        for (const calc::Field field : {calc::Field::FirstDate, calc::Field::SecondDate,
                                        calc::Field::StartDate, calc::Field::Increment}) {
            fields[static_cast<std::size_t>(field)] = fieldText(field);
        }
        const ResultsChanged changed =
            resultsChangedBy(fields, settings_, clock_, before, calendars_.calendar());
        if (changed.difference) differenceRow_->calendarChanged();
        if (changed.shift) shiftRow_->calendarChanged();
        before = calendars_.calendar();
    });
    dialog.exec();
}

void TForm1::noteRefusedCalendars() {
    QStringList messages;
    for (const CalendarFolder::Refusal& refusal : calendars_.refused()) {
        messages.append(calendars_.refusalWords(refusal));
    }
    const QString refused = messages.size() == 1
                                ? QStringLiteral("Не принят файл производственного календаря.")
                                : QStringLiteral("Не приняты файлы производственного календаря.");
    auto* note = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                 refused, QMessageBox::Ok, this);
    note->setObjectName(QStringLiteral("RefusedCalendarsNote"));
    note->setInformativeText(messages.join(QLatin1Char('\n')) +
                             QStringLiteral("\n\nФайлы — в меню поля даты, «Производственный календарь…»."));
    note->setWindowModality(Qt::NonModal);
    note->setAttribute(Qt::WA_DeleteOnClose);
    // Beside the window, not over the fields the user is about to type in.
    note->adjustSize();
    const QMargins frame = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    const auto global = [](const QWidget* w) {
        return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    };
    const QList<QRect> fields = {global(MaskEdit1), global(MaskEdit2), global(MaskEdit3),
                                 global(MaskEdit4)};
    if (const QScreen* screen = this->screen()) {
        note->move(placeBeside(note->size().grownBy(frame), frameGeometry(),
                               {fields + QList<QRect>{global(Label4), global(Label8)}, fields},
                               screen->availableGeometry()));
    }
    note->show();
}

void TForm1::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        settings_ = readSettings_();
        describeIncrementField();
        // A field may mean something else now ("1,5" once the decimal
        // separator is a point): the result beside it no longer answers it.
        differenceRow_->settingsChanged();
        shiftRow_->settingsChanged();
    }
}

