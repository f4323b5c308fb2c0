#include "tools/solvers/frmNuclear.h"

#include "tools/solvers/NuclearCalc.h"

frmNuclear::frmNuclear() : SolverWindow(nuclear::nuclearTool()) { restoreEquation(); }
