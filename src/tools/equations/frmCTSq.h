#pragma once
// Module 67: ax^2 + bx + c = 0 solved by completing the square, every step written out, with a
// printed report of the steps.
#include "shell/ModuleWindow.h"

#include <array>

class QPushButton;
class QTextEdit;

class frmCTSq : public ModuleWindow {
    Q_OBJECT
public:
    frmCTSq();

    // The boxes' key filter: digits, ".", "/", "-" and backspace.
    static void NumOnly(int& keyAscii);

    void cmdFactor_Click();
    void cmdClear_Click();
    void cmdPrint_Click();

private:
    void buildEquationRow();
    void clearOutput();

    std::array<NumericBox*, 3> txtIn{};
    QPushButton* cmdFactor;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
    QTextEdit* txtOut;
};
