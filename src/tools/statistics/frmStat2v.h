#pragma once
// Module 26: linear regression: the least-squares line through a list of points, its sums,
// correlation and equation, predicted values and residuals, a chart, and forecasts of X or Y.
#include "tools/statistics/StatCalc.h"
#include "tools/statistics/StatWindow.h"

class QLabel;
class StatChart;

class frmStat2v : public PairedStatWindow {
    Q_OBJECT
public:
    frmStat2v();

    void cmdCalc_Click() override;
    void ClearResults() override;
    void cmdFX_Click();
    void cmdFY_Click();

    StatChart* chart() const { return chtReg; }

private:
    void writeChart();
    // Asks for a known value; nothing when cancelled or not a number.
    std::optional<double> askKnown(const QString& prompt, const QString& title);

    // The sorted points and the line of the last calculation that reached the slope.
    QVector<double> X, Y;
    stats::LineFit line;

    QListWidget* lstPred;
    QListWidget* lstResid;
    QPushButton* cmdFX;
    QPushButton* cmdFY;
    StatChart* chtReg;
    QLabel* lblR;
    QLabel* lblEqn;
};
