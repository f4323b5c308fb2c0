#pragma once
// Module 37: one quantity of an electromagnetic wave in, all five out (wavelength, frequency,
// period, photon energy in joules and in electronvolts), with SI prefixes and the band of the
// spectrum the wave falls in.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QPushButton;

class frmWaves : public ModuleWindow {
    Q_OBJECT
public:
    frmWaves();

    // The boxes' key filter: ".", backspace, "e", "E", "-" and the digits.
    static void NumOnly(int index, int& keyAscii);

    void cmdCalc_Click();
    void cmdClear_Click();
    void lblSI_Click(int index);
    void lblIn_Click(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildRows();
    void buildPrefixes();
    // The box holding the given value: the filled box with the highest index, or -1.
    int givenBox() const;
    // The band label empty in colour 128, the value labels empty, the picture shown.
    void clearResults();
    void txtIn_KeyDown(int index);

    std::array<NumericBox*, 5> txtIn{};
    std::array<QLabel*, 5> lblIn{};
    std::array<QLabel*, 5> lblValue{};
    std::array<QLabel*, 11> lblSI{};
    QLabel* lblOut1;
    QLabel* lblOut;
    QLabel* Image1;
    QPushButton* cmdCalc;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
};
