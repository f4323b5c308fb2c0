#pragma once
// Steps that several solvers' formulas share, on the exact values typed: the time of uniformly
// accelerated motion by the quadratic formula and a root that keeps the sign of its argument (a
// quotient is rt::exactQuotient); and angles in degrees.
#include "tools/solvers/SolverTool.h"

namespace solver {

// The message of a time that can only be negative.
Refusal negativeTime();

// The time t >= 0 with acc/2 t^2 + v t - dist = 0: of a zero and a positive root the positive
// one, of two positive roots the larger. A negative discriminant refuses with "Imaginary", two
// negative roots with negativeTime(); acc = 0 raises Division by zero.
double timeRoot(double v, double acc, double dist);

// The same on exact values: the case (imaginary, negative, which root) is decided exactly, so
// 14.7, -9.8 and 11.025 (a discriminant of exactly 0) give 1.5; a root is exact when the
// discriminant is a perfect square, else computed from it without cancellation.
Answer timeRoot(const mpq_class& v, const mpq_class& acc, const mpq_class& dist);

// The square root of |x|, negative when x is: exact for a perfect square (0 for 0), else rounded
// once.
Answer signedRoot(const mpq_class& x);
// The square root of x >= 0 (below 0 raises Invalid procedure call), as signedRoot.
Answer root(const mpq_class& x);

// A time worked out exactly: one below 0 refuses with negativeTime().
mpq_class nonNegativeTime(const mpq_class& time);

// An angle typed in degrees as the trigonometric functions take it (multiplied, then divided).
double radians(double degrees);

} // namespace solver
