#pragma once
// Module 8 (cubic form): the three roots of ax^3 + bx^2 + cx + d = 0 by the cubic formula, with
// the switch back to the quadratic form.
#include "tools/equations/CubicWindow.h"

class QLabel;
class QPushButton;

class frmCubicEqn : public CubicWindow {
    Q_OBJECT
public:
    frmCubicEqn();

    // The boxes' key filter: digits, ".", "-", "E", "e" and backspace.
    static void NumOnly(int& keyAscii);

    void cmdSolve_Click();
    void cmdReset_Click();
    void cmdQuad_Click();

private:
    void buildButtons();
    void clearResults();

    QLabel* lblZeros;
    QLabel* lblX1;
    QLabel* lblX2;
    QLabel* lblX3;
    QPushButton* cmdSolve;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
    QPushButton* cmdQuad;
};
