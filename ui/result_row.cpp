/*
 * Tracks whether a result caption still matches its fields and redraws it when that changes.
 * Edits, settings or calendar changes and runs that skip the row set staleness_, written() clears
 * it, and show() turns the state into colours and descriptions. A run is bracketed by
 * calculationStarted() and calculationEnded(), with written() between them if the row was reached.
 */
#include "result_row.h"

#include "label.h"
#include "mask_edit.h"

#include <QLabel>

#include <utility>

namespace {

// Said after an out-of-date caption's description, by why it is.
const QString kFieldsChanged = QStringLiteral("(устарело: поля изменены)");
const QString kNotRecalculated = QStringLiteral("(устарело: не пересчитано из-за ошибки)");
const QString kCalendarChanged = QStringLiteral("(устарело: изменён производственный календарь)");
const QString kSettingsChanged = QStringLiteral("(устарело: изменены региональные настройки)");

}  // namespace

ResultRow::ResultRow(TLabel* caption, std::initializer_list<TMaskEdit*> fields, Reading reading,
                     QObject* parent)
    : QObject(parent),
      caption_(caption),
      fields_(fields),
      reading_(std::move(reading)),
      designPalette_(caption->palette()) {
    // readings_ runs parallel to fields_, and the captured index serves both. The reading function
    // is called here already, so it must be ready for use.
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        readings_.push_back(reading_(*fields_[i]));
        connect(fields_[i], &QLineEdit::textChanged, this, [this, i] { fieldChanged(i); });
    }
}

// 5.0:1 on the window's face (240, 240, 240), where the design's red gives
// 3.5:1: as readable as a normal text must be, and plainly not red.
QColor ResultRow::outOfDateColour() { return QColor(0x66, 0x66, 0x66); }

void ResultRow::calculationStarted() { writtenInRun_ = false; }

void ResultRow::calculationEnded() {
    // A row that was out of date before the run keeps its earlier, more specific reason.
    if (holdsResult_ && !writtenInRun_ && staleness_ == Staleness::None) {
        staleness_ = Staleness::NotRecalculated;
        show();
    }
}

void ResultRow::written() {
    holdsResult_ = true;
    writtenInRun_ = true;
    staleness_ = Staleness::None;
    show();
}

void ResultRow::described(const QString& description) {
    description_ = description;
    show();
}

void ResultRow::setNote(QLabel* note) {
    note_ = note;
    // Kept as the note's normal colours, so the note must not be grey yet; the next show() applies
    // the row's state to it.
    notePalette_ = note->palette();
}

void ResultRow::calendarChanged() { goOutOfDate(Staleness::CalendarChanged); }

void ResultRow::settingsChanged() {
    bool changed = false;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // readAgain stands first so that it runs for each field; the other way round, || would
        // skip the fields after the first change and leave their old readings behind.
        changed = readAgain(i) || changed;
    }
    if (changed) {
        goOutOfDate(Staleness::SettingsChanged);
    }
}

void ResultRow::fieldChanged(std::size_t index) {
    if (readAgain(index)) {
        goOutOfDate(Staleness::FieldsChanged);
    }
}

bool ResultRow::readAgain(std::size_t index) {
    QString now = reading_(*fields_[index]);
    if (now == readings_[index]) {
        return false;
    }
    readings_[index] = std::move(now);
    return true;
}

void ResultRow::goOutOfDate(Staleness why) {
    // Fields changed say more: the row has to be calculated again anyway.
    if (holdsResult_ && staleness_ != Staleness::FieldsChanged) {
        staleness_ = why;
        show();
    }
}

QString ResultRow::whyOutOfDate() const {
    switch (staleness_) {
    case Staleness::FieldsChanged: return kFieldsChanged;
    case Staleness::NotRecalculated: return kNotRecalculated;
    case Staleness::CalendarChanged: return kCalendarChanged;
    case Staleness::SettingsChanged: return kSettingsChanged;
    case Staleness::None: break;
    }
    return {};
}

void ResultRow::show() {
    QString description = description_;
    if (isOutOfDate()) {
        // Works on a copy, so the saved palette stays as it was for the other branch to restore.
        QPalette grey = designPalette_;
        grey.setColor(QPalette::WindowText, outOfDateColour());
        caption_->setPalette(grey);
        if (note_ != nullptr) {
            QPalette greyNote = notePalette_;
            greyNote.setColor(QPalette::WindowText, outOfDateColour());
            note_->setPalette(greyNote);
        }
        if (!description.isEmpty()) {
            description += u' ';
        }
        description += whyOutOfDate();
    } else {
        caption_->setPalette(designPalette_);
        if (note_ != nullptr) note_->setPalette(notePalette_);
    }
    // ResultKeys::copiedText() reads this tooltip, so a result copied from the same caption while
    // out of date carries the reason with it.
    caption_->setToolTip(description);
    caption_->setAccessibleDescription(description);
}
