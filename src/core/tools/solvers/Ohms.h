#pragma once
// Ohm's law and power: current, charge, time, voltage, resistance, power, parallel resistors.
#include "tools/solvers/SolverTool.h"

const solver::Tool& ohmsTool();
std::optional<solver::Answer> solveOhms(QChar letter, int unknown, const solver::Values& v);
