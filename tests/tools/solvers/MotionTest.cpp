/*
 * Checks the linear-motion solver on two levels. The first tests run the pure calculation: a table
 * of cases goes through expectTable, and the fixed texts are compared directly. The window tests
 * open module 41 and drive it by clicks and keys, then read its boxes, colours and messages. Both
 * levels share the Case form, which calculate() turns into a chosen equation, typed values and a
 * press of Calculate.
 */
#include "SolverTestSupport.h"
#include "tools/solvers/Motion.h"

#include <QApplication>

using namespace soltest;

namespace {

// Written as title, colon and message, the form shown() gives a refusal, so it can stand in the
// table like an answer.
const QString kImaginary = QStringLiteral("Imaginary: Data gives imaginary value for T");

TEST(MotionSolve, EveryEquationAndItsFailures)
{
    // Equation C can have two times, and the later one is expected: Vi=10 a=-2 d=16 is met at t=2
    // and t=8, and the answer is 8. With d=30 the root is of 100 - 120, hence imaginary. A time of
    // zero is an answer, a negative one is refused: in A, (0 - 10) / 2 = -5.
    const Case cases[] = {
        {"A", "Vi=0 a=2 t=5", "10"},
        {"A", "Vf=10 a=2 t=5", "0"},
        {"A", "Vi=0 Vf=10 t=5", "2"},
        {"A", "Vi=0 Vf=10 a=2", "5"},
        {"A", "Vi=10 Vf=10 a=2", "0"},
        {"A", "Vi=10 Vf=0 a=2", kNegative},
        {"A", "Vi=0 Vf=10 t=0", kTrapped},
        {"A", "Vi=0 Vf=10 a=0", kTrapped},
        {"B", "Vi=0 Vf=10 t=5", "25"},
        {"B", "Vf=10 d=25 t=5", "0"},
        {"B", "Vi=0 d=25 t=5", "10"},
        {"B", "Vi=0 Vf=10 d=25", "5"},
        {"B", "Vi=0 Vf=10 d=-25", kNegative},
        {"B", "Vi=5 Vf=-5 d=1", kTrapped},
        {"B", "Vf=10 d=25 t=0", kTrapped},
        {"C", "Vi=0 a=2 d=25", "5"},
        {"C", "Vi=10 a=-2 d=16", "8"},
        {"C", "Vi=10 a=-2 d=30", kImaginary},
        {"C", "Vi=-10 a=-2 d=16", kNegative},
        {"C", "Vi=5 a=2 d=0", "0"},
        {"C", "Vi=5 a=0 d=10", kTrapped},
        {"C", "a=2 d=25 t=5", "0"},
        {"C", "Vi=0 d=25 t=5", "2"},
        {"C", "Vi=0 a=2 t=5", "25"},
        {"C", "a=2 d=25 t=0", kTrapped},
        {"D", "Vi=10 a=-2 d=50", "-10"},
        {"D", "Vf=0 a=2 d=25", "-10"},
        {"D", "Vf=10 a=2 d=25", "0"},
        {"D", "Vi=0 Vf=10 d=25", "2"},
        {"D", "Vi=0 Vf=10 a=2", "25"},
        {"D", "Vi=0 Vf=10 d=0", kTrapped},
        {"D", "Vi=0 Vf=10 a=0", kTrapped},
        {"A", "Vi=1", kCount},
        {"D", "Vi=1 Vf=1 a=1 d=1", kCount},
    };
    expectTable(motionTool(), cases);
}

TEST(MotionSolve, TheVariableListsAndUnits)
{
    // Five two-character places joined by blanks; equation D has no t, so its place stays blank.
    EXPECT_EQ(motionVariables(3), "Vi Vf  a  d   ");
    EXPECT_EQ(motionUnits().size(), 9);
    EXPECT_EQ(motionTool().equations[1].caption, "d = 1/2 * (Vf + Vi) * t ");
    EXPECT_EQ(motionTool().equations[0].tooltip, "  Missing \"d\" ");
}

class MotionWindow : public testing::Test {
protected:
    void SetUp() override { w = app.open(41); }
    kit::App app;
    ModuleWindow* w = nullptr;
};

TEST_F(MotionWindow, AnAnswerStaysBlackWhenTypingGoesOn)
{
    EXPECT_EQ(w->windowTitle(), "   Linear Motion");
    EXPECT_EQ(visibleRows(w, 5), "0 1 2 4");
    calculate(w, motionTool(), {"A", "Vi=0 a=2 t=5", ""});
    EXPECT_EQ(kit::text(w, box(1)), "10");
    EXPECT_EQ(kit::foreground(w, box(1)), kRedText);
    // Typing in Vi leaves the old answer in Vf as plain black text, unlike the Ohm's-law tool,
    // which empties it. Four full boxes remain, so the next Calculate finds no unknown.
    kit::type(w, box(0), "{END}1");
    EXPECT_EQ(kit::text(w, box(1)), "10");
    EXPECT_EQ(kit::foreground(w, box(1)), kBlackText);
    EXPECT_EQ(kit::tooltip(w, box(1)), "");
    kit::click(w, "cmdCalc");
    kit::expectMessage(app.dialogs(), "There must be only one unknown");
}

TEST_F(MotionWindow, ANegativeTimeLeavesTheUnknownRedAndEmpty)
{
    calculate(w, motionTool(), {"A", "Vi=10 Vf=0 a=2", ""});
    const kit::Message m = app.dialogs().lastMessage();
    EXPECT_EQ(m.title + QStringLiteral(": ") + m.text, kNegative);
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    EXPECT_EQ(kit::text(w, box(4)), "");
    // Red marks the box of the unknown, not a successful answer.
    EXPECT_EQ(kit::foreground(w, box(4)), kRedText);
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
}

TEST_F(MotionWindow, TheVariableListChoosesItsEquation)
{
    kit::type(w, box(0), "3");
    kit::click(w, "lblVars_2");
    EXPECT_TRUE(qobject_cast<QAbstractButton*>(kit::find(w, option(2)))->isChecked());
    EXPECT_EQ(visibleRows(w, 5), "0 2 3 4");
    EXPECT_EQ(kit::text(w, box(0)), "");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, box(0)));
    EXPECT_EQ(kit::foreground(w, "lblVars_2"), kYellowText);
    EXPECT_EQ(kit::foreground(w, "lblVars_0"), kit::bgr(0xC00000));
    EXPECT_EQ(kit::foreground(w, option(2)), kYellowText);
    EXPECT_EQ(kit::tooltip(w, label(4)), " Must be compatable with Velocity/Acceleration unit ");
}

TEST_F(MotionWindow, TabGoesThroughTheBoxesThenTheButtons)
{
    kit::type(w, box(4), "{TAB}");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdCalc"));
    kit::type(w, "cmdCalc", "{TAB}");
    kit::type(w, "cmdClear", "{TAB}");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdUnits"));
}

TEST_F(MotionWindow, UnitsShowsTheConversions)
{
    kit::click(w, "cmdUnits");
    // back() on an empty list is undefined, so the test stops here if no dialog came up.
    ASSERT_FALSE(app.dialogs().modalTexts.empty());
    EXPECT_TRUE(app.dialogs().modalTexts.back().contains(motionUnits().join(QLatin1Char('\n'))));
}

} // namespace
