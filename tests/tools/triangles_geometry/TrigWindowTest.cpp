/*
 * Drives the Trigonometry window, module 2, through its controls and reads back texts, colours and
 * recorded dialogs. Every test gets a fresh application and window from the fixture, types with
 * calculate, and compares the five boxes as one joined string. Within a test the steps build on
 * each other, since refused input stays in the boxes until it is retyped or reset.
 */
#include "TriangleTestSupport.h"
#include "platform/Dialogs.h"
#include "shell/Catalogue.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

using namespace tritest;

namespace {

const QStringList kTrigBoxes = {"txtA", "txtB", "txtC", "txtAA", "txtAB"};

class TrigWindow : public testing::Test {
protected:
    kit::App app;
    ModuleWindow* w = app.open(2);
};

TEST_F(TrigWindow, DesignTexts)
{
    EXPECT_EQ(kit::text(w, "Label1"), "Enter 1 Leg & 1 Angle");
    for (const char* label : {"Label2", "Label3", "Label7"}) EXPECT_EQ(kit::text(w, label), tri::degreeSign());
    EXPECT_EQ(kit::text(w, "lblC"), "90");
    EXPECT_EQ(kit::text(w, "cmdFuncts"), "&Trigonometric Functions");
}

TEST_F(TrigWindow, SolvesAndRecalculatesFromTheRoundedValues)
{
    calculate(w, {"txtA", "2.34567", "txtAA", "30.125"});
    // The given boxes are overwritten with their rounded values, while the results still come from
    // the full typed ones.
    EXPECT_EQ(texts(w, kTrigBoxes), "2.346|4.042|4.674|30.12|59.88");
    EXPECT_EQ(kit::text(w, "lblC"), "90");
    EXPECT_EQ(kit::background(w, "lblPAB"), kComputed);
    EXPECT_EQ(kit::background(w, "lblPAA"), kInput);

    kit::click(w, "cmdRstClc");
    EXPECT_EQ(texts(w, kTrigBoxes), "2.346|||30.12|");
    kit::click(w, "cmdCalc");
    // The second calculation reads the rounded 2.346 and 30.12 from the boxes, so b moves from
    // 4.042 to 4.044 and c from 4.674 to 4.675.
    EXPECT_EQ(texts(w, kTrigBoxes), "2.346|4.044|4.675|30.12|59.88");
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "lblC"), "90");
}

TEST_F(TrigWindow, RefusalsAndErrors)
{
    calculate(w, {"txtB", "3", "txtAA", "90"});
    kit::expectMessage(app.dialogs(), deg("Value(s) can't be negative, zero or more than 90"), "Error",
                       rt::vbExclamation);
    EXPECT_EQ(texts(w, kTrigBoxes), "|3||90|");

    // Side b still holds 3 from the refused attempt. The runtime error appears under the
    // application title with style 0, unlike a refusal, which is titled Error and has an
    // exclamation mark.
    calculate(w, {"txtAA", "."});
    kit::expectMessage(app.dialogs(), "Type mismatch", rt::appTitle(), 0);
    EXPECT_FALSE(kit::visible(w, "lblCalc"));

    // Text from code that is not a number: the message once.
    for (const char* bad : {"--5", "abc"}) {
        SCOPED_TRACE(bad);
        kit::click(w, "cmdReset");
        kit::retype(w, "txtAA", "30");
        // Set directly, because typing would drop the letters and minus signs.
        kit::find<QLineEdit>(w, "txtA")->setText(bad);
        app.dialogs().clear();
        kit::click(w, "cmdCalc");
        // Comparing the whole list also fails if the message is shown twice.
        EXPECT_EQ(app.dialogs().messageTexts(), QStringList{"Type mismatch"});
    }
}

TEST_F(TrigWindow, TrigonometricFunctionsOpensANewCentredWindow)
{
    // The button is enabled exactly when the window it opens is built, and without that window the
    // rest of the test is skipped.
    const bool built = isWindowBuilt("frmSCT");
    EXPECT_EQ(kit::enabled(w, "cmdFuncts"), built);
    if (!built) GTEST_SKIP() << "the trigonometric-functions window is not built";

    kit::type(w, "txtA", "3");
    for (int press = 1; press <= 2; ++press) {
        kit::click(w, "cmdFuncts");
        ModuleWindow* functions = app.active();
        ASSERT_TRUE(functions);
        EXPECT_STREQ(functions->metaObject()->className(), "frmSCT");
        // Counts the original window plus one per press, 2 and then 3, so an open functions window
        // is not reused.
        EXPECT_EQ(app.main().area()->subWindowList().size(), 1 + press);
        const QSize screen = app.main().area()->viewport()->size();
        // The parent is the frame inside the MDI area, and its position is the one relative to the
        // viewport.
        const QWidget* frame = functions->parentWidget();
        EXPECT_EQ(frame->pos(), QPoint((screen.width() - frame->width()) / 2, (screen.height() - frame->height()) / 2));
    }
    // Opening the other windows must not disturb what was typed here.
    EXPECT_EQ(kit::text(w, "txtA"), "3");
}

} // namespace
