/*
 * Gives the catalogue a window name and a factory for each solver. Tools that are fully described
 * by data go through SolverWindow::open, which also restores the saved equation, while the others
 * construct a window class of their own.
 */
#include "tools/solvers/RegisterSolvers.h"

#include "shell/Catalogue.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/NuclearCalc.h"
#include "tools/solvers/Ohms.h"
#include "tools/solvers/Optics.h"
#include "tools/solvers/SolverWindow.h"
#include "tools/solvers/frmColligative.h"
#include "tools/solvers/frmConcentration.h"
#include "tools/solvers/frmGases.h"
#include "tools/solvers/frmGibbs.h"
#include "tools/solvers/frmHeat.h"
#include "tools/solvers/frmLight.h"
#include "tools/solvers/frmMotion.h"

void registerSolvers()
{
    // The tool function is called inside the lambda, so neither description nor window is made at
    // registration, and each call of the factory makes a new window.
    registerWindow("frmOhms", [] { return SolverWindow::open(ohmsTool()); });
    registerWindow("frmMotion", [] { return new frmMotion; });
    registerWindow("frmMoment", [] { return SolverWindow::open(momentTool()); });
    registerWindow("frmSpring", [] { return SolverWindow::open(springTool()); });
    registerWindow("frmTrajectory", [] { return SolverWindow::open(trajectoryTool()); });
    registerWindow("frmCircular", [] { return SolverWindow::open(circularTool()); });
    registerWindow("frmGravity", [] { return SolverWindow::open(gravityTool()); });
    registerWindow("frmEnergy", [] { return SolverWindow::open(energyTool()); });
    registerWindow("frmLight", [] { return new frmLight; });
    registerWindow("frmGases", [] { return new frmGases; });
    registerWindow("frmHeat", [] { return new frmHeat; });
    registerWindow("frmGibbs", [] { return new frmGibbs; });
    // The name equals the windowClass in the tool's description, which SolverWindow uses as the
    // object name.
    registerWindow("frmNuclear", [] { return SolverWindow::open(nuclear::nuclearTool()); });
    registerWindow("frmConcentration", [] { return new frmConcentration; });
    registerWindow("frmColligative", [] { return new frmColligative; });
}
