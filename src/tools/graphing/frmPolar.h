#pragma once
// Module 66: the polar curves r = a + b sin(c t) and r = a + b cos(c t) for t = 1 to 360 degrees.
#include "tools/graphing/CurveGraphWindow.h"
#include "tools/graphing/PolarCurves.h"

class frmPolar : public CurveGraphWindow {
    Q_OBJECT
public:
    frmPolar();

    void cmdGraph_Click() override;
    void cmdSinCos_Click();
    void cmdReset_Click() override;

protected:
    void inputChanged() override;
    void saveSettings() override;

private:
    polar::Form strType = polar::Form::Sin;

    QLabel* lblSinCos;
    QPushButton* cmdSinCos;
};
