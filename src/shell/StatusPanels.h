#pragma once
// The seven panels of the main window's status bar: date, time, the message panel "msg", and the
// NUM, CAPS, INS and SCRL indicators. Date and time keep themselves current; the indicators
// follow the lock keys.
#include <QObject>
#include <QTimer>

class QLabel;
class QStatusBar;

class StatusPanels : public QObject {
    Q_OBJECT
public:
    enum Indicator { Num, Caps, Ins, Scrl };

    explicit StatusPanels(QStatusBar* bar);

    QLabel* message() const { return m_msg; }
    bool isOn(Indicator which) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshClock();
    void setOn(Indicator which, bool on);

    QLabel* m_date;
    QLabel* m_time;
    QLabel* m_msg;
    QLabel* m_keys[4];
    QTimer m_clock;
};
