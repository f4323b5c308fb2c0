#pragma once
// Module 47: motion in two dimensions.
#include "tools/solvers/SolverWindow.h"

class frmTrajectory : public SolverWindow {
    Q_OBJECT
public:
    frmTrajectory();
};
