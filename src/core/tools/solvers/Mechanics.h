#pragma once
// The mechanics solvers that are data and formulas only: momentum, pendulum and spring,
// circular motion, gravitation and Coulomb's law, conservation of energy.
#include "tools/solvers/SolverTool.h"

const solver::Tool& momentTool();
const solver::Tool& springTool();
const solver::Tool& circularTool();
const solver::Tool& gravityTool();
const solver::Tool& energyTool();

std::optional<double> solveMoment(QChar letter, int unknown, const solver::Values& v);
std::optional<double> solveSpring(QChar letter, int unknown, const solver::Values& v);
std::optional<double> solveCircular(QChar letter, int unknown, const solver::Values& v);
std::optional<double> solveGravity(QChar letter, int unknown, const solver::Values& v);
std::optional<double> solveEnergy(QChar letter, int unknown, const solver::Values& v);
