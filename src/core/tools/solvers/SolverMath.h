#pragma once
// Steps that several solvers' formulas share: the time of uniformly accelerated motion by the
// quadratic formula, a root that keeps the sign of its argument, and angles in and out of degrees.
#include "tools/solvers/SolverTool.h"

namespace solver {

// The message of a time that can only be negative.
Refusal negativeTime();

// The time t >= 0 with acc/2 t^2 + v t - dist = 0: of a zero and a positive root the positive
// one, of two positive roots the larger. A negative discriminant refuses with "Imaginary", two
// negative roots with negativeTime(); acc = 0 raises Division by zero.
double timeRoot(double v, double acc, double dist);

// The square root of |x|, negative when x is.
double signedRoot(double x);

// An angle typed in degrees as the trigonometric functions take it (multiplied, then divided).
double radians(double degrees);

} // namespace solver
