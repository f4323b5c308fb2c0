#pragma once
// Module 21: adds, subtracts, multiplies or divides two fractions or mixed numbers and shows
// the answer in lowest terms.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;

class frmFctMth : public ModuleWindow {
    Q_OBJECT
public:
    frmFctMth();

    void cmdOper_Click(int index);
    void cmdReset_Click();

private:
    void clearResults();

    // The last answer text.
    QString strAns;
    std::array<NumericBox*, 6> txtN{};
    std::array<QPushButton*, 4> cmdOper{};
    QLabel* lblExp;
    QLabel* lblAns;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
};
