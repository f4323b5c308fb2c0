#pragma once
// First-order (radioactive) decay: amount left, initial amount, decay constant, time and
// half-life, with 0.693 standing for the natural logarithm of 2.
#include "tools/solvers/SolverTool.h"

#include <QChar>
#include <optional>
#include <vector>

namespace nuclear {

// Rows: 0 Nt, 1 No, 2 k, 3 Th, 4 t.
inline constexpr int kRows = 5;

// The unknown of equation "A" to "C"; nothing when the equation has no formula for the row.
// The half-life and the decay constant of each other ("B") are worked out on the exact values
// typed. A logarithm of a number not above 0, a zero divisor or an overflow raises its run-time
// error.
std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x);

const solver::Tool& nuclearTool();

} // namespace nuclear
