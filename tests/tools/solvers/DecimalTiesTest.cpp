// Textbook decimals whose answer is a tie (a time with a discriminant of exactly 0, a speed of
// exactly 0, a free energy of exactly 0, heats or temperatures that cancel): the windows decide
// and show them as the values typed, in the box and its tooltip, as their whole-number twins are.
#include "SolverTestSupport.h"
#include "tools/solvers/ColligativeCalc.h"
#include "tools/solvers/GasLaws.h"
#include "tools/solvers/GibbsCalc.h"
#include "tools/solvers/HeatCalc.h"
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

    // What the window shows after Calculate: the answer and its tooltip, or the message's
    // "title: text" and no tooltip.
    std::pair<QString, QString> shownFor(const Tie& tie)
    {
        ModuleWindow* w = app.open(tie.module);
        app.dialogs().clear();
        calculate(w, tie.tool, tie.sample);
        if (!app.dialogs().messages.empty()) {
            const kit::Message m = app.dialogs().lastMessage();
            return {m.title + QStringLiteral(": ") + m.text, {}};
        }
        const QString answer = box(tie.tool.rowOf(QString::fromLatin1(tie.unknown)));
        return {kit::text(w, answer), kit::tooltip(w, answer)};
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
        // Water at -0.3 °C mixed with three times as much at 0.1 °C ends at 0 °C; in doubles
        // (0.1 * 3 - 0.3) / 4 is 1.38778E-17.
        {44, heat::heatTool(), {"D", "M1=1 C1=1 T1i=-0.3 M2=3 C2=1 T2i=0.1", "0"}, "Tf"},
        {44, heat::heatTool(), {"D", "M1=3 C1=1 Tf=0.1 M2=1 C2=1 T2i=0.4", "0"}, "T1i"},
        // Giving up 0.6 J cools 2 g of capacity 0.1 from 3 °C to 0 °C.
        {44, heat::heatTool(), {"C", "Q=-0.6 M1=2 C1=0.1 T1i=3", "0"}, "Tf"},
        // A boiling point raised by exactly the 0.3 °C typed: the pure solvent boils at 0 °C.
        {62, colligative::colligativeTool(), {"C", "Tb=0.3 m=3 i=1 K=0.1", "0"}, "To"},
        {62, colligative::colligativeTool(), {"E", "To=0.3 m=3 i=1 K=0.1", "0"}, "Tb"},
        // Their whole-number twins.
        {41, motionTool(), {"C", "Vi=20 a=-10 d=20", "2"}, "t"},
        {50, energyTool(), {"C", "V1=14 H1=0 H2=10", "0"}, "V2"},
        {44, heat::heatTool(), {"D", "M1=1 C1=1 T1i=-3 M2=3 C2=1 T2i=1", "0"}, "Tf"},
        {44, heat::heatTool(), {"C", "Q=-6 M1=2 C1=1 T1i=3", "0"}, "Tf"},
        {62, colligative::colligativeTool(), {"C", "Tb=3 m=3 i=1 K=1", "0"}, "To"},
    };
    for (const Tie& tie : ties) {
        const auto [shown, tooltip] = shownFor(tie);
        EXPECT_EQ(shown.toStdString(), tie.sample.expected.toStdString())
            << tie.module << " " << tie.sample.letter << ": " << tie.sample.given;
        // A tie's exact answer is a short decimal, which the full value in the tooltip spells alike.
        if (!tooltip.isNull()) {
            EXPECT_EQ(tooltip.toStdString(), tie.sample.expected.toStdString())
                << tie.module << " " << tie.sample.letter << ": " << tie.sample.given;
        }
    }
}

TEST_F(DecimalTies, RealGasWithNoFreeVolumeCannotBeSolved)
{
    // V equal to n b: 3 moles of hydrogen (b 0.02661) in 0.07983 L, of argon (b 0.03219) in
    // 0.09657 L, and one mole of hydrogen in 0.02661 L.
    struct Filled {
        const char* gas;
        const char* given;
    };
    const Filled cases[] = {
        {"   Hydrogen  (H2)", "V1=0.07983 T1=300 n=3"},
        {"   Argon  (Ar)", "V1=0.09657 T1=300 n=3"},
        {"   Hydrogen  (H2)", "V1=0.02661 T1=300 n=1"},
    };
    ModuleWindow* w = app.open(42);
    kit::click(w, option(5));
    for (const Filled& c : cases) {
        // A real-gas answer first, so its ideal pressure is on show when the gas changes.
        kit::choose(w, "cmbGas", "   Carbon dioxide  (CO2)");
        calculate(w, gases::gasesTool(), {"F", c.given, ""});
        ASSERT_EQ(kit::text(w, "lblIdeal").left(11), "If ideal = ");
        // The user picks the gas and deletes the pressure with the keyboard.
        kit::choose(w, "cmbGas", QString::fromLatin1(c.gas));
        kit::retype(w, box(0), "");
        app.dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectOnlyMessage(app.dialogs(), solver::trappedMessage(), QStringLiteral("Error"));
        EXPECT_EQ(kit::text(w, box(0)).toStdString(), "") << c.given;
        EXPECT_EQ(kit::text(w, "lblIdeal").toStdString(), "") << c.given;
        EXPECT_FALSE(kit::looksBroken(kit::text(w, box(0)) + kit::tooltip(w, box(0))));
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
