#pragma once
// The roots of real quadratics and cubics, right relative to each root's own size for any
// coefficients a double holds. Both work on an exact rescaling of the typed polynomial: x =
// 2^shift y evens out the sizes of the first and the last non-zero coefficient, then every
// coefficient is multiplied by one power of two that brings the largest near 1. Powers of two
// change no digit, so nothing under- or overflows on the way to roots a double can hold.

namespace equations::roots {

// The typed polynomial p(x), highest power first, as 2^-scale p(2^shift y).
struct Scaled {
    double c[4] = {};
    int degree = 0;
    int shift = 0;
    int scale = 0;
};
// Coefficients must be finite (an infinite one raises Overflow) with a non-zero first one.
Scaled rescale(const double* coefficients, int degree);

// y as a root of the typed polynomial: 2^shift y. One beyond a double raises Overflow.
double unscaled(double y, int shift);

// The roots of c0 y^2 + c1 y + c2 = 0 (c0 not 0), the largest coefficient near 1 as rescale and
// the cubic's deflation leave them, so that no product under- or overflows. The discriminant is
// c1^2 - 4 c0 c2 worked out with fused multiply-adds, so that it is that of the coefficients as
// they are, to a rounding or two, and its sign tells real roots from a complex pair.
struct Quadratic {
    double discriminant = 0;
    bool real = true;
    // Real: large = -(c1 + sign(c1) sqrt(D)) / 2c0, the root of larger size, whose terms never
    // cancel, and small = c2 / (c0 large). Complex: re +- im i with im > 0.
    double large = 0, small = 0;
    double re = 0, im = 0;
};
Quadratic solveQuadratic(double c0, double c1, double c2);

// The roots of c0 y^3 + c1 y^2 + c2 y + c3 = 0, coefficients as rescale leaves them, in double
// precision: the first root is polished on values of p accurate to twice a double's precision
// and divided out in extended precision, the kind is that of the quadratic left. Where the
// cubic's kind and digits must be right, they are where these roots start (CubicExact.cpp).
struct Cubic {
    enum Kind { OneReal, ThreeReal } kind = OneReal;
    // OneReal: the real root and the pair re +- im i. ThreeReal: y[0..2], largest, smallest,
    // middle.
    double y[3] = {};
    double re = 0, im = 0;
};
Cubic solveCubic(const double c[4]);

} // namespace equations::roots
