#include "beside.h"

#include <algorithm>

namespace {

constexpr int kGap = 8;

// The rectangle moved into the screen as far as it fits.
QRect clamped(QRect rect, const QRect& screen) {
    rect.moveLeft(std::max(screen.left(), std::min(rect.left(), screen.right() - rect.width() + 1)));
    rect.moveTop(std::max(screen.top(), std::min(rect.top(), screen.bottom() - rect.height() + 1)));
    return rect;
}

qint64 overlap(const QRect& a, const QList<QRect>& rects) {
    qint64 area = 0;
    for (const QRect& r : rects) {
        const QRect common = a.intersected(r);
        area += static_cast<qint64>(common.width()) * common.height();
    }
    return area;
}

}  // namespace

QPoint placeBeside(QSize size, const QRect& window, const QList<QList<QRect>>& keepClear,
                   const QRect& screen) {
    // Right, left, below, above the window, level with its top or left edge;
    // then the screen's corners.
    const QList<QPoint> corners = {
        {window.right() + 1 + kGap, window.top()},
        {window.left() - kGap - size.width(), window.top()},
        {window.left(), window.bottom() + 1 + kGap},
        {window.left(), window.top() - kGap - size.height()},
        screen.topLeft(),
        {screen.right() + 1 - size.width(), screen.top()},
        {screen.left(), screen.bottom() + 1 - size.height()},
        {screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height()},
    };
    QList<QRect> places;
    for (const QPoint& corner : corners) places.append(clamped(QRect(corner, size), screen));
    // Clear of the whole window, then of each set in turn.
    QList<QList<QRect>> levels = {{window}};
    levels += keepClear;
    for (const QList<QRect>& level : levels) {
        for (const QRect& place : places) {
            if (overlap(place, level) == 0) return place.topLeft();
        }
    }
    // A screen too small for that: as little of the last set covered as can be.
    const QList<QRect>& last = levels.back();
    const auto least = [&](const QRect& a, const QRect& b) { return overlap(a, last) < overlap(b, last); };
    return std::min_element(places.begin(), places.end(), least)->topLeft();
}
