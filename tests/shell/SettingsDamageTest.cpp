// Settings that survive damage: a file that does not read whole is kept aside and the program
// goes on from what it could read; a lock that is never freed and a file that cannot be written
// are told once and never hang Close or Exit. Each case starts from a small damaged file in a
// temporary home of its own.
#include "kit/Kit.h"
#include "platform/Settings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SettingsDamage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        rt::setSettingsLockWait(50);
    }
    void TearDown() override
    {
        rt::setSettingsLockWait(2000);
        kit::clearSettings();
    }

    QString path() const { return home.filePath("Math.ini"); }
    void useFile(const QByteArray& content)
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        rt::setSettingsFile(path());
    }
    static QByteArray contentOf(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList messagesWith(kit::App& app, const QString& words)
    {
        return app.dialogs().messageTexts().filter(words);
    }

    QTemporaryDir home;
};

template <std::size_t N>
QByteArray bytes(const char (&text)[N])
{
    return QByteArray(text, N - 1);
}

struct DamagedCase {
    const char* name;
    QByteArray content;
};

TEST_F(SettingsDamage, DamagedFileIsKeptAsideAndWhatCouldBeReadIsUsed)
{
    const DamagedCase cases[] = {
        // An open quote runs on over the later sections.
        {"unclosed quote", "[Init]\nBkColor=255\nToolBar1=\"VIS\n[Vector]\nType=Component\n[ESL]\ntype=PS\n"},
        {"binary junk before the sections",
         bytes("\x00\x01\xff\xfe junk\n[Init]\nBkColor=255\n[Vector]\nType=Component\n[ESL]\ntype=PS\n")},
        {"broken section header", "[Init\nBkColor=255\n[Vector]\nType=Component\n[ESL]\ntype=PS\n"},
        {"binary junk with an equals sign between the sections",
         bytes("[Init]\nBkColor=255\n\x89PNG\x0d\x0a\x1a=\x00\xff\n[Vector]\nType=Component\n[ESL]\ntype=PS\n")},
        // A value no setting comes near would stall start and exit.
        {"absurdly long value",
         "[Init]\nBkColor=255\n[Vector]\nType=Component\nJunk=" + QByteArray(1 << 20, 'x') + "\n[ESL]\ntype=PS\n"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(home.path()).entryList(QDir::Files)) QFile::remove(home.filePath(name));
        useFile(c.content);
        const QString copy = path() + ".damaged";
        {
            kit::App app;
            const QStringList told = messagesWith(app, "damaged");
            ASSERT_EQ(told.size(), 1);
            EXPECT_TRUE(told.front().contains(QDir::toNativeSeparators(copy))) << told.front().toStdString();
            EXPECT_EQ(app.dialogs().lastMessage().icon(), rt::vbExclamation);
            EXPECT_EQ(contentOf(copy), c.content);
            EXPECT_EQ(app.main().backColour(), 255u);
            EXPECT_EQ(rt::GetSetting("Vector", "Type", "Polar"), "Component");
            EXPECT_EQ(rt::GetSetting("ESL", "type", "PP"), "PS");
            app.exit();
            EXPECT_EQ(messagesWith(app, "damaged").size(), 1);
            EXPECT_EQ(app.dialogs().messages.size(), 1u);
        }
        // The file is whole again and holds every section that could be read, and nothing else.
        const QSettings written(path(), QSettings::IniFormat);
        EXPECT_EQ(written.status(), QSettings::NoError);
        EXPECT_EQ(written.allKeys(), QStringList({"ESL/type", "Init/BkColor", "Init/ToolBar1", "Init/ToolBar2",
                                                  "Vector/Type"}));
        EXPECT_EQ(written.value("Vector/Type").toString(), "Component");
        EXPECT_EQ(written.value("ESL/type").toString(), "PS");
        EXPECT_EQ(written.value("Init/BkColor").toString(), "255");
        // The next start finds nothing to report.
        rt::setSettingsFile(path());
        kit::App again;
        EXPECT_TRUE(again.dialogs().messages.empty());
        EXPECT_EQ(again.main().backColour(), 255u);
    }
}

TEST_F(SettingsDamage, AnEarlierCopyIsNeverOverwritten)
{
    const QByteArray first = "[Init]\nToolBar1=\"VIS\n";
    QFile earlier(path() + ".damaged");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("kept from before");
    earlier.close();
    useFile(first);
    kit::App app;
    EXPECT_EQ(contentOf(path() + ".damaged"), "kept from before");
    EXPECT_EQ(contentOf(path() + ".damaged2"), first);
    EXPECT_TRUE(app.dialogs().lastMessage().text.contains(QDir::toNativeSeparators(path() + ".damaged2")));
}

TEST_F(SettingsDamage, LockThatIsNeverFreedDoesNotHangExit)
{
    useFile("[Init]\nBkColor=255\n");
    ASSERT_TRUE(QDir(home.path()).mkdir("Math.ini.lock"));
    kit::App app;
    EXPECT_TRUE(app.dialogs().messages.empty());
    app.main().setBackColour(0xFF);
    rt::SaveSetting("Vector", "Type", "Component");
    QElapsedTimer clock;
    clock.start();
    app.exit();
    EXPECT_LT(clock.elapsed(), 5000);
    const QStringList told = messagesWith(app, "locked");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QDir::toNativeSeparators(path() + ".lock"))) << told.front().toStdString();
    EXPECT_EQ(contentOf(path()), "[Init]\nBkColor=255\n");
    // Told once: a later save that fails the same way says nothing more.
    rt::syncSettings();
    EXPECT_EQ(app.dialogs().messages.size(), 1u);
    // Once the lock is gone the changes are saved.
    ASSERT_TRUE(QDir(home.path()).rmdir("Math.ini.lock"));
    rt::syncSettings();
    EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value("Vector/Type").toString(), "Component");
}

TEST_F(SettingsDamage, FileThatCannotBeWrittenIsToldOnceAtTheFirstSave)
{
    // A directory stands where the file should be.
    ASSERT_TRUE(QDir(home.path()).mkdir("Math.ini"));
    rt::setSettingsFile(path());
    kit::App app;
    EXPECT_TRUE(app.dialogs().messages.empty());
    EXPECT_EQ(app.main().backColour(), 0x800000u);
    rt::SaveSetting("Vector", "Type", "Component");
    rt::syncSettings();
    const QStringList told = messagesWith(app, "cannot be written");
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QDir::toNativeSeparators(path()))) << told.front().toStdString();
    // The program goes on: the value is there for this run, and exit says nothing more.
    EXPECT_EQ(rt::GetSetting("Vector", "Type", "Polar"), "Component");
    app.exit();
    EXPECT_EQ(app.dialogs().messages.size(), 1u);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(SettingsDamage, SoundFileIsReadAndWrittenWithoutAWord)
{
    useFile("[Init]\nBkColor=255\nToolBar1=INVIS\n[Vector]\nType=Component\n");
    {
        kit::App app;
        EXPECT_TRUE(app.dialogs().messages.empty());
        EXPECT_EQ(app.main().backColour(), 255u);
        app.exit();
        EXPECT_TRUE(app.dialogs().messages.empty());
    }
    EXPECT_FALSE(QFileInfo::exists(path() + ".damaged"));
    const QSettings written(path(), QSettings::IniFormat);
    EXPECT_EQ(written.value("Vector/Type").toString(), "Component");
    EXPECT_EQ(written.value("Init/ToolBar1").toString(), "INVIS");
}

TEST_F(SettingsDamage, ExitWithoutAChangeLeavesTheFileAsItIs)
{
    // Written by hand: a rewrite would drop the note and put the keys in Qt's order.
    const QByteArray content = "; the user's own note\n[Init]\nToolBar2=VIS\nToolBar1=VIS\nBkColor=255\n";
    useFile(content);
    {
        kit::App app;
        app.exit();
        EXPECT_TRUE(app.dialogs().messages.empty());
    }
    EXPECT_EQ(contentOf(path()), content);
    // A value changed and changed back before the save is written all the same.
    rt::SaveSetting("Init", "BkColor", "65280");
    rt::SaveSetting("Init", "BkColor", "255");
    rt::syncSettings();
    EXPECT_NE(contentOf(path()), content);
    EXPECT_EQ(QSettings(path(), QSettings::IniFormat).value("Init/BkColor").toString(), "255");
}

} // namespace
