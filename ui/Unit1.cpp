#include "Unit1.h"

#include "application.h"
#include "date_popup.h"

#include "calc/calendar.h"
#include "calc/production_calendar.h"

#include <QDate>
#include <QGuiApplication>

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
// nothing outside the years it covers.
std::optional<TDatePopup::DayMark> productionMark(QDate date) {
    using calc::production::DayKind;
    const std::int64_t day = static_cast<std::int64_t>(dayOfDate(date));
    if (!calc::production::isCovered(day)) return std::nullopt;
    TDatePopup::DayMark mark{true, {}};
    switch (calc::production::kindOf(day)) {
    case DayKind::Working: mark = {false, QStringLiteral("рабочий день")}; break;
    case DayKind::TransferredWorking: mark = {false, QStringLiteral("рабочий день (перенос)")}; break;
    case DayKind::Weekend: mark.words = QStringLiteral("выходной день"); break;
    case DayKind::Holiday: mark.words = QStringLiteral("нерабочий праздничный день"); break;
    case DayKind::TransferredDayOff: mark.words = QStringLiteral("выходной день (перенос)"); break;
    }
    if (calc::production::isProvisional(day)) mark.words += QStringLiteral(" (предварительно)");
    return mark;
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
        field->setDateReader([this](const QString& pasted) -> std::optional<QString> {
            const std::optional<std::string> date =
                calc::wholeDateField(pasted.toStdString(), settings_, clock_);
            return date ? std::optional<QString>(QString::fromStdString(*date)) : std::nullopt;
        });
        field->setFieldReader([this](const QString& text) -> std::optional<QString> {
            const std::optional<double> date =
                calc::readDateField(text.toStdString(), settings_, clock_);
            return date ? std::optional<QString>(QString::fromStdString(calc::writeDateField(*date)))
                        : std::nullopt;
        });
    }
    connect(Button1, &QPushButton::clicked, this,
            [this] { TApplication::runHandler([this] { Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this,
            [this] { TApplication::runHandler([this] { Button2Click(); }); });
    describeIncrementField();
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

void TForm1::Button1Click() { calc::calculate(*this, settings_, clock_); }

void TForm1::Button2Click() { calc::zeroReference(*this, settings_, clock_); }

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

void TForm1::setResult(calc::Result result, const std::string& text) {
    TLabel* label = result == calc::Result::Difference ? Label4 : Label8;
    label->setCaption(QString::fromStdString(text));
}

void TForm1::setResultDescription(calc::Result result, const std::string& text) {
    TLabel* label = result == calc::Result::Difference ? Label4 : Label8;
    QString description = QString::fromStdString(text);
    // A caption that runs past the window's edge (a failure message is
    // longer than the design leaves room for) can still be read whole.
    if (description.isEmpty() && !rect().contains(label->geometry())) {
        description = label->caption();
    }
    label->setToolTip(description);
    label->setAccessibleDescription(description);
}

void TForm1::describeDateField(TDateEdit* field) {
    const std::optional<double> date =
        calc::readDateField(field->fieldText().toStdString(), settings_, clock_);
    const QString description =
        date ? QString::fromStdString(calc::writeLongDate(*date)) : QString();
    field->setToolTip(description);
    field->setAccessibleDescription(description);
}

void TForm1::describeIncrementField() {
    // The fraction written with the user's own decimal separator, as the
    // field reads it.
    const QString hint = QStringLiteral("Дни: 10, -2") + QChar::fromLatin1(settings_.decimalSeparator) +
                         QStringLiteral("5; или 1 г 6 мес, 2 нед, 10 дн, 10 рд");
    MaskEdit4->setToolTip(hint);
    MaskEdit4->setAccessibleDescription(hint);
}

void TForm1::openCalendar(TDateEdit* field) {
    const QDate today = dateOfDay(calc::today(clock_));
    const std::optional<double> date =
        calc::readDateField(field->fieldText().toStdString(), settings_, clock_);
    if (calendar_ == nullptr) {
        calendar_ = new TDatePopup(this, productionMark);
        // A day told as its date, and what the production calendar makes of
        // it where it knows.
        calendar_->setDateWords([](QDate shown) {
            QString words = QString::fromStdString(calc::writeLongDate(dayOfDate(shown)));
            if (const std::optional<TDatePopup::DayMark> mark = productionMark(shown)) {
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
    calendar_->popUp(field, date ? dateOfDay(*date) : today, today);
}

void TForm1::putToday(TDateEdit* field) {
    field->editFieldText(QString::fromStdString(calc::writeDateField(calc::today(clock_))));
}

void TForm1::changeEvent(QEvent* event) {
    TForm::changeEvent(event);
    if (event->type() == QEvent::LocaleChange) {
        settings_ = readSettings_();
        describeIncrementField();
    }
}

