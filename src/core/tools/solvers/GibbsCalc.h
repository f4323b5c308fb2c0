#pragma once
// Gibbs free energy from enthalpy and entropy, from the equilibrium constant and from a cell
// potential, the Nernst equation, and the verdict on a process.
#include "tools/solvers/SolverTool.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace gibbs {

// Rows: 0 dG, 1 dH, 2 T, 3 dS, 4 K, 5 n, 6 E, 7 Eo, 8 Q.
inline constexpr int kRows = 9;

// The gas constant, J / mol K.
inline constexpr double kR = 8.314472;
// The charge of one mole of electrons, C / mol (CODATA 2018, exact by the SI definitions).
inline constexpr double kFaraday = 96485.33212;

// The unknown of equation "A" to "D"; nothing when the equation has no formula for the row.
// A logarithm of a number not above 0, a zero divisor or an overflow raises its run-time error.
// An answer that is rational in the values and the constants (dH - T dS, -n F E) is worked out
// exactly: 6009.3 - 273.15 * 22 is 0, not 9.09495E-13.
std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x);

// The sentence on the process after a result of "A", "B" or "C" (from the values after the
// calculation, their signs taken exactly); empty for any other equation.
QString verdict(QChar equation, const solver::Values& x);

const solver::Tool& gibbsTool();

} // namespace gibbs
