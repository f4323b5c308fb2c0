// The straight-line tool (module 29): both layouts, its messages, the More Info text, the
// stored layout and what a change of a box clears.
#include "kit/ToolTest.h"

#include "platform/Settings.h"
#include "shell/Module1.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMdiArea>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Text of the equation label while there is no result; expectNoResult compares against it.
const QString kBlank = "Y = mX + b";

// Fixture for module 29. The tests reach the boxes, buttons and labels of the window by name
// through the kit helpers, so a renamed control breaks them at run time, not at compile time.
class ESLWindow : public kit::ToolTest {
protected:
    ESLWindow() : ToolTest(29) {}
    // Fills the four boxes and calculates. It does not choose the layout, so the two-point layout
    // has to be showing when it is called.
    void points(const QString& x1, const QString& y1, const QString& x2, const QString& y2)
    {
        kit::retype(w, "txtX1", x1);
        kit::retype(w, "txtY1", y1);
        kit::retype(w, "txtX2", x2);
        kit::retype(w, "txtY2", y2);
        kit::click(w, "cmdCalc");
    }
    // Looks only at what the user sees. The stored More Info text is not part of it, so a test
    // that cares about that text checks w->moreInfo() itself.
    void expectNoResult()
    {
        EXPECT_EQ(kit::text(w, "lblEqn"), kBlank);
        EXPECT_FALSE(kit::enabled(w, "cmdGraph"));
        EXPECT_FALSE(kit::visible(w, "lblMore"));
    }
};

TEST_F(ESLWindow, OpensInTheTwoPointLayoutWithNoResult)
{
    EXPECT_EQ(w->windowTitle(), "   Equation of a Straight Line");
    EXPECT_EQ(w->tag(), "Mod 29   (0001 1101)   Determine the Equation of a Straight Line");
    EXPECT_TRUE(kit::visible(w, "framePP"));
    EXPECT_FALSE(kit::visible(w, "framePS"));
    expectNoResult();
    EXPECT_EQ(kit::find<QLabel>(w, "lblEqn")->font().pointSize(), 24);
    // The colour numbers have red in the lowest byte: 0xFFFF is full red and green, thus yellow,
    // and 0x8000 is a half-bright green.
    EXPECT_EQ(kit::foreground(w, "lblEqn"), kit::bgr(0xFFFF));
    EXPECT_EQ(kit::background(w, "frmESL"), kit::bgr(0x8000));
    EXPECT_EQ(kit::tooltip(w, "cmdType"), " Alternate between point/point & point/slope");
}

TEST_F(ESLWindow, TwoPointsGiveTheEquationAndMoreInfo)
{
    struct Case {
        const char *x1, *y1, *x2, *y2, *equation;
        bool graph;
    };
    // Boxes take fractions and decimals without a leading zero. In the last row (-0.5, 0) and
    // (0.5, -1) give slope -1 and intercept 0 - 0.5 = -0.5. The row with 10000.09 has slope
    // 9999.99 / 10000 = 0.999999, so its factor stays. The horizontal line is the one row where
    // the graph button must be off, though More Info is still offered.
    const Case cases[] = {
        {"1", "2", "3", "6", "Y =  2 * X", true},
        {"0", "0", "2", "2", "Y =  X", true},
        {"0", "1", "1", "2", "Y =  X + 1", true},
        {"0", "3", "2", "3", "Y =  3", false},
        // A slope that only rounds to 1 takes the general wording.
        {"0", ".1", "10000", "10000.09", "Y =  1 * X + 0.1", true},
        {"-1/2", "0", "1/2", "-1", "Y =  -1 * X - 0.5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.equation);
        points(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(kit::text(w, "lblEqn"), c.equation);
        EXPECT_EQ(kit::enabled(w, "cmdGraph"), c.graph);
        EXPECT_TRUE(kit::visible(w, "lblMore"));
    }
    // Calculated again because the loop left the text of its last row behind.
    points("1", "2", "3", "6");
    EXPECT_EQ(w->moreInfo(), "Distance between points = 4.472\r\n\r\nMidpoint between points = (2 , 4)\r\n\r\n"
                           "Angle relative to x-axis = 63.435" + QString(QChar(0xB0))
                               + "\r\n\r\nStandard form of equation\r\nY - 2 * X  =  0");
    QString shown;
    // The script has to be in place before the click, since it reads the text box while the modal
    // window is open.
    dialogs().modalScripts = {[&](QWidget* info) { shown = kit::text(info, "txtInfo"); }};
    kit::click(w, "lblMore");
    EXPECT_EQ(dialogs().modalWindows, std::vector<QString>{"frmMoreInfo"});
    // The stored text separates its lines with "\r\n", the text box gives back "\n". The
    // replacement works on a copy and leaves the window's own text alone.
    EXPECT_EQ(shown, QString(w->moreInfo()).replace("\r\n", "\n"));
    // From the keyboard as well.
    kit::type(w, "lblMore", "{ENTER}");
    EXPECT_EQ(dialogs().modalWindows.size(), 2u);
}

// Points typed as short decimals: the wording is that of the numbers typed, as (1, 3), (2, 6)
// gives "Y =  3 * X".
TEST_F(ESLWindow, DecimalPointsGiveTheWordingOfTheirWholeTwins)
{
    struct Case {
        const char *x1, *y1, *x2, *y2, *equation;
    };
    // Each row except the last has slope 3 or 1 only in exact arithmetic on the typed decimals,
    // such as (2.1 - 0.9) / (0.7 - 0.3) = 3. The whole-number row is the twin to compare with.
    const Case cases[] = {
        {"0.1", "0.3", "0.2", "0.6", "Y =  3 * X"},
        {"1", "3", "2", "6", "Y =  3 * X"},
        {"0.1", "0.2", "0.3", "0.4", "Y =  X + 0.1"},
        {"0.3", "0.9", "0.7", "2.1", "Y =  3 * X"},
        {"0.1", "0.7", "0.3", "0.7", "Y =  0.7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        points(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(kit::text(w, "lblEqn"), c.equation);
    }
}

TEST_F(ESLWindow, VerticalLine)
{
    points("2", "1", "2", "5");
    EXPECT_EQ(kit::text(w, "lblEqn"), "Vert. Line (X = 2)");
    EXPECT_FALSE(kit::enabled(w, "cmdGraph"));
    EXPECT_FALSE(kit::visible(w, "lblMore"));
    EXPECT_EQ(w->moreInfo(), "");
    // The same x typed two ways is one x.
    points("1", "0", "1.0", "5");
    EXPECT_EQ(kit::text(w, "lblEqn"), "Vert. Line (X = 1)");
    // Two x that differ only in the eighth decimal are two x: the line is steep, not vertical.
    points("1.00000001", "0", "1.00000002", "5");
    // 5 / 0.00000001 = 500000000, and the intercept is -500000000 * 1.00000001 = -500000005. In
    // single precision both x would become 1 and the line would turn vertical.
    EXPECT_EQ(kit::text(w, "lblEqn"), "Y =  500000000 * X - 500000005");
}

TEST_F(ESLWindow, PointAndSlope)
{
    kit::click(w, "cmdType");
    EXPECT_TRUE(kit::visible(w, "framePS"));
    // Switching the layout also moves the focus to the first box to fill, here the slope.
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtM"));
    kit::retype(w, "txtM", "-1/2");
    kit::retype(w, "txtX", "4");
    kit::retype(w, "txtY", "1");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblEqn"), "Y =  -0.5 * X + 3");
    EXPECT_TRUE(kit::enabled(w, "cmdGraph"));
    EXPECT_EQ(w->moreInfo(), "Angle relative to x-axis = -26.565" + QString(QChar(0xB0))
                               + "\r\n\r\nStandard form of equation\r\nY + 0.5 * X  =  3");

    // The second calculation runs in the same window, so the graph button has to go from enabled
    // back to disabled.
    kit::retype(w, "txtM", "0");
    kit::retype(w, "txtX", "1");
    kit::retype(w, "txtY", "-2");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblEqn"), "Y =  -2");
    EXPECT_FALSE(kit::enabled(w, "cmdGraph"));
}

TEST_F(ESLWindow, MessagesLeaveNoResult)
{
    struct Case {
        bool pointSlope;
        const char* box;
        const char* text;  // typed into a box of an otherwise complete input
        const char* message;
    };
    // An empty box is reported in the words of the layout in use, while a bad entry gets the same
    // message in both. The long number is 4 followed by 38 zeros, above the largest single of
    // about 3.4 * 10^38, hence "Overflow".
    const Case cases[] = {
        {false, "txtY2", "", "Must have coordinates for two points"},
        {true, "txtM", "", "Must have slope and coordinates for a point"},
        {false, "txtX1", "1/0", "Denominator of fraction can't = 0"},
        {false, "txtY2", "1/2/3", "Invalid fraction"},
        {true, "txtM", "3/0", "Denominator of fraction can't = 0"},
        {false, "txtX2", "-", "Type mismatch"},
        {false, "txtY1", "1/", "Type mismatch"},
        {true, "txtX", "400000000000000000000000000000000000000", "Overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // The button toggles and the layout carries over from the previous row, so it is clicked
        // only when the other layout is needed.
        if (c.pointSlope != kit::visible(w, "framePS")) kit::click(w, "cmdType");
        const QStringList boxes = c.pointSlope ? QStringList{"txtM", "txtX", "txtY"}
                                               : QStringList{"txtX1", "txtY1", "txtX2", "txtY2"};
        // txtX2 gets 2 so that the untouched input is a proper line from (1, 1) to (2, 1), and the
        // entry under test is the one reason for a message.
        for (const QString& box : boxes) kit::retype(w, box, box == "txtX2" ? "2" : "1");
        kit::retype(w, c.box, c.text);
        dialogs().clear();
        // A planted text shows that a failed calculation empties More Info; without it the text
        // could be empty from the start and the check below would prove nothing.
        w->setMoreInfo("stale");
        kit::click(w, "cmdCalc");
        EXPECT_EQ(dialogs().messageTexts(), QStringList{c.message});
        expectNoResult();
        EXPECT_EQ(w->moreInfo(), "");
    }
}

TEST_F(ESLWindow, EditTypeAndResetClearTheResult)
{
    points("1", "2", "3", "6");
    kit::type(w, "txtX1", "5");
    expectNoResult();
    // Every way of clearing needs a fresh result first, otherwise expectNoResult would pass on a
    // window that was already blank.
    points("1", "2", "3", "6");
    kit::click(w, "cmdType");
    expectNoResult();
    kit::click(w, "cmdType");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtX1"));
    EXPECT_EQ(kit::text(w, "txtX2"), "3");  // boxes keep their texts across the switch
    points("1", "2", "3", "6");
    kit::click(w, "cmdReset");
    expectNoResult();
    // Reset reaches the boxes of both layouts, including those of the hidden one.
    for (const char* box : {"txtX1", "txtY1", "txtX2", "txtY2", "txtM", "txtX", "txtY"}) EXPECT_EQ(kit::text(w, box), "");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtX1"));
}

TEST_F(ESLWindow, LayoutIsStoredAndAStaleValueReadsAsTwoPoints)
{
    kit::click(w, "cmdType");
    // After this the test works with the windows that open() returns and no longer with w.
    app->main().area()->closeAllSubWindows();
    EXPECT_EQ(rt::GetSetting("ESL", "type", ""), "PS");
    ModuleWindow* again = app->open(29);
    EXPECT_TRUE(kit::visible(again, "framePS"));
    app->main().area()->closeAllSubWindows();

    // Written after the earlier window has closed, so that nothing it stores can replace the
    // value, and before the next open, which reads it. The lower-case "pp" is not taken for "PS",
    // and the window must still calculate normally.
    rt::SaveSetting("ESL", "type", "pp");
    ModuleWindow* stale = app->open(29);
    EXPECT_TRUE(kit::visible(stale, "framePP"));
    kit::retype(stale, "txtX1", "0");
    kit::retype(stale, "txtY1", "0");
    kit::retype(stale, "txtX2", "1");
    kit::retype(stale, "txtY2", "3");
    kit::click(stale, "cmdCalc");
    EXPECT_EQ(kit::text(stale, "lblEqn"), "Y =  3 * X");
}

// Each window shows its own More Info text: a later calculation in another window never shows
// up in this one.
TEST(MoreInfo, EachWindowShowsItsOwnText)
{
    // Cleared before the application starts, so that a stored layout can't open the straight-line
    // window without its two-point boxes.
    kit::clearSettings();
    kit::App app;
    ModuleWindow* quad = app.open(32);  // opens drawing y = x^2, its vertex form ready
    ModuleWindow* esl = app.open(29);
    ModuleWindow* sct = app.open(5);
    ASSERT_TRUE(quad && esl && sct);
    kit::retype(esl, "txtX1", "1");
    kit::retype(esl, "txtY1", "2");
    kit::retype(esl, "txtX2", "3");
    kit::retype(esl, "txtY2", "6");
    kit::click(esl, "cmdCalc");
    kit::retype(sct, "txtInput", "30");
    kit::click(sct, "cmdCalc");
    // Queues a script that copies the dialog's text, then clicks the label that opens the dialog.
    // The script refers to the local variable, so it must have run before the lambda returns.
    auto shownBy = [&](ModuleWindow* window, const char* label) {
        QString shown;
        app.dialogs().modalScripts.push_back([&](QWidget* info) { shown = kit::text(info, "txtInfo"); });
        kit::click(window, label);
        return shown;
    };
    EXPECT_TRUE(shownBy(esl, "lblMore").startsWith("Distance between points = 4.472"));
    EXPECT_TRUE(shownBy(sct, "lblMore").startsWith(QStringLiteral("30") + QChar(0xB0)));
    EXPECT_TRUE(shownBy(quad, "lblYeq").contains("The Vertex form of this equation is:"));
    // Asked a second time after the other two windows have shown theirs: a text shared between
    // windows would now be that of the last one.
    EXPECT_TRUE(shownBy(esl, "lblMore").startsWith("Distance between points = 4.472"));
}

} // namespace
