#pragma once
// Concentrations of solutions: percent by mass and volume, mole fraction, molarity, molality,
// normality and dilution.
#include "tools/solvers/SolverTool.h"

#include <QChar>
#include <optional>
#include <vector>

namespace concentration {

// Five rows whose meaning each equation gives (x0 the concentration, then its ingredients).
inline constexpr int kRows = 5;

// The unknown of equation "A" to "K"; nothing when the equation has no formula for the row.
// Worked out on the exact values typed, so the answer is the double nearest the exact one; a zero
// divisor or an overflow raises its run-time error.
std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x);

const solver::Tool& concentrationTool();
// The equations that work from grams and molecular weight (they show the MW button).
bool usesMolecularWeight(int equation);

} // namespace concentration
