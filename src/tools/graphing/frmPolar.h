#pragma once
// Module 66: the polar curves r = a + b sin(c t) and r = a + b cos(c t) for t = 1 to 360 degrees.
#include "shell/ModuleWindow.h"
#include "tools/graphing/PolarCurves.h"

class QLabel;
class QPushButton;
class GraphChart;

class frmPolar : public ModuleWindow {
    Q_OBJECT
public:
    frmPolar();

    void cmdGraph_Click();
    void cmdSinCos_Click();
    void cmdReset_Click();

protected:
    void saveSettings() override;

private:
    void buildEquationRow();
    void buildButtons();

    polar::Form strType = polar::Form::Sin;
    double m_a = 0;
    double m_b = 0;
    double m_c = 0;

    QLabel* lblYeq;
    NumericBox* txtAN;
    NumericBox* txtBN;
    NumericBox* txtCN;
    QLabel* lblSinCos;
    QPushButton* cmdGraph;
    QPushButton* cmdSinCos;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
    GraphChart* Chart;
};
