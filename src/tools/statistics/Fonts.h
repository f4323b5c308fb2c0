#pragma once
// A font of the given size (and weight), from a family or from another font.
#include <QFont>

namespace stats {

inline QFont sizedFont(const QFont& base, double points, bool bold = false)
{
    QFont font = base;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace stats
