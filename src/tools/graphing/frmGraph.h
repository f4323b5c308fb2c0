#pragma once
// Module 30: one straight line, typed in slope-intercept or standard form, drawn with its
// intercepts and its angle to the x axis, and an inequality test against it.
#include "tools/graphing/LineGraphWindow.h"

class frmGraph : public LineGraphWindow {
    Q_OBJECT
public:
    frmGraph();

    void cmdGraph_Click() override;
    void cmdInEq_Click();

protected:
    void clearResults() override;
    QList<std::pair<NumericBox*, QString>> designTexts() const override;

private:
    void buildFrames();

    // Slope and intercept of the last graph press; the inequality test uses these.
    double dblM = 0;
    double dblB = 0;
    // The line exactly as typed, for the inequality test.
    graphing::ExactLine exactLine;

    NumericBox* txtMN;
    NumericBox* txtBN;
    NumericBox* txtA;
    NumericBox* txtB;
    NumericBox* txtC;
    QPushButton* cmdInEq;
    QLabel* lblXInt;
    QLabel* lblAngle;
    QLabel* lblYInt;
};
