#pragma once
// Module 62: colligative properties of solutions, with the C button that opens the
// concentration tool.
#include "tools/solvers/ChemSolverWindow.h"

class frmColligative : public ChemSolverWindow {
    Q_OBJECT
public:
    frmColligative();

protected:
    void equationChosen(int index) override;

private:
    QPushButton* cmdConc = nullptr;
};
