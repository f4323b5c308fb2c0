// The "/m" command line: which tools open, what is reported, and when the windows are tiled.
#include "ShellFakeTools.h"
#include "shell/CommandLine.h"

using namespace shelltest;

namespace {

// Starts the program with a command line and checks the tool windows it opened, the messages it
// showed and where the frames stand. Most of this is one table, run row by row with a new
// kit::App, whose construction already opens the tools. The later tests need something prepared
// first, such as a missing window or a saved setting, and the last one looks at parseCommandLine
// alone. A bad item is reported and skipped, while a bad option stops everything with the format
// message.
const QString kFormatError =
    "Proper fomat for option is:\n'/m a,b,c. ...' where 'a' is the module number";

// The argument is the item as the message shows it, which can differ from what was typed: an empty
// item appears as (empty) and 99.6 as 100.
QString notAModule(const QString& shown)
{
    return shown + "  Is not an existing module number.\nMust be between 1 and 67";
}

// None demands that no tool frame is open at all; it does not mean that positions are ignored.
enum class Layout { None, Centred, SideBySide, Cascaded };

struct Case {
    const char* line;
    QStringList opened;   // window classes, in order
    QStringList messages; // texts of the messages shown, in order
    Layout layout;
};

class ShellCommandLine : public ShellTest {};

} // namespace

TEST_F(ShellCommandLine, OpensReportsAndTiles)
{
    // The layout follows the number of items, not of windows opened: "/m 5,99" opens one tool but
    // places it as the first of two, and "/m 1,,2" cascades two tools because it has three items.
    // Fractions round to the nearest number and halves to the even one, so 2.5 opens module 2 and
    // 3.5 opens module 4. The blank after /m belongs to the option, which is why "/m " is accepted
    // and "/m" is not.
    const Case cases[] = {
        {"", {}, {}, Layout::None},
        {"/m 1", {"frmPyth"}, {}, Layout::Centred},
        {"/m 1,2", {"frmPyth", "frmTrig"}, {}, Layout::SideBySide},
        {"/m 1,2,3", {"frmPyth", "frmTrig", "frmTri"}, {}, Layout::Cascaded},
        {"/m 3,3", {"frmTri", "frmTri"}, {}, Layout::SideBySide},
        {"/m 5,99", {"frmSCT"}, {notAModule("99")}, Layout::SideBySide},
        {"/m 0", {}, {notAModule("0")}, Layout::None},
        {"/m -3", {}, {notAModule("-3")}, Layout::None},
        {"/m 68", {}, {notAModule("68")}, Layout::None},
        {"/m  4", {"frmSim"}, {}, Layout::Centred},
        {"/m 4 ", {"frmSim"}, {}, Layout::Centred},
        {"/m 2.5", {"frmTrig"}, {}, Layout::Centred},
        {"/m 3.5", {"frmSim"}, {}, Layout::Centred},
        {"/m ", {}, {}, Layout::None},
        {"/M 1", {}, {kFormatError}, Layout::None},
        {"-m 1", {}, {kFormatError}, Layout::None},
        {"/m1", {}, {kFormatError}, Layout::None},
        {"/m", {}, {kFormatError}, Layout::None},
        // Items that are no number at all are reported like a wrong number; the rest still open.
        {"/m 1,,2", {"frmPyth", "frmTrig"}, {notAModule("(empty)")}, Layout::Cascaded},
        {"/m x", {}, {notAModule("x")}, Layout::None},
        {"/m 1 2", {}, {notAModule("1 2")}, Layout::None},
        {"/m 40000,1", {"frmPyth"}, {notAModule("40000")}, Layout::SideBySide},
        {"/m 1,", {"frmPyth"}, {notAModule("(empty)")}, Layout::SideBySide},
        {"/m 99.6", {}, {notAModule("100")}, Layout::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        installFakeTools();
        kit::App app(c.line);
        EXPECT_EQ(toolClasses(app), c.opened);
        EXPECT_EQ(app.dialogs().messageTexts(), c.messages);
        for (const kit::Message& m : app.dialogs().messages) {
            if (m.text == kFormatError) {
                EXPECT_EQ(m.title, "Command Line Error");
                EXPECT_EQ(m.icon(), rt::vbCritical);
            } else {
                EXPECT_EQ(m.title, "Error");
                EXPECT_EQ(m.icon(), rt::vbInformation);
            }
            EXPECT_EQ(m.buttons(), rt::vbOKOnly);
        }
        // Opening a tool dismisses the splash window; otherwise it stays.
        EXPECT_EQ(app.main().splash() == nullptr, !c.opened.isEmpty());

        const QList<QMdiSubWindow*> frames = toolFrames(app);
        switch (c.layout) {
        case Layout::None: EXPECT_TRUE(frames.isEmpty()); break;
        case Layout::Centred:
            ASSERT_EQ(frames.size(), 1);
            EXPECT_EQ(frames[0]->pos(), centred(app, frames[0]));
            break;
        case Layout::SideBySide: {
            const int width = app.main().area()->viewport()->width();
            // Gives 0 for the first frame and half the width for the second. A lone frame whose
            // partner was rejected is still checked against 0.
            for (int i = 0; i < frames.size(); ++i)
                EXPECT_EQ(frames[i]->pos(), QPoint(width * i / 2, 0)) << i;
            break;
        }
        case Layout::Cascaded:
            for (int i = 1; i < frames.size(); ++i) {
                const QPoint step = frames[i]->pos() - frames[i - 1]->pos();
                EXPECT_GT(step.x(), 0);
                EXPECT_EQ(step.x(), step.y());
            }
            break;
        }
    }
}

TEST_F(ShellCommandLine, ModuleNotBuiltIsReportedLikeAnUnknownNumber)
{
    // An empty factory leaves module 2 without a window. It comes first on the line to show that
    // module 1 still opens after the failure.
    setWindowOverride("frmTrig", {});
    kit::App app("/m 2,1");
    EXPECT_EQ(toolClasses(app), QStringList{"frmPyth"});
    EXPECT_EQ(app.dialogs().messageTexts(), QStringList{notAModule("2")});
}

TEST_F(ShellCommandLine, HugeItemIsReportedByItsStart)
{
    // A message box laid out around 100 kB of text would take seconds to appear.
    for (const QChar fill : {QChar(u'7'), QChar(u'x')}) {
        SCOPED_TRACE(fill.toLatin1());
        installFakeTools();
        kit::App app("/m " + QString(100000, fill) + ",1");
        EXPECT_EQ(toolClasses(app), QStringList{"frmPyth"});
        EXPECT_EQ(app.dialogs().messageTexts(), QStringList{notAModule(QString(40, fill) + "...")});
    }
}

TEST_F(ShellCommandLine, VariantNumberOpensTheSavedWindow)
{
    // Only module 8 has a saved choice, so it opens the saved variant while module 6 falls back to
    // frmSynDiv.
    rt::SaveSetting("Cubic", "Type", "C");
    kit::App app("/m 8,6");
    EXPECT_EQ(toolClasses(app), (QStringList{"frmCubicEqn", "frmSynDiv"}));
}

TEST(CommandLineText, ItemsAreSplitAtCommasWithoutTrimming)
{
    // One blank goes with /m and the second stays in the first item, giving " 7", " 8 ", "" and
    // "9x". Blanks around a number do not make it invalid.
    const CommandLine line = parseCommandLine("/m  7, 8 ,,9x");
    ASSERT_EQ(line.items.size(), 4);
    EXPECT_EQ(line.items[0].text, " 7");
    EXPECT_TRUE(line.items[0].valid);
    EXPECT_EQ(line.items[1].text, " 8 ");
    EXPECT_EQ(line.items[1].number, 8);
    EXPECT_EQ(line.items[2].text, "");
    EXPECT_FALSE(line.items[2].valid);
    EXPECT_FALSE(line.items[3].valid);
}
