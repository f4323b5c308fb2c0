#include "tools/solvers/frmMoment.h"

#include "tools/solvers/Mechanics.h"

frmMoment::frmMoment() : SolverWindow(momentTool()) { restoreEquation(); }
