#pragma once
// Module 32: the parabola y = ax^2 + bx + c drawn around its vertex, with its x-intercepts, its
// vertex form and an inequality test against the curve.
#include "tools/graphing/CurveGraphWindow.h"

#include <gmpxx.h>

class frmQuad : public CurveGraphWindow {
    Q_OBJECT
public:
    frmQuad();

    void cmdGraph_Click() override;
    void cmdVert_Click();
    void cmdInEq_Click();
    void cmdReset_Click() override;

protected:
    void inputChanged() override;

private:
    // The coefficients as the last graph press read them; the inequality test uses these.
    double dblA = 0;
    double dblB = 0;
    double dblC = 0;
    // The coefficients exactly as typed: the x-intercepts and the inequality test are decided on them.
    mpq_class exactA, exactB, exactC;

    QPushButton* cmdVert;
    QPushButton* cmdInEq;
    QLabel* lblXInt;
    QLabel* lblVertex;
};
