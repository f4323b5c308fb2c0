#pragma once
// Lines and curves of the graphing tools as the exact values typed: whether two lines are
// parallel, where they cross and which side of a curve a test point lies on are decided on these,
// never on their binary approximations.
#include "tools/graphing/GraphCalc.h"

#include <gmpxx.h>
#include <optional>

namespace graphing {

// y = m x + b.
struct ExactLine {
    mpq_class m;
    mpq_class b;
};

// a x + b y = c as y = (-a/b) x + c/b; b = 0 raises Division by zero.
ExactLine standardFormLine(const mpq_class& a, const mpq_class& b, const mpq_class& c);

// Where the lines cross, as the doubles nearest the exact point; nothing when the slopes are
// equal (one line typed twice included). A point beyond a double raises Overflow.
std::optional<Point> crossing(const ExactLine& first, const ExactLine& second);

// The texts under the line graph, the intercepts worked out and rounded on the exact line.
LineLabels lineLabels(const ExactLine& line);

// -1, 0 or 1 as y lies below, on or above the curve's value yc at the test point.
int sideOf(const mpq_class& y, const mpq_class& yc);

} // namespace graphing
