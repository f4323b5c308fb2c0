#pragma once
// Where the child windows go in each arrangement. Windows keep their size: tool windows are
// fixed-size, so an arrangement only moves them.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QVector>

namespace arrange {

// Where a window goes when it is to start at topLeft: never above or left of the area, so its
// title bar is always in reach; what lies past the right or bottom edge the area scrolls to.
QPoint inReach(QPoint topLeft);

// Overlapping from the top-left corner, each a step lower and further right; a window that would
// reach past the area's bottom or right edge starts a new run at the top-left.
QVector<QPoint> cascade(const QSize& area, const QVector<QSize>& sizes, int step);
// The cells of a tiling of `count` windows: side by side, each as tall as the area, or one
// above the other, each as wide as the area.
QVector<QRect> tile(const QSize& area, int count, bool sideBySide);
// Minimised windows lined up along the bottom from the left, further rows above.
QVector<QPoint> icons(const QSize& area, const QVector<QSize>& sizes);

} // namespace arrange
