#pragma once
// Module 46: conservation of momentum.
#include "tools/solvers/SolverWindow.h"

class frmMoment : public SolverWindow {
    Q_OBJECT
public:
    frmMoment();
};
