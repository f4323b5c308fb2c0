// Textbook decimals whose answer is a tie (a time with a discriminant of exactly 0, a speed of
// exactly 0, a free energy of exactly 0): the windows decide and show them as the values typed,
// as their whole-number twins are.
#include "SolverTestSupport.h"
#include "tools/solvers/GibbsCalc.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/Motion.h"
#include "tools/solvers/Optics.h"

using namespace soltest;

namespace {

struct Tie {
    int module;
    const solver::Tool& tool;
    Case sample;
    const char* unknown; // the row the answer is written into
};

class DecimalTies : public testing::Test {
protected:
    void SetUp() override { kit::clearSettings(); }
    kit::App app;

    // What the window shows after Calculate: the answer, or the message's "title: text".
    QString shownFor(const Tie& tie)
    {
        ModuleWindow* w = app.open(tie.module);
        app.dialogs().clear();
        calculate(w, tie.tool, tie.sample);
        if (!app.dialogs().messages.empty()) {
            const kit::Message m = app.dialogs().lastMessage();
            return m.title + QStringLiteral(": ") + m.text;
        }
        return kit::text(w, box(tie.tool.rowOf(QString::fromLatin1(tie.unknown))));
    }
};

TEST_F(DecimalTies, AreDecidedOnTheValuesTyped)
{
    const Tie ties[] = {
        // A ball thrown up at 14.7 m/s under g = 9.8 m/s² stops 11.025 m up, 1.5 s later.
        {41, motionTool(), {"C", "Vi=14.7 a=-9.8 d=11.025", "1.5"}, "t"},
        {41, motionTool(), {"D", "Vi=14.7 a=-9.8 d=11.025", "0"}, "Vf"},
        {41, motionTool(), {"A", "Vi=14.7 a=-9.8 t=1.5", "0"}, "Vf"},
        {41, motionTool(), {"C", "Vi=0.3 a=-0.1 d=0.45", "3"}, "t"},
        {47, trajectoryTool(), {"B", "Vy=14.7 G=-9.8 Dy=11.025", "1.5"}, "T"},
        {47, trajectoryTool(), {"B", "T=1.5 G=-9.8 Vy=14.7", "11.025"}, "Dy"},
        {50, energyTool(), {"C", "V1=14.7 H1=0 H2=11.025", "0"}, "V2"},
        {50, energyTool(), {"C", "V2=0 H1=0 H2=11.025", "14.7"}, "V1"},
        {50, energyTool(), {"C", "V1=14.7 H1=0 V2=0", "11.025"}, "H2"},
        {54, gibbs::gibbsTool(), {"A", "dH=6009.3 T=273.15 dS=22", "0"}, "dG"},
        // Two equal carts: one moving at -0.2 m/s before, the other sped from 0.1 to 0.3 m/s by the
        // collision. In doubles (0.3 - 0.1) - 0.2 is -2.78E-17.
        {46, momentTool(), {"A", "M1=1 M2=1 V2=0.1 V1a=-0.2 V2a=0.3", "0"}, "V1"},
        // Their whole-number twins.
        {41, motionTool(), {"C", "Vi=20 a=-10 d=20", "2"}, "t"},
        {50, energyTool(), {"C", "V1=14 H1=0 H2=10", "0"}, "V2"},
    };
    for (const Tie& tie : ties) {
        EXPECT_EQ(shownFor(tie).toStdString(), tie.sample.expected.toStdString())
            << tie.module << " " << tie.sample.letter << ": " << tie.sample.given;
    }
}

TEST_F(DecimalTies, GibbsCallsAFreeEnergyOfExactlyZeroEquilibrium)
{
    ModuleWindow* w = app.open(54);
    calculate(w, gibbs::gibbsTool(), {"A", "dH=6009.3 T=273.15 dS=22", ""});
    EXPECT_EQ(kit::text(w, box(0)), "0");
    EXPECT_EQ(kit::tooltip(w, box(0)), "0");
    EXPECT_EQ(kit::text(w, "lblSpon"), "Process is Endothermic and in Equilibrium");
    // Ice melting at 273.15 K: the same state as 300, 300 and 1 gives. The enthalpy's box is
    // emptied first, to be the one unknown.
    kit::click(w, QStringLiteral("cmdClr_1"));
    calculate(w, gibbs::gibbsTool(), {"A", "dG=0 T=273.15 dS=22", ""});
    EXPECT_EQ(kit::text(w, box(1)), "6009.3");
    EXPECT_EQ(kit::text(w, "lblSpon"), "Process is Endothermic and in Equilibrium");
}

} // namespace
