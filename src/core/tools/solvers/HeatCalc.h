#pragma once
// Heat and calorimetry: fusion, vaporisation, warming a body and mixing two bodies.
#include "tools/solvers/RowCaption.h"
#include "tools/solvers/SolverTool.h"

#include <QChar>
#include <optional>
#include <vector>

namespace heat {

// Rows: 0 Q, 1 M / M1, 2 C / C1, 3 Ti / T1i, 4 Tf, 5 M2, 6 C2, 7 T2i, 8 H.fus, 9 H.vap.
inline constexpr int kRows = 10;

// The unknown of equation "A" to "D"; nothing when the equation has no formula for the row.
// Worked out on the exact values typed, so the answer is the double nearest the exact one; a zero
// divisor (decided exactly) or an overflow raises its run-time error.
std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x);

const solver::Tool& heatTool();
// The captions and caption tooltips an equation writes, in joules or in calories.
std::vector<RowCaption> heatCaptions(int equation, bool joules);
// The text of the Units button.
QStringList heatUnits();

} // namespace heat
