// TDateEdit: a masked field that holds a date (the window's date fields, with
// the mask "00.00.0000;_"). Beyond what TMaskEdit does for any masked field:
// - F4 or Alt+Down asks for a calendar to pick the date from, Ctrl+; for
//   today's date; its context menu offers both («Календарь…», «Сегодня»)
//   after the editing ones. The window answers them (calendarAsked,
//   todayAsked): the field knows no clock and no calendar; the menu also
//   opens the production calendar's files («Производственный календарь…»,
//   productionCalendarAsked);
// - a pasted or dropped text in which the date reader the window sets finds
//   one date replaces the whole field with it, wherever the cursor is, as
//   one edit (TMaskEdit::wholePaste); any other is the masked field's to
//   take at the cursor or refuse;
// - leaving the field for another control writes the date it holds whole,
//   as the field reader the window sets reads it ("1 .6 .27  " becomes
//   "01.06.2027"), as one edit; a text that does not read stays as typed.
#pragma once

#include "mask_edit.h"

#include <functional>
#include <optional>

class TDateEdit : public TMaskEdit {
    Q_OBJECT

public:
    explicit TDateEdit(QWidget* parent = nullptr);

    // A date field's text, DD.MM.YYYY, for the date a text holds, or nothing.
    using DateReader = std::function<std::optional<QString>(const QString& text)>;
    // For a pasted or dropped text.
    void setDateReader(DateReader reader);
    // For the field's own text, as it is left.
    void setFieldReader(DateReader reader);

signals:
    // Made with the menu's items, not with the field, so that they cost the
    // program's start nothing.
    void calendarAsked();
    void todayAsked();
    void productionCalendarAsked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void addOwnActions(QMenu* menu) override;
    std::optional<QString> wholePaste(const QString& pasted) const override;
    void entryEnded() override;

private:
    void addProductionCalendarAction(QMenu* menu);

    DateReader readDate_;
    DateReader readField_;
};
