#pragma once
// Module 22: adds, subtracts, multiplies or divides two numbers; division as a decimal or as a
// whole-number quotient with a remainder.
#include "tools/arithmetic/OperationWindow.h"

class QRadioButton;

class frmRegMth : public OperationWindow {
    Q_OBJECT
public:
    frmRegMth();

    // The boxes' key filter: digits, ".", "-", "e", "E" and backspace.
    static void NumOnly(int& keyAscii);

    void cmdOper_Click(int index) override;
    void optDiv_Click(int index);

protected:
    void saveSettings() override;

private:
    bool isLoaded = false;
    std::array<NumericBox*, 2> txtN{};
    std::array<QRadioButton*, 2> optDiv{};
};
