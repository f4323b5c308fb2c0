#include "tools/equations/CubicCalc.h"

#include "platform/ExactShown.h"
#include "platform/NumberRoutines.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace equations {

double ArcCosRad(double x)
{
    if (x < -1) x = -1;
    if (x > 1) x = 1;
    // At 1 the arctangent's quotient would divide by zero; the angle is 0.
    if (x == 1) return 0;
    if (x == -1) x += 1E-15;
    return std::atan(-x / std::sqrt(1 - x * x)) + 2 * std::atan(1.0);
}

CubicRoots cubicRoots(double a, double b, double c, double d)
{
    for (double x : {a, b, c, d})
        if (!std::isfinite(x)) rt::raise(rt::ErrOverflow);
    return cubicRoots(std::array<mpq_class, 4>{mpq_class(a), mpq_class(b), mpq_class(c), mpq_class(d)});
}

namespace {

// A root, the double nearest the true one, to 6 places as the decimal it reads as: a root of
// 0.0010005 is a half and shows 0.001, whichever side of it its double lies.
QString shown(double root) { return rt::shownFormatNum(root, 6); }

} // namespace

CubicTexts cubicTexts(const CubicRoots& roots)
{
    const QString prefix[] = {QStringLiteral("X(1) =  "), QStringLiteral("X(2) =  "), QStringLiteral("X(3) =  ")};
    switch (roots.kind) {
    case CubicRoots::OneReal: {
        const QString re = shown(roots.re), im = shown(roots.im);
        return {QStringLiteral("1 Real and 2 Complex roots"), prefix[0] + shown(roots.x1),
                QStringLiteral("X(2) =  ( ") + re + QStringLiteral(" + ") + im + QStringLiteral(" i )"),
                QStringLiteral("X(3) =  ( ") + re + QStringLiteral(" - ") + im + QStringLiteral(" i )")};
    }
    case CubicRoots::Identical: {
        const QString x = shown(roots.x1);
        return {QStringLiteral("3 Identical Real Roots"), prefix[0] + x, prefix[1] + x, prefix[2] + x};
    }
    case CubicRoots::ThreeReal:
        break;
    }
    return {QStringLiteral("3 Real Roots"), prefix[0] + shown(roots.x1), prefix[1] + shown(roots.x2),
            prefix[2] + shown(roots.x3)};
}

} // namespace equations
