#pragma once
// The design shared by the two cubic windows (solving and factoring): the row of four
// coefficient boxes with "x", exponent and "+" labels and the letters under the boxes, the
// centred result lines, and the row of coloured buttons.
#include "shell/ModuleWindow.h"

#include <array>
#include <functional>

class QLabel;
class QPushButton;

class CubicWindow : public ModuleWindow {
    Q_OBJECT
public:
    CubicWindow(int moduleNumber, const QString& tagTitle);

protected:
    // The coefficient row; `equalsZero` ends it with "= 0". Each box's change runs `changed`.
    void buildEquationRow(const std::vector<NumericBox::Step>& pipeline, NumericBox::KeyFilter filter,
                          bool equalsZero, const std::function<void()>& changed);
    // A centred, bold result line under the equation.
    QLabel* addResultLine(const QString& name, int index, uint32_t textColour);
    // The buttons of the table in the cubic tools' colour; `big` (one of them) gets a larger bold
    // caption.
    QList<QPushButton*> addCubicButtons(const std::vector<ButtonSpec>& table, int big);

    std::array<NumericBox*, 4> txtIn{};
};
