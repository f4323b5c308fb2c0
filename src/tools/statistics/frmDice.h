#pragma once
// Module 45: rolls of two dice, counted by total beside the predicted counts, in a table of
// labels and a chart; Auto repeats the batch on a timer. A long batch rolls a part at a time,
// showing its progress, and Stop ends it where it stands.
#include "shell/ModuleWindow.h"
#include "tools/statistics/DiceCalc.h"

#include <cstdint>

class QLabel;
class QPushButton;
class QTimer;
namespace rt {
class ChartControl;
class RuntimeError;
}

class frmDice : public ModuleWindow {
    Q_OBJECT
public:
    frmDice();

    void cmdD1_Click();
    void cmdTimer_Click();
    void cmdStop_Click();
    void cmdReset_Click();
    // One tick of the automatic roll (tests drive it directly).
    void tmrRoll_Timer();

    static void NumOnly(int& keyAscii);

    QTimer* timer() const { return tmrRoll; }
    // Whether a batch is still rolling (its next part waits for the events before it).
    bool rolling() const { return !m_batch.done(); }
    rt::ChartControl* chart() const { return chtOut; }

protected:
    void saveSettings() override;

private:
    // The batch size in the box: empty is 1; raises for text that does not convert.
    int32_t batchSize() const;
    // Roll; from the timer an error stops the automatic roll before it is reported, so a
    // failing batch shows one message, not one per tick.
    void roll(bool fromTimer);
    // Rolls the next part of the batch, then shows its progress or, once it is done, its result.
    void rollPart();
    void showFaces(const stats::LastRoll& last);
    void showProgress();
    // Shows the counts made so far and ends the batch.
    void endBatch();
    void failBatch(const rt::RuntimeError& error);
    void ShowDieFace(int die, int face);
    void ShowSumChart();
    void ShowSumLabels();
    void ResetDice();
    void buildTable();

    int32_t lngNumRolls = 1;
    stats::DiceTally m_tally;
    stats::DiceBatch m_batch;
    bool m_batchFromTimer = false;

    NumericBox* txtRolls;
    QPushButton* cmdD1;
    QPushButton* cmdTimer;
    QPushButton* cmdStop;
    QPushButton* cmdReset;
    QPushButton* cmdPrint;
    QTimer* tmrRoll;
    QTimer* m_nextPart;
    rt::ChartControl* chtOut;
    QLabel* imgD1[7] = {};
    QLabel* imgD2[7] = {};
    QLabel* lblTotVal;
    QLabel* lblTotNumRoll;
    QLabel* lblPred[13] = {};
    QLabel* lblPP[13] = {};
    QLabel* lblAct[13] = {};
    QLabel* lblAP[13] = {};
};
