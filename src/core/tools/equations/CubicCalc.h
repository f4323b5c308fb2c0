#pragma once
// Roots of a x^3 + b x^2 + c x + d = 0: one real root and a complex pair, three equal roots, or
// three real roots, ordered as the trigonometric form of the cubic formula orders them.
#include <QString>
#include <array>
#include <gmpxx.h>

namespace equations {

struct CubicRoots {
    enum Kind { OneReal, Identical, ThreeReal } kind = OneReal;
    // OneReal: x1 and the pair re +- im i (im > 0). Identical: x1 = x2 = x3. ThreeReal: all three.
    double x1 = 0, x2 = 0, x3 = 0;
    double re = 0, im = 0;
};

// The roots of the cubic with exactly these coefficients (a not 0, else Division by zero). The
// kind is that of the exact coefficients: a pair is double, or three roots identical, only where
// they make it so, and each root is the double nearest the true one, so whole and short decimal
// roots show as they are. A root beyond a double raises Overflow.
// ThreeReal: x1 the largest, x2 the smallest, x3 the middle one.
CubicRoots cubicRoots(const std::array<mpq_class, 4>& coefficients);
// The same for the exact values of these doubles; one that is not finite raises Overflow.
CubicRoots cubicRoots(double a, double b, double c, double d);

// The arccosine in radians, 0 to pi, by the arctangent, as the trigonometric form takes it. An argument just outside [-1, 1] from
// rounding counts as -1 or 1; exactly -1 is first raised by 1E-15.
double ArcCosRad(double x);

// The four result lines: the kind of roots, then X(1), X(2), X(3), numbers to 6 places.
struct CubicTexts {
    QString zeros, x1, x2, x3;
};
CubicTexts cubicTexts(const CubicRoots& roots);

} // namespace equations
