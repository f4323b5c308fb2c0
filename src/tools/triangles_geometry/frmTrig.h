#pragma once
// Module 2: a right triangle from one side and one acute angle.
#include "tools/triangles_geometry/TriangleWindow.h"

class frmTrig : public TriangleWindow {
    Q_OBJECT
public:
    frmTrig();
    void activated() override;

protected:
    tri::Solution solve(const QStringList& texts) override;
    void writeExtras(const tri::Solution& solution) override;
    void resetAllExtras() override;

private:
    void cmdFuncts_Click();

    QLabel* lblC;
    QPushButton* cmdFuncts;
};
