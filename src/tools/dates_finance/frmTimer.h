#pragma once
// Module 16: a stopwatch with laps and a printed record, and a countdown timer with presets and
// a shrinking progress bar, sharing one window; one mode is shown at a time.
#include "shell/ModuleWindow.h"
#include "tools/dates_finance/TimerCounts.h"

#include <QDateTime>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TickSource;

class frmTimer : public ModuleWindow {
    Q_OBJECT
public:
    frmTimer();

    void cmdSWStart_Click();
    void cmdSWStop_Click();
    void cmdSWReset_Click();
    void cmdLap_Click();
    void cmdPrint_Click();
    void Timer1_Timer();

    void cmdCDStart_Click();
    void cmdCDStop_Click();
    void cmdCDResume_Click();
    void cmdCDReset_Click();
    void lblPre_Click(int index);
    void Timer2_Timer();

protected:
    void saveSettings() override;
    void stopWork() override;

private:
    void buildStopwatch();
    void buildCountdown();
    void buildModeChoice();
    // A run-control button in the column at the right of a mode's frame.
    QPushButton* runButton(QWidget* frame, const QString& name, const QString& caption, int row);
    void showMode(bool stopwatch);
    void setStopwatchButtons(bool start, bool stop, bool reset, bool lap, bool print);
    void setCountdownButtons(bool start, bool stop, bool resume, bool reset);
    void setBar(double fraction);
    void resetBar();

    timers::StopwatchCount sw;
    bool blnIsStarted = false;
    QDateTime dteStart, dteStop;
    int32_t intLapCnt = 0;
    bool blnIsLap = false;

    timers::CountdownCount cd;
    QString strTime;

    QGroupBox* fraSW;
    QGroupBox* fraCD;
    QGroupBox* fraType;
    QLabel* lblSWOut;
    QPushButton* cmdSWStart;
    QPushButton* cmdSWStop;
    QPushButton* cmdSWReset;
    QPushButton* cmdLap;
    QComboBox* cmbLap;
    QPushButton* cmdPrint;
    QLabel* lblCDOut;
    QComboBox* cmbH;
    QComboBox* cmbM;
    QComboBox* cmbS;
    QPushButton* cmdCDStart;
    QPushButton* cmdCDStop;
    QPushButton* cmdCDResume;
    QPushButton* cmdCDReset;
    QToolButton* optSW;
    QToolButton* optCD;
    QLabel* picSW;
    QLabel* lblPer;
    QLabel* lblBarBack;
    QLabel* lblBar;
    TickSource* Timer1;
    TickSource* Timer2;
};
