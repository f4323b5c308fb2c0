#pragma once
// Roots of a x^3 + b x^2 + c x + d = 0 by the cubic formula: one real root and a complex pair,
// three equal roots, or three real roots through the trigonometric form.
#include <QString>

namespace equations {

struct CubicRoots {
    enum Kind { OneReal, Identical, ThreeReal } kind = OneReal;
    // OneReal: x1 and the pair re +- im i (im > 0). Identical: x1 = x2 = x3. ThreeReal: all three.
    double x1 = 0, x2 = 0, x3 = 0;
    double re = 0, im = 0;
};

// a must not be 0. Run-time errors (an overflow of a power) are raised. The kind follows h
// = g^2/4 + f^3/27, taken as 0 when it is no larger than rounding can make it, so a double root
// gives ThreeReal; with d = 0 the root nearest 0 is exactly 0.
CubicRoots cubicRoots(double a, double b, double c, double d);

// The arccosine in radians, 0 to pi, by the arctangent. An argument just outside [-1, 1] from
// rounding counts as -1 or 1; exactly -1 is first raised by 1E-15.
double ArcCosRad(double x);

// The four result lines: the kind of roots, then X(1), X(2), X(3), numbers to 6 places.
struct CubicTexts {
    QString zeros, x1, x2, x3;
};
CubicTexts cubicTexts(const CubicRoots& roots);

} // namespace equations
