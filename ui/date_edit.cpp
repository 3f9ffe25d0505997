#include "date_edit.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>

#include <utility>

namespace {

const QKeyCombination calendarKeys[] = {Qt::Key_F4, Qt::ALT | Qt::Key_Down};
const QKeyCombination todayKey = Qt::CTRL | Qt::Key_Semicolon;

}  // namespace

TDateEdit::TDateEdit(QWidget* parent) : TMaskEdit(parent) {}

void TDateEdit::setDateReader(DateReader reader) { readDate_ = std::move(reader); }

void TDateEdit::setFieldReader(DateReader reader) { readField_ = std::move(reader); }

void TDateEdit::keyPressEvent(QKeyEvent* event) {
    const QKeyCombination key(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    if (key == calendarKeys[0] || key == calendarKeys[1]) {
        event->accept();
        forgetTypedKeys();
        emit calendarAsked();
        return;
    }
    if (key == todayKey) {
        event->accept();
        forgetTypedKeys();
        emit todayAsked();
        return;
    }
    TMaskEdit::keyPressEvent(event);
}

void TDateEdit::addOwnActions(QMenu* menu) {
    menu->addSeparator();
    QAction* calendar = menu->addAction(QStringLiteral("Календарь…"));
    calendar->setShortcuts({calendarKeys[0], calendarKeys[1]});
    connect(calendar, &QAction::triggered, this, &TDateEdit::calendarAsked);
    QAction* today = menu->addAction(QStringLiteral("Сегодня"));
    today->setShortcut(todayKey);
    connect(today, &QAction::triggered, this, &TDateEdit::todayAsked);
    addProductionCalendarAction(menu);
}

void TDateEdit::addProductionCalendarAction(QMenu* menu) {
    menu->addSeparator();
    QAction* files = menu->addAction(QStringLiteral("Производственный календарь…"));
    connect(files, &QAction::triggered, this, &TDateEdit::productionCalendarAsked);
}

std::optional<QString> TDateEdit::wholePaste(const QString& pasted) const {
    return readDate_ ? readDate_(pasted) : std::nullopt;
}

void TDateEdit::entryEnded() {
    if (!readField_) {
        return;
    }
    const QString text = fieldText();
    const std::optional<QString> whole = readField_(text);
    if (whole && *whole != text) {
        editFieldText(*whole);
    }
}
