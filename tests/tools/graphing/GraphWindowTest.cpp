// The line graph (module 30): both input forms, labels, axes, refusals, settings, the key
// pipeline and the inequality test on its chart.
#include "GraphTestUtil.h"
#include "kit/Keyboard.h"
#include "kit/TextSigns.h"
#include "kit/ToolTest.h"

#include "platform/Settings.h"
#include "shell/Module1.h"

#include <QApplication>
#include <QChart>
#include <QMdiArea>
#include <gtest/gtest.h>

using namespace graphtest;
using graphing::AxisRange;

namespace {

using kit::kDeg;

// The tests use the module 30 window w without opening it themselves, so each starts on a fresh
// chart of y = x.
class GraphWindow : public kit::ToolTest {
protected:
    GraphWindow() : ToolTest(30) {}
    // Takes both values as text so that fractions, empty boxes and exact decimals go through the
    // same reading as a user's entry. The typing passes the key filter, so text the filter would
    // drop has to be set on the box directly instead.
    void graphSI(const QString& m, const QString& b)
    {
        kit::retype(w, "txtMN", m);
        kit::retype(w, "txtBN", b);
        kit::click(w, "cmdGraph");
    }
    // No result means that the chart is hidden and all three labels are empty. The chart's data is
    // not looked at, because a hidden chart keeps its last line and the inequality test goes on
    // using it.
    void expectNoResult()
    {
        EXPECT_FALSE(kit::visible(w, "Chart"));
        for (const char* label : {"lblXInt", "lblYInt", "lblAngle"}) EXPECT_EQ(kit::text(w, label), "") << label;
    }
};

TEST_F(GraphWindow, OpensShowingYEqualsXOnAPaleYellowPlot)
{
    EXPECT_EQ(w->windowTitle(), "   Graphing linear equations");
    EXPECT_EQ(w->tag(), "Mod 30   (0001 1110)   Graph of a Straight Line Given the Slope and y-Intercept");
    EXPECT_TRUE(kit::visible(w, "fraSI"));
    EXPECT_FALSE(kit::visible(w, "fraSTD"));
    GraphChart* c = chart(w);
    EXPECT_TRUE(kit::visible(w, "Chart"));
    EXPECT_EQ(shownAxes(c), (AxisRange{-10, 10, -10, 10}));
    EXPECT_EQ(c->points(0), line({-10, -10}, {10, 10}));
    // The test-point carrier lies 100 beyond each end of the x axis.
    EXPECT_EQ(c->points(1), line({-110, -20}, {110, 20}));
    EXPECT_EQ(c->seriesStyle(0).colour, QColor(Qt::red));
    EXPECT_EQ(c->seriesStyle(0).line, Qt::SolidLine);
    // The carrier's two points must not be joined: the segment from (-110, -20) to (110, 20) would
    // cross the visible plot through the origin.
    EXPECT_EQ(c->seriesStyle(1).line, Qt::NoPen);
    EXPECT_EQ(c->chart()->plotAreaBackgroundBrush().color(), QColor(255, 255, 192));
    EXPECT_EQ(kit::text(w, "lblAngle"), "Angle relative to x-axis = 45" + kDeg);
    EXPECT_EQ(kit::text(w, "lblYInt"), "0 = y-int");
    EXPECT_EQ(kit::text(w, "lblXInt"), "x-int = 0");
    // The ampersand makes T the button's letter, which the layout test at the end presses as
    // ALT+T.
    EXPECT_EQ(kit::text(w, "cmdType"), "&T\nY\nP\nE");
    EXPECT_EQ(kit::background(w, "frmGraph"), kit::bgr(0x8000));
    EXPECT_EQ(kit::background(w, "txtMN"), kit::bgr(0xC0FFFF));
    EXPECT_EQ(kit::foreground(w, "Label3"), kit::bgr(0x80FFFF));
    EXPECT_EQ(kit::tooltip(w, "txtMN"), " Enter a number or fraction ");
}

TEST_F(GraphWindow, SlopeInterceptLabelsAndAxes)
{
    struct Case {
        const char *m, *b, *xInt, *yInt, *angle;
        AxisRange axes;
    };
    // For most rows the y axis is the rounded intercept plus and minus the x bound: b = -4 gives
    // -14..6 and b = -95 gives -195..5. The bound is chosen from the unrounded intercept: 9.5
    // keeps 10 although its centre rounds to 10 (0..20), while 10 itself steps up to 20 (-10..30).
    // At 250 both axes are -300..300, centred on zero. Empty boxes count as 0, and an x-intercept
    // outside the axis, such as -190, is still reported.
    const Case cases[] = {
        {"2", "-4", "x-int = 2", "-4 = y-int", "63.43", {-10, 10, -14, 6}},
        {"0", "3", "No x-intercept", "3 = y-int", "0", {-10, 10, -7, 13}},
        {"1", "9.5", "x-int = -9.5", "9.5 = y-int", "45", {-10, 10, 0, 20}},
        {"1", "10", "x-int = -10", "10 = y-int", "45", {-20, 20, -10, 30}},
        {"-1", "250", "x-int = 250", "250 = y-int", "-45", {-300, 300, -300, 300}},
        {"1", "1/3", "x-int = -0.333", "0.333 = y-int", "45", {-10, 10, -10, 10}},
        {"-1/2", "-95", "x-int = -190", "-95 = y-int", "-26.57", {-100, 100, -195, 5}},
        {"", "", "No x-intercept", "0 = y-int", "0", {-10, 10, -10, 10}},
    };
    for (const auto& c : cases) {
        graphSI(c.m, c.b);
        SCOPED_TRACE(std::string(c.m) + " " + c.b);
        EXPECT_TRUE(kit::visible(w, "Chart"));
        EXPECT_EQ(kit::text(w, "lblXInt"), c.xInt);
        EXPECT_EQ(kit::text(w, "lblYInt"), c.yInt);
        EXPECT_EQ(kit::text(w, "lblAngle"), "Angle relative to x-axis = " + QString(c.angle) + kDeg);
        EXPECT_EQ(shownAxes(chart(w)), c.axes);
        // The ends set on the axes and the range the chart reports must agree, so both are
        // compared with the same expected value.
        EXPECT_EQ(chart(w)->axes(), c.axes);
    }
    EXPECT_TRUE(dialogs().messages.empty());
}

// The x-intercept -b / m of the line typed, exactly: 10.979 / 0.08 = 137.2375 is a half.
TEST_F(GraphWindow, InterceptsRoundAsTheExactValuesTheyAre)
{
    graphSI("0.08", "-10.979");
    EXPECT_EQ(kit::text(w, "lblXInt"), "x-int = 137.238");
    EXPECT_EQ(kit::text(w, "lblYInt"), "-10.979 = y-int");
    // Here -b / m is 33.87 / -0.0064 = -5292.1875, again a half in the third decimal but on the
    // negative side. A quotient that fell slightly short in binary would show -5292.187.
    graphSI("-0.0064", "-33.87");
    EXPECT_EQ(kit::text(w, "lblXInt"), "x-int = -5292.188");
}

TEST_F(GraphWindow, StandardForm)
{
    kit::click(w, "cmdType");
    EXPECT_TRUE(kit::visible(w, "fraSTD"));
    EXPECT_FALSE(kit::visible(w, "Chart"));
    // 2x + 4y = 8 is y = 2 - x / 2: it crosses the axes at 4 and 2, has the angle atan(-0.5) =
    // -26.57 and runs from 7 at x = -10 to -3 at x = 10.
    kit::retype(w, "txtA", "2");
    kit::retype(w, "txtB", "4");
    kit::retype(w, "txtC", "8");
    kit::click(w, "cmdGraph");
    EXPECT_EQ(kit::text(w, "lblXInt"), "x-int = 4");
    EXPECT_EQ(kit::text(w, "lblYInt"), "2 = y-int");
    EXPECT_EQ(kit::text(w, "lblAngle"), "Angle relative to x-axis = -26.57" + kDeg);
    EXPECT_EQ(chart(w)->points(0), line({-10, 7}, {10, -3}));

    // An empty A gives a horizontal line.
    kit::retype(w, "txtA", "");
    kit::click(w, "cmdGraph");
    EXPECT_EQ(kit::text(w, "lblXInt"), "No x-intercept");
    EXPECT_EQ(kit::text(w, "lblAngle"), "Angle relative to x-axis = 0" + kDeg);
}

TEST_F(GraphWindow, CoefficientBZeroRefuses)
{
    kit::click(w, "cmdType");
    // An empty box reads as 0, and with B = 0 the equation cannot be solved for y. The press is
    // refused before anything is drawn, and the focus goes back to the box to correct.
    kit::retype(w, "txtB", "");
    kit::click(w, "cmdGraph");
    const kit::Message m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Coefficient B can't be zero");
    EXPECT_EQ(m.title, "Error in Input");
    EXPECT_EQ(m.icon(), 0);
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtB"));
    expectNoResult();
}

TEST_F(GraphWindow, InterceptBeyondTheLadderDrawsNothing)
{
    // The tests show 250 accepted and 1000 refused; they do not pin the exact limit between the
    // two.
    graphSI("1", "1000");
    const kit::Message m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Y-intercept too large");
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    expectNoResult();
}

// A refused fraction ends the press after FractVal's one message, whatever the box.
TEST_F(GraphWindow, RefusedFractionStopsWithoutAResult)
{
    struct Case {
        bool standard;
        const char* box;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {false, "txtMN", "1/0", "Denominator of fraction can't = 0"},
        {false, "txtBN", "1/2/3", "Invalid fraction"},
        {true, "txtA", "3/0", "Denominator of fraction can't = 0"},
        {true, "txtB", "1/0", "Denominator of fraction can't = 0"},
        {true, "txtC", "1/2/3", "Invalid fraction"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Reset puts the default numbers back in the boxes of both layouts but keeps the layout.
        // The bad text of the previous case is therefore gone, and the type button is pressed only
        // when the case needs the other form.
        kit::click(w, "cmdReset");
        if (c.standard != kit::visible(w, "fraSTD")) kit::click(w, "cmdType");
        kit::retype(w, c.box, c.text);
        // Cleared after the typing, so that the list compared below holds only what the graph
        // press itself reports.
        dialogs().clear();
        kit::click(w, "cmdGraph");
        EXPECT_EQ(dialogs().messageTexts(), QStringList{c.message});
        expectNoResult();
    }
}

TEST_F(GraphWindow, PastedTextIsATypeMismatch)
{
    // Set by code because the key filter drops letters; typed as keys, "abc" would never reach the
    // parser.
    kit::find<QLineEdit>(w, "txtMN")->setText("abc");
    kit::click(w, "cmdGraph");
    kit::expectMessage(dialogs(), "Type mismatch");
    expectNoResult();
}

TEST_F(GraphWindow, EditTypeAndResetClearTheResult)
{
    // A single edit is enough to clear the graph drawn on opening, so a result never stands beside
    // numbers it was not computed from.
    kit::type(w, "txtMN", "2");
    expectNoResult();
    kit::click(w, "cmdGraph");
    EXPECT_TRUE(kit::visible(w, "Chart"));
    kit::click(w, "cmdType");
    expectNoResult();
    EXPECT_TRUE(kit::visible(w, "fraSTD"));
    kit::click(w, "cmdGraph");
    kit::retype(w, "txtA", "5");
    kit::click(w, "cmdReset");
    expectNoResult();
    EXPECT_TRUE(kit::visible(w, "fraSTD"));
    EXPECT_EQ(kit::text(w, "txtA"), "1");
    // The boxes of the hidden slope-intercept layout are reset too: the 2 typed there at the start
    // is gone.
    EXPECT_EQ(kit::text(w, "txtMN"), "1");
    EXPECT_EQ(kit::text(w, "txtBN"), "0");
}

TEST_F(GraphWindow, KeyPipeline)
{
    // Letters, the asterisk and the second decimal point are dropped, while the slash and the
    // minus pass at any position. The filter therefore admits text that is no number, which is
    // left for the graph press to refuse.
    kit::retype(w, "txtMN", "1a.5.e*/-");
    EXPECT_EQ(kit::text(w, "txtMN"), "1.5/-");
    // The plus sign is not stored but moves the focus to the next box, so the slope keeps only the
    // 3 typed before it. The angle checked below, atan 3 = 71.57, confirms that value.
    kit::retype(w, "txtMN", "3+4");
    kit::settle();
    EXPECT_EQ(kit::text(w, "txtMN"), "3");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtBN"));
    kit::type(w, "txtBN", "{ENTER}");
    EXPECT_TRUE(kit::visible(w, "Chart"));
    EXPECT_EQ(kit::text(w, "lblAngle"), "Angle relative to x-axis = 71.57" + kDeg);
}

TEST_F(GraphWindow, LayoutIsStoredAndAStaleValueReadsAsStandardForm)
{
    kit::click(w, "cmdType");
    // The layout is written when the window closes, so the setting can be read only after this.
    app->main().area()->closeAllSubWindows();
    EXPECT_EQ(rt::GetSetting("Graph", "type", ""), "STD");

    ModuleWindow* again = app->open(30);
    EXPECT_TRUE(kit::visible(again, "fraSTD"));
    // Standard form 1x + 1y = 0 at load: y = -x.
    EXPECT_EQ(chart(again)->points(0), line({-10, 10}, {10, -10}));
    app->main().area()->closeAllSubWindows();

    // Any stored value other than a known one must still open a usable window. Switching the
    // layout and closing then replaces the stale value with a valid one.
    rt::SaveSetting("Graph", "type", "XYZ");
    ModuleWindow* stale = app->open(30);
    EXPECT_TRUE(kit::visible(stale, "fraSTD"));
    kit::click(stale, "cmdType");
    EXPECT_TRUE(kit::visible(stale, "fraSI"));
    app->main().area()->closeAllSubWindows();
    EXPECT_EQ(rt::GetSetting("Graph", "type", ""), "SI");
}

class GraphInequality : public GraphWindow {};

TEST_F(GraphInequality, VerdictMarkerAndLineStyle)
{
    struct Case {
        const char* kind;
        const char* y;
        const char* text;
        const char* title;
        Qt::PenStyle curve;
        bool filled;
    };
    // The line is y = x, so at x = 0 each y is compared with 0: -1 satisfies LT but not GE, and
    // 2.5 satisfies GT while 3 fails LE. The kind may be in lower case. The line style follows the
    // kind alone, dotted for the strict ones, and the marker follows the verdict, filled when the
    // point is in the area.
    const Case cases[] = {
        {"LT", "-1", "The test point ( 0 , -1 ) DOES lie in the shaded area.\r\n\r\nOnly LESS than, use DOTTED line.",
         "Is Less than", Qt::DotLine, true},
        {"GE", "-1", "The test point ( 0 , -1 ) DOES NOT lie in the shaded area.\r\n\r\nGREATER than or EQUAL to, use SOLID line.",
         "Is Greater than/Equal to", Qt::SolidLine, false},
        {"gt", "2.5", "The test point ( 0 , 2.5 ) DOES lie in the shaded area.\r\n\r\nOnly GREATER than, use DOTTED line.",
         "Is Greater than", Qt::DotLine, true},
        {"le", "3", "The test point ( 0 , 3 ) DOES NOT lie in the shaded area.\r\n\r\nLESS than or EQUAL to, use SOLID line.",
         "Is Less than/Equal to", Qt::SolidLine, false},
    };
    GraphChart* c = chart(w);
    for (const auto& t : cases) {
        SCOPED_TRACE(t.kind);
        dialogs().clear();
        answerInequality(dialogs(), QString(t.kind), QString("0"), QString(t.y));
        kit::click(w, "cmdInEq");
        ASSERT_EQ(dialogs().messages.size(), 1u);
        const kit::Message m = dialogs().lastMessage();
        EXPECT_EQ(m.text, t.text);
        EXPECT_EQ(m.title, t.title);
        EXPECT_EQ(m.flags, rt::vbOKOnly);
        EXPECT_EQ(c->seriesStyle(0).line, t.curve);
        const auto marker = c->seriesStyle(1);
        EXPECT_EQ(marker.marker, rt::ChartControl::Marker::Circle);
        EXPECT_EQ(marker.line, Qt::NoPen);
        EXPECT_EQ(marker.markerHollow, !t.filled);
        EXPECT_EQ(marker.markerOutline, QColor(Qt::black));
        if (t.filled) {
            EXPECT_EQ(marker.markerFill, QColor(0, 192, 0));
        }
        // Columns 2 and 3 hold the x and y of the carrier series. The test point replaces its
        // second row, and the first row stays as drawn.
        EXPECT_EQ(c->data()[1][2], 0);
        EXPECT_EQ(c->data()[1][3], QString(t.y).toDouble());
        EXPECT_EQ(c->points(1).at(1), QPointF(0, QString(t.y).toDouble()));
        // Row 1 of the carrier stays out of sight.
        EXPECT_EQ(c->points(1).at(0), QPointF(-110, -20));
    }
    const QStringList prompts = {graphing::inequalityKindPrompt(), "Enter 'x' coordinate of test point",
                                 "Enter 'y' coordinate of test point"};
    // Each pass clears the dialogs first, so these are the three prompts of the last case, not
    // twelve.
    EXPECT_EQ(QStringList(dialogs().inputPrompts.begin(), dialogs().inputPrompts.end()), prompts);

    // The next drawing removes the point and makes the line solid again.
    kit::click(w, "cmdGraph");
    EXPECT_EQ(c->seriesStyle(0).line, Qt::SolidLine);
    EXPECT_EQ(c->points(1), line({-110, -20}, {110, 20}));
}

// Lines and points typed as short decimals: a point on the line is on it, whichever kind is
// asked, as (1, 3) is on y = 2x + 1; off the line the side is that of the exact numbers.
TEST_F(GraphInequality, DecimalPointsOnTheLineAreOnIt)
{
    struct Case {
        const char *m, *b, *kind, *x, *y;
    };
    // In binary 0.1 * 1 + 0.2 comes out slightly above 0.3, so a comparison of doubles would put
    // the point (1, 0.3) below the line. GE and LE are refused as well, although equality
    // satisfies them.
    const Case on[] = {
        {"0.1", "0.2", "GE", "1", "0.3"}, {"0.1", "0.2", "LE", "1", "0.3"}, {"0.1", "0.2", "GT", "0.7", "0.27"},
        {"0.3", "0.6", "LT", "0.1", "0.63"}, {"1/10", "0.7", "GE", "0.2", "0.72"}, {"2", "1", "GE", "1", "3"},
    };
    for (const Case& c : on) {
        SCOPED_TRACE(std::string(c.m) + " " + c.b + " " + c.kind + " " + c.x + " " + c.y);
        graphSI(c.m, c.b);
        dialogs().clear();
        answerInequality(dialogs(), QString(c.kind), QString(c.x), QString(c.y));
        kit::click(w, "cmdInEq");
        kit::expectMessage(dialogs(), "Test point is on the line itself, please choose another", "Error in test point");
    }
    // A hair above the line is above it.
    graphSI("0.1", "0.2");
    dialogs().clear();
    // The message shows y rounded to 0.3, which is on the line, but the verdict comes from the
    // value entered, 1E-16 above it.
    answerInequality(dialogs(), QString("GT"), QString("1"), QString("0.3000000000000001"));
    kit::click(w, "cmdInEq");
    EXPECT_TRUE(dialogs().lastMessage().text.startsWith("The test point ( 1 , 0.3 ) DOES lie")) << dialogs().lastMessage().text.toStdString();
}

TEST_F(GraphInequality, RefusalsLeaveTheChartUnchanged)
{
    struct Case {
        std::optional<QString> kind, x, y;
        const char* message;  // empty: none
        const char* title;
        int icon;
    };
    // Cancelling or leaving the kind empty ends the test silently, while cancelling a coordinate
    // is a type mismatch. The kind is not trimmed, and coordinates take no fractions, unlike the
    // boxes. In the overflow rows the value is a valid double, but at 15 digits its text becomes
    // 1.79769313486232E308, which is too large.
    const Case cases[] = {
        {std::nullopt, {}, {}, "", "", 0},
        {QString(""), {}, {}, "", "", 0},
        {QString("L T"), {}, {}, "Must choose between LT, LE, GT or GE only", "", 0},
        {QString(" LT"), {}, {}, "Must choose between LT, LE, GT or GE only", "", 0},
        {QString("LT"), std::nullopt, {}, "Type mismatch", "", 0},
        {QString("LT"), QString("1/2"), {}, "Type mismatch", "", 0},
        {QString("LT"), QString("1"), QString(""), "Type mismatch", "", 0},
        {QString("GE"), QString("2"), QString("2"), "Test point is on the line itself, please choose another",
         "Error in test point", rt::vbInformation},
        // The point's text rounds past the largest double: one outcome, the error, and no verdict.
        {QString("LT"), QString("1.7976931348623157E308"), QString("0"), "Overflow", "", 0},
        {QString("GT"), QString("0"), QString("-1.7976931348623157E308"), "Overflow", "", 0},
    };
    GraphChart* c = chart(w);
    const graphing::ChartGrid before = c->data();
    for (const auto& t : cases) {
        dialogs().clear();
        dialogs().inputAnswers = {t.kind, t.x, t.y};
        kit::click(w, "cmdInEq");
        if (QString(t.message).isEmpty()) {
            EXPECT_TRUE(dialogs().messages.empty());
        } else {
            ASSERT_EQ(dialogs().messages.size(), 1u) << t.message;
            kit::expectMessage(dialogs(), t.message, t.icon);
            if (QString(t.title).size()) {
                EXPECT_EQ(dialogs().lastMessage().title, t.title);
            }
        }
        // Data, line style and marker must all be as before, so every refusal has to come before
        // the first write to the chart.
        EXPECT_EQ(c->data(), before);
        EXPECT_EQ(c->seriesStyle(0).line, Qt::SolidLine);
        EXPECT_EQ(c->seriesStyle(1).marker, rt::ChartControl::Marker::None);
    }
}

TEST_F(GraphInequality, UsesTheLineOfTheLastGraphPressAndLeavesAHiddenChartHidden)
{
    graphSI("2", "0");
    kit::retype(w, "txtMN", "-5");  // hides the chart; the test still uses y = 2x
    // At x = 1 the drawn line y = 2x is at 2, so 1.5 is less and the point lies in the area. With
    // the slope -5 now in the box the line would be at -5 and the verdict would be the opposite.
    answerInequality(dialogs(), QString("LT"), QString("1"), QString("1.5"));
    kit::click(w, "cmdInEq");
    EXPECT_TRUE(dialogs().lastMessage().text.contains(" DOES lie"));
    EXPECT_FALSE(kit::visible(w, "Chart"));
    // Outside the axis ranges: reported, written into the data, not in view.
    answerInequality(dialogs(), QString("GT"), QString("500"), QString("1E+300"));
    kit::click(w, "cmdInEq");
    EXPECT_TRUE(dialogs().lastMessage().text.startsWith("The test point ( 500 , 1E+300 ) DOES lie"));
    EXPECT_EQ(chart(w)->data()[1][3], 1e300);
}

} // namespace

// The type button pressed by its letter while a box of the layout it hides has the focus (as
// on opening, with nothing typed): the focus goes to the first box of the layout it shows, so
// the digit typed next lands there, in the straight-line tool and both line graphs, either way.
namespace {

// Names no module, because the test opens three different ones in turn.
class LayoutByLetter : public kit::ToolTest {};

} // namespace

TEST_F(LayoutByLetter, TheNextDigitLandsInTheFirstBoxOfTheLayoutShown)
{
    const struct {
        int module;
        const char* first;  // the first box of the layout the window opens in
        const char* other;  // the first box of the other layout
    } cases[] = {{29, "txtX1", "txtM"}, {30, "txtMN", "txtA"}, {31, "txtMN", "txtA"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.module);
        open(c.module);
        // The case means something only if the focus starts in a box that the switch is about to
        // hide.
        ASSERT_EQ(QApplication::focusWidget(), kit::find(w, c.first));
        // In the line graph box A already holds 1, so reading exactly "4" also shows that the
        // digit replaces the old content instead of being added to it.
        kit::pressKeys(QStringLiteral("{ALT+T}4"));
        EXPECT_EQ(kit::text(w, c.other), "4");
        // The way back needs its own check, as the focus now starts in the other layout.
        kit::pressKeys(QStringLiteral("{ALT+T}5"));
        EXPECT_EQ(kit::text(w, c.first), "5");
    }
}
