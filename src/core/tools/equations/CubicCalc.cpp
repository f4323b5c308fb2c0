#include "tools/equations/CubicCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"

#include <cmath>

namespace equations {

namespace {

// The real cube root: x^(1/3) of the magnitude, with the sign of x.
double cubeRoot(double x)
{
    return x >= 0 ? rt::pow(x, 1.0 / 3) : -rt::pow(std::fabs(x), 1.0 / 3);
}

} // namespace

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
    using rt::add, rt::sub, rt::mul, rt::div, rt::pow;
    const double f = div(sub(div(mul(3, c), a), div(pow(b, 2), pow(a, 2))), 3);
    const double g = div(add(sub(div(mul(2, pow(b, 3)), pow(a, 3)), div(mul(mul(9, b), c), pow(a, 2))), div(mul(27, d), a)),
                         27);
    // Rounded to 15 places, so that a remainder within 5E-16 of zero counts as zero.
    const double h = rt::round(add(div(pow(g, 2), 4), div(pow(f, 3), 27)), 15);
    const double shift = div(b, mul(3, a));

    CubicRoots r;
    if (h > 0) {
        const double s = cubeRoot(add(-(g / 2), rt::sqrt(h)));
        const double u = cubeRoot(sub(-(g / 2), rt::sqrt(h)));
        r.kind = CubicRoots::OneReal;
        r.x1 = sub(add(s, u), shift);
        r.re = sub(-add(s, u) / 2, shift);
        r.im = mul(sub(s, u), rt::sqrt(3)) / 2;
        return r;
    }
    if (f == 0 && g == 0 && h == 0) {
        const double ratio = div(d, a);
        r.kind = CubicRoots::Identical;
        r.x1 = r.x2 = r.x3 = ratio >= 0 ? -pow(ratio, 1.0 / 3) : pow(std::fabs(ratio), 1.0 / 3);
        return r;
    }
    const double i = rt::sqrt(sub(div(pow(g, 2), 4), h));
    const double j = pow(i, 1.0 / 3);
    const double k = ArcCosRad(-div(g, mul(2, i)));
    const double l = -j;
    const double m = std::cos(k / 3);
    const double n = rt::sqrt(3) * std::sin(k / 3);
    const double p = -shift;
    r.kind = CubicRoots::ThreeReal;
    r.x1 = sub(mul(mul(2, j), std::cos(k / 3)), shift);
    r.x2 = add(mul(l, add(m, n)), p);
    r.x3 = add(mul(l, sub(m, n)), p);
    return r;
}

CubicTexts cubicTexts(const CubicRoots& roots)
{
    const QString prefix[] = {QStringLiteral("X(1) =  "), QStringLiteral("X(2) =  "), QStringLiteral("X(3) =  ")};
    switch (roots.kind) {
    case CubicRoots::OneReal: {
        const QString re = FormatNum(roots.re, 6), im = FormatNum(roots.im, 6);
        return {QStringLiteral("1 Real and 2 Complex roots"), prefix[0] + FormatNum(roots.x1, 6),
                QStringLiteral("X(2) =  ( ") + re + QStringLiteral(" + ") + im + QStringLiteral(" i )"),
                QStringLiteral("X(3) =  ( ") + re + QStringLiteral(" - ") + im + QStringLiteral(" i )")};
    }
    case CubicRoots::Identical: {
        const QString x = FormatNum(roots.x1, 6);
        return {QStringLiteral("3 Identical Real Roots"), prefix[0] + x, prefix[1] + x, prefix[2] + x};
    }
    case CubicRoots::ThreeReal:
        break;
    }
    return {QStringLiteral("3 Real Roots"), prefix[0] + FormatNum(roots.x1, 6), prefix[1] + FormatNum(roots.x2, 6),
            prefix[2] + FormatNum(roots.x3, 6)};
}

} // namespace equations
