// The common solver window, driven through the Ohm's-law tool.
#include "SolverTestSupport.h"
#include "kit/BoxEntry.h"
#include "platform/Settings.h"
#include "tools/solvers/Ohms.h"

#include <QApplication>

using namespace soltest;

namespace {

class SolverWindowTest : public testing::Test {
protected:
    void SetUp() override { kit::clearSettings(); }
    kit::App app;
    ModuleWindow* w = nullptr;
    void open() { w = app.open(53); }
    QString lastShown()
    {
        const kit::Message m = app.dialogs().lastMessage();
        EXPECT_EQ(m.icon(), rt::vbExclamation);
        return m.title + QStringLiteral(": ") + m.text;
    }
};

TEST_F(SolverWindowTest, OpensOnTheFirstEquationWithNoResult)
{
    open();
    EXPECT_EQ(w->windowTitle(), "   Ohm's Law");
    EXPECT_EQ(app.status(), "Mod 53   (0011 0101)   Ohm's Law, Power");
    EXPECT_EQ(visibleRows(w, 9), "0 1 2");
    EXPECT_EQ(kit::foreground(w, option(0)), kYellowText);
    EXPECT_EQ(kit::foreground(w, option(1)), kit::bgr(0xC0C000));
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
    EXPECT_EQ(kit::text(w, label(0)), "Current,  I  (coulombs/sec)");
    EXPECT_EQ(kit::tooltip(w, option(0)), " ");
    EXPECT_EQ(kit::tooltip(w, "cmdClr_0"), " Clear Value ");
    EXPECT_EQ(kit::find(w, box(0))->accessibleName(), "Current,  I  (coulombs/sec)");
}

TEST_F(SolverWindowTest, TheAnswerIsRedWithItsFullValueAsTooltip)
{
    open();
    calculate(w, ohmsTool(), {"A", "Q=1 T=3", ""});
    EXPECT_EQ(kit::text(w, box(0)), "0.33333");
    EXPECT_EQ(kit::tooltip(w, box(0)), "0.333333333333333");
    EXPECT_EQ(kit::foreground(w, box(0)), kRedText);
    EXPECT_EQ(kit::foreground(w, box(1)), kBlackText);
    EXPECT_EQ(kit::tooltip(w, box(1)), "");
    EXPECT_TRUE(kit::enabled(w, "cmdPrint"));
    EXPECT_TRUE(app.dialogs().messages.empty());
}

TEST_F(SolverWindowTest, MessagesAndWhatTheyLeave)
{
    open();
    // Not one unknown: nothing changes.
    kit::type(w, box(1), "10");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(lastShown(), kCount);
    EXPECT_EQ(kit::foreground(w, box(0)), kBlackText);
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));

    // A box that is not a number: a message that names it, before any colour changes.
    kit::type(w, box(2), "-");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(lastShown(), "Error: " + kit::notANumber("Time,  T  (sec)"));
    EXPECT_EQ(kit::foreground(w, box(0)), kBlackText);
    EXPECT_EQ(kit::text(w, box(2)), "-");
    // A number out of range is no box's fault of form: the trapped message.
    kit::retype(w, box(2), "1E400");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(lastShown(), kTrapped);

    // A failure while computing: the unknown's box is red and empty, Print stays off.
    kit::retype(w, box(2), "0");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(lastShown(), kTrapped);
    EXPECT_EQ(kit::foreground(w, box(0)), kRedText);
    EXPECT_EQ(kit::text(w, box(0)), "");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
}

TEST_F(SolverWindowTest, ABlankCountsAsKnownAndFails)
{
    open();
    kit::type(w, box(1), "10");
    kit::find<QLineEdit>(w, box(2))->setText(QStringLiteral(" "));
    kit::click(w, "cmdCalc");
    EXPECT_EQ(lastShown(), kTrapped);
}

// A paste that would leave a box holding no number is refused as a paste; typing may pass through
// such a text ("-" on the way to "-5"), a paste is one step and may not stop there.
TEST_F(SolverWindowTest, APasteMustLeaveANumber)
{
    open();
    const struct {
        const char* before;
        const char* pasted;
        const char* after;    // the box's text; the one before when refused
        const char* refused;  // what the message says the box does not take
    } cases[] = {
        {"10", "-", "10", "text that is not a number"},
        {"10", "1E400", "10", "a number out of range"},
        {"10", "E", "10", "text that is not a number"},
        {"", "-", "", "text that is not a number"},
        {"10", "2.5E3", "2.5E3", ""},
        {"10", "-4", "-4", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        kit::retype(w, box(1), c.before);
        kit::find<QLineEdit>(w, box(1))->selectAll();
        app.dialogs().clear();
        kit::paste(w, box(1), c.pasted);
        EXPECT_EQ(kit::text(w, box(1)), c.after);
        if (*c.refused)
            kit::expectOnlyMessage(app.dialogs(), QStringLiteral("This box does not take %1. Nothing was pasted.").arg(c.refused),
                                   "Paste Error", rt::vbInformation);
        else
            EXPECT_TRUE(app.dialogs().messages.empty());
    }
}

TEST_F(SolverWindowTest, TheKeyPipeline)
{
    open();
    kit::type(w, box(1), "1e5");
    EXPECT_EQ(kit::text(w, box(1)), "1E5");
    kit::type(w, box(2), "2*3");
    kit::settle();
    EXPECT_EQ(kit::text(w, box(2)), "2E3");
    kit::type(w, box(0), "1.2.3,a-");
    EXPECT_EQ(kit::text(w, box(0)), "1.23-");
    // "+" moves on to the next visible box without typing itself, and from the last to Calculate.
    kit::type(w, box(1), "+");
    kit::settle();
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, box(2)));
    EXPECT_EQ(kit::text(w, box(1)), "1E5");
    kit::type(w, box(2), "+");
    kit::settle();
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdCalc"));
}

TEST_F(SolverWindowTest, EnterCalculates)
{
    open();
    kit::type(w, box(1), "10");
    kit::type(w, box(2), "4{ENTER}");
    EXPECT_EQ(kit::text(w, box(0)), "2.5");
}

TEST_F(SolverWindowTest, TypingAfterAnAnswer)
{
    open();
    calculate(w, ohmsTool(), {"A", "Q=10 T=4", ""});
    ASSERT_EQ(kit::text(w, box(0)), "2.5");
    // Typing elsewhere empties the answer and its tooltip; every box turns black; Print stays.
    kit::type(w, box(1), "{END}0");
    EXPECT_EQ(kit::text(w, box(0)), "");
    EXPECT_EQ(kit::tooltip(w, box(0)), "");
    EXPECT_EQ(kit::foreground(w, box(0)), kBlackText);
    EXPECT_TRUE(kit::enabled(w, "cmdPrint"));
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, box(0)), "25");

    // Delete is an editing key, not a typed one: the answer stays.
    kit::type(w, box(2), "{END}{BS}4{HOME}{DEL}");
    EXPECT_EQ(kit::text(w, box(0)), "");
    kit::type(w, box(2), "4");
    kit::click(w, "cmdCalc");
    kit::type(w, box(1), "{HOME}{DEL}");
    EXPECT_EQ(kit::text(w, box(0)), "25");
    EXPECT_EQ(kit::foreground(w, box(0)), kRedText);
    kit::retype(w, box(1), "100");
    // A refused key still settles the answer.
    kit::click(w, "cmdCalc");
    kit::type(w, box(2), "{END}x");
    EXPECT_EQ(kit::text(w, box(0)), "");

    // Typing into the answer's own box keeps it, black, as a known value.
    kit::click(w, "cmdCalc");
    kit::type(w, box(0), "{END}5");
    EXPECT_EQ(kit::text(w, box(0)), "255");
    EXPECT_EQ(kit::foreground(w, box(0)), kBlackText);
    kit::click(w, "cmdCalc");
    EXPECT_EQ(lastShown(), kCount);
}

TEST_F(SolverWindowTest, ClearButtonsClearAllAndSwitches)
{
    open();
    calculate(w, ohmsTool(), {"A", "Q=10 T=4", ""});
    // "X" empties its box, keeps its tooltip, takes the focus and leaves Print alone.
    kit::click(w, "cmdClr_0");
    EXPECT_EQ(kit::text(w, box(0)), "");
    EXPECT_EQ(kit::tooltip(w, box(0)), "2.5");
    EXPECT_EQ(kit::foreground(w, box(0)), kBlackText);
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, box(0)));
    EXPECT_TRUE(kit::enabled(w, "cmdPrint"));
    EXPECT_FALSE(kit::visible(w, "cmdClr_3"));

    kit::click(w, "cmdCalc");
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, box(0)) + kit::text(w, box(1)) + kit::tooltip(w, box(0)), "");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));

    // A switch empties even the rows the two equations share.
    kit::click(w, option(1));
    kit::type(w, box(0), "2");
    kit::type(w, box(3), "12");
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(kit::enabled(w, "cmdPrint"));
    kit::click(w, option(2));
    EXPECT_EQ(visibleRows(w, 9), "0 3 5");
    EXPECT_EQ(kit::text(w, box(0)) + kit::text(w, box(3)) + kit::text(w, box(4)), "");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
    EXPECT_EQ(kit::foreground(w, option(2)), kYellowText);
    EXPECT_EQ(kit::foreground(w, option(1)), kit::bgr(0xC0C000));
}

TEST_F(SolverWindowTest, TheEquationOutlivesTheWindow)
{
    open();
    kit::click(w, option(5));
    app.exit();
    EXPECT_EQ(rt::GetSetting("Ohms", "EType", ""), "F");
}

TEST_F(SolverWindowTest, TheSavedEquationOpens)
{
    rt::SaveSetting("Ohms", "EType", "E");
    open();
    EXPECT_EQ(visibleRows(w, 9), "3 4 5");
    EXPECT_EQ(kit::foreground(w, option(4)), kYellowText);
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(kit::find(w, option(4)))->isChecked());
}

TEST_F(SolverWindowTest, AStoredLetterOfNoEquationOpensTheFirst)
{
    for (const char* stored : {"Z", "", "a", "AB"}) {
        rt::SaveSetting("Ohms", "EType", stored);
        w = app.open(53);
        EXPECT_EQ(visibleRows(w, 9), "0 1 2") << stored;
        EXPECT_EQ(kit::foreground(w, option(0)), kYellowText) << stored;
        kit::type(w, box(1), "10");
        kit::type(w, box(2), "4");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, box(0)), "2.5") << stored;
        w->close();
        kit::settle();
        EXPECT_EQ(rt::GetSetting("Ohms", "EType", ""), "A") << stored;
    }
}

TEST_F(SolverWindowTest, TwoWindowsKeepTheirOwnState)
{
    ModuleWindow* first = app.open(53);
    ModuleWindow* second = app.open(53);
    kit::click(second, option(3));
    kit::type(first, box(1), "7");
    EXPECT_EQ(visibleRows(first, 9), "0 1 2");
    EXPECT_EQ(visibleRows(second, 9), "0 4 5");
    EXPECT_EQ(kit::text(second, box(1)), "");
}

TEST_F(SolverWindowTest, PrintShowsThePrinterAndPrintsTheWindow)
{
    open();
    calculate(w, ohmsTool(), {"A", "Q=10 T=4", ""});
    app.dialogs().printerAnswers = {false};
    kit::click(w, "cmdPrint");
    EXPECT_TRUE(app.dialogs().printedImages.empty());
    kit::click(w, "cmdPrint");
    EXPECT_EQ(app.dialogs().printedImages.size(), 1u);
    EXPECT_TRUE(app.dialogs().messages.empty());
}

TEST_F(SolverWindowTest, ClickingACaptionFocusesItsBox)
{
    open();
    kit::click(w, label(2));
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, box(2)));
}

} // namespace
