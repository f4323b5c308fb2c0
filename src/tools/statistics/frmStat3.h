#pragma once
// Module 27: exponential, power and logarithmic regression: a straight-line fit on base-10
// logarithms of a list of positive points, with the logarithms listed beside the points.
#include "tools/statistics/StatWindow.h"

class QLabel;
class QRadioButton;

class frmStat3 : public PairedStatWindow {
    Q_OBJECT
public:
    frmStat3();

    void cmdCalc_Click() override;
    void ClearResults() override;
    void optType_Click(int index);

protected:
    bool acceptPoint() override;
    void saveSettings() override;

private:
    // Refits with the working arrays chosen by the curve type.
    void fitAndShow(QVector<double> x, QVector<double> y);

    QString strType;

    QListWidget* lstLogX;
    QListWidget* lstLogY;
    QRadioButton* optType[3];
    QLabel* lblTtl;
    QLabel* lblR;
    QLabel* lblEqn;
    QLabel* lblType;
};
