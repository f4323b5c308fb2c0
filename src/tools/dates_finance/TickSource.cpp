#include "tools/dates_finance/TickSource.h"

namespace {

bool& clockDrivenFlag()
{
    static bool on = true;
    return on;
}

} // namespace

TickSource::TickSource(const QString& name, int intervalMs, QObject* parent) : QObject(parent)
{
    setObjectName(name);
    m_clock.setInterval(intervalMs);
    // The stopwatch counts ticks, so they should come as close to the interval as they can.
    m_clock.setTimerType(Qt::PreciseTimer);
    connect(&m_clock, &QTimer::timeout, this, &TickSource::fire);
}

void TickSource::setEnabled(bool on)
{
    m_enabled = on;
    if (on && clockDriven())
        m_clock.start();
    else
        m_clock.stop();
}

void TickSource::fire()
{
    if (m_enabled) emit tick();
}

void TickSource::setClockDriven(bool on) { clockDrivenFlag() = on; }
bool TickSource::clockDriven() { return clockDrivenFlag(); }
