#include "tools/solvers/frmOhms.h"

#include "tools/solvers/Ohms.h"

frmOhms::frmOhms() : SolverWindow(ohmsTool()) { restoreEquation(); }
