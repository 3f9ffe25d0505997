// ResultRow: a result caption of the window and the fields it answers, which
// tells whether the caption still answers them. The Calculate command writes
// the caption (a result or a failure message) and its description; when a
// field of the row then changes what it says (by an edit, or by a change of
// the regional settings it is read under), or a later calculation stops
// before it reaches the row (a failure in a row above, or one that leaves
// as an exception), the old caption is out of date: it is drawn grey instead
// of its design colour, and its tooltip and accessible description say why,
// until a calculation writes it again. A change is a change even when a
// later edit or Ctrl+Z takes it back; a field merely rewritten in another
// form of the same value (a date written out whole) changes nothing. A row
// that has shown no result yet has nothing to go out of date.
#pragma once

#include <QObject>
#include <QPalette>
#include <QString>

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

class QLabel;
class TLabel;
class TMaskEdit;

class ResultRow : public QObject {
    Q_OBJECT

public:
    // What a field's text says, for telling a change of value from a change
    // of form: equal for texts that calculate alike.
    using Reading = std::function<QString(const TMaskEdit&)>;

    // The caption's colours as the design gives them are taken now.
    ResultRow(TLabel* caption, std::initializer_list<TMaskEdit*> fields, Reading reading,
              QObject* parent);

    // Around each run of a command that calculates: a row the run does not
    // write is out of date afterwards, however the run ended.
    void calculationStarted();
    void calculationEnded();

    // The command wrote the caption, or its description (the caption's own
    // words when it says nothing more).
    void written();
    void described(const QString& description);

    // A line under the caption that belongs to its result: grey with it.
    void setNote(QLabel* note);

    // The production calendar the row's working days were counted by
    // changed (a calendar file added or removed).
    void calendarChanged();

    // The regional settings changed: a field whose text reads otherwise
    // under them has changed what it says.
    void settingsChanged();

    bool isOutOfDate() const { return staleness_ != Staleness::None; }

    // The colour an out-of-date caption is drawn in: a neutral grey that
    // reads on the window's light face, which it keeps on any desktop, at
    // more than 4.5:1.
    static QColor outOfDateColour();

private:
    enum class Staleness { None, FieldsChanged, NotRecalculated, CalendarChanged, SettingsChanged };

    void fieldChanged(std::size_t index);
    // Reads field `index` again; true when it now says something else.
    bool readAgain(std::size_t index);
    // A row holding a result goes out of date for `why`, unless its fields
    // changed already.
    void goOutOfDate(Staleness why);
    QString whyOutOfDate() const;
    void show();

    TLabel* caption_;
    QLabel* note_ = nullptr;
    QPalette notePalette_;
    std::vector<TMaskEdit*> fields_;
    std::vector<QString> readings_;  // what each field said at its last change
    Reading reading_;
    QPalette designPalette_;
    QString description_;
    bool holdsResult_ = false;
    bool writtenInRun_ = false;
    Staleness staleness_ = Staleness::None;
};
