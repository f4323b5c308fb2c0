#pragma once
// Module 42: the gas laws, with the choice of the gas constant, the gas list of the real gas law
// and the ideal-gas pressure beside a real-gas answer.
#include "tools/solvers/ChemSolverWindow.h"
#include "tools/solvers/GasLaws.h"

class QComboBox;

class frmGases : public ChemSolverWindow {
    Q_OBJECT
public:
    frmGases();

    void optR_Click(int index);

protected:
    std::optional<solver::Answer> solve(QChar letter, int unknown, const solver::Values& v) override;
    void equationChosen(int index) override;
    void cleared() override;
    void rowCleared(int index) override;
    void answered(QChar letter, int unknown, const solver::Values& v) override;
    void answerEmptied(int row) override;
    void saveSettings() override;

private:
    // The van der Waals constants of the picked gas (asking for them with OTHER).
    gases::VdW LookupVdW(int index) const;
    void setUnit(gases::Unit unit);

    gases::Unit Rtype = gases::Unit::Atm;
    float R = gases::gasConstant(gases::Unit::Atm);
    QString m_ideal; // the ideal pressure of the real-gas answer being written, as shown
    std::vector<QRadioButton*> optR;
    QComboBox* cmbGas = nullptr;
    QLabel* lblIdeal = nullptr;
};
