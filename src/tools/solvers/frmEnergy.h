#pragma once
// Module 50: conservation of energy.
#include "tools/solvers/SolverWindow.h"

class frmEnergy : public SolverWindow {
    Q_OBJECT
public:
    frmEnergy();
};
