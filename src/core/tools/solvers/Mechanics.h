#pragma once
// The mechanics solvers that are data and formulas only: momentum, pendulum and spring,
// circular motion, gravitation and Coulomb's law, conservation of energy.
#include "tools/solvers/SolverTool.h"

const solver::Tool& momentTool();
const solver::Tool& springTool();
const solver::Tool& circularTool();
const solver::Tool& gravityTool();
const solver::Tool& energyTool();

std::optional<solver::Answer> solveMoment(QChar letter, int unknown, const solver::Values& v);
std::optional<solver::Answer> solveSpring(QChar letter, int unknown, const solver::Values& v);
std::optional<solver::Answer> solveCircular(QChar letter, int unknown, const solver::Values& v);
std::optional<solver::Answer> solveGravity(QChar letter, int unknown, const solver::Values& v);
std::optional<solver::Answer> solveEnergy(QChar letter, int unknown, const solver::Values& v);
