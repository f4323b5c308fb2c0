#pragma once
// Module 21: adds, subtracts, multiplies or divides two fractions or mixed numbers and shows
// the answer in lowest terms.
#include "tools/arithmetic/OperationWindow.h"

class frmFctMth : public OperationWindow {
    Q_OBJECT
public:
    frmFctMth();

    void cmdOper_Click(int index) override;

private:
    // The last answer text.
    QString strAns;
    std::array<NumericBox*, 6> txtN{};
};
