#pragma once
// Module 23: adds, subtracts, multiplies and divides two complex numbers a + bi, or gives the
// modulus of the first, with the computed expression above the coloured answer.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;

class frmComplex : public ModuleWindow {
    Q_OBJECT
public:
    frmComplex();

    void cmdOper_Click(int index);
    void cmdReset_Click();

private:
    void buildNumber(int number, int left);
    void clearResults();

    NumericBox* txtA1;
    NumericBox* txtB1;
    NumericBox* txtA2;
    NumericBox* txtB2;
    std::array<QPushButton*, 5> cmdOper{};
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
    QLabel* lblExp;
    QLabel* lblAns;
};
