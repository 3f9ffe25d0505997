// Where to click in a one-line field to put its cursor at a position, so
// that a test clicks where a user would: the day's second digit, the year.
#pragma once

#include <QLineEdit>
#include <QPoint>

// A point of `field` where a click puts the cursor at `position`; for one
// no point gives (a mask's separator), the field's right edge.
inline QPoint pointAt(QLineEdit* field, int position) {
    const int y = field->height() / 2;
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, y)) == position) {
            return {x, y};
        }
    }
    return {field->width() - 2, y};
}
