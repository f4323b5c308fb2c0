#pragma once
// Module 41: linear motion, with the variable list beside each equation and a Units button.
#include "tools/solvers/SolverWindow.h"

#include <array>

class frmMotion : public SolverWindow {
    Q_OBJECT
public:
    frmMotion();

    void lblVars_Click(int index);

protected:
    void equationChosen(int index) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<QLabel*, 4> lblVars{};
};
