#include "tools/solvers/frmEnergy.h"

#include "tools/solvers/Mechanics.h"

frmEnergy::frmEnergy() : SolverWindow(energyTool()) { restoreEquation(); }
