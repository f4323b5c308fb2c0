// Momentum, pendulum and spring, circular motion, gravitation, energy.
#include "SolverTestSupport.h"
#include "tools/solvers/Mechanics.h"

using namespace soltest;

namespace {

// The name left out of a case is the unknown. A balances momentum: 1 * 2 + 1 * -2 = 0, so V1a = -2
// needs V2a = 2. B joins the bodies, (2 * 3 + 1 * 0) / 3 = 2, and C splits them. F is I = M * (Vf
// - Vi), 2 * (4 - 1) = 6. kTrapped marks a calculation that fails, such as equal velocities when a
// mass is sought or masses that sum to zero. kCount marks a wrong number of unknowns, as in D with
// all three values given.
TEST(MomentSolve, EveryEquationAndItsFailures)
{
    // Rows: M1 V1 M2 V2 V1a V2a F P A I dT; B calls row V1a Vf, C calls row V1 Vi, D to F call
    // row M2 M, E calls row V1a V, F calls rows V2 and V1a Vi and Vf.
    const Case cases[] = {
        {"A", "M1=1 V1=2 M2=1 V2=-2 V1a=-2", "2"},
        {"A", "V1=2 M2=1 V2=-2 V1a=-2 V2a=2", "1"},
        {"A", "M1=1 M2=1 V2=-2 V1a=-2 V2a=2", "2"},
        {"A", "M1=1 V1=2 V2=-2 V1a=-2 V2a=2", "1"},
        {"A", "M1=1 V1=2 M2=1 V1a=-2 V2a=2", "-2"},
        {"A", "M1=1 V1=2 M2=1 V2=-2 V2a=2", "-2"},
        {"A", "V1=2 M2=1 V2=-2 V1a=2 V2a=2", kTrapped},
        {"A", "M1=0 M2=1 V2=-2 V1a=-2 V2a=2", kTrapped},
        {"B", "M1=2 V1=3 M2=1 V2=0", "2"},
        {"B", "V1=3 M2=1 V2=0 V1a=2", "2"},
        {"B", "M1=2 M2=1 V2=0 V1a=2", "3"},
        {"B", "M1=2 V1=3 V2=0 V1a=2", "1"},
        {"B", "M1=2 V1=3 M2=1 V1a=2", "0"},
        {"B", "M1=2 V1=3 M2=-2 V2=0", kTrapped},
        {"B", "V1=2 M2=1 V2=0 V1a=2", kTrapped},
        {"C", "M1=2 M2=1 V1a=3 V2a=0", "2"},
        {"C", "M1=2 V1=2 M2=1 V2a=0", "3"},
        {"C", "M1=2 V1=2 M2=1 V1a=3", "0"},
        {"C", "V1=2 M2=1 V1a=3 V2a=0", "2"},
        {"C", "M1=2 V1=2 V1a=3 V2a=0", "1"},
        {"C", "M1=2 M2=-2 V1a=3 V2a=0", kTrapped},
        {"D", "M2=2 F=10", "5"},
        {"D", "M2=2 A=5", "10"},
        {"D", "F=10 A=5", "2"},
        {"D", "F=10 A=0", kTrapped},
        {"D", "M2=2 F=10 A=5", kCount},
        {"E", "M2=2 V1a=3", "6"},
        {"E", "M2=2 P=6", "3"},
        {"E", "V1a=3 P=6", "2"},
        {"E", "V1a=0 P=6", kTrapped},
        {"F", "M2=2 V2=1 V1a=4", "6"},
        {"F", "V2=1 V1a=4 I=6", "2"},
        {"F", "M2=2 V1a=4 I=6", "1"},
        {"F", "M2=2 V2=1 I=6", "4"},
        {"F", "V2=4 V1a=4 I=6", kTrapped},
        {"F", "M2=0 V1a=4 I=6", kTrapped},
        {"G", "F=3 dT=2", "6"},
        {"G", "F=3 I=6", "2"},
        {"G", "I=6 dT=2", "3"},
        {"G", "I=6 dT=0", kTrapped},
    };
    expectTable(momentTool(), cases);
}

// The pendulum uses the size of g, so -9.8 gives the same period as 9.8: 2 * pi * sqrt(1 / 9.8) =
// 2.00709. Hooke's law keeps its minus sign, F = -10 * 0.5 = -5. In C w is sqrt(100 / 4) = 5, and
// D divides that by 2 * pi. The frequency is given to sixteen digits so that mass and k come back
// as whole numbers. For E the positive root is taken: sqrt(2 * 2 / 100) = 0.2. Negative radicands
// and zero divisors are trapped.
TEST(SpringSolve, EveryEquationAndItsFailures)
{
    const Case cases[] = {
        {"A", "L=1 g=9.8", "2.00709"},
        {"A", "L=1 g=-9.8", "2.00709"},
        {"A", "T=2 L=1", "9.8696"},
        {"A", "T=2 g=-9.8696044", "1"},
        {"A", "L=1 g=0", kTrapped},
        {"A", "L=-1 g=9.8", kTrapped},
        {"A", "L=1 T=0", kTrapped},
        {"B", "k=10 x=0.5", "-5"},
        {"B", "F=5 x=0.5", "-10"},
        {"B", "F=5 k=10", "-0.5"},
        {"B", "F=5 x=0", kTrapped},
        {"B", "F=5 k=0", kTrapped},
        {"C", "k=100 m=4", "5"},
        {"C", "k=100 w=5", "4"},
        {"C", "w=5 m=4", "100"},
        {"C", "k=1 m=-1", kTrapped},
        {"C", "k=1 m=0", kTrapped},
        {"C", "k=1 w=0", kTrapped},
        {"D", "k=100 m=4", "0.79577"},
        {"D", "k=100 fq=0.7957747154594775", "4"},
        {"D", "m=4 fq=0.7957747154594775", "100"},
        {"D", "k=-1 m=1", kTrapped},
        {"D", "k=1 fq=0", kTrapped},
        {"E", "k=100 x=2", "200"},
        {"E", "PE=2 k=100", "0.2"},
        {"E", "PE=200 x=2", "100"},
        {"E", "PE=-2 k=100", kTrapped},
        {"E", "PE=2 k=0", kTrapped},
        {"E", "PE=2 x=0", kTrapped},
    };
    expectTable(springTool(), cases);
}

// A is Vc = 2 * pi * R / T, which gives 4 for R = 2 and T = pi. B squares the speed, so Vc = -4
// and Vc = 4 give the same acceleration 16 / 8 = 2, while solving for Vc returns the positive
// root. A negative radius makes that root impossible and is trapped.
TEST(CircularSolve, EveryEquationAndItsFailures)
{
    const Case cases[] = {
        {"A", "R=2 T=3.14159265358979", "4"},
        {"A", "Vc=4 T=3", "1.90986"},
        {"A", "R=1 Vc=6.28318530717958", "1"},
        {"A", "R=1 T=0", kTrapped},
        {"A", "R=1 Vc=0", kTrapped},
        {"B", "Vc=4 R=8", "2"},
        {"B", "Vc=-4 R=8", "2"},
        {"B", "Ac=2 Vc=4", "8"},
        {"B", "Ac=2 R=8", "4"},
        {"B", "Ac=2 R=-8", kTrapped},
        {"B", "Vc=4 R=0", kTrapped},
        {"B", "Ac=0 Vc=4", kTrapped},
        {"C", "M=3 Ac=2", "6"},
        {"C", "Fc=6 Ac=2", "3"},
        {"C", "Fc=6 M=3", "2"},
        {"C", "Fc=6 M=0", kTrapped},
        {"C", "Fc=6 Ac=0", kTrapped},
    };
    expectTable(circularTool(), cases);
}

// A gives 6.67384E-11 * 1000 * 1000 = 6.67384E-5. B uses 9E9, so two charges of 1E-6 at distance 1
// give 0.009, and unlike charges give a negative force. The distance comes out as 1 even when the
// signs of force and charges disagree, so only the size of the quotient counts there. The last
// case multiplies 1E200 by 1E200, which is beyond the range of a double, and must be trapped and
// not shown as infinity.
TEST(GravitySolve, EveryEquationAndItsFailures)
{
    const Case cases[] = {
        {"A", "M1=1000 M2=1000 D=1", "6.67384E-5"},
        {"A", "F=6.67384E-05 M2=1000 D=1", "1000"},
        {"A", "F=6.67384E-05 M1=1000 D=1", "1000"},
        {"A", "F=6.67384E-05 M1=1000 M2=1000", "1"},
        {"A", "F=0 M1=1 M2=1", kTrapped},
        {"A", "M1=1 M2=1 D=0", kTrapped},
        {"A", "F=1 M2=0 D=1", kTrapped},
        {"B", "Q1=1 Q2=1 D=1", "9.0E+9"},
        {"B", "Q1=1E-6 Q2=1E-6 D=1", "0.009"},
        {"B", "Q1=1E-6 Q2=-1E-6 F=9E-3", "1"},
        {"B", "Q1=1E-6 Q2=-1E-6 D=1", "-0.009"},
        {"B", "F=9E-3 Q2=1E-6 D=1", "1.0E-6"},
        {"B", "F=9E-3 Q1=1E-6 D=1", "1.0E-6"},
        {"B", "F=9E-3 Q1=0 D=1", kTrapped},
        {"B", "Q1=1E200 Q2=1E200 D=1", kTrapped},
    };
    expectTable(gravityTool(), cases);
}

// g is 9.8 here: 2 * 9.8 * 10 = 196. In C mass cancels, and a fall of 10 m from rest gives sqrt(2
// * 9.8 * 10) = 14; at 7 m/s the height is 10 - 49 / 19.6 = 7.5. Asking for the speed at 20 m
// after starting from rest at 10 m needs the root of a negative number and is trapped. An initial
// speed of exactly 0 is a valid answer. The last case lacks two values.
TEST(EnergySolve, EveryEquationAndItsFailures)
{
    // A and B call rows 2 and 3 V and H.
    const Case cases[] = {
        {"A", "M=2 H1=10", "196"},
        {"A", "E=196 M=2", "10"},
        {"A", "E=196 H1=10", "2"},
        {"A", "E=196 M=0", kTrapped},
        {"A", "E=196 H1=0", kTrapped},
        {"B", "M=2 V1=3", "9"},
        {"B", "E=9 M=2", "3"},
        {"B", "E=9 V1=3", "2"},
        {"B", "E=9 M=0", kTrapped},
        {"B", "E=-9 M=2", kTrapped},
        {"B", "E=9 V1=0", kTrapped},
        {"C", "V1=0 H1=10 H2=0", "14"},
        {"C", "V1=0 H1=10 V2=7", "7.5"},
        {"C", "H1=10 V2=14 H2=0", "0"},
        {"C", "V1=0 V2=14 H2=0", "10"},
        {"C", "V1=0 H1=10 H2=20", kTrapped},
        {"C", "V1=0 H1=10", kCount},
    };
    expectTable(energyTool(), cases);
}

TEST(MechanicsCaptions, AreTheirExactTexts)
{
    // The captions are padded with blanks to a set width, so the lengths catch a lost or added
    // blank. In the momentum tool the first and fourth are one character longer than the others.
    EXPECT_EQ(momentTool().equations[0].caption.size(), 50);
    EXPECT_EQ(momentTool().equations[3].caption.size(), 50);
    for (int i : {1, 2, 4, 5, 6}) EXPECT_EQ(momentTool().equations[size_t(i)].caption.size(), 49) << i;
    for (const solver::Equation& e : springTool().equations) EXPECT_EQ(e.caption.size(), 49);
    for (const solver::Equation& e : energyTool().equations) EXPECT_EQ(e.caption.size(), 46);
    for (const solver::Equation& e : circularTool().equations) EXPECT_EQ(e.caption.size(), 39);
    EXPECT_EQ(energyTool().equations[0].caption, "Potential            E = M * G * H            ");
    EXPECT_EQ(energyTool().equations[2].caption, "       1/2*V1^2 + G*H1 = 1/2*V2^2 + G*H2      ");
}

class MechanicsWindow : public testing::Test {
protected:
    // Built anew for each test, so no window or dialog record carries over from the one before.
    kit::App app;
};

TEST_F(MechanicsWindow, MomentRelabelsTheRowsOfEachEquation)
{
    ModuleWindow* w = app.open(46);
    EXPECT_EQ(w->windowTitle(), "   Conservation of Momentum");
    EXPECT_EQ(visibleRows(w, 11), "0 1 2 3 4 5");
    // Equation C starts from one common velocity, so the row of V2 disappears and V1 is captioned
    // Vi.
    kit::click(w, option(2));
    EXPECT_EQ(visibleRows(w, 11), "0 1 2 4 5");
    EXPECT_EQ(kit::text(w, label(1)), "Initial Velocity,  Vi  (m/s)");
    kit::click(w, option(5));
    EXPECT_EQ(kit::text(w, label(2)), "Mass  M  (kg)");
    EXPECT_EQ(kit::text(w, label(9)), "Impulse  I  (kg.m/s)");
    // The accessible name has to follow the caption, or a screen reader would announce the row
    // under its old meaning.
    EXPECT_EQ(kit::find(w, box(9))->accessibleName(), "Impulse  I  (kg.m/s)");
    kit::click(w, option(6));
    // F and G share row 9 but spell it differently: here a comma follows the word.
    EXPECT_EQ(kit::text(w, label(9)), "Impulse,  I  (kg.m/s)");
    EXPECT_EQ(kit::tooltip(w, option(6)), " Impulse ");
    // A value typed under one equation is gone after a switch there and back.
    kit::type(w, box(10), "2");
    kit::click(w, option(3));
    kit::click(w, option(6));
    EXPECT_EQ(kit::text(w, box(10)), "");
    // Vf has no row of its own and is answered in row 4, V1a, under a changed caption: (2 * 3 + 1
    // * 0) / (2 + 1) = 2.
    calculate(w, momentTool(), {"B", "M1=2 V1=3 M2=1 V2=0", ""});
    EXPECT_EQ(kit::text(w, box(4)), "2");
    EXPECT_EQ(kit::tooltip(w, box(4)), "2");
    EXPECT_EQ(kit::text(w, label(4)), "Final Velocity,  Vf  (m/s)");
}

TEST_F(MechanicsWindow, EnergyRelabelsVelocityAndHeight)
{
    ModuleWindow* w = app.open(50);
    // The status line gives the module number in decimal and as eight binary digits: 50 is 32 + 16
    // + 2.
    EXPECT_EQ(app.status(), "Mod 50   (0011 0010)   Conservation of Energy");
    EXPECT_EQ(visibleRows(w, 6), "0 1 3");
    EXPECT_EQ(kit::text(w, label(3)), "Height,  H  (m)");
    kit::click(w, option(1));
    EXPECT_EQ(kit::text(w, label(2)), "Velocity,  V  (m/s)");
    // The height row is not used by the kinetic equation, but its caption stays in the
    // single-height form until C numbers it.
    EXPECT_EQ(kit::text(w, label(3)), "Height,  H  (m)");
    kit::click(w, option(2));
    EXPECT_EQ(kit::text(w, label(2)), "Velocity 1,  V1  (m/s)");
    EXPECT_EQ(kit::text(w, label(3)), "Height 1,  H1  (m)");
    calculate(w, energyTool(), {"C", "V1=0 H1=10 H2=0", ""});
    // Row 4 is V2, and the red text marks it as worked out and not typed.
    EXPECT_EQ(kit::text(w, box(4)), "14");
    EXPECT_EQ(kit::foreground(w, box(4)), kRedText);
}

TEST_F(MechanicsWindow, EachOpensWithItsLookAndSolves)
{
    // What one tool must show on opening, and a sample to solve. The rows are those of the first
    // equation, while the sample may belong to another, so the answer row need not be among them:
    // the spring's force is row 3, but 0 to 2 are visible at first.
    struct Opened {
        int module;
        QString caption;
        const solver::Tool* tool;
        Case sample;
        int answerRow;
        QString rows;
    };
    const Opened tools[] = {
        {60, "   Pendulum / Spring  Hooke's Law", &springTool(), {"B", "k=10 x=0.5", "-5"}, 3, "0 1 2"},
        {48, "   Circular Motion", &circularTool(), {"C", "M=3 Ac=2", "6"}, 4, "0 1 2"},
        {49, "   Universal Gravitation/Coulombs Law", &gravityTool(), {"B", "Q1=1 Q2=1 D=1", "9.0E+9"}, 0,
         "0 1 2 3"},
    };
    for (const Opened& t : tools) {
        ModuleWindow* w = app.open(t.module);
        EXPECT_EQ(w->windowTitle(), t.caption);
        // Checked before the sample is solved, because selecting the sample's equation changes
        // which rows are visible.
        EXPECT_EQ(visibleRows(w, int(t.tool->rows.size())), t.rows);
        // Option 1 is not selected on opening, so it shows the tool's own colour and not the
        // highlight.
        EXPECT_EQ(kit::foreground(w, option(1)), kit::bgr(t.tool->optionColour));
        EXPECT_EQ(kit::background(w, box(0)), kit::bgr(t.tool->layout.boxBack));
        calculate(w, *t.tool, t.sample);
        EXPECT_EQ(kit::text(w, box(t.answerRow)), t.sample.expected) << t.module;
        w->close();
        // Lets the closing finish before the next tool is opened.
        kit::settle();
    }
    // The gravitation tool left an answer in row 0 earlier in the loop; opened again, that box
    // must have no tooltip from it.
    EXPECT_EQ(kit::tooltip(app.open(49), box(0)), "");
}

} // namespace
