// Every test process runs headless, in en_US. Several tests share a process, so each one starts
// as a fresh process would: an empty settings store.
#include "kit/Kit.h"
#include "platform/SafeApplication.h"
#ifdef TQ_WITH_TOOLS
#include "tools/RegisterTools.h"
#endif

#include <gtest/gtest.h>

namespace {

class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        kit::clearSettings();
        kit::setLocale(QStringLiteral("en_US"));
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    rt::SafeApplication app(argc, argv);
    kit::prepareProcess();
#ifdef TQ_WITH_TOOLS
    registerAllTools();
#endif
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
