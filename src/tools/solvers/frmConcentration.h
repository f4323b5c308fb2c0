#pragma once
// Module 59: concentrations of solutions, with the MW button that opens the molecular-weight tool.
#include "tools/solvers/ChemSolverWindow.h"

class frmConcentration : public ChemSolverWindow {
    Q_OBJECT
public:
    frmConcentration();

protected:
    void equationChosen(int index) override;

private:
    QPushButton* cmdMW = nullptr;
};
