// One tool opening another: the straight-line tool handing its line to the line graph, the
// the layout the target shows, the 750-twip placement, the side-by-side tiling and the variant switch.
#include "GraphTestUtil.h"

#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/HandOff.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace graphtest;

namespace {

class HandOffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kit::clearSettings();
        app = std::make_unique<kit::App>();
    }
    QList<QMdiSubWindow*> frames() const { return app->main().area()->subWindowList(); }
    int countOf(const QString& windowClass) const
    {
        int n = 0;
        for (QMdiSubWindow* f : frames()) n += f->widget()->objectName() == windowClass;
        return n;
    }
    // Expected pixel position of a frame moved by a number of twips.
    static int shifted(int pixels, int twips) { return rt::twipsToPixels(rt::pixelsToTwips(pixels) + twips); }

    std::unique_ptr<kit::App> app;
};

TEST_F(HandOffTest, StraightLineHandsItsRoundedLineToTheLineGraph)
{
    rt::SaveSetting("Graph", "type", "STD");  // the hand-off shows slope-intercept all the same
    ModuleWindow* esl = app->open(29);
    const char* typed[][2] = {{"txtX1", "1"}, {"txtY1", "1"}, {"txtX2", "4"}, {"txtY2", "2"}};
    for (const auto& t : typed) kit::retype(esl, t[0], t[1]);
    kit::click(esl, "cmdCalc");
    ASSERT_TRUE(kit::enabled(esl, "cmdGraph"));
    kit::click(esl, "cmdGraph");

    ModuleWindow* graph = app->active();
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->objectName(), "frmGraph");
    EXPECT_TRUE(kit::visible(graph, "fraSI"));
    EXPECT_EQ(kit::text(graph, "txtMN"), "0.333");
    EXPECT_EQ(kit::text(graph, "txtBN"), "0.667");
    // The writes cleared the first graph; the target computes only on its own button.
    EXPECT_FALSE(kit::visible(graph, "Chart"));
    EXPECT_EQ(kit::text(graph, "lblAngle"), "");
    EXPECT_EQ(kit::text(esl, "lblEqn"), "Y =  0.333 * X + 0.667");

    // Tiled side by side, each at the left of its column.
    ASSERT_EQ(frames().size(), 2);
    const QRect a = esl->frame()->geometry(), b = graph->frame()->geometry();
    EXPECT_EQ(a.top(), b.top());
    EXPECT_EQ(a.left(), 0);
    EXPECT_GT(b.left(), a.left());

    kit::click(graph, "cmdGraph");
    EXPECT_TRUE(kit::visible(graph, "Chart"));
    EXPECT_EQ(kit::text(graph, "lblYInt"), "0.667 = y-int");
    EXPECT_EQ(chart(graph)->points(0), line({-10, -2.663}, {10, 3.997}));

    // A second press opens a second line graph.
    kit::click(esl, "cmdGraph");
    EXPECT_EQ(countOf("frmGraph"), 2);
    EXPECT_EQ(kit::text(app->active(), "txtMN"), "0.333");
}

TEST_F(HandOffTest, WindowsStayWhereTheHandOffPutThemWhileTheUserWorksInThem)
{
    ModuleWindow* esl = app->open(29);
    const char* typed[][2] = {{"txtX1", "1"}, {"txtY1", "1"}, {"txtX2", "4"}, {"txtY2", "2"}};
    for (const auto& t : typed) kit::retype(esl, t[0], t[1]);
    kit::click(esl, "cmdCalc");
    kit::click(esl, "cmdGraph");
    ModuleWindow* graph = app->active();
    ASSERT_TRUE(graph);
    ASSERT_NE(graph, esl);
    const QPoint eslAt = esl->frame()->pos(), graphAt = graph->frame()->pos();
    // Back and forth between the two, as the user does after the hand-off.
    kit::click(esl, "cmdCalc");
    EXPECT_EQ(app->active(), esl);
    kit::click(graph, "cmdGraph");
    EXPECT_EQ(app->active(), graph);
    kit::retype(esl, "txtY2", "3");
    kit::click(esl, "cmdCalc");
    EXPECT_EQ(esl->frame()->pos(), eslAt);
    EXPECT_EQ(graph->frame()->pos(), graphAt);
}

TEST_F(HandOffTest, LinearSystemArrivesInStandardFormAndIsDrawnOnRequest)
{
    ModuleWindow* opener = app->open(29);
    ModuleWindow* target = ToolHandOff(
        opener, {"frmGraph2", true, HandOffPlacement::BeforeWrites,
                 {{"txtA", "2"}, {"txtA2", "1"}, {"txtB", "3"}, {"txtB2", "-1"}, {"txtC", "8"}, {"txtC2", "-1"}}});
    ASSERT_TRUE(target);
    EXPECT_TRUE(kit::visible(target, "fraSTD"));
    EXPECT_FALSE(kit::visible(target, "Chart"));
    EXPECT_FALSE(kit::visible(target, "lblLeg1"));
    kit::click(target, "cmdGraph");
    EXPECT_EQ(kit::text(target, "lblAngle"), "Cross at the pt: ( 1 , 2 )");
    EXPECT_EQ(shownAxes(chart(target)), (graphing::AxisRange{-10, 10, -7, 13}));
    EXPECT_TRUE(kit::visible(opener, "framePP"));
}

TEST_F(HandOffTest, ATargetThatIsNotBuiltOpensNothing)
{
    ModuleWindow* opener = app->open(29);
    EXPECT_EQ(ToolHandOff(opener, {"frmNoSuchTool", true, HandOffPlacement::AfterWrites, {{"txtA", "1"}}}),
              nullptr);
    EXPECT_EQ(frames().size(), 1);
}

TEST_F(HandOffTest, PlacesTheTarget750TwipsRightAtTheSameTop)
{
    ModuleWindow* opener = app->open(29);
    ModuleWindow* target = app->open(30);
    opener->frame()->move(100, 40);
    PlaceBeside(opener, target, kHandOffOffsetTwips);
    EXPECT_EQ(target->frame()->pos(), QPoint(shifted(100, 750), 40));
}

TEST_F(HandOffTest, VariantSwitchPlacesSavesAndClosesTheOpenerWithoutOverflow)
{
    ModuleWindow* opener = app->open(30);
    kit::click(opener, "cmdType");
    // Far beyond 32767 twips: positions are plain ints.
    opener->frame()->move(3000, 2500);
    ModuleWindow* other = VariantSwitch(opener, "frmGraph2", -473, "Cubic", "C");
    ASSERT_TRUE(other);
    kit::settle();
    EXPECT_EQ(other->frame()->pos(), QPoint(shifted(3000, -473), 2500));
    EXPECT_EQ(rt::GetSetting("Cubic", "Type", ""), "C");
    EXPECT_EQ(frames().size(), 1);
    EXPECT_EQ(countOf("frmGraph"), 0);
    // The opener's unload saved its own setting.
    EXPECT_EQ(rt::GetSetting("Graph", "type", ""), "STD");
}

} // namespace
