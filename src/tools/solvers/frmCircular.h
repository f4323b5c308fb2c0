#pragma once
// Module 48: circular motion.
#include "tools/solvers/SolverWindow.h"

class frmCircular : public SolverWindow {
    Q_OBJECT
public:
    frmCircular();
};
