#pragma once
// Module 54: Gibbs free energy and the Nernst equation, with the verdict on the process.
#include "tools/solvers/SolverWindow.h"

class frmGibbs : public SolverWindow {
    Q_OBJECT
public:
    frmGibbs();

protected:
    void cleared() override;
    void rowCleared(int index) override;
    void keyTyped(int row) override;
    void answered(QChar letter, int unknown, const solver::Values& v) override;

private:
    QLabel* lblSpon = nullptr;
};
