#pragma once
// One tool window of this subsystem opened as the menu does, in a main window with an empty
// settings store, and optionally a fixed clock (the tools read the date and time).
#include "kit/ToolTest.h"
#include "tools/dates_finance/DateText.h"

#include <QDateTime>

class ToolFixture : public kit::ToolTest {
protected:
    explicit ToolFixture(int module, const QDateTime& now = {}) : ToolTest(module), m_now(now) {}

    void SetUp() override
    {
        if (m_now.isValid())
            replace([this] { dates::setClock([this] { return m_now; }); }, [] { dates::setClock({}); });
        ToolTest::SetUp();
    }
    // The clock the tools read from now on.
    void setNow(const QDateTime& now) { m_now = now; }
    void advanceClock(int seconds) { m_now = m_now.addSecs(seconds); }

private:
    QDateTime m_now;
};
