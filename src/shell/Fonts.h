#pragma once
// A font at a size in points that need not be whole (the tools name sizes such as 9.75 and 13.5),
// from a family or from another font.
#include <QFont>

inline QFont sizedFont(const QFont& base, double points, bool bold = false)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

inline QFont sizedFont(const QString& family, double points, bool bold = false)
{
    return sizedFont(QFont(family), points, bold);
}
