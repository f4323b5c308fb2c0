#pragma once
// Module 43: AND, OR and XOR of two whole numbers, or NOT of the first, typed in decimal or in
// binary, with the operands and the result shown in decimal and in binary.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class frmLogic : public ModuleWindow {
    Q_OBJECT
public:
    frmLogic();

    // The boxes' key filter: "." never; digits in decimal mode, "0" and "1" in binary mode.
    void NumOnly(int& keyAscii) const;

    void cmdOper_Click(int index);
    void optBase_Click(int index);
    void cmdReset_Click();

protected:
    void saveSettings() override;

private:
    void clearResults();

    QString NType = QStringLiteral("D");

    std::array<QLabel*, 2> lblNumber{};
    std::array<NumericBox*, 2> txtN{};
    std::array<QPushButton*, 4> cmdOper{};
    std::array<QRadioButton*, 2> optBase{};
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
    QLabel* lblExp;
    QLabel* lblAns;
};
