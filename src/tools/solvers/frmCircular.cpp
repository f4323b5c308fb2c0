/*
 * Opens the circular motion description, restoring its equation after base construction.
 */
#include "tools/solvers/frmCircular.h"

#include "tools/solvers/Mechanics.h"

frmCircular::frmCircular() : SolverWindow(circularTool()) { restoreEquation(); }
