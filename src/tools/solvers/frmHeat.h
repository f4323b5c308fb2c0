#pragma once
// Module 44: heat and calorimetry, with the heat unit (calorie or joule) that relabels the rows.
#include "tools/solvers/ChemSolverWindow.h"

class frmHeat : public ChemSolverWindow {
    Q_OBJECT
public:
    frmHeat();

    void optQ_Click(int index);

protected:
    void equationChosen(int index) override;
    void saveSettings() override;

private:
    QString Qtype; // "C" calorie, "J" joule
    std::vector<QRadioButton*> optQ;
};
