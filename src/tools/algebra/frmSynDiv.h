#pragma once
// Module 6 (one of a pair): divides a polynomial of degree at most 5 by x - r and shows the
// synthetic-division tableau, the quotient and the remainder.
#include "tools/algebra/PolynomialWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

class frmSynDiv : public PolynomialWindow {
    Q_OBJECT
public:
    frmSynDiv();

    // The boxes' key filter: digits, "-", ".", "e", "E" and backspace.
    static void NumOnly(int& keyAscii);

    void cmdCalc_Click();
    void cmdReset_Click();
    void cmdPMult_Click();

private:
    void buildInputs();
    void buildTableau();
    void clearResults();
    void setBoxText(int index, uint32_t colour, bool bold);

    std::array<NumericBox*, 7> txtIn{};
    std::array<QLabel*, 6> lblQ{};
    std::array<QLabel*, 18> lblSD{};
    QLabel* Image1;
    QLabel* imgQ;
    QGroupBox* fraOut;
};
