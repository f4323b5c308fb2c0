#pragma once
// Module 19: equivalent fractions A/B = C/D: lowest terms, raising or lowering to a given
// denominator, and dividing by a chosen factor step by step.
#include "shell/ModuleWindow.h"

#include <array>
#include <cstdint>

class QLabel;
class QPushButton;

namespace arith {
struct EquivalentResult;
}

class frmFract : public ModuleWindow {
    Q_OBJECT
public:
    frmFract();

    void cmdAuto_Click();
    void cmdCalc_Click();
    void cmdManual_Click();
    void cmdReset_Click();

private:
    void buildControls();
    void txtN_Change(int index);
    void hideResults();
    // Refuses by name a box that holds more than a whole number (raises Type mismatch).
    void expectWholeNumbers() const;
    // Writes D, then C (writing D empties C), then the decimal.
    void writeResult(const arith::EquivalentResult& r);

    // The factor the Manual prompt offers.
    int16_t DFact = 2;
    std::array<NumericBox*, 4> txtN{};
    QLabel* lblFacN;
    QLabel* lblFacD;
    QLabel* lblDec;
    QLabel* lblD;
    QLabel* lblMixed;
    QLabel* lblMN;
    QPushButton* cmdCalc;
    QPushButton* cmdManual;
    QPushButton* cmdAuto;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
};
