// Every row of the catalogue has a window factory once the tools are registered, so no menu item
// shows disabled in the program.
#include "shell/Catalogue.h"

#include <gtest/gtest.h>

TEST(Catalogue, EveryWindowOfEveryRowIsBuilt)
{
    for (const ModuleRow& row : ModuleTable()) {
        EXPECT_TRUE(isModuleBuilt(row.number)) << row.number;
        for (const QString& window : row.windows) EXPECT_TRUE(isWindowBuilt(window)) << window.toStdString();
    }
}
