#pragma once
// Module 8 (quadratic form): the roots of ax^2 + bx + c = 0 with the discriminant, the integer
// factors, a printed report, a hand-off to the parabola graph and the switch to the cubic form.
#include "shell/ModuleWindow.h"

class QLabel;
class QPushButton;
class QToolButton;

class frmRoots : public ModuleWindow {
    Q_OBJECT
public:
    frmRoots();

    // The boxes' key filter: digits, ".", "/", "-", "E", "e" and backspace.
    static void NumOnly(int& keyAscii);

    void SolveRoots();
    void ClearRoots();
    void PrintRootsReport();
    void cmdGraph_Click();
    void cmdCubic_Click();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEquationRow();
    void buildResults();
    void buildButtons();
    void clearResults();
    void toggleSign(bool& minus, QToolButton* picture, NumericBox* next);
    void showSign(QToolButton* picture, bool minus);
    void showFactors();

    // The coefficients as read, signs applied; Graph hands these on.
    double ga = 0, gb = 0, gC = 0;
    // The sign pictures in front of b and c.
    bool m_minusB = false, m_minusC = false;
    // The factor text of the shown result; empty when it has none.
    QString m_factors;

    NumericBox* txtcoeffa;
    NumericBox* txtcoeffb;
    NumericBox* txtconstc;
    QToolButton* imgpm1;
    QToolButton* imgpm2;
    QLabel* imgplus;
    QLabel* imgminus;
    QLabel* imgequals;
    QPushButton* cmdSolve;
    QPushButton* cmdCalc;
    QPushButton* cmdGraph;
    QPushButton* cmdPrtRep;
    QPushButton* cmdNew;
    QPushButton* cmdCubic;
    QLabel* lblDscr;
    QLabel* lblroottype;
    QLabel* lblrtype;
    QLabel* lblroot1;
    QLabel* lblroot2;
    QLabel* lblRoot1i;
    QLabel* lblRoot2i;
    QLabel* lblFactor;
};
