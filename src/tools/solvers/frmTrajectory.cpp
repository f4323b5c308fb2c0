#include "tools/solvers/frmTrajectory.h"

#include "tools/solvers/Optics.h"

frmTrajectory::frmTrajectory() : SolverWindow(trajectoryTool()) { restoreEquation(); }
