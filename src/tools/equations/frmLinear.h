#pragma once
// Module 7: a system of two or three linear equations solved by determinants, a row filled from
// y = mx + b, and a solved pair of equations handed to the two-line graph.
#include "shell/ModuleWindow.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class frmLinear : public ModuleWindow {
    Q_OBJECT
public:
    frmLinear();

    // The boxes' key filter: digits, ".", "/", "-", "E", "e" and backspace.
    static void NumOnly(int& keyAscii);

    void SolveSystem();
    void ClearSystem();
    void cmdMB_Click(int index);
    void cmdGraph_Click();

protected:
    void saveSettings() override;

private:
    void buildRows();
    void buildButtons();
    void showLayout(bool two);
    // Read the boxes, solve and show the result, or the message of a zero determinant.
    void solveTwo();
    void solveThree();
    static QString shown(double solution);
    void clearResults();
    bool twoEquations() const;

    // The values the last solve read, equation 1 to 3; a two-equation solve keeps its
    // constants in d.
    std::array<double, 3> a{}, b{}, c{}, d{};

    QGroupBox* fraType;
    QRadioButton* optTwo;
    QRadioButton* optThree;
    std::array<NumericBox*, 3> txtA{}, txtB{}, txtC{}, txtD{};
    std::array<QLabel*, 4> lbllbla{}, lbllblb{}, lbllblc{};
    std::array<QLabel*, 3> lbllbld{};
    QLabel* lblA;
    QLabel* lblB;
    QLabel* lblC;
    QPushButton* cmdSolve;
    QPushButton* cmdCalc;
    QPushButton* cmdClear;
    QPushButton* cmdPrint;
    std::array<QPushButton*, 2> cmdMB{};
    QPushButton* cmdGraph;
};
