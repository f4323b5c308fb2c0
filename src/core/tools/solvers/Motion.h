#pragma once
// Linear motion at constant acceleration: four equations in Vi, Vf, a, d and t.
#include "tools/solvers/SolverTool.h"

const solver::Tool& motionTool();
std::optional<solver::Answer> solveMotion(QChar letter, int unknown, const solver::Values& v);
// The variables each equation uses, in fixed columns, beside its option.
QString motionVariables(int equation);
// The text of the Units button.
QStringList motionUnits();
