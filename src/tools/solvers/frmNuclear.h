#pragma once
// Module 57: half-life and radioactive decay.
#include "tools/solvers/SolverWindow.h"

class frmNuclear : public SolverWindow {
    Q_OBJECT
public:
    frmNuclear();
};
