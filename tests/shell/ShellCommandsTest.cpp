// The File, Toolbars, background and Help commands, opening tools from every path, and the
// status line as tool windows open, activate and close.
#include "ShellFakeTools.h"
#include "shell/Module1.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QToolBar>

using namespace shelltest;

namespace {

// Runs the shell's commands through menu actions, toolbar buttons and direct calls, and checks the
// open tool classes, the status line, the saved settings and the recorded dialogs. Fake tools note
// their unloading in unloads(), which shows which windows closed and in what order. Settings are
// written on exit, so tests of saved state call app.exit() first and then read the settings or
// start a second kit::App. Answers to dialogs are queued before the command that asks for them.
class ShellCommands : public ShellTest {
protected:
    static void trigger(kit::App& app, const char* name)
    {
        app.main().action(name)->trigger();
        kit::settle();
    }
    // The fallback text keeps a key that was never written apart from one saved as an empty
    // string.
    static QString setting(const char* key) { return rt::GetSetting("Init", key, "(missing)"); }
};

} // namespace

TEST_F(ShellCommands, CloseClosesTheActiveWindowOnly)
{
    kit::App app;
    trigger(app, "mnuFileClose"); // the splash window goes first
    EXPECT_EQ(app.main().splash(), nullptr);
    trigger(app, "mnuFileClose"); // no child window: nothing happens
    EXPECT_TRUE(app.main().isVisible());

    app.open(1);
    app.open(2);
    // The tool opened last is the active one, so Close must take frmTrig and leave frmPyth.
    EXPECT_EQ(app.status(), tagOf("frmTrig"));
    trigger(app, "mnuFileClose");
    EXPECT_EQ(toolClasses(app), QStringList{"frmPyth"});
    EXPECT_EQ(unloads(), QStringList{"frmTrig"});
    // The remaining window shows its tag once it is active again.
    EXPECT_EQ(app.status(), tagOf("frmPyth"));
    press(app, "close");
    EXPECT_TRUE(toolClasses(app).isEmpty());
    EXPECT_EQ(app.status(), VersionLine());
}

TEST_F(ShellCommands, CloseAllClosesEveryChildEachSavingItsSettings)
{
    kit::App app;
    app.open(1);
    app.open(3);
    app.open(5);
    trigger(app, "mnuFileCAll");
    EXPECT_TRUE(app.main().area()->subWindowList().isEmpty() || toolClasses(app).isEmpty());
    // Three entries that include all three names mean that each tool unloaded exactly once, in
    // whatever order.
    EXPECT_EQ(unloads().size(), 3);
    for (const char* window : {"frmPyth", "frmTri", "frmSCT"}) EXPECT_TRUE(unloads().contains(window)) << window;
    EXPECT_EQ(app.status(), VersionLine());
    EXPECT_TRUE(app.main().isVisible());

    app.open(4);
    press(app, "closeall");
    EXPECT_TRUE(toolClasses(app).isEmpty());
}

TEST_F(ShellCommands, ExitAndTheExitButtonEndTheProgramSavingInOrder)
{
    for (const char* how : {"mnuFileExit", "exit", "close box"}) {
        SCOPED_TRACE(how);
        // Settings and the unload list outlast a kit::App, so without clearing them one way of
        // leaving could pass on what the previous one left behind.
        kit::clearSettings();
        unloads().clear();
        kit::App app;
        app.open(1);
        app.open(2);
        if (QString(how) == "exit")
            press(app, how);
        else if (QString(how) == "close box")
            app.exit();
        else
            trigger(app, how);
        EXPECT_FALSE(app.main().isVisible());
        EXPECT_EQ(unloads().size(), 2);
        // The fallback here is empty, so the check fails if the tool saved nothing while closing.
        EXPECT_EQ(rt::GetSetting("FakeTool", "frmTrig", ""), "unset");
        // Colours are saved as decimal text: 8388608 is 0x800000, the colour the background dialog
        // starts from in the test further down.
        EXPECT_EQ(setting("BkColor"), "8388608");
    }
}

TEST_F(ShellCommands, ToolbarItemsShowAndHideTheirToolbars)
{
    kit::App app;
    trigger(app, "mnuToolProg");
    // Asks whether the toolbar itself was hidden; isVisible() would also depend on the main window
    // being shown.
    EXPECT_TRUE(app.main().toolbar(2)->isHidden());
    EXPECT_FALSE(app.main().action("mnuToolProg")->isChecked());
    EXPECT_FALSE(app.main().toolbar(1)->isHidden());
    // Two runs switch the toolbar off and on again, so it must end up shown and ticked, and be
    // saved as VIS.
    trigger(app, "mnuToolMain");
    trigger(app, "mnuToolMain");
    EXPECT_FALSE(app.main().toolbar(1)->isHidden());
    EXPECT_TRUE(app.main().action("mnuToolMain")->isChecked());
    app.exit();
    EXPECT_EQ(setting("ToolBar1"), "VIS");
    EXPECT_EQ(setting("ToolBar2"), "INVIS");

    // The second program reads what the first one saved on exit, so the toolbar starts hidden and
    // one run of the command brings it back.
    kit::App next;
    EXPECT_TRUE(next.main().toolbar(2)->isHidden());
    trigger(next, "mnuToolProg");
    EXPECT_FALSE(next.main().toolbar(2)->isHidden());
    EXPECT_TRUE(next.main().action("mnuToolProg")->isChecked());
}

TEST_F(ShellCommands, BackgroundColourDialogAndReset)
{
    kit::App app;
    // A single answer is queued: the first dialog uses it up, and the second finds none and counts
    // as cancelled.
    app.dialogs().colourAnswers.push_back(QColor(10, 20, 30));
    trigger(app, "mnuWinBColor");
    ASSERT_EQ(app.dialogs().colourDialogStarts.size(), 1u);
    EXPECT_EQ(app.dialogs().colourDialogStarts[0], kit::bgr(0x800000));
    EXPECT_EQ(app.main().area()->background().color(), QColor(10, 20, 30));
    // The number holds blue, green and red from high to low: 30 is 1E, 20 is 14 and 10 is 0A.
    EXPECT_EQ(app.main().backColour(), 0x1E140Au);

    // Cancelled: unchanged and no message.
    trigger(app, "mnuWinBColor");
    EXPECT_EQ(app.main().area()->background().color(), QColor(10, 20, 30));
    EXPECT_TRUE(app.dialogs().messages.empty());

    // Reset means black, not the default colour, and black is what the next start shows.
    trigger(app, "mnuWinRstBkC");
    EXPECT_EQ(app.main().area()->background().color(), QColor(0, 0, 0));
    app.exit();
    EXPECT_EQ(setting("BkColor"), "0");
    kit::App next;
    EXPECT_EQ(next.main().area()->background().color(), QColor(0, 0, 0));
}

TEST_F(ShellCommands, HelpStartsTheFirstViewerFoundOrSaysNoneIs)
{
    struct Case {
        QStringList viewers; // programs present on the PATH
        const char* started;  // null: the message
    };
    const Case cases[] = {
        {{"xchm", "kchmviewer"}, "xchm"},
        {{"kchmviewer"}, "kchmviewer"},
        {{}, nullptr},
    };
    // Kept so it can be put back. The asserts that can leave the test early stand before the
    // change or after the restoring, so PATH does not stay altered for later tests.
    const QByteArray path = qgetenv("PATH");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewers.join(",").toStdString());
        QTemporaryDir dir;
        for (const QString& viewer : c.viewers) {
            QFile program(dir.filePath(viewer));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
            program.write("#!/bin/sh\n");
            program.close();
            // Without the execute permission the file would not count as a program when the PATH
            // is searched.
            program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // The PATH holds nothing but the temporary directory, so viewers installed on the machine
        // cannot affect the result.
        qputenv("PATH", dir.path().toLocal8Bit());
        kit::App app;
        trigger(app, "mnuHelpOpenTQ");
        press(app, "help");
        qputenv("PATH", path);
        if (c.started) {
            // One start comes from the menu item and one from the toolbar button, both with the
            // same program and the help file beside the application.
            ASSERT_EQ(app.dialogs().startedPrograms.size(), 2u);
            for (const kit::StartedProgram& p : app.dialogs().startedPrograms) {
                EXPECT_EQ(p.program, dir.filePath(c.started));
                EXPECT_EQ(p.arguments, QStringList{QCoreApplication::applicationDirPath() + "/Tallyquad.chm"});
            }
            EXPECT_TRUE(app.dialogs().messages.empty());
        } else {
            EXPECT_TRUE(app.dialogs().startedPrograms.empty());
            ASSERT_EQ(app.dialogs().messages.size(), 2u);
            const kit::Message m = app.dialogs().lastMessage();
            // The text names xchm although kchmviewer would have done as well.
            EXPECT_EQ(m.text, "xchm does not exist.. can't run help file");
            EXPECT_EQ(m.title, "no help pgm");
            EXPECT_EQ(m.icon(), rt::vbCritical);
        }
    }
}

TEST_F(ShellCommands, EveryOpenPathOpensANewWindow)
{
    kit::App app;
    // Module 3 is opened by three different routes, with one other tool in between. An open window
    // of the same class is not reused, so frmTri appears three times.
    app.open(3);
    press(app, "any");     // Toolbar2
    press(app, "rays1");   // Toolbar1
    app.main().openModule(3);
    EXPECT_EQ(toolClasses(app), (QStringList{"frmTri", "frmTri", "frmVector", "frmTri"}));
    EXPECT_EQ(app.status(), tagOf("frmTri"));
}

TEST_F(ShellCommands, AFailingToolIsReportedAndTheProgramGoesOn)
{
    // Both are needed because the Toolbar1 button opens frmVector, while the menu item and the
    // Toolbar2 button open frmTri.
    makeLoadFail("frmTri");
    makeLoadFail("frmVector");
    const QString description = "Invalid procedure call or argument";
    struct Case {
        const char* path;
        std::function<void(kit::App&)> open;
    };
    const Case cases[] = {
        {"menu", [](kit::App& app) { app.main().action("mnuOpenAny")->trigger(); }},
        {"Toolbar2", [](kit::App& app) { press(app, "any"); }},
        {"Toolbar1", [](kit::App& app) { press(app, "rays1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        kit::App app;
        // A working tool is open beforehand, to show that the failure leaves it active with its
        // tag still in the status line.
        app.open(1);
        c.open(app);
        kit::settle();
        EXPECT_EQ(app.dialogs().messageTexts(), QStringList{description});
        EXPECT_EQ(toolClasses(app), QStringList{"frmPyth"});
        EXPECT_EQ(app.status(), tagOf("frmPyth"));
        // Still usable.
        app.open(2);
        EXPECT_EQ(toolClasses(app).size(), 2);
    }
    // On the command line the failing tool gives the same error text, not the one for an unknown
    // module number, and the next item still opens.
    kit::App app("/m 3,2");
    EXPECT_EQ(app.dialogs().messageTexts(), QStringList{description});
    EXPECT_EQ(toolClasses(app), QStringList{"frmTrig"});
}

TEST_F(ShellCommands, VariantItemsOpenTheWindowLastChosen)
{
    struct Case {
        int module;
        const char* section;
        const char* saved;
        const char* opens;
    };
    // A null saved value writes no setting, so those rows show the variant opened by default.
    const Case cases[] = {
        {6, "MultDiv", nullptr, "frmSynDiv"},
        {6, "MultDiv", "M", "frmPMult"},
        {8, "Cubic", "C", "frmCubicEqn"},
        {9, "TriNom", "C", "frmCubic"},
        {9, "TriNom", nullptr, "frmTriNom"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.module << " " << (c.saved ? c.saved : "(none)"));
        kit::clearSettings();
        kit::App app;
        // Written after the program has started: the choice is read when the tool opens, not once
        // at the start.
        if (c.saved) rt::SaveSetting(c.section, "Type", c.saved);
        ModuleWindow* w = app.open(c.module);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->objectName(), c.opens);
        // Its button opens the same window as the item.
        press(app, findModule(c.module)->key);
        EXPECT_EQ(app.active()->objectName(), c.opens);
    }
}

TEST_F(ShellCommands, StatusLineFollowsTheActiveWindow)
{
    kit::App app;
    EXPECT_EQ(app.status(), VersionLine());
    ModuleWindow* first = app.open(1);
    EXPECT_EQ(app.status(), "Mod 1   (0000 0001)   Pythagorean Theorem");
    app.open(36);
    // The brackets hold the module number as eight binary digits in two groups of four: 36 is 32 +
    // 4, so 0010 0100.
    EXPECT_EQ(app.status(), "Mod 36   (0010 0100)   Calculations with Vectors");
    app.main().area()->setActiveSubWindow(first->frame());
    kit::settle();
    EXPECT_EQ(app.status(), "Mod 1   (0000 0001)   Pythagorean Theorem");
    // The first window is active again at this point, so closing it must hand the status line back
    // to module 36.
    first->frame()->close();
    kit::settle();
    EXPECT_EQ(app.status(), "Mod 36   (0010 0100)   Calculations with Vectors");
    app.active()->frame()->close();
    kit::settle();
    EXPECT_EQ(app.status(), VersionLine());
}
