#pragma once
// Module 65: a ratio A:B stated both ways, or the proportion A:B = C:D solved for C or D.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;
class QRadioButton;

class frmRaP : public ModuleWindow {
    Q_OBJECT
public:
    frmRaP();

    // The boxes' key filter: digits, "-", ".", "e", "E" and backspace.
    static void NumOnly(int& keyAscii);

    void cmdCalc_Click();
    void cmdReset_Click();
    void optType_Click(int index);

protected:
    void saveSettings() override;

private:
    void buildControls();
    void showLayout(bool proportion);

    QString strType;
    std::array<NumericBox*, 4> txtN{};
    std::array<QRadioButton*, 2> optType{};
    std::array<QWidget*, 7> proportionOnly{};
    QLabel* lblType;
    QLabel* lblA;
    QLabel* lblB;
    QLabel* lblC;
    QLabel* lblD;
    QLabel* lblOut;
    QPushButton* cmdCalc;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
};
