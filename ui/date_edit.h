// TDateEdit: a masked field that holds a date (the window's date fields, with
// the mask "00.00.0000;_"). Beyond what TMaskEdit does for any masked field:
// - F4 or Alt+Down asks for a calendar to pick the date from, Ctrl+; for
//   today's date; its context menu offers both («Календарь…», «Сегодня»)
//   after the editing ones. The window answers them (calendarAsked,
//   todayAsked): the field knows no clock and no calendar; the menu also
//   opens the production calendar's files («Производственный календарь…»,
//   productionCalendarAsked);
// - a pasted or dropped text that the date reader the window sets reads as
//   one whole date replaces the whole field with it, wherever the cursor
//   is, as one edit (TMaskEdit::wholePaste).
#pragma once

#include "mask_edit.h"

#include <functional>
#include <optional>

class TDateEdit : public TMaskEdit {
    Q_OBJECT

public:
    explicit TDateEdit(QWidget* parent = nullptr);

    // The field's text for a pasted text that is one whole date, or nothing.
    using DateReader = std::function<std::optional<QString>(const QString& pasted)>;
    void setDateReader(DateReader reader);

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

private:
    void addProductionCalendarAction(QMenu* menu);

    DateReader readDate_;
};
