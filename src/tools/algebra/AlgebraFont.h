#pragma once
// A font at a size in points that need not be whole (the tools name sizes such as 9.75).
#include <QFont>

namespace algebra {

inline QFont sizedFont(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace algebra
