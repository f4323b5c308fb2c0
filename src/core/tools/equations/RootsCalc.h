#pragma once
// Roots of ax^2 + bx + c = 0 and the factoring of the quadratic over the integers.
#include <QString>

namespace equations {

struct QuadraticRoots {
    double discriminant = 0;  // b^2 - 4ac
    bool real = true;
    // Real roots: x1 = (-b + sqrt(D)) / 2a and x2 = (-b - sqrt(D)) / 2a, the smaller in size
    // taken as c / (a times the larger), which keeps its digits when b^2 >> 4ac. Complex roots:
    // x1 = x2 = the real part, im the (positive) imaginary part.
    double x1 = 0, x2 = 0, im = 0;
};

// a must not be 0. An overflow raises the run-time error.
QuadraticRoots quadraticRoots(double a, double b, double c);

// Whether p is the square of a whole number (0 included). The scan behind it counts in 16 bits,
// so p of 32767^2 or more raises Overflow.
bool isPSq(double p);

// The factor text of a quadratic with real roots ("Factors to:   2 * (x - 3) * (x + 1)"), or
// "No integral factors". Fractional coefficients are factored with their rounded whole values,
// and refused where that rounding would give a wrong factoring. Coefficients or a discriminant
// too large for the integer arithmetic of the factoring raise Overflow.
QString factorText(double a, double b, double c);

} // namespace equations
