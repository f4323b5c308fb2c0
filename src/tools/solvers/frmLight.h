#pragma once
// Module 52: light, mirrors and lenses, with the verdict on the image beside the answer.
#include "tools/solvers/SolverWindow.h"

class frmLight : public SolverWindow {
    Q_OBJECT
public:
    frmLight();

protected:
    void cleared() override;
    void rowCleared(int index) override;
    void answered(QChar letter, int unknown, const solver::Values& v) override;
    void answerEmptied(int row) override;

private:
    QLabel* lblImg;
};
