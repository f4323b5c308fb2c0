#pragma once
// Module 9 (cubic form): the integer zeros and factors of a x^3 + b x^2 + c x + d, with the
// switch back to binomial and trinomial factoring and the hand-off of the quotient quadratic to
// the quadratic-roots tool.
#include "tools/equations/CubicFactor.h"
#include "tools/equations/CubicWindow.h"

class QLabel;
class QPushButton;

class frmCubic : public CubicWindow {
    Q_OBJECT
public:
    frmCubic();

    // The boxes' key filter after "+": whole numbers, a "-" anywhere, backspace.
    static void NumOnly(int& keyAscii);

    void cmdZeros_Click();
    void cmdReset_Click();
    void cmdTri_Click();
    void cmdQuad_Click();

private:
    void buildButtons();
    void clearResults();

    // The last factoring, read by the hand-off: nothing after a refused or failed one.
    factoring::CubicFactoring m_last;

    QLabel* lblZeros;
    QLabel* lblOut;
    QLabel* lblInfo;
    QPushButton* cmdZeros;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
    QPushButton* cmdTri;
    QPushButton* cmdQuad;
};
