#pragma once
// The fonts of the algebra tools' result cells.
#include "shell/Fonts.h"

namespace algebra {

// A narrower cut of the font for result cells: a long number in exponent form with its sign
// ("-1.52415787805609E+16") still shows whole in a narrow cell at a readable size.
inline QFont resultFont(const QString& family, double points)
{
    QFont font = sizedFont(family, points);
    font.setStretch(QFont::SemiCondensed);
    return font;
}

} // namespace algebra
