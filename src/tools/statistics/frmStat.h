#pragma once
// Module 25: one-variable statistics: count, mean, geometric mean, median, frequencies and
// modes, standard deviations, range and midrange of a list of values, with a chart of the
// frequencies.
#include "tools/statistics/StatWindow.h"

class QLabel;
class StatChart;

class frmStat : public StatWindow {
    Q_OBJECT
public:
    frmStat();

    void cmdCalc_Click() override;
    void cmdAdd_Click() override;
    void cmdFreq_Click() override;
    void cmdDelete_Click() override;
    void cmdReset_Click() override;
    void ClrRes();

    StatChart* chart() const { return chtStat; }

private:
    void writeChart(const QVector<QPair<double, int>>& frequencies);

    bool m_loaded = false;
    // The sorted values of the last calculation.
    QVector<double> a;

    NumericBox* txtNum;
    QListWidget* lstStat;
    QListWidget* lstFrq;
    StatChart* chtStat;
    QLabel* lblNum;
    QLabel* lblMean;
    QLabel* lblGMean;
    QLabel* lblMed;
    QLabel* lblMode;
    QLabel* lblUniq;
    QLabel* lblSDPop;
    QLabel* lblSDSamp;
    QLabel* lblRng;
    QLabel* lblMidrange;
};
