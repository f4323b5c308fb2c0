#pragma once
// Module 20: a terminating or repeating decimal, typed as its integer part and digit groups,
// turned into a fraction in lowest terms.
#include "shell/ModuleWindow.h"

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;
class QRadioButton;

class frmDec : public ModuleWindow {
    Q_OBJECT
public:
    frmDec();

    void cmdCalc_Click();
    void cmdReset_Click();
    void optType_Click(int index);

protected:
    void saveSettings() override;

private:
    void buildControls();
    void clearResult();

    QString DecType;
    bool blnLoaded = false;
    // The last calculation's integer part and fraction.
    int32_t IntPart = 0;
    int32_t Num = 0;
    int32_t Den = 0;

    NumericBox* txtInt;
    NumericBox* txtNR;
    NumericBox* txtDec;
    QLabel* lblNR;
    QLabel* lblRep;
    QLabel* lblDec;
    QLabel* lblFract;
    std::array<QRadioButton*, 3> optType{};
    QPushButton* cmdReset;
    QPushButton* cmdCalc;
    QPushButton* cmdPrint;
};
