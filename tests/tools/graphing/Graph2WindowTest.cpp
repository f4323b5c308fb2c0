// The two-line graph (module 31): both lines, the crossing point and its legends, the axes
// chosen by the larger intercept, refusals and the stored layout.
#include "GraphTestUtil.h"
#include "kit/ToolTest.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QMdiArea>
#include <gtest/gtest.h>

using namespace graphtest;
using graphing::AxisRange;

namespace {

// Fixture for module 31. Unlike the straight-line tool, this window opens with a finished graph,
// so a test that expects an empty window must first cause the clearing.
class Graph2Window : public kit::ToolTest {
protected:
    Graph2Window() : ToolTest(31) {}
    // No result means a hidden chart, an empty crossing text and both legends hidden; the tests
    // use it after a layout switch, a refusal and a reset.
    void expectNoResult()
    {
        EXPECT_FALSE(kit::visible(w, "Chart"));
        EXPECT_EQ(kit::text(w, "lblAngle"), "");
        EXPECT_FALSE(kit::visible(w, "lblLeg1"));
        EXPECT_FALSE(kit::visible(w, "lblLeg2"));
    }
};

TEST_F(Graph2Window, OpensWithTwoLinesCrossingAtTheOrigin)
{
    EXPECT_EQ(w->windowTitle(), "   Graphing 2 linear equations");
    EXPECT_EQ(w->tag(), "Mod 31   (0001 1111)   Graph of 2 Straight Lines and calculate where they cross");
    EXPECT_EQ(kit::text(w, "lblAngle"), "Cross at the pt: ( 0 , 0 )");
    EXPECT_TRUE(kit::visible(w, "lblLeg1"));
    EXPECT_TRUE(kit::visible(w, "lblLeg2"));
    EXPECT_EQ(kit::foreground(w, "lblLeg1"), kit::bgr(0xC0));
    EXPECT_EQ(kit::foreground(w, "lblLeg2"), kit::bgr(0xC00000));
    EXPECT_EQ(kit::background(w, "lblLeg1"), kit::bgr(0xC0E0FF));
    GraphChart* c = chart(w);
    // The design texts give y = x and y = -x, each drawn from x = -10 to x = 10 by its two end
    // points.
    EXPECT_EQ(c->points(0), line({-10, -10}, {10, 10}));
    EXPECT_EQ(c->points(1), line({-10, 10}, {10, -10}));
    EXPECT_EQ(c->seriesStyle(0).colour, QColor(Qt::red));
    EXPECT_EQ(c->seriesStyle(1).colour, QColor(Qt::blue));
    EXPECT_EQ(c->seriesStyle(1).line, Qt::SolidLine);
}

TEST_F(Graph2Window, CrossingPointsAndAxes)
{
    struct Case {
        const char *m1, *b1, *m2, *b2, *text;
        bool legends;
        AxisRange axes;
    };
    // The crossing solves m1 * x + b1 = m2 * x + b2: in the first row 3x = 3, so x = 1 and y = 3.
    // Equal slopes get the "do not cross" text even when both lines are the same, and the legends
    // stay hidden. In the rows with x from -10 to 10 the y axis is 20 high around the first
    // intercept, so 9 gives -1 to 19. The intercept 150 widens both axes to -200 to 200.
    const Case cases[] = {
        {"2", "1", "-1", "4", "Cross at the pt: ( 1 , 3 )", true, {-10, 10, -9, 11}},
        {"1", "0", "1", "2", "Slopes are identical. Lines do not cross", false, {-10, 10, -10, 10}},
        {"3", "5", "3", "5", "Slopes are identical. Lines do not cross", false, {-10, 10, -5, 15}},
        {"1", "9", "-1", "-9", "Cross at the pt: ( -9 , 0 )", true, {-10, 10, -1, 19}},
        {"1", "5", "2", "150", "Cross at the pt: ( -145 , -140 )", true, {-200, 200, -200, 200}},
        {"1/3", "0", "0", "1", "Cross at the pt: ( 3 , 1 )", true, {-10, 10, -10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        kit::retype(w, "txtMN", c.m1);
        kit::retype(w, "txtBN", c.b1);
        kit::retype(w, "txtMN2", c.m2);
        kit::retype(w, "txtBN2", c.b2);
        kit::click(w, "cmdGraph");
        EXPECT_TRUE(kit::visible(w, "Chart"));
        EXPECT_EQ(kit::text(w, "lblAngle"), c.text);
        EXPECT_EQ(kit::visible(w, "lblLeg1"), c.legends);
        EXPECT_EQ(kit::visible(w, "lblLeg2"), c.legends);
        EXPECT_EQ(shownAxes(chart(w)), c.axes);
        // A parallel pair is still drawn, so both series need their two end points in every row.
        EXPECT_EQ(chart(w)->points(0).size(), 2);
        EXPECT_EQ(chart(w)->points(1).size(), 2);
    }
    // Both lines run across the x axis.
    EXPECT_EQ(chart(w)->points(1), line({-10, 1}, {10, 1}));
}

// Lines typed as short decimals: equal slopes are equal, also in standard form where each slope
// is a quotient (0.3x + 0.1y = 1 and 0.9x + 0.3y = 1 both have slope -3), and a line typed twice.
TEST_F(Graph2Window, DecimalParallelLinesDoNotCross)
{
    const struct {
        const char *a, *b, *c, *a2, *b2, *c2, *text;
    } cases[] = {
        {"0.3", "0.1", "1", "0.9", "0.3", "1", "Slopes are identical. Lines do not cross"},
        {"0.1", "0.3", "1", "0.3", "0.9", "3", "Slopes are identical. Lines do not cross"},
        {"0.7", "0.1", "0.2", "2.1", "0.3", "0.5", "Slopes are identical. Lines do not cross"},
        {"0.1", "0.3", "0.7", "0.3", "0.1", "0.5", "Cross at the pt: ( 1 , 2 )"},
    };
    kit::click(w, "cmdType");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c + " / " + c.a2 + " " + c.b2 + " " + c.c2);
        const struct {
            const char *box, *text;
        } boxes[] = {{"txtA", c.a}, {"txtB", c.b}, {"txtC", c.c}, {"txtA2", c.a2}, {"txtB2", c.b2}, {"txtC2", c.c2}};
        for (const auto& b : boxes) kit::retype(w, b.box, b.text);
        kit::click(w, "cmdGraph");
        // Rules out a refusal, which would otherwise show up only as a wrong crossing text.
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_EQ(kit::text(w, "lblAngle"), c.text);
        const bool cross = QString(c.text).startsWith("Cross");
        EXPECT_EQ(kit::visible(w, "lblLeg1"), cross);
    }
}

TEST_F(Graph2Window, StandardFormAndItsBRefusals)
{
    kit::click(w, "cmdType");
    // Switching the layout clears the graph the window opened with.
    expectNoResult();
    // The system is x + y = 2 and x - y = 0, which meet at (1, 1). The first line is y = 2 - x, so
    // its ends are 12 at x = -10 and -8 at x = 10.
    const struct {
        const char* box;
        const char* text;
    } system[] = {{"txtA", "1"}, {"txtB", "1"}, {"txtC", "2"}, {"txtA2", "1"}, {"txtB2", "-1"}, {"txtC2", "0"}};
    for (const auto& s : system) kit::retype(w, s.box, s.text);
    kit::click(w, "cmdGraph");
    EXPECT_EQ(kit::text(w, "lblAngle"), "Cross at the pt: ( 1 , 1 )");
    EXPECT_EQ(chart(w)->points(0), line({-10, 12}, {10, -8}));

    for (const char* bBox : {"txtB", "txtB2"}) {
        // Both coefficients are restored before one is set to zero, so each round has a single bad
        // box and the focus check tells which one was refused.
        kit::retype(w, "txtB", "1");
        kit::retype(w, "txtB2", "-1");
        kit::retype(w, bBox, "0");
        dialogs().clear();
        kit::click(w, "cmdGraph");
        kit::expectMessage(dialogs(), "Coefficient B can't be zero", "Error in Input");
        EXPECT_EQ(QApplication::focusWidget(), kit::find(w, bBox));
        expectNoResult();
    }
}

TEST_F(Graph2Window, RefusedFractionOrLargeInterceptDrawsNothing)
{
    struct Case {
        const char* box;
        const char* text;
        const char* message;
    };
    // The last row is refused for its size, sign aside; an intercept of 150 is still accepted in
    // the axes test.
    const Case cases[] = {
        {"txtMN2", "1/0", "Denominator of fraction can't = 0"},
        {"txtBN", "1/2/3", "Invalid fraction"},
        {"txtBN2", "-1000", "Y-intercept too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Reset brings back texts that can be drawn, so the entry typed next is the only reason
        // for a refusal, and the bad text of the previous row is gone.
        kit::click(w, "cmdReset");
        kit::retype(w, c.box, c.text);
        dialogs().clear();
        kit::click(w, "cmdGraph");
        EXPECT_EQ(dialogs().messageTexts(), QStringList{c.message});
        expectNoResult();
    }
}

TEST_F(Graph2Window, ResetRestoresDesignTextsAndKeepsTheLayout)
{
    kit::click(w, "cmdType");
    // One box of each equation is changed, so the reset has to restore both.
    kit::retype(w, "txtC2", "7");
    kit::retype(w, "txtA", "4");
    kit::click(w, "cmdReset");
    expectNoResult();
    EXPECT_TRUE(kit::visible(w, "fraSTD"));
    // Reset goes back to the design texts, not to empty boxes as in the straight-line tool, and it
    // covers the hidden slope boxes too.
    EXPECT_EQ(kit::text(w, "txtA"), "1");
    EXPECT_EQ(kit::text(w, "txtA2"), "-1");
    EXPECT_EQ(kit::text(w, "txtC2"), "0");
    EXPECT_EQ(kit::text(w, "txtMN2"), "-1");
    // The setting is read once the window has closed; it must hold the layout that survived the
    // reset.
    app->main().area()->closeAllSubWindows();
    EXPECT_EQ(rt::GetSetting("Graph2", "type", ""), "STD");
}

} // namespace
