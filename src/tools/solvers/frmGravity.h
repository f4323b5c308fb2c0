#pragma once
// Module 49: gravitation and Coulomb's law.
#include "tools/solvers/SolverWindow.h"

class frmGravity : public SolverWindow {
    Q_OBJECT
public:
    frmGravity();
};
