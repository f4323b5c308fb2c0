#pragma once
// Module 32: the parabola y = ax^2 + bx + c drawn around its vertex, with its x-intercepts, its
// vertex form and an inequality test against the curve.
#include "shell/ModuleWindow.h"
#include "tools/graphing/Parabola.h"

class QLabel;
class QPushButton;
class GraphChart;

class frmQuad : public ModuleWindow {
    Q_OBJECT
public:
    frmQuad();

    void cmdGraph_Click();
    void cmdVert_Click();
    void cmdInEq_Click();
    void cmdReset_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildEquationRow();
    void buildButtons();
    void inputChanged();

    // The coefficients as the last graph press read them; the inequality test uses these.
    double dblA = 0;
    double dblB = 0;
    double dblC = 0;

    QLabel* lblYeq;
    NumericBox* txtAN;
    NumericBox* txtBN;
    NumericBox* txtCN;
    QPushButton* cmdGraph;
    QPushButton* cmdVert;
    QPushButton* cmdInEq;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
    QLabel* lblXInt;
    QLabel* lblVertex;
    GraphChart* Chart;
};
