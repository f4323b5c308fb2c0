#pragma once
// Trigonometric functions of an angle or the angles of a ratio, with conversions between
// decimal degrees and degrees, minutes and seconds.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;

class frmSCT : public ModuleWindow {
    Q_OBJECT
public:
    frmSCT();

private:
    static void KeyFilterSCT(int& keyAscii);
    void cmdCalc_Click();
    void cmdClear_Click();
    void cmdD_Click(int index);
    void cmdDMS_Click();
    void cmdDD_Click();
    void lblMore_Click();
    void txtInput_Change();
    // Every change of the input returns the labels to their captions.
    void resetResults();

    QLabel* Label1;
    NumericBox* txtInput;
    QLabel* lblRads;
    std::array<QLabel*, 6> lblValue{};
    QLabel* lblMore;
    QPushButton* cmdCalc;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
    std::array<QPushButton*, 3> cmdD{};
    QPushButton* cmdDMS;
    QPushButton* cmdDD;
};
