/*
 * Drives the similar-triangles window through its boxes and buttons and checks what a user sees:
 * results, coloured marks, refusals and the help window. Most tests fill boxes by name with
 * calculate and then compare all six at once as one joined text. Where the solver raises an error
 * for an unreadable number, the window is expected to show an ordinary refusal.
 */
#include "TriangleTestSupport.h"
#include "shell/Module1.h"
#include "tools/triangles_geometry/SimSolver.h"

#include <gtest/gtest.h>

using namespace tritest;

namespace {

// The order matches the solver's input. A joined text such as "2.5||6.5|5||13" therefore reads A1
// = 2.5, B1 empty, C1 = 6.5, A2 = 5, B2 empty, C2 = 13.
const QStringList kSimBoxes = {"txtA1", "txtB1", "txtC1", "txtA2", "txtB2", "txtC2"};
const QColor kUsed = kit::bgr(0xFFFF00);

class SimWindow : public testing::Test {
protected:
    kit::App app;
    ModuleWindow* w = app.open(4);
};

TEST_F(SimWindow, MarksTheGivenSidesItUsed)
{
    EXPECT_EQ(kit::background(w, "lblGiven"), kUsed);
    // C1 and C2 give the ratio, so A1 = 6.5 / 13 * 5 = 2.5. The B sides take no part and must stay
    // unmarked.
    calculate(w, {"txtA2", "5", "txtC2", "13", "txtC1", "6.5"});
    EXPECT_EQ(texts(w, kSimBoxes), "2.5||6.5|5||13");
    EXPECT_EQ(kit::background(w, "txtA1"), kComputed);
    EXPECT_EQ(kit::background(w, "lblPA1"), kComputed);
    for (const char* marker : {"lblPA2", "lblPC2", "lblPC1"}) EXPECT_EQ(kit::background(w, marker), kUsed) << marker;
    for (const char* marker : {"lblPB1", "lblPB2"}) EXPECT_EQ(kit::background(w, marker), kInput) << marker;
    // The mark of a given side goes on its label only; its box keeps the input colour, unlike the
    // computed side, where both change.
    for (const char* box : {"txtA2", "txtC2", "txtC1"}) EXPECT_EQ(kit::background(w, box), kInput) << box;

    // Reset Calcd keeps the marks and the legend; Reset All clears them.
    kit::click(w, "cmdRstClc");
    EXPECT_EQ(texts(w, kSimBoxes), "||6.5|5||13");
    EXPECT_EQ(kit::background(w, "lblPC1"), kUsed);
    EXPECT_TRUE(kit::visible(w, "lblGiven"));
    kit::click(w, "cmdReset");
    for (const char* marker : {"lblPA2", "lblPC2", "lblPC1", "lblPA1"}) EXPECT_EQ(kit::background(w, marker), kInput);
}

TEST_F(SimWindow, TwoPlacesAndTheTypedValueInFull)
{
    calculate(w, {"txtA1", "3.14159", "txtB1", "4", "txtA2", "6"});
    // The box itself now holds the rounded 3.14, so the typed digits are no longer visible after
    // the calculation.
    EXPECT_EQ(texts(w, kSimBoxes), "3.14|4||6|7.64|");
}

TEST_F(SimWindow, Refusals)
{
    calculate(w, {"txtA1", "3", "txtB1", "4", "txtC2", "6"});
    kit::expectMessage(app.dialogs(), "Not a corresponding side", "Error", rt::vbExclamation);

    kit::click(w, "cmdReset");
    // A box that does not hold a number gets the window's one refusal, and nothing is written.
    calculate(w, {"txtB1", "4", "txtA2", "6"});
    for (const char* bad : {".", "abc", "--5"}) {
        SCOPED_TRACE(bad);
        kit::find<QLineEdit>(w, "txtA1")->setText(bad);
        app.dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectOnlyMessage(app.dialogs(), "That combination of values is not possible");
        EXPECT_EQ(texts(w, kSimBoxes), std::string(bad) + "|4||6||");
        EXPECT_FALSE(kit::visible(w, "lblCalc"));
    }

    // A side of 0 gives no triangle, typed or pasted, and nothing is written.
    kit::click(w, "cmdReset");
    calculate(w, {"txtB1", "0", "txtC1", "7", "txtC2", "10.5"});
    kit::expectMessage(app.dialogs(), "That combination of values is not possible");
    EXPECT_EQ(texts(w, kSimBoxes), "|0|7|||10.5");
    kit::find<QLineEdit>(w, "txtB1")->setText("-1");
    kit::click(w, "cmdCalc");
    // The record was last emptied before "--5", so it holds that refusal, the one for 0 and the
    // one for -1.
    EXPECT_EQ(app.dialogs().messages.size(), 3u);
    EXPECT_EQ(texts(w, kSimBoxes), "|-1|7|||10.5");
    EXPECT_FALSE(kit::visible(w, "lblCalc"));
}

TEST_F(SimWindow, EnterGivenExplains)
{
    EXPECT_EQ(kit::tooltip(w, "lblEnter"), " Click for Info ");
    kit::click(w, "lblEnter");
    ASSERT_EQ(app.dialogs().modalWindows.size(), 1u);
    EXPECT_EQ(w->moreInfo(), simHelpText());
    // From the keyboard: the label follows the buttons in tab order.
    kit::type(w, "lblEnter", " ");
    EXPECT_EQ(app.dialogs().modalWindows.size(), 2u);
}

} // namespace
