#pragma once
// Module 53: Ohm's law and power.
#include "tools/solvers/SolverWindow.h"

class frmOhms : public SolverWindow {
    Q_OBJECT
public:
    frmOhms();
};
