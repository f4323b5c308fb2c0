#include "tools/solvers/frmSpring.h"

#include "tools/solvers/Mechanics.h"

frmSpring::frmSpring() : SolverWindow(springTool()) { restoreEquation(); }
