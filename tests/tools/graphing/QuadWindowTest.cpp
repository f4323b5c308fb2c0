// The parabola graph (module 32): the curve around its vertex, intercepts, axes, refusals, the
// vertex-form entry, the inequality test on its chart, reset and the key pipeline.
#include "GraphTestUtil.h"
#include "kit/ToolTest.h"

#include "shell/Module1.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace graphtest;
using graphing::AxisRange;

namespace {

class QuadWindow : public kit::ToolTest {
protected:
    QuadWindow() : ToolTest(32) {}
    void enter(const QString& a, const QString& b, const QString& c)
    {
        kit::retype(w, "txtAN", a);
        kit::retype(w, "txtBN", b);
        kit::retype(w, "txtCN", c);
    }
    void graph(const QString& a, const QString& b, const QString& c)
    {
        enter(a, b, c);
        kit::click(w, "cmdGraph");
    }
    void expectNoResult()
    {
        EXPECT_FALSE(kit::visible(w, "Chart"));
        EXPECT_EQ(kit::text(w, "lblXInt"), "");
        EXPECT_EQ(kit::text(w, "lblVertex"), "");
    }
};

TEST_F(QuadWindow, OpensShowingYEqualsXSquared)
{
    EXPECT_EQ(w->windowTitle(), "   Graphing Quadratic Eqns (y=ax^2+bx+c)");
    EXPECT_EQ(w->tag(), "Mod 32   (0010 0000)   Graph a Parabolic Function");
    GraphChart* c = chart(w);
    EXPECT_TRUE(kit::visible(w, "Chart"));
    EXPECT_EQ(shownAxes(c), (AxisRange{-10, 10, -10, 10}));
    const QList<QPointF> curve = c->points(0);
    ASSERT_EQ(curve.size(), 400);
    EXPECT_EQ(curve.front(), QPointF(-20, 400));
    EXPECT_NEAR(curve.back().x(), 19.9, 1e-3);
    // The test-point carrier waits beyond the top right corner, out of sight.
    const QList<QPointF> carrier = c->points(1);
    ASSERT_EQ(carrier.size(), 400);
    for (const QPointF& p : carrier) ASSERT_EQ(p, QPointF(20, 20));
    EXPECT_EQ(c->seriesStyle(0).colour, QColor(Qt::red));
    EXPECT_EQ(kit::text(w, "lblXInt"), "x-int =  0");
    EXPECT_EQ(kit::text(w, "lblVertex"), "Vertex =  ( 0 , 0 )");
    EXPECT_EQ(kit::tooltip(w, "lblYeq"), " Click for Vertex form ");
    for (const char* box : {"txtAN", "txtBN", "txtCN"}) EXPECT_EQ(kit::tooltip(w, box), " Enter a number or fraction ");
    EXPECT_EQ(kit::text(w, "txtAN"), "1");
    EXPECT_EQ(kit::text(w, "Label8"), "2");
    EXPECT_EQ(kit::tooltip(w, "Label5"), "coefficient c ");
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(QuadWindow, VertexInterceptsAndAxesAroundTheVertex)
{
    struct Case {
        const char *a, *b, *c, *xInt, *vertex;
        AxisRange axes;
    };
    const Case cases[] = {
        {"1", "2", "1", "x-int =  -1", "Vertex =  ( -1 , 0 )", {-11, 9, -10, 10}},
        {"2", "4", "2", "x-int =  -1", "Vertex =  ( -1 , 0 )", {-11, 9, -10, 10}},
        {"1", "-2", "-3", "x-int =   3  &  -1", "Vertex =  ( 1 , -4 )", {-9, 11, -14, 6}},
        {"-1", "0", "4", "x-int =   -2  &  2", "Vertex =  ( 0 , 4 )", {-10, 10, -6, 14}},
        {"1", "0", "5", "No  x-intercepts", "Vertex =  ( 0 , 5 )", {-10, 10, -5, 15}},
        // Fractions; the y bounds -9.25 and 10.75 round to whole numbers.
        {"1/2", "0", "3/4", "No  x-intercepts", "Vertex =  ( 0 , 0.75 )", {-10, 10, -9, 11}},
        // A vertex y of 50 is in the band up to 60; the curve still spans only 40 in x.
        {"1", "0", "50", "No  x-intercepts", "Vertex =  ( 0 , 50 )", {-60, 60, -10, 110}},
        // The y bound -1999.5 goes to the even -2000.
        {"1", "0", "-999.5", "x-int =   31.615  &  -31.615", "Vertex =  ( 0 , -999.5 )", {-1000, 1000, -2000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        graph(c.a, c.b, c.c);
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_TRUE(kit::visible(w, "Chart"));
        EXPECT_EQ(kit::text(w, "lblXInt"), c.xInt);
        EXPECT_EQ(kit::text(w, "lblVertex"), c.vertex);
        EXPECT_EQ(shownAxes(chart(w)), c.axes);
        const QList<QPointF> curve = chart(w)->points(0);
        ASSERT_EQ(curve.size(), 400);
        const double xv = (c.axes.xmin + c.axes.xmax) / 2.0;
        EXPECT_NEAR(curve.front().x(), xv - 20, 0.51);
        EXPECT_NEAR(curve.back().x(), xv + 19.9, 0.51);
        EXPECT_EQ(chart(w)->points(1).front(), QPointF(c.axes.xmax + 10, c.axes.ymax + 10));
    }
}

TEST_F(QuadWindow, VertexFormIsKeptForMoreInfo)
{
    graph("1", "-4", "3");
    const QString expected = "\r\nThe Vertex form of this equation is:\r\n\r\n Y =  1  *  ( X  -  2 )^2   -  1";
    EXPECT_EQ(w->moreInfo(), expected);
    QString shown;
    dialogs().modalScripts.push_back([&](QWidget* info) { shown = kit::text(info, "txtInfo"); });
    kit::click(w, "lblYeq");
    ASSERT_EQ(dialogs().modalWindows.size(), 1u);
    EXPECT_EQ(dialogs().modalWindows.front(), "frmMoreInfo");
    EXPECT_EQ(shown.remove('\r'), QString(expected).remove('\r'));
    // From the keyboard as well: Tab from Print reaches the label, Space presses it.
    kit::type(w, "cmdPrint", "{TAB}");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "lblYeq"));
    kit::type(w, "lblYeq", " ");
    EXPECT_EQ(dialogs().modalWindows.size(), 2u);
    EXPECT_EQ(kit::find(w, "lblYeq")->accessibleName(), "Y =");

    // An edit empties the results and the More Info text but keeps the tooltip.
    kit::retype(w, "txtCN", "4");
    expectNoResult();
    EXPECT_EQ(w->moreInfo(), "");
    EXPECT_EQ(kit::tooltip(w, "lblYeq"), " Click for Vertex form ");
}

TEST_F(QuadWindow, RefusalsDrawNothing)
{
    struct Case {
        const char *a, *b, *c, *message, *title;
        int icon;
        const char* boxA;  // text of box a afterwards
    };
    const Case cases[] = {
        {"0", "1", "1", "A Quadratic eqn can't have coefficient 'a' = 0", "Error", rt::vbExclamation, "1"},
        {"1", "0", "1000", "Out of Range", "Error", rt::vbExclamation, "1"},
        {"1", "1/0", "1", "Denominator of fraction can't = 0", "Error", rt::vbExclamation, "1"},
        // A refused fraction ends the press too, rather than drawing with 0 for it.
        {"1", "0", "1/2/3", "Invalid fraction", "Error", rt::vbExclamation, "1"},
        {"1/2/3", "0", "1", "Invalid fraction", "Error", rt::vbExclamation, "1/2/3"},
        {"-", "0", "1", "Type mismatch", "", 0, "-"},
        {"1", "/", "1", "Type mismatch", "", 0, "1"},
        // The vertex x of 35000 puts the x axis beyond 16 bits.
        {"1", "-70000", "1225000000", "Overflow", "", 0, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        dialogs().clear();
        graph(c.a, c.b, c.c);
        kit::expectOnlyMessage(dialogs(), c.message, *c.title ? QString(c.title) : rt::appTitle(), c.icon);
        expectNoResult();
        EXPECT_EQ(kit::text(w, "txtAN"), c.boxA);
    }
    // Out of range still leaves the vertex form for More Info.
    graph("1", "0", "1000");
    EXPECT_TRUE(w->moreInfo().endsWith(" Y =  1  *  ( X  +  0 )^2   +  1000"));
}

TEST_F(QuadWindow, VertexFormEntryFillsTheBoxes)
{
    dialogs().inputAnswers = {QString("2"), QString("3"), QString("-1")};
    kit::click(w, "cmdVert");
    ASSERT_EQ(dialogs().inputPrompts.size(), 3u);
    EXPECT_EQ(dialogs().inputPrompts[0], "Y = 'a' ( x + h )^2 + k. Enter value for 'a'");
    EXPECT_EQ(dialogs().inputPrompts[2], "Y = a ( x + h )^2 + 'k'. Enter value for 'k'");
    EXPECT_EQ(kit::text(w, "txtAN"), "2");
    EXPECT_EQ(kit::text(w, "txtBN"), "12");
    EXPECT_EQ(kit::text(w, "txtCN"), "17");
    expectNoResult();
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdGraph"));

    kit::click(w, "cmdGraph");
    EXPECT_EQ(kit::text(w, "lblVertex"), "Vertex =  ( -3 , -1 )");

    // Cancelled boxes count as 0.
    dialogs().clear();
    kit::click(w, "cmdVert");
    EXPECT_EQ(kit::text(w, "txtAN"), "0");
    EXPECT_EQ(kit::text(w, "txtCN"), "0");
    EXPECT_TRUE(dialogs().messages.empty());
}

// A fraction is the value it spells: with a = 1/3 the vertex lies at exactly -0.0045, a half that
// goes to the even -0.004, and a(x + 0.000225)^2 has b = 0.00015 exactly, which goes to 0.0002.
TEST_F(QuadWindow, FractionsAreWorkedOnAsTheValuesTheySpell)
{
    graph("1/3", "0.003", "0");
    EXPECT_EQ(kit::text(w, "lblVertex"), "Vertex =  ( -0.004 , 0 )");
    EXPECT_TRUE(w->moreInfo().endsWith(" Y =  0.333  *  ( X  +  0.004 )^2   +  0")) << w->moreInfo().toStdString();

    dialogs().inputAnswers = {QString("1/3"), QString("0.000225"), QString("0")};
    kit::click(w, "cmdVert");
    EXPECT_EQ(kit::text(w, "txtAN"), "0.3333");
    EXPECT_EQ(kit::text(w, "txtBN"), "0.0002");
    EXPECT_EQ(kit::text(w, "txtCN"), "0");
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(QuadWindow, VertexFormEntryStopsAtARefusedFraction)
{
    dialogs().inputAnswers = {QString("2"), QString("1/0"), QString("-1")};
    kit::click(w, "cmdVert");
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Denominator of fraction can't = 0"});
    EXPECT_EQ(dialogs().inputPrompts.size(), 2u);
    EXPECT_EQ(kit::text(w, "txtAN"), "1");
    EXPECT_EQ(kit::text(w, "txtBN"), "0");
    EXPECT_TRUE(kit::visible(w, "Chart"));

    dialogs().clear();
    dialogs().inputAnswers = {QString("x")};
    kit::click(w, "cmdVert");
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Type mismatch"});
    EXPECT_EQ(kit::text(w, "txtAN"), "1");
}

TEST_F(QuadWindow, InequalityTestAgainstTheLastGraph)
{
    GraphChart* c = chart(w);
    // y = x^2, "lt", (0, -1): below the curve.
    answerInequality(dialogs(), QString("lt"), QString("0"), QString("-1"));
    kit::click(w, "cmdInEq");
    EXPECT_EQ(dialogs().lastMessage().title, "Is Less than");
    EXPECT_TRUE(dialogs().lastMessage().text.startsWith("The test point ( 0 , -1 ) DOES lie in the shaded area."));
    EXPECT_EQ(c->seriesStyle(0).line, Qt::DotLine);
    EXPECT_EQ(c->seriesStyle(1).marker, rt::ChartControl::Marker::Circle);
    EXPECT_EQ(c->points(1)[1], QPointF(0, -1));
    EXPECT_EQ(c->points(1)[0], QPointF(20, 20));

    // On the curve.
    dialogs().clear();
    answerInequality(dialogs(), QString("GE"), QString("2"), QString("4"));
    kit::click(w, "cmdInEq");
    kit::expectMessage(dialogs(), "Test point is on the line itself, please choose another", "Error in test point");
    EXPECT_EQ(c->points(1)[1], QPointF(0, -1));

    // After an edit the test uses the coefficients of the last press (a = 1, not 5) and the
    // chart stays hidden.
    kit::retype(w, "txtAN", "5");
    dialogs().clear();
    answerInequality(dialogs(), QString("GT"), QString("1"), QString("2"));
    kit::click(w, "cmdInEq");
    EXPECT_TRUE(dialogs().lastMessage().text.startsWith("The test point ( 1 , 2 ) DOES lie"));
    EXPECT_FALSE(kit::visible(w, "Chart"));

    // A new drawing removes the point and makes the curve solid again.
    kit::click(w, "cmdGraph");
    EXPECT_EQ(c->seriesStyle(0).line, Qt::SolidLine);
    EXPECT_EQ(c->points(1)[1], QPointF(20, 20));
}

// Points typed as short decimals on the curve are on it, as (2, 4) is on y = x^2.
TEST_F(QuadWindow, DecimalPointsOnTheCurveAreOnIt)
{
    struct Case {
        const char *a, *b, *c, *x, *y;
    };
    const Case cases[] = {
        {"1", "0", "0", "0.1", "0.01"}, {"1", "0", "0", "0.3", "0.09"}, {"1", "-0.7", "0.1225", "0.35", "0"},
        {"0.5", "0.1", "0", "0.2", "0.04"}, {"1", "0", "0", "2", "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c + " at " + c.x);
        graph(c.a, c.b, c.c);
        for (const char* kind : {"GE", "LT"}) {
            dialogs().clear();
            answerInequality(dialogs(), QString(kind), QString(c.x), QString(c.y));
            kit::click(w, "cmdInEq");
            kit::expectMessage(dialogs(), "Test point is on the line itself, please choose another", "Error in test point");
        }
    }
}

// A parabola whose vertex lies on the x axis at a short decimal touches it there.
TEST_F(QuadWindow, DecimalDoubleRootIsTheOneIntercept)
{
    struct Case {
        const char *a, *b, *c, *xInt;
    };
    const Case cases[] = {
        {"1", "-0.7", "0.1225", "x-int =  0.35"},
        {"1", "-0.3", "0.0225", "x-int =  0.15"},
        {"4", "-1.2", "0.09", "x-int =  0.15"},
        {"1", "-0.3", "0.02", "x-int =   0.2  &  0.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xInt);
        graph(c.a, c.b, c.c);
        EXPECT_EQ(kit::text(w, "lblXInt"), c.xInt);
    }
}

TEST_F(QuadWindow, InequalityTestThatCannotMarkItsPointGivesOnlyTheError)
{
    GraphChart* c = chart(w);
    const graphing::ChartGrid before = c->data();
    answerInequality(dialogs(), QString("GT"), QString("0"), QString("1.7976931348623157E308"));
    kit::click(w, "cmdInEq");
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Overflow"});
    EXPECT_EQ(c->seriesStyle(0).line, Qt::SolidLine);
    EXPECT_EQ(c->data(), before);
}

TEST_F(QuadWindow, ResetEmptiesEverything)
{
    graph("2", "-3", "1/2");
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "txtAN"), "1");
    EXPECT_EQ(kit::text(w, "txtBN"), "0");
    EXPECT_EQ(kit::text(w, "txtCN"), "0");
    expectNoResult();
    EXPECT_EQ(w->moreInfo(), "");
}

TEST_F(QuadWindow, KeysOfTheBoxes)
{
    struct Case {
        const char *keys, *text;
    } cases[] = {
        {"-3/4", "-3/4"}, {"1.2.5", "1.25"}, {"2e*x", "2"}, {"12,5", "125"},
    };
    for (const auto& c : cases) {
        kit::retype(w, "txtBN", c.keys);
        kit::settle();
        EXPECT_EQ(kit::text(w, "txtBN"), c.text) << c.keys;
    }
    // "+" moves on to the next box and is not typed.
    kit::retype(w, "txtAN", "3+");
    kit::settle();
    EXPECT_EQ(kit::text(w, "txtAN"), "3");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtBN"));
    // Enter presses the graph button.
    kit::retype(w, "txtBN", "1");
    kit::type(w, "txtCN", "2{ENTER}");
    EXPECT_TRUE(kit::visible(w, "Chart"));
    EXPECT_EQ(kit::text(w, "lblVertex"), "Vertex =  ( -0.167 , 1.917 )");
}

TEST_F(QuadWindow, PrintsItsImage)
{
    kit::click(w, "cmdPrint");
    EXPECT_EQ(dialogs().printedImages.size(), 1u);
    EXPECT_TRUE(dialogs().messages.empty());
}

} // namespace
