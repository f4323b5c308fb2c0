#pragma once
// Colligative properties of dilute solutions: vapour-pressure lowering, boiling-point
// elevation, freezing-point depression and osmotic pressure.
#include "tools/solvers/SolverTool.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace colligative {

// Rows: 0 Pa, 1 Xa, 2 Po (vapour or osmotic pressure), 3 dT, 4 To / T, 5 Tb / Tf, 6 m / M, 7 i,
// 8 Kb / Kf.
inline constexpr int kRows = 9;

// The unknown of equation "A" to "F"; nothing when the equation has no formula for the row.
// Worked out on the exact values typed, so the answer is the double nearest the exact one (an
// exact 0 is 0 in the box and its tooltip); a zero divisor or an overflow raises its run-time
// error.
std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x);

// A result as the window shows it: rounded to five places, all whole digits kept; an exact result
// from its exact value (3.5E-5 is a half and shows 4E-05).
QString resultText(const solver::Answer& x);

const solver::Tool& colligativeTool();
// The equations that take a molality or molarity (they show the C button).
bool usesConcentration(int equation);

} // namespace colligative
