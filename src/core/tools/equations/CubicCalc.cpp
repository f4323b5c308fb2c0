#include "tools/equations/CubicCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace equations {

namespace {

// The real cube root: x^(1/3) of the magnitude, with the sign of x.
double cubeRoot(double x)
{
    return x >= 0 ? rt::pow(x, 1.0 / 3) : -rt::pow(std::fabs(x), 1.0 / 3);
}

// How many steps of rounding h may hold and still count as 0: those of the coefficients and
// those of the formula. Three distinct roots leave h about 7 (G/D)^2 of g^2/4 or f^3/27 (G their
// closest gap, D their spread), far above that unless the gap is under about 1E-7 of the spread.
constexpr double kRoundingSteps = 8;
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr double kSmallest = std::numeric_limits<double>::min();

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
    // f and g over their common denominators 3a^2 and 27a^3: for whole coefficients the
    // numerators are exact, so a double root leaves only rounding in h.
    const double threeAC = mul(mul(3, a), c);
    const double bb = mul(b, b);
    const double f = div(sub(threeAC, bb), mul(3, mul(a, a)));
    const double gCube = mul(2, pow(b, 3));
    const double gMiddle = mul(mul(mul(9, a), b), c);
    const double gLast = mul(mul(27, mul(a, a)), d);
    const double aCube = pow(a, 3);
    const double g = div(add(sub(gCube, gMiddle), gLast), mul(27, aCube));
    const double g2 = pow(g, 2), f3 = pow(f, 3);
    // A square or cube too small for a double would hide h as surely as one too large.
    if ((g != 0 && g2 < kSmallest) || (f != 0 && std::fabs(f3) < kSmallest)) rt::raise(rt::ErrOverflow);
    double h = add(div(g2, 4), div(f3, 27));
    // h is 0 when it is no larger than rounding in the coefficients' last bits can make it: the
    // terms summed into f's and g's numerators set that size, never below the rounding of g^2/4
    // and f^3/27 themselves.
    const double fTerms = div(add(std::fabs(threeAC), bb), mul(27, mul(a, a)));
    const double gTerms = div(add(add(std::fabs(gCube), std::fabs(gMiddle)), std::fabs(gLast)), mul(18, std::fabs(aCube)));
    const double rounding = mul(kRoundingSteps * kEpsilon,
                                add(mul(std::fabs(g), gTerms), mul(mul(2, mul(f, f)), fTerms)));
    if (std::fabs(h) <= rounding) h = 0;
    const double shift = div(b, mul(3, a));

    CubicRoots r;
    if (h > 0) {
        // S U = -f/3: the cube root of the larger in size of R and T, the other from that
        // product, so that neither is taken of a difference that cancelled.
        const double half = -(g / 2);
        double s, u;
        if (half >= 0) {
            s = cubeRoot(add(half, rt::sqrt(h)));
            u = div(-f, mul(3, s));
        } else {
            u = cubeRoot(sub(half, rt::sqrt(h)));
            s = div(-f, mul(3, u));
        }
        // With d = 0 the real root is 0 itself.
        const double sum = d == 0 ? shift : add(s, u);
        r.kind = CubicRoots::OneReal;
        r.x1 = sub(sum, shift);
        // A real part that cancels to within rounding of its two parts is 0, as in x^2 + q^2.
        r.re = sub(-sum / 2, shift);
        if (std::fabs(r.re) <= kRoundingSteps * kEpsilon * ((std::fabs(s) + std::fabs(u)) / 2 + std::fabs(shift)))
            r.re = 0;
        r.im = mul(sub(s, u), rt::sqrt(3)) / 2;
        return r;
    }
    if (f == 0 && g == 0 && h == 0) {
        const double ratio = div(d, a);
        r.kind = CubicRoots::Identical;
        r.x1 = r.x2 = r.x3 = ratio >= 0 ? -pow(ratio, 1.0 / 3) : pow(std::fabs(ratio), 1.0 / 3);
        return r;
    }
    r.kind = CubicRoots::ThreeReal;
    if (h == 0) {
        // A double root: the trigonometric form at k = 0 or pi, where the arccosine loses
        // digits, comes to t = 2v once and -v twice, with v the cube root of -g/2.
        const double v = cubeRoot(-(g / 2));
        const double single = sub(mul(2, v), shift);
        const double twice = sub(-v, shift);
        if (g > 0) {
            r.x1 = r.x3 = twice;
            r.x2 = single;
        } else {
            r.x1 = single;
            r.x2 = r.x3 = twice;
        }
    } else {
        const double i = rt::sqrt(sub(div(g2, 4), h));
        const double j = pow(i, 1.0 / 3);
        const double k = ArcCosRad(-div(g, mul(2, i)));
        const double l = -j;
        const double m = std::cos(k / 3);
        const double n = rt::sqrt(3) * std::sin(k / 3);
        const double p = -shift;
        r.x1 = sub(mul(mul(2, j), std::cos(k / 3)), shift);
        r.x2 = add(mul(l, add(m, n)), p);
        r.x3 = add(mul(l, sub(m, n)), p);
    }
    // With d = 0 the root nearest 0 is 0 itself, not what is left of the shift.
    if (d == 0) {
        const double nearest = std::min({std::fabs(r.x1), std::fabs(r.x2), std::fabs(r.x3)});
        for (double* x : {&r.x1, &r.x2, &r.x3})
            if (std::fabs(*x) == nearest) *x = 0;
    }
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
