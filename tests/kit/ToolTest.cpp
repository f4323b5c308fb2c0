#include "kit/ToolTest.h"

namespace kit {

void ToolTest::SetUp()
{
    clearSettings();
    if (m_module != 0) open(m_module);
}

void ToolTest::TearDown()
{
    app.reset();
    w = nullptr;
    for (auto restore = m_restores.rbegin(); restore != m_restores.rend(); ++restore) (*restore)();
    m_restores.clear();
}

void ToolTest::open(int module)
{
    // One main window at a time: each installs and then restores the scripted dialogs.
    app.reset();
    w = nullptr;
    app = std::make_unique<App>();
    w = app->open(module);
    ASSERT_TRUE(w) << "module " << module << " did not open";
    app->dialogs().clear();
}

void ToolTest::replace(const std::function<void()>& install, std::function<void()> restore)
{
    install();
    m_restores.push_back(std::move(restore));
}

} // namespace kit
