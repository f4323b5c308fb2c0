#pragma once
// The double nearest a number known only by how it compares with rationals: each double owns
// the numbers nearer to it than to any other (a half-way point goes to the one with an even last
// bit), so a search over the doubles' order, asking at the half-way points between neighbours,
// finds the nearest one with about 64 comparisons, far fewer from a close estimate. Every
// comparison is exact, so the answer is the double nearest the number however close to a
// half-way point it lies.
#include <functional>
#include <gmpxx.h>

namespace equations {

// sign(h - x) for the number x sought: -1, 0 or 1.
using CompareWith = std::function<int(const mpq_class& h)>;

// The double nearest x: infinite beyond a double's range, 0 (never -0) below half the smallest.
// The search starts from `estimate` where it is finite, else from the whole range.
double nearestDoubleBy(const CompareWith& compare, double estimate);

// The same for a rational.
double nearestDoubleOf(const mpq_class& x);

} // namespace equations
