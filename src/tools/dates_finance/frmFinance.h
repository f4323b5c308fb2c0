#pragma once
// Module 33: time value of money; one of payment, future value, number of payments, annual
// rate or present value from the others, with payments per year and payment timing.
#include "shell/ModuleWindow.h"
#include "tools/dates_finance/Finance.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmFinance : public ModuleWindow {
    Q_OBJECT
public:
    frmFinance();

    // Key filter of box `index`: the type box (4) takes "0", "1", "." and "-", the others digits,
    // "." and "-"; backspace passes everywhere.
    static void NumOnly(int index, int& keyAscii);

    void optVal_Click(int index);
    void lblType_Click(int index);
    void cmdCalc_Click();
    void cmdClear_Click();

protected:
    void saveSettings() override;

private:
    void ClearInputs();
    void HighlightType(int index);

    finance::Calc m_calc = finance::Calc::PMT;
    QRadioButton* optVal[5];
    QLabel* lblType[5];
    NumericBox* txtVal[5];
    QLabel* lblVal[5];
    QComboBox* cmbNP;
    QLabel* lblOut;
    QPushButton* cmdCalc;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
};
