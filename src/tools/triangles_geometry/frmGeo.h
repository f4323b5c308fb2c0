#pragma once
// Perimeter and area of plane shapes, surface and volume of solids, with further values in the
// More Info window and a picture of the formulas.
#include "shell/ModuleWindow.h"

#include <array>

class QLabel;
class QListWidget;
class QPushButton;

class frmGeo : public ModuleWindow {
    Q_OBJECT
public:
    frmGeo();

    // The boxes' key filter: ".", backspace, "e", "E", "-", "/" and the digits pass.
    static void NumOnly(int& keyAscii);

private:
    void ClearInputs();
    void lstShape_Click();
    void txtIn_Change();
    void cmdCalc_Click();
    void lblMore_Click();
    void cmdShoFml_Click();

    QLabel* Label1;
    QListWidget* lstShape;
    bool m_shapeJustChanged = false;  // within the event that changed the chosen shape
    QLabel* lblData;
    std::array<QLabel*, 5> lblIn{};
    std::array<NumericBox*, 5> txtIn{};
    QPushButton* cmdCalc;
    QLabel* lblOutput;
    QLabel* lblMore;
    QPushButton* cmdShoFml;
    QPushButton* cmdPrint;
};
