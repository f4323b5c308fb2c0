#pragma once
// Module 6 (one of a pair): multiplies two polynomials of degree at most 3 and shows the work
// as long multiplication, the partial products in the columns of their degrees.
#include "tools/algebra/PolynomialWindow.h"

#include <array>

class QLabel;
class QPushButton;

class frmPMult : public PolynomialWindow {
    Q_OBJECT
public:
    frmPMult();

    // The boxes' key filter: digits, "-", "." and backspace.
    static void NumOnly(int index, int& keyAscii);

    void cmdMult_Click();
    void cmdReset_Click();
    void cmdDiv_Click();

private:
    void buildInputs();
    void buildProducts();
    void clearResults();
    void blankLabel(QLabel* label);
    void showLabel(QLabel* label, uint32_t colour);

    std::array<NumericBox*, 8> txtIn{};
    std::array<QLabel*, 16> lblInt{};
    std::array<QLabel*, 7> lblOut{};
};
