#include "tools/solvers/frmGravity.h"

#include "tools/solvers/Mechanics.h"

frmGravity::frmGravity() : SolverWindow(gravityTool()) { restoreEquation(); }
