// The logarithms tool (module 14): choosing a function, the result frames, the messages, the
// base that only the base-n functions read, the key filters and the stored choices.
#include "kit/Checks.h"
#include "kit/ToolTest.h"

#include "platform/Settings.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The fixture opens module 14. Its two helpers work as a pair: calc drives one calculation through
// the controls, and results reads the six output labels back as one list, so a test also sees
// labels that should have stayed empty.
class LogsWindow : public kit::ToolTest {
protected:
    LogsWindow() : ToolTest(14) {}
    // The function is chosen before the boxes are filled, because choosing empties the result
    // labels. What results returns afterwards therefore comes from this calculation.
    void calc(int type, const QString& x, const QString& base = "2")
    {
        kit::click(w, QStringLiteral("optLog_%1").arg(type));
        kit::retype(w, "txtBase", base);
        kit::retype(w, "txtNum", x);
        // Choosing a function while the base box is still empty from an earlier call brings up a
        // warning of its own. Clearing here leaves just the messages of the calculation.
        dialogs().clear();
        kit::click(w, "cmdCalc");
    }
    // The first three texts belong to the logarithm frame and the last three to the power frame,
    // in the order base, log, answer, root, exponent, answer.
    QStringList results()
    {
        QStringList texts;
        for (const char* name : {"lblOBase", "lblOLog", "lblLogAns", "lblORoot", "lblOExp", "lblOAns"})
            texts << kit::text(w, name);
        return texts;
    }
};

TEST_F(LogsWindow, OpensWithTheNaturalLogChosenAndNoResult)
{
    EXPECT_EQ(w->windowTitle(), "   Logarithms");
    EXPECT_EQ(w->tag(), "Mod 14   (0000 1110)   Calculate logrithms");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optLog_0")->isChecked());
    // The chosen button has its own colour, 0xFF. The others keep the colour of their group, which
    // differs between logarithms (optLog_1) and powers (optLog_4).
    EXPECT_EQ(kit::foreground(w, "optLog_0"), kit::bgr(0xFF));
    EXPECT_EQ(kit::foreground(w, "optLog_1"), kit::bgr(0xC00000));
    EXPECT_EQ(kit::foreground(w, "optLog_4"), kit::bgr(0x8000));
    EXPECT_EQ(kit::text(w, "txtBase"), "2");
    EXPECT_FALSE(kit::visible(w, "fraLog"));
    EXPECT_FALSE(kit::visible(w, "fraExp"));
    // The default passed is empty, so "0" shows that the choice is already stored on opening,
    // before any click.
    EXPECT_EQ(rt::GetSetting("Logs", "LogType", ""), "0");
}

TEST_F(LogsWindow, EveryFunctionCaptionShowsWhole)
{
    for (int i = 0; i < 6; ++i) {
        const QString name = QStringLiteral("optLog_%1").arg(i);
        EXPECT_TRUE(kit::textFits(w, name)) << kit::text(w, name).toStdString();
    }
}

TEST_F(LogsWindow, EachFunctionWritesItsFormula)
{
    calc(0, "1");
    EXPECT_EQ(results(), (QStringList{"", "Ln(1)", "=  0", "", "", ""}));
    EXPECT_TRUE(kit::visible(w, "fraLog"));
    EXPECT_FALSE(kit::visible(w, "fraExp"));
    // The base comes from the default argument of calc: 2 to the power 3 is 8.
    calc(2, "8");
    EXPECT_EQ(results(), (QStringList{"2", "Log(8)", "=  3", "", "", ""}));
    calc(4, "-1");
    EXPECT_EQ(results(), (QStringList{"", "", "", "(10)", "-1", "=  0.1"}));
    EXPECT_TRUE(kit::visible(w, "fraExp"));
    EXPECT_FALSE(kit::visible(w, "fraLog"));
    calc(5, "-3", "2");
    EXPECT_EQ(results(), (QStringList{"", "", "", "(2)", "-3", "=  0.125"}));
    // Choosing a function empties the labels and keeps the frame until the next calculation.
    kit::click(w, "optLog_1");
    // All six labels are compared, so a text left over from the power calculation would fail here.
    EXPECT_EQ(results(), QStringList(6, QString()));
    EXPECT_TRUE(kit::visible(w, "fraExp"));
    EXPECT_EQ(kit::foreground(w, "optLog_1"), kit::bgr(0xFF));
    EXPECT_EQ(kit::foreground(w, "optLog_5"), kit::bgr(0x8000));
    // calc clears the dialogs before it presses the button, so this covers the last calculation
    // and the choice made after it.
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(LogsWindow, TheBaseIsCheckedOnlyForTheBaseNFunctions)
{
    struct Case {
        int type;
        const char *x, *base;
        // A null message means that the calculation must succeed without a dialog.
        const char* message;
    };
    const Case cases[] = {
        // Natural and common logarithms and their powers ignore the base box.
        {0, "1", "1", nullptr},
        {0, "1", "0", nullptr},
        {0, "1", "", nullptr},
        {3, "1", "", nullptr},
        {4, "1", "99999", nullptr},
        {2, "8", "1", "base must be > 1"},
        {5, "8", "0", "base must be > 1"},
        {2, "8", "", "There is a problem with your entry"},
        {5, "8", "99999", "There is a problem with your entry"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " base " + c.base + " type " + std::to_string(c.type));
        calc(c.type, c.x, c.base);
        if (!c.message) {
            // An empty base box also warns when the function is chosen; here it was typed after.
            EXPECT_TRUE(dialogs().messages.empty());
            // Types 0 to 2 answer in lblLogAns, types 3 to 5 in lblOAns. Since choosing the
            // function emptied both, a text here proves that this calculation ran.
            EXPECT_NE(kit::text(w, c.type < 3 ? "lblLogAns" : "lblOAns"), "");
        } else {
            // A base that can be read but is too small, 1 or 0, has its own message. An empty box
            // and 99999, which is above the int16_t limit of 32767, count as entry errors.
            kit::expectOnlyMessage(dialogs(), c.message, "Error", rt::vbExclamation);
        }
    }
}

TEST_F(LogsWindow, RefusalsAndErrors)
{
    struct Case {
        int type;
        const char* x;
        const char* message;
    };
    const Case cases[] = {
        {0, "0", "The logarithm needs a number (x) greater than 0"},
        {1, "-2", "The logarithm needs a number (x) greater than 0"},
        {4, "400", "There is a problem with your entry"},
        {3, "1000", "There is a problem with your entry"},
        {0, "-", "There is a problem with your entry"},
        {0, "1/2", "There is a problem with your entry"},
        {0, "", "Must have value for (x)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        calc(c.type, c.x);
        kit::expectOnlyMessage(dialogs(), c.message, "Error");
        // The labels were emptied when calc chose the function, so a refused or failed calculation
        // must not have written part of a formula.
        EXPECT_EQ(results(), QStringList(6, QString()));
        // The prefix picks out the two refusals for x not greater than 0. For the entry errors the
        // focus must be back in the number box.
        if (!QString(c.message).startsWith("The log")) {
            EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtNum"));
        }
    }
    // A refused base leaves the earlier result on screen.
    calc(5, "3", "2");
    // calc can't be used here: it would choose the function again and so empty the labels.
    // Changing just the base keeps "=  8", 2 to the power 3, on screen to be compared.
    kit::retype(w, "txtBase", "1");
    dialogs().clear();
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "base must be > 1");
    EXPECT_EQ(kit::text(w, "lblOAns"), "=  8");
}

TEST_F(LogsWindow, BaseBoxEmptyWhenChoosing)
{
    kit::retype(w, "txtBase", "");
    kit::click(w, "optLog_2");
    kit::expectOnlyMessage(dialogs(), "Please enter a base");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtBase"));
    EXPECT_EQ(kit::foreground(w, "optLog_2"), kit::bgr(0xFF));
    // The button is marked as chosen although the base is missing, but the stored type is still
    // the "0" written on opening.
    EXPECT_EQ(rt::GetSetting("Logs", "LogType", ""), "0") << "not saved";
}

TEST_F(LogsWindow, KeyFilters)
{
    // Key by key, e becomes E, the asterisk also gives E, x and + are dropped, and the second
    // point is refused because there is one already. This leaves 1E2E3.5.
    kit::type(w, "txtNum", "1e2*3x+.5.");
    kit::settle();
    EXPECT_EQ(kit::text(w, "txtNum"), "1E2E3.5");
    // The base is a whole number: the point, the minus and the letter are dropped, and the digits
    // 1 and 6 remain.
    kit::type(w, "txtBase", "1.6-a");
    EXPECT_EQ(kit::text(w, "txtBase"), "16");
    // Enter starts the calculation. The filter works on single keys, so a text with two exponents
    // gets through it and is refused when it is read as a number.
    kit::type(w, "txtNum", "{ENTER}");
    kit::expectMessage(dialogs(), "There is a problem with your entry");
}

TEST_F(LogsWindow, ChoiceAndBaseSurviveClosing)
{
    kit::click(w, "optLog_5");
    kit::retype(w, "txtBase", "7");
    // The box is empty at closing, yet 7 must be stored, because an empty text gives no base to
    // keep.
    kit::retype(w, "txtBase", "");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Logs", "LogType", ""), "5");
    EXPECT_EQ(rt::GetSetting("Logs", "LogBase", ""), "7") << "the last base read";
    // The old window belongs to the application that was closed, so w must be set again before it
    // is used.
    app = std::make_unique<kit::App>();
    w = app->open(14);
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optLog_5")->isChecked());
    EXPECT_EQ(kit::foreground(w, "optLog_5"), kit::bgr(0xFF));
    EXPECT_EQ(kit::text(w, "txtBase"), "7");
    // Stored text that is no valid choice gives the defaults.
    app->exit();
    // The settings are changed while the application is closed, so that the next one reads them on
    // opening. The choices run from 0 to 5, so 9 is out of range, and "x" is no number.
    rt::SaveSetting("Logs", "LogType", "9");
    rt::SaveSetting("Logs", "LogBase", "x");
    app = std::make_unique<kit::App>();
    w = app->open(14);
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optLog_0")->isChecked());
    EXPECT_EQ(kit::text(w, "txtBase"), "2");
}

} // namespace
