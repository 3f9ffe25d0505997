// Where a window goes that must leave another one's controls in sight (a
// note at the start, shown while the user types): beside that window on its
// screen, on the side with room for it; else, where it covers none of the
// controls that matter most, the first set of `keepClear` it can spare; else
// where it covers least of the last set.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a window of `size` (its frame included) on
// `screen`, beside `window` (its frame), in screen coordinates. `keepClear`
// lists sets of rectangles, most kept first (the window's fields and
// results, then its fields alone).
QPoint placeBeside(QSize size, const QRect& window, const QList<QList<QRect>>& keepClear,
                   const QRect& screen);
