#pragma once
// Module 3: any triangle from three of its sides and angles.
#include "tools/triangles_geometry/TriangleWindow.h"

class frmTri : public TriangleWindow {
    Q_OBJECT
public:
    frmTri();

protected:
    tri::Solution solve(const QStringList& texts) override;
    void calculationFailed(const rt::RuntimeError& error) override;
    void showHelp() override;
};
