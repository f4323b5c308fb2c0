#pragma once
// Module 31: two straight lines, both in slope-intercept or both in standard form, drawn
// together with the point where they cross.
#include "tools/graphing/LineGraphWindow.h"

class frmGraph2 : public LineGraphWindow {
    Q_OBJECT
public:
    frmGraph2();

    void cmdGraph_Click() override;

protected:
    void clearResults() override;
    QList<std::pair<NumericBox*, QString>> designTexts() const override;

private:
    void buildFrames();
    // Reads the slope and intercept of both lines; false when a refusal ended the press.
    bool readSlopeIntercept();
    bool readStandardForm();

    // Slopes and intercepts of the last graph press.
    double dblM = 0;
    double dblB = 0;
    double dblM2 = 0;
    double dblB2 = 0;
    // The lines exactly as typed: whether and where they cross.
    graphing::ExactLine exactFirst, exactSecond;

    NumericBox* txtMN;
    NumericBox* txtBN;
    NumericBox* txtMN2;
    NumericBox* txtBN2;
    NumericBox* txtA;
    NumericBox* txtB;
    NumericBox* txtC;
    NumericBox* txtA2;
    NumericBox* txtB2;
    NumericBox* txtC2;
    QLabel* lblLeg1;
    QLabel* lblAngle;
    QLabel* lblLeg2;
};
