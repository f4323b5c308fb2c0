#pragma once
// Module 9 (binomial and trinomial form): factors a x^2 + b x + c over the whole numbers and
// writes the working, with a text report and the switch to cubic factoring.
#include "shell/ModuleWindow.h"

#include <array>

class QPushButton;
class QTextEdit;

class frmTriNom : public ModuleWindow {
    Q_OBJECT
public:
    frmTriNom();

    // The boxes' key filter after "+": "." is dropped, "-" passes, then DigitsOnly.
    static void NumOnly(int& keyAscii);

    void cmdFactor_Click();
    void cmdClear_Click();
    void cmdPrint_Click();
    void cmdCubic_Click();

private:
    void buildEquationRow();
    void buildButtons();
    void showResult(const QString& text, uint32_t colour);

    std::array<NumericBox*, 3> txtIn{};
    QTextEdit* txtOut;
    QPushButton* cmdFactor;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
    QPushButton* cmdCubic;
};
