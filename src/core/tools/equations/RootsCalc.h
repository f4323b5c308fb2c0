#pragma once
// Roots of ax^2 + bx + c = 0 and the factoring of the quadratic over the integers.
#include <QString>
#include <gmpxx.h>

namespace equations {

struct QuadraticRoots {
    // b^2 - 4ac. One below the doubles' range is 0 or loses digits here; it is also kept as
    // scaledDiscriminant times 2^discriminantExponent, which holds it whole.
    double discriminant = 0;
    mpq_class exactDiscriminant = 0;
    double scaledDiscriminant = 0;
    int discriminantExponent = 0;
    bool real = true;
    // Real roots: x1 = (-b + sqrt(D)) / 2a and x2 = (-b - sqrt(D)) / 2a, the smaller in size
    // taken as c / (a times the larger), which keeps its digits when b^2 >> 4ac. Complex roots:
    // x1 = x2 = the real part, im the (positive) imaginary part.
    double x1 = 0, x2 = 0, im = 0;
};

// a must not be 0. Whether the roots are real is the sign of the exact discriminant of the
// coefficients as typed ("0.3" is three tenths), and D is shown as its nearest double, so a
// double root shows D = 0. A root that is rational (D a perfect square) is its nearest double;
// the others are worked out in high precision and rounded once, so they keep their digits at any
// size a double holds. b^2 or 4ac beyond a double raises Overflow, as does a root beyond a double.
QuadraticRoots quadraticRoots(const mpq_class& a, const mpq_class& b, const mpq_class& c);
// The same for the exact values of these doubles.
QuadraticRoots quadraticRoots(double a, double b, double c);

// "D = " shows this: the discriminant to 2 places as FormatNum writes it, rounded from its exact
// value (1.015 reads 1.02), also where it lies below the doubles' range ("-3.0E-400"); "0" only
// when it is 0.
QString discriminantText(const QuadraticRoots& roots);

// Whether p is the square of a whole number (0 included). The scan behind it counts in 16 bits,
// so p of 32767^2 or more raises Overflow.
bool isPSq(double p);

// The factor text of a quadratic with real roots ("Factors to:   2 * (x - 3) * (x + 1)"), or
// "No integral factors". Fractional coefficients are factored with their rounded whole values,
// and refused where that rounding would give a wrong factoring. Coefficients or a discriminant
// too large for the integer arithmetic of the factoring raise Overflow.
QString factorText(double a, double b, double c);

} // namespace equations
