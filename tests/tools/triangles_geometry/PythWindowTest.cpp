/*
 * Types sides into window 1, presses its buttons and checks what the user then sees: the rewritten
 * sides, the angle labels and the background colours that set computed values apart from typed
 * ones. It also checks that a refused calculation shows one plain OK box and changes nothing. The
 * solving itself is tested without a window in the solver's own tests.
 */
#include "TriangleTestSupport.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

using namespace tritest;

namespace {

class PythWindow : public testing::Test {
protected:
    kit::App app;
    ModuleWindow* w = app.open(1);
};

TEST_F(PythWindow, LegsGiveHypotenuseAndAngleLabels)
{
    EXPECT_EQ(kit::text(w, "Label1"), "Enter 2 Values");
    EXPECT_EQ(kit::text(w, "lblA"), "");
    // The list alternates box names and the text typed into them; the side left out is the one to
    // be worked out.
    calculate(w, {"txtA", "3", "txtB", "4"});
    EXPECT_EQ(texts(w, {"txtA", "txtB", "txtC"}), "3|4|5");
    EXPECT_EQ(kit::text(w, "lblA"), deg("36.87 "));
    EXPECT_EQ(kit::text(w, "lblB"), deg("53.13 "));
    EXPECT_EQ(kit::text(w, "lblC"), deg("90 "));
    EXPECT_EQ(kit::background(w, "lblPAA"), kComputed);
    EXPECT_EQ(kit::background(w, "lblPAB"), kComputed);
    // The right angle is fixed and not computed, so its label keeps the input colour although lblC
    // now reads 90.
    EXPECT_EQ(kit::background(w, "lblPAC"), kInput);

    kit::click(w, "cmdRstClc");
    // The joined text is empty only if all three labels are, so one check covers them.
    EXPECT_EQ(kit::text(w, "lblA") + kit::text(w, "lblB") + kit::text(w, "lblC"), "");
    EXPECT_EQ(kit::background(w, "lblPAA"), kInput);
    EXPECT_EQ(kit::background(w, "lblPAB"), kInput);
}

TEST_F(PythWindow, LegAndHypotenuseRewriteTheGivenSidesRounded)
{
    // √(5² - 3.14159²) is about 3.8898, shown as 3.89 without a trailing zero. The given side is
    // itself rewritten as 3.142.
    calculate(w, {"txtA", "3.14159", "txtC", "5"});
    EXPECT_EQ(texts(w, {"txtA", "txtB", "txtC"}), "3.142|3.89|5");
    EXPECT_EQ(kit::background(w, "txtB"), kComputed);
    EXPECT_EQ(kit::background(w, "lblPSB"), kComputed);
    EXPECT_EQ(kit::background(w, "txtC"), kInput);
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "lblA"), "");
    EXPECT_EQ(kit::background(w, "lblPAA"), kInput);
}

TEST_F(PythWindow, RefusalsAndErrorsLeaveTheWindowAsItWas)
{
    struct Case {
        QStringList typed;
        QString message;
        QString title;
        int icon;
    };
    const Case cases[] = {
        {{"txtA", "3"}, "You must have two known sides", "Error", rt::vbExclamation},
        {{"txtA", "5", "txtC", "5"}, "Hypotenuse must be larger than either side", "Error", rt::vbExclamation},
        {{"txtA", "0", "txtB", "4"}, "Value(s) can't be negative or zero", "Error", rt::vbExclamation},
        // A lone point does not convert: the error's own description in a plain box.
        {{"txtA", ".", "txtB", "4"}, "Type mismatch", rt::appTitle(), 0},
    };
    // Starts each case with a reset, so that sides left from the one before cannot count as given.
    for (const Case& c : cases) {
        kit::click(w, "cmdReset");
        for (int i = 0; i + 1 < c.typed.size(); i += 2) kit::retype(w, c.typed[i], c.typed[i + 1]);
        // Taken after the typing and before the click, so the later comparison shows that neither
        // the sides nor an angle label was touched.
        const std::string before = texts(w, {"txtA", "txtB", "txtC", "lblA"});
        kit::click(w, "cmdCalc");
        const kit::Message shown = app.dialogs().lastMessage();
        EXPECT_EQ(shown.text.toStdString(), c.message.toStdString());
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.icon(), c.icon);
        // Icon and buttons share one flags value in the message, so they are checked apart: the
        // icon varies by case and the button is a lone OK.
        EXPECT_EQ(shown.buttons(), rt::vbOKOnly);
        EXPECT_EQ(texts(w, {"txtA", "txtB", "txtC", "lblA"}), before);
        EXPECT_FALSE(kit::visible(w, "lblCalc"));
    }
}

} // namespace
