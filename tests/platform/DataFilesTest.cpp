// Where the program finds the files shipped with it: beside it in a build folder, or in the
// installation's share/tallyquad beside its bin folder.
#include "platform/DataFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(DataFiles, BesideTheProgramFirstThenTheInstalledDataFolder)
{
    struct Case {
        bool beside;
        bool installed;
        const char* expected; // relative to the temporary root
    };
    const Case cases[] = {
        {true, false, "bin"},
        {false, true, "share/tallyquad"},
        {true, true, "bin"},
        {false, false, "bin"}, // the program's folder, where a missing file is then reported
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.beside << c.installed);
        QTemporaryDir root;
        QDir(root.path()).mkpath("bin");
        QDir(root.path()).mkpath("share/tallyquad");
        if (c.beside) QFile(root.filePath("bin/units.dat")).open(QIODevice::WriteOnly);
        if (c.installed) QFile(root.filePath("share/tallyquad/units.dat")).open(QIODevice::WriteOnly);
        EXPECT_EQ(rt::dataFolderFor("units.dat", root.filePath("bin")), root.filePath(c.expected));
    }
}

} // namespace
