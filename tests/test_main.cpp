// Every test process runs headless, in en_US, with an empty settings store of its own.
#include "kit/Kit.h"
#ifdef TQ_WITH_TOOLS
#include "tools/RegisterTools.h"
#endif

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    kit::prepareProcess();
#ifdef TQ_WITH_TOOLS
    registerAllTools();
#endif
    return RUN_ALL_TESTS();
}
