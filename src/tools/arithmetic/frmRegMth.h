#pragma once
// Module 22: adds, subtracts, multiplies or divides two numbers; division as a decimal or as a
// whole-number quotient with a remainder.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class frmRegMth : public ModuleWindow {
    Q_OBJECT
public:
    frmRegMth();

    // The boxes' key filter: digits, ".", "-", "e", "E" and backspace.
    static void NumOnly(int& keyAscii);

    void cmdOper_Click(int index);
    void optDiv_Click(int index);
    void cmdReset_Click();

protected:
    void saveSettings() override;

private:
    void buildControls();
    void clearResults();

    bool isLoaded = false;
    std::array<NumericBox*, 2> txtN{};
    std::array<QPushButton*, 4> cmdOper{};
    std::array<QRadioButton*, 2> optDiv{};
    QLabel* lblExp;
    QLabel* lblAns;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
};
