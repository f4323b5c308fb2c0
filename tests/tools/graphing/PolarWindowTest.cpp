// The polar-curve graph (module 66): the curve and its axes, the sine/cosine switch and its
// setting, empty and non-numeric boxes, overflow and reset.
#include "GraphTestUtil.h"
#include "kit/BoxEntry.h"

#include "platform/Settings.h"

#include <QApplication>
#include <cmath>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace graphtest;
using graphing::AxisRange;

namespace {

class PolarWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::clearSettings();
        app = std::make_unique<kit::App>();
    }
    void open()
    {
        w = app->open(66);
        ASSERT_TRUE(w);
        app->dialogs().clear();
    }
    kit::ScriptedDialogs& dialogs() { return app->dialogs(); }
    void graph(const QString& a, const QString& b, const QString& c)
    {
        kit::retype(w, "txtAN", a);
        kit::retype(w, "txtBN", b);
        kit::retype(w, "txtCN", c);
        kit::click(w, "cmdGraph");
    }
    // The radius at t degrees (rows run from t = 1).
    double radiusAt(int degrees) const
    {
        const QPointF p = chart(w)->points(0).at(degrees - 1);
        return std::hypot(p.x(), p.y());
    }

    std::unique_ptr<kit::App> app;
    ModuleWindow* w = nullptr;
};

TEST_F(PolarWindow, OpensShowingTheFourLeavedRose)
{
    open();
    EXPECT_EQ(w->windowTitle(), "   Graphing Polar Equations  (r=a + b SIN (ct), r=a + b COS (ct))");
    EXPECT_EQ(w->tag(), "Mod 66   (0100 0010)   Graphing Polar Functions");
    EXPECT_EQ(kit::text(w, "lblSinCos"), "S I N (");
    EXPECT_EQ(kit::text(w, "txtAN"), "0");
    EXPECT_EQ(kit::text(w, "txtBN"), "1");
    EXPECT_EQ(kit::text(w, "txtCN"), "2");
    EXPECT_TRUE(kit::visible(w, "Chart"));
    EXPECT_EQ(shownAxes(chart(w)), (AxisRange{-2, 2, -2, 2}));
    ASSERT_EQ(chart(w)->seriesCount(), 1);
    ASSERT_EQ(chart(w)->points(0).size(), 360);
    EXPECT_NEAR(radiusAt(45), 1, 1e-6);  // tip of a leaf
    EXPECT_NEAR(radiusAt(90), 0, 1e-5);  // between two leaves
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(PolarWindow, CurvesAndAxes)
{
    open();
    struct Case {
        bool cosine;
        const char *a, *b, *c;
        int bound;
        int degrees;  // a point to check
        double radius;
    } cases[] = {
        {true, "1", "1", "1", 3, 360, 2},      // cardioid r = 1 + cos t
        {true, "1", "1", "1", 3, 180, 0},
        {false, "2", "0", "7", 3, 123, 2},     // a circle whatever c is
        {false, "0.5", "0.5", "1", 2, 90, 1},  // 1.5 rounds to 2
        {false, ".25", ".25", "1", 1, 90, 0.5},
        {false, "3", "0", "1", 4, 10, 3},      // 4.5 goes to the even 4
        {false, "-2", "-3", "1", 8, 270, 1},   // 7.5 goes to the even 8
        {false, "0", "1", "1/2", 2, 90, 0.70710678},  // a fraction is the fraction it is: c = 1/2
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        if ((kit::text(w, "lblSinCos") == "COS (") != c.cosine) kit::click(w, "cmdSinCos");
        graph(c.a, c.b, c.c);
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_TRUE(kit::visible(w, "Chart"));
        EXPECT_EQ(shownAxes(chart(w)), (AxisRange{int16_t(-c.bound), int16_t(c.bound), int16_t(-c.bound), int16_t(c.bound)}));
        EXPECT_NEAR(radiusAt(c.degrees), c.radius, 1e-5);
    }
}

TEST_F(PolarWindow, BothBoundsZeroAreKept)
{
    open();
    graph("0.1", "0.1", "3");
    EXPECT_TRUE(kit::visible(w, "Chart"));
    EXPECT_EQ(shownAxes(chart(w)), (AxisRange{0, 0, 0, 0}));
}

TEST_F(PolarWindow, SwitchHidesTheChartWithoutDrawing)
{
    open();
    const QList<QPointF> rose = chart(w)->points(0);
    kit::click(w, "cmdSinCos");
    EXPECT_EQ(kit::text(w, "lblSinCos"), "COS (");
    EXPECT_FALSE(kit::visible(w, "Chart"));
    EXPECT_EQ(chart(w)->points(0), rose);
    kit::click(w, "cmdGraph");
    EXPECT_NEAR(radiusAt(360), 1, 1e-5);  // r = cos 2t
    kit::click(w, "cmdSinCos");
    EXPECT_EQ(kit::text(w, "lblSinCos"), "S I N (");
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(PolarWindow, FormIsRememberedAcrossWindows)
{
    open();
    kit::click(w, "cmdSinCos");
    w->frame()->close();
    kit::settle();
    EXPECT_EQ(rt::GetSetting("Polar", "Type", ""), "COS");
    open();
    EXPECT_EQ(kit::text(w, "lblSinCos"), "COS (");
    EXPECT_NEAR(radiusAt(360), 1, 1e-5);
}

TEST_F(PolarWindow, StoredFormOtherThanSinOrCosReadsAsSin)
{
    for (const char* stored : {"TAN", "cos", ""}) {
        SCOPED_TRACE(stored);
        rt::SaveSetting("Polar", "Type", stored);
        open();
        EXPECT_EQ(kit::text(w, "lblSinCos"), "S I N (");
        // The rose is drawn, not 360 points at the pole.
        EXPECT_NEAR(radiusAt(45), 1, 1e-6);
        kit::click(w, "cmdSinCos");
        EXPECT_EQ(kit::text(w, "lblSinCos"), "COS (");
        EXPECT_TRUE(dialogs().messages.empty());
        w->frame()->close();
        kit::settle();
        EXPECT_EQ(rt::GetSetting("Polar", "Type", ""), "COS");
    }
}

TEST_F(PolarWindow, EmptyAndNonNumericBoxes)
{
    open();
    graph("", "", "");
    EXPECT_EQ(kit::text(w, "txtAN"), "0");
    EXPECT_EQ(kit::text(w, "txtBN"), "1");
    EXPECT_EQ(kit::text(w, "txtCN"), "2");
    EXPECT_TRUE(kit::visible(w, "Chart"));
    EXPECT_NEAR(radiusAt(45), 1, 1e-6);

    // Text that is no number is refused by the box's name (set by code, as no key filter lets it
    // in), and nothing is drawn.
    kit::find<QLineEdit>(w, "txtAN")->setText("abc");
    kit::find<QLineEdit>(w, "txtBN")->setText("3x");
    kit::click(w, "cmdGraph");
    kit::expectOnlyMessage(dialogs(), kit::notANumber("coefficient a"));
    EXPECT_EQ(kit::text(w, "txtAN"), "abc");
    EXPECT_FALSE(kit::visible(w, "Chart"));
}

// A coefficient is read whole: a fraction is the fraction it is, and a text with more than a
// number in it is refused by name, never graphed as its first number.
TEST_F(PolarWindow, CoefficientsAreReadWhole)
{
    open();
    struct Case {
        const char* text;
        double radiusAt45;  // r = a + sin(2t) at 45 degrees; unused when refused
        bool refused;
    };
    const Case cases[] = {
        {"1/2", 1.5, false}, {" 1 / 4 ", 1.25, false}, {"-1/2", 0.5, false}, {"0.5", 1.5, false},
        {"1-2", 0, true},    {"--5", 0, true},          {"5-", 0, true},     {"-", 0, true},
        {".", 0, true},      {"1/2/3", 0, false},
    };
    for (const Case& c : cases) {
        for (kit::Entry entry : kit::kEntries) {
            SCOPED_TRACE(std::string(c.text) + " by " + kit::entryName(entry));
            if (!kit::enter(*app, w, "txtAN", c.text, entry)) continue;
            kit::click(w, "cmdGraph");
            if (c.refused) {
                kit::expectOnlyMessage(dialogs(), kit::notANumber("coefficient a"));
                EXPECT_FALSE(kit::visible(w, "Chart"));
            } else if (QString(c.text).count(u'/') > 1) {
                kit::expectOnlyMessage(dialogs(), "Invalid fraction");
                EXPECT_FALSE(kit::visible(w, "Chart"));
            } else {
                EXPECT_TRUE(dialogs().messages.empty());
                ASSERT_TRUE(kit::visible(w, "Chart"));
                EXPECT_NEAR(radiusAt(45), c.radiusAt45, 1e-9);
            }
            EXPECT_EQ(kit::text(w, "txtAN"), c.text);
        }
    }
    // "1-2" and "1/2" come in by keys.
    EXPECT_TRUE(kit::enter(*app, w, "txtAN", "1-2", kit::Entry::Keys));
    EXPECT_TRUE(kit::enter(*app, w, "txtAN", "1/2", kit::Entry::Keys));
}

TEST_F(PolarWindow, OverflowKeepsTheEarlierChart)
{
    open();
    const QList<QPointF> rose = chart(w)->points(0);
    graph("30000", "1", "2");
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Overflow"});
    EXPECT_EQ(dialogs().lastMessage().title, rt::appTitle());
    EXPECT_FALSE(kit::visible(w, "Chart"));
    EXPECT_EQ(chart(w)->points(0), rose);
    EXPECT_EQ(shownAxes(chart(w)), (AxisRange{-2, 2, -2, 2}));

    // Pasted, as the key filter drops "e".
    dialogs().clear();
    kit::find<QLineEdit>(w, "txtCN")->setText("1e308");
    kit::click(w, "cmdGraph");
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Overflow"});
}

TEST_F(PolarWindow, ResetKeepsTheForm)
{
    open();
    kit::click(w, "cmdSinCos");
    graph("1", "2", "3");
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "txtAN"), "0");
    EXPECT_EQ(kit::text(w, "txtBN"), "1");
    EXPECT_EQ(kit::text(w, "txtCN"), "2");
    EXPECT_EQ(kit::text(w, "lblSinCos"), "COS (");
    EXPECT_FALSE(kit::visible(w, "Chart"));
}

TEST_F(PolarWindow, KeysAndEnter)
{
    open();
    kit::retype(w, "txtAN", "1+");
    kit::settle();
    EXPECT_EQ(kit::text(w, "txtAN"), "1");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtBN"));
    kit::retype(w, "txtBN", "2.5.e");
    EXPECT_EQ(kit::text(w, "txtBN"), "2.5");
    kit::type(w, "txtBN", "{ENTER}");
    EXPECT_TRUE(kit::visible(w, "Chart"));
    EXPECT_EQ(shownAxes(chart(w)), (AxisRange{-5, 5, -5, 5}));  // 1.5 * 3.5 = 5.25
}

} // namespace
