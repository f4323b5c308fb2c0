#pragma once
// The four lines the cubic window shows for a solve, and the lines expected of a complex pair or
// of three real roots, for tests that compare them.
#include "tools/equations/CubicCalc.h"

#include <QString>
#include <QStringList>

namespace cubicshown {

inline QStringList shownFor(const equations::CubicRoots& roots)
{
    const equations::CubicTexts t = equations::cubicTexts(roots);
    return {t.zeros, t.x1, t.x2, t.x3};
}

inline QStringList pairShown(const char* x1, const char* re, const char* im)
{
    return {"1 Real and 2 Complex roots", QStringLiteral("X(1) =  ") + x1,
            QStringLiteral("X(2) =  ( %1 + %2 i )").arg(re, im), QStringLiteral("X(3) =  ( %1 - %2 i )").arg(re, im)};
}

inline QStringList realShown(const char* x1, const char* x2, const char* x3)
{
    return {"3 Real Roots", QStringLiteral("X(1) =  ") + x1, QStringLiteral("X(2) =  ") + x2, QStringLiteral("X(3) =  ") + x3};
}

} // namespace cubicshown
