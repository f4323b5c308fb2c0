#pragma once
// Module 40: permutations nPr, combinations nCr and the factorial n! of two whole numbers.
#include "shell/ModuleWindow.h"

class QPlainTextEdit;
class QPushButton;

class frmProb : public ModuleWindow {
    Q_OBJECT
public:
    frmProb();

    void cmdCalc_Click();
    void cmdDef_Click();
    void cmdClear_Click();

    // The boxes' key filter: no ".", "+" moves on, then DigitsOnly.
    static void KeyFilter(int& keyAscii);

private:
    NumericBox* txtN;
    NumericBox* txtR;
    QPlainTextEdit* txtOut;
    QPushButton* cmdCalc;
    QPushButton* cmdDef;
    QPushButton* cmdPrint;
    QPushButton* cmdClear;
};
