#pragma once
// Module 1: a right triangle from two of its sides.
#include "tools/triangles_geometry/TriangleWindow.h"

class frmPyth : public TriangleWindow {
    Q_OBJECT
public:
    frmPyth();

protected:
    tri::Solution solve(const QStringList& texts) override;
    void writeExtras(const tri::Solution& solution) override;
    void colourExtras(const tri::Solution& solution) override;
    void resetAllExtras() override;
    void resetCalcdExtras() override;

private:
    void clearAngles();

    QLabel* lblA;
    QLabel* lblB;
    QLabel* lblC;
    QLabel* lblPAA;
    QLabel* lblPAB;
    // The angle texts of the calculation under way.
    QString m_angleA, m_angleB;
};
