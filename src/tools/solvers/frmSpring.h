#pragma once
// Module 60: pendulum and spring.
#include "tools/solvers/SolverWindow.h"

class frmSpring : public SolverWindow {
    Q_OBJECT
public:
    frmSpring();
};
