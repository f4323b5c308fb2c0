#pragma once
// The clock of a timer tool: delivers a tick roughly every interval while enabled, on the
// user-interface thread. Tests switch the system clock off and deliver ticks themselves.
#include <QObject>
#include <QTimer>

class TickSource : public QObject {
    Q_OBJECT
public:
    TickSource(const QString& name, int intervalMs, QObject* parent);

    void setEnabled(bool on);
    bool isEnabled() const { return m_enabled; }
    int interval() const { return m_clock.interval(); }
    // Delivers one tick now, as the clock would; nothing while disabled.
    void fire();

    // Whether sources enabled from now on are driven by the system clock (the default). Tests
    // turn it off and call fire().
    static void setClockDriven(bool on);
    static bool clockDriven();

signals:
    void tick();

private:
    QTimer m_clock;
    bool m_enabled = false;
};
