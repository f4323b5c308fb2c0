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

// A narrower cut of the font for result cells: a long number in exponent form with its sign
// ("-1.52415787805609E+16") still shows whole in a narrow cell at a readable size.
inline QFont resultFont(const QString& family, double points)
{
    QFont font = sizedFont(family, points);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

} // namespace algebra
