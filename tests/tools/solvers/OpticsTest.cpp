// The trajectory and light tools: inverse sines and cosines, the trajectory's own messages and
// the light tool's image verdict.
#include "SolverTestSupport.h"
#include "tools/solvers/Optics.h"

#include <QApplication>

using namespace soltest;

namespace {

TEST(TrajectorySolve, EveryEquationAndItsFailures)
{
    // B takes the later of two times: for Vy=10 G=-9.8 Dy=3 the root of 100 - 58.8 = 41.2 is about
    // 6.41872, and (10 + 6.41872) / 9.8 = 1.67538. For Dy=10 the term is 100 - 196, so the time is
    // imaginary. A does not refuse a negative time, so Dx=-30 gives -3. In C the cosine at 90
    // degrees comes out tiny but not zero, hence the huge Vi, while in D the sine of 0 is exactly
    // zero and the division is trapped.
    const Case cases[] = {
        {"A", "Vx=10 T=3", "30"},
        {"A", "Dx=30 Vx=10", "3"},
        {"A", "Dx=-30 Vx=10", "-3"},
        {"A", "Dx=30 T=3", "10"},
        {"A", "Dx=30 Vx=0", "Zero: Can't calculate T when Vx = 0"},
        {"A", "Dx=30 T=0", "Zero: Can't calculate Vx when T = 0"},
        {"B", "Vy=10 G=-9.8 T=2", "0.4"},
        {"B", "Vy=10 G=-9.8 Dy=0", "2.04082"},
        {"B", "Vy=10 G=-9.8 Dy=3", "1.67538"},
        {"B", "Vy=10 G=-9.8 Dy=10", "Imaginary: Data gives imaginary value for T"},
        {"B", "Vy=10 G=9.8 Dy=-3", kNegative},
        {"B", "Vy=10 G=0 Dy=3", kTrapped},
        {"B", "Dy=0.4 T=2 Vy=10", "-9.8"},
        {"B", "Dy=0.4 T=2 G=-9.8", "10"},
        {"B", "Dy=0.4 T=0 G=-9.8", kTrapped},
        {"B", "Dy=0.4 T=0 Vy=10", kTrapped},
        {"C", "Vi=20 A=30", "17.32051"},
        {"C", "Vx=10 Vi=20", "60"},
        {"C", "Vx=10 A=60", "20"},
        {"C", "Vx=10 A=90", "6.18986E+15"},
        {"C", "Vx=10 Vi=0", kTrapped},
        {"C", "Vx=30 Vi=20", kTrapped},
        // An inverse cosine of exactly 1 or -1 is an angle, not an error.
        {"C", "Vx=20 Vi=20", "0"},
        {"C", "Vx=-20 Vi=20", "180"},
        {"D", "Vi=20 A=30", "10"},
        {"D", "Vy=10 Vi=20", "30"},
        {"D", "Vy=10 A=30", "20"},
        {"D", "Vy=20 Vi=20", "90"},
        {"D", "Vy=-20 Vi=20", "-90"},
        {"D", "Vy=10 A=0", kTrapped},
        {"D", "Vy=21 Vi=20", kTrapped},
        {"A", "Dx=30", kCount},
    };
    expectTable(trajectoryTool(), cases);
}

// Refraction fails when the sine it needs is above 1: ni=1.5 Ai=60 nr=1 asks for 1.5 * 0.866 =
// 1.299, and in C nr=0.5 asks for 1 / 0.5 = 2. D follows 1/do + 1/di = 1/f, so do=30 f=10 gives
// 300 / 20 = 15, and do=5 f=10 gives 50 / -5 = -10, a negative distance that is an answer here and
// not refused.
TEST(LightSolve, EveryEquationAndItsFailures)
{
    // B calls row nr ns; C calls rows nr and Ar ni and Ac.
    const Case cases[] = {
        {"A", "ni=1 Ai=30 nr=1.5", "19.47122"},
        {"A", "Ai=30 nr=1.5 Ar=19.47122063449069", "1"},
        {"A", "ni=1.5 nr=1 Ar=30", "19.47122"},
        {"A", "ni=1 Ai=30 Ar=19.47122063449069", "1.5"},
        {"A", "ni=1.5 Ai=60 nr=1", kTrapped},
        {"A", "nr=1 Ar=30 Ai=0", kTrapped},
        {"A", "ni=1 Ai=30 Ar=0", kTrapped},
        // Equal indices refract at the same angle; a ratio of exactly 1 is 90 degrees.
        {"A", "ni=2 Ai=90 nr=2", "90"},
        {"B", "Vs=299792458", "1"},
        {"B", "nr=1.5", "1.99862E+8"},
        {"B", "Vs=0", kTrapped},
        {"B", "nr=0", kTrapped},
        {"C", "nr=1.5", "41.81031"},
        {"C", "nr=1", "90"},
        {"C", "nr=0.5", kTrapped},
        {"C", "nr=0", kTrapped},
        {"C", "Ar=41.8103148957786", "1.5"},
        {"C", "Ar=0", kTrapped},
        {"D", "do=30 f=10", "15"},
        {"D", "do=5 f=10", "-10"},
        {"D", "di=15 f=10", "30"},
        {"D", "do=30 di=15", "10"},
        {"D", "do=10 f=10", kTrapped},
        {"D", "di=10 f=10", kTrapped},
        {"D", "do=10 di=-10", kTrapped},
        {"E", "do=30 di=15 ho=2", "-1"},
        {"E", "do=30 hi=-1 ho=2", "15"},
        {"E", "di=15 hi=-1 ho=2", "30"},
        {"E", "do=30 di=15 hi=-1", "2"},
        {"E", "di=15 hi=0 ho=2", kTrapped},
        {"E", "do=30 hi=-1 ho=0", kTrapped},
        {"F", "hi=0 ho=2", "0"},
        {"F", "ho=2 m=-0.5", "-1"},
        {"F", "hi=-1 m=-0.5", "2"},
        {"F", "hi=-1 ho=0", kTrapped},
        {"F", "hi=-1 m=0", kTrapped},
        {"G", "di=15 do=30", "-0.5"},
        {"G", "do=30 m=-0.5", "15"},
        {"G", "di=15 m=-0.5", "30"},
        {"G", "di=15 do=0", kTrapped},
        {"G", "di=15 m=0", kTrapped},
    };
    expectTable(lightTool(), cases);
}

TEST(LightSolve, TheImageVerdict)
{
    // The case's own expected text stays empty, as outcomeOf does not read it; the verdict is held
    // beside it.
    struct Verdict {
        Case c;
        QString verdict;
    };
    // Opposite signs of di and do make the image virtual, opposite signs of hi and ho make it
    // inverted. Zero counts with the positive side: hi=0 is erect and di=0 is real. In the last
    // row hi = -2 * 15 / -30 = 1, so the image is virtual and erect.
    const Verdict cases[] = {
        {{"D", "do=30 f=10", ""}, "Image is REAL"},
        {{"D", "do=5 f=10", ""}, "Image is VIRTUAL"},
        {{"G", "di=15 do=30", ""}, "Image is REAL"},
        {{"G", "do=30 m=0.5", ""}, "Image is VIRTUAL"},
        {{"F", "hi=0 ho=2", ""}, "Image is ERECT"},
        {{"F", "ho=2 m=-0.5", ""}, "Image is INVERTED"},
        {{"E", "do=30 di=15 ho=2", ""}, "Image is REAL and INVERTED"},
        {{"E", "do=30 di=-15 ho=2", ""}, "Image is VIRTUAL and ERECT"},
        {{"E", "do=30 di=0 ho=2", ""}, "Image is REAL and ERECT"},
        {{"E", "do=-30 di=15 ho=2", ""}, "Image is VIRTUAL and ERECT"},
    };
    for (const Verdict& v : cases) {
        const solver::Outcome o = outcomeOf(lightTool(), v.c);
        ASSERT_EQ(o.kind, solver::Outcome::Answer) << v.c.given;
        // A missing verdict becomes an empty text, which fails the comparison instead of reading
        // an empty optional.
        EXPECT_EQ(lightVerdict(QChar::fromLatin1(v.c.letter[0]), o.values).value_or(QString()), v.verdict)
            << v.c.given;
    }
    EXPECT_FALSE(lightVerdict(u'A', solver::Values(11, 1.0)));
    // The verdict follows the signs only, whether or not the values agree.
    solver::Values odd(11, 0.0);
    // Rows 6 and 7 hold di and do, 8 and 9 the two heights. These numbers break hi / ho = -di /
    // do: the distances make that ratio positive, the heights make it negative.
    odd[6] = 1;
    odd[7] = -1;
    odd[8] = -1;
    odd[9] = 1;
    EXPECT_EQ(lightVerdict(u'E', odd).value_or(QString()), "Image is VIRTUAL and INVERTED");
    // A verdict on values whose products overflow keeps to their signs.
    solver::Values huge(11, 0.0);
    huge[6] = -1E300;
    huge[7] = 1E300;
    EXPECT_EQ(lightVerdict(u'D', huge).value_or(QString()), "Image is VIRTUAL");
}

TEST(LightSolve, CaptionsLineUpTheEqualsSigns)
{
    for (const solver::Equation& e : lightTool().equations) {
        EXPECT_EQ(e.caption.size(), 49) << e.caption.toStdString();
        // indexOf finds the blank before the sign, so adding 2 gives the sign's place counted from
        // 1, column 33. A caption without a spaced sign gives -1 + 2 = 1 and fails.
        EXPECT_EQ(e.caption.indexOf(QStringLiteral(" = ")) + 2, 33) << e.caption.toStdString();
    }
}

// The window is not opened here, since the tests need different modules: 47 for the trajectory, 52
// for the light tool.
class OpticsWindow : public testing::Test {
protected:
    kit::App app;
};

TEST_F(OpticsWindow, TrajectoryZeroMessageFocusesVx)
{
    ModuleWindow* w = app.open(47);
    EXPECT_EQ(w->windowTitle(), "   Trajectory");
    EXPECT_EQ(visibleRows(w, 8), "0 2 6");
    calculate(w, trajectoryTool(), {"A", "Dx=30 Vx=0", ""});
    const kit::Message m = app.dialogs().lastMessage();
    EXPECT_EQ(m.title, "Zero");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    // The focus goes to the zero divisor, the value the user has to change, while red stays on the
    // unknown T.
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, box(6)));
    EXPECT_EQ(kit::foreground(w, box(2)), kRedText);
    EXPECT_EQ(kit::text(w, box(2)), "");
    EXPECT_FALSE(kit::enabled(w, "cmdPrint"));
    kit::click(w, option(1));
    EXPECT_EQ(visibleRows(w, 8), "1 2 3 7");
    EXPECT_EQ(kit::tooltip(w, option(1)), " Vertical ");
}

TEST_F(OpticsWindow, LightRelabelsAndWritesItsVerdict)
{
    ModuleWindow* w = app.open(52);
    EXPECT_EQ(kit::text(w, label(1)), QStringLiteral("Angle of Incidence,  Ai  ( \u00B0 )"));
    EXPECT_EQ(kit::text(w, label(2)), "Index of Refraction Refracted, nr");
    kit::click(w, option(2));
    EXPECT_EQ(kit::text(w, label(2)), "Index of Refraction of Media,  ni");
    EXPECT_EQ(kit::text(w, label(3)), QStringLiteral("Critical Angle,  Ac  ( \u00B0 )"));
    // 1 / 1 = 1 is the largest sine there is, so the critical angle is 90 degrees. Equation C has
    // no verdict to show.
    calculate(w, lightTool(), {"C", "nr=1", ""});
    EXPECT_EQ(kit::text(w, box(3)), "90");
    EXPECT_EQ(kit::text(w, "lblImg"), "");

    calculate(w, lightTool(), {"D", "do=30 f=10", ""});
    EXPECT_EQ(kit::text(w, box(6)), "15");
    EXPECT_EQ(kit::text(w, "lblImg"), "Image is REAL");
    EXPECT_EQ(kit::foreground(w, "lblImg"), kRedText);
    EXPECT_TRUE(kit::visible(w, "lblImg"));
    // Rows D to G keep their design captions.
    EXPECT_EQ(kit::text(w, label(2)), "Index of Refraction of Media,  ni");

    // A failed Calculate leaves the verdict.
    kit::retype(w, box(5), "30");
    // With f now equal to do (30), the divisor do - f is zero. Emptying di leaves it the one
    // unknown, so Calculate gets as far as solving and fails there.
    kit::click(w, "cmdClr_6");
    EXPECT_EQ(kit::text(w, "lblImg"), "");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblImg"), "");
    kit::retype(w, box(5), "10");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblImg"), "Image is REAL");
    kit::retype(w, box(5), "30");
    EXPECT_EQ(kit::text(w, "lblImg"), "");
}

TEST_F(OpticsWindow, TheVerdictGoesWithItsAnswer)
{
    ModuleWindow* w = app.open(52);
    calculate(w, lightTool(), {"G", "di=15 do=30", ""});
    ASSERT_EQ(kit::text(w, "lblImg"), "Image is REAL");
    // Typing into the answer's own box keeps the answer, and so its verdict.
    kit::type(w, box(10), "{END}5");
    EXPECT_EQ(kit::text(w, "lblImg"), "Image is REAL");
    // The edited answer in box 10 now counts as a known value, so it must go before the next
    // calculation.
    kit::click(w, "cmdClear");
    calculate(w, lightTool(), {"G", "di=15 do=30", ""});
    // Typing elsewhere empties the answer, and the verdict with it.
    kit::type(w, box(6), "{END}0");
    EXPECT_EQ(kit::text(w, box(10)), "");
    EXPECT_EQ(kit::text(w, "lblImg"), "");
    // di is now 150, so m = -150 / 30 = -5 and the image is still real.
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblImg"), "Image is REAL");
    // An "X" button empties it, also one of a hidden row; so do Clear All and a switch.
    kit::find<QAbstractButton>(w, "cmdClr_0")->click();
    EXPECT_EQ(kit::text(w, "lblImg"), "");
    kit::click(w, "cmdCalc");
    kit::click(w, option(0));
    EXPECT_EQ(kit::text(w, "lblImg"), "");
}

} // namespace
