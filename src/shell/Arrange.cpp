/*
 * Works out positions and cells from sizes alone and touches no window; results come in the order
 * of the input.
 */
#include "shell/Arrange.h"

#include <algorithm>

namespace arrange {

QPoint inReach(QPoint topLeft) { return QPoint(std::max(0, topLeft.x()), std::max(0, topLeft.y())); }

QVector<QPoint> cascade(const QSize& area, const QVector<QSize>& sizes, int step)
{
    QVector<QPoint> positions;
    QPoint next(0, 0);
    for (const QSize& size : sizes) {
        const bool outside = next.x() + size.width() > area.width() || next.y() + size.height() > area.height();
        // A window larger than the area still gets the corner, as no other start would show more
        // of it.
        if (outside && next != QPoint(0, 0)) next = QPoint(0, 0);
        positions.append(next);
        next += QPoint(step, step);
    }
    return positions;
}

QVector<QRect> tile(const QSize& area, int count, bool sideBySide)
{
    QVector<QRect> cells;
    if (count <= 0) return cells;
    const int along = sideBySide ? area.width() : area.height();
    for (int i = 0; i < count; ++i) {
        // Multiplying before dividing makes each cell end where the next starts and loses no
        // pixels: 100 over 3 cells gives 0-33, 33-66 and 66-100.
        const int start = along * i / count;
        const int end = along * (i + 1) / count;
        cells.append(sideBySide ? QRect(start, 0, end - start, area.height())
                                : QRect(0, start, area.width(), end - start));
    }
    return cells;
}

QVector<QPoint> icons(const QSize& area, const QVector<QSize>& sizes)
{
    QVector<QPoint> positions;
    int x = 0;
    int rowBottom = area.height();
    int rowHeight = 0;
    for (const QSize& size : sizes) {
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            // The tallest window of the finished row sets the next one's bottom: 300 less a
            // tallest of 30 is 270.
            rowBottom -= rowHeight;
            rowHeight = 0;
        }
        rowHeight = std::max(rowHeight, size.height());
        // Windows in a row share their bottom edge; rows that run past the top are held at y 0.
        positions.append(inReach(QPoint(x, rowBottom - size.height())));
        x += size.width();
    }
    return positions;
}

} // namespace arrange
