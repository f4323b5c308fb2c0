#pragma once
// Motion in two dimensions and light: the solvers whose angles come from inverse sines and
// cosines in degrees.
#include "tools/solvers/SolverTool.h"

const solver::Tool& trajectoryTool();
std::optional<solver::Answer> solveTrajectory(QChar letter, int unknown, const solver::Values& v);

const solver::Tool& lightTool();
std::optional<solver::Answer> solveLight(QChar letter, int unknown, const solver::Values& v);
// What kind of image the values of equations D to G give; nothing for A to C.
std::optional<QString> lightVerdict(QChar letter, const solver::Values& v);
