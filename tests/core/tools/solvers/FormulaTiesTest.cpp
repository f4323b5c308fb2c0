// Every rational formula of the heat, gas-law, concentration, colligative and half-life solvers
// given decimals whose exact answer is 0, a whole number or a short decimal (or whose divisor is
// exactly 0), beside the same case in whole numbers. In doubles 0.3 - 3 * 0.1 is -5.55E-17 and 0.3 / 0.1 is
// 2.9999999999999996; the answer, its text and its tooltip must be those of the exact value.
#include "platform/ExactNumber.h"
#include "platform/NumberRoutines.h"
#include "platform/NumberText.h"
#include "tools/solvers/ColligativeCalc.h"
#include "tools/solvers/ConcentrationCalc.h"
#include "tools/solvers/GasLaws.h"
#include "tools/solvers/HeatCalc.h"
#include "tools/solvers/NuclearCalc.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The gas-law tool with the constants of a listed gas, R in atmospheres.
const solver::Tool& realGas(int listIndex)
{
    static std::map<int, solver::Tool> tools;
    auto [it, added] = tools.try_emplace(listIndex, gases::gasesTool());
    if (added)
        it->second.solve = [listIndex](QChar letter, int unknown, const solver::Values& v) {
            return gases::solve(letter, unknown, v, gases::gasConstant(gases::Unit::Atm),
                                gases::listedConstants(listIndex, gases::Unit::Atm));
        };
    return it->second;
}
constexpr int kHydrogen = 23;
constexpr int kArgon = 4;

// R in atmospheres is held as a float; this is that float's exact value.
#define R_ATM "0.08205746114253997802734375"

struct Typed {
    const char* given;    // "symbol=text" words; the unknown is the visible row left out
    const char* expected; // the exact answer as a decimal, or "error" for a zero divisor
};

struct Tie {
    const solver::Tool& tool;
    const char* letter;
    Typed decimals;
    Typed whole; // the same case in whole numbers
};

QStringList textsOf(const solver::Tool& tool, const char* given)
{
    QStringList texts;
    for (size_t i = 0; i < tool.rows.size(); ++i) texts << QString();
    for (const QString& word : QString::fromLatin1(given).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = word.indexOf(QLatin1Char('='));
        const int row = tool.rowOf(word.left(eq));
        if (row < 0) ADD_FAILURE() << "no row " << word.toStdString();
        else texts[row] = word.mid(eq + 1);
    }
    return texts;
}

// What Calculate shows ("text | tooltip", or "error"), against what the exact answer gives.
void expectExact(const solver::Tool& tool, const char* letter, const Typed& typed)
{
    const solver::Outcome o = solver::calculate(tool, QString::fromLatin1(letter), textsOf(tool, typed.given));
    const QString shown = o.kind == solver::Outcome::Answer        ? o.text + QStringLiteral(" | ") + o.tooltip
                          : o.kind == solver::Outcome::SolveFailed ? QStringLiteral("error")
                                                                   : QStringLiteral("kind %1").arg(int(o.kind));
    QString expected = QStringLiteral("error");
    if (QLatin1String(typed.expected) != QLatin1String("error")) {
        const double x = rt::nearestDouble(rt::exactNumber(QString::fromLatin1(typed.expected)));
        expected = (tool.format ? tool.format(x) : FormatNum(x, 5)) + QStringLiteral(" | ") + rt::str(x);
        if (o.kind == solver::Outcome::Answer) {
            EXPECT_EQ(o.values[size_t(o.unknown)], x) << tool.windowClass.toStdString() << " " << letter << ": "
                                                      << typed.given;
        }
    }
    EXPECT_EQ(shown.toStdString(), expected.toStdString())
        << tool.windowClass.toStdString() << " " << letter << ": " << typed.given;
}

void sweep(std::initializer_list<Tie> ties)
{
    for (const Tie& tie : ties) {
        expectExact(tie.tool, tie.letter, tie.decimals);
        expectExact(tie.tool, tie.letter, tie.whole);
    }
}

TEST(FormulaTies, Heat)
{
    const solver::Tool& heat = heat::heatTool();
    sweep({
        // Q = M H (fusion; vaporisation is the same formula on its own row).
        {heat, "A", {"M1=0.1 Hfus=3", "0.3"}, {"M1=1 Hfus=3", "3"}},
        {heat, "A", {"Q=0.3 Hfus=0.1", "3"}, {"Q=3 Hfus=1", "3"}},
        {heat, "A", {"Q=0.3 M1=0.1", "3"}, {"Q=3 M1=1", "3"}},
        {heat, "B", {"M1=0.1 Hvap=3", "0.3"}, {"M1=1 Hvap=3", "3"}},
        {heat, "B", {"Q=0.3 Hvap=0.1", "3"}, {"Q=3 Hvap=1", "3"}},
        {heat, "B", {"Q=0.3 M1=0.1", "3"}, {"Q=3 M1=1", "3"}},
        // Q = M C (Tf - Ti)
        {heat, "C", {"M1=1 C1=1 T1i=0.1 Tf=0.3", "0.2"}, {"M1=1 C1=1 T1i=1 Tf=3", "2"}},
        {heat, "C", {"Q=0.2 C1=1 T1i=0.1 Tf=0.3", "1"}, {"Q=2 C1=1 T1i=1 Tf=3", "1"}},
        {heat, "C", {"Q=0.2 M1=1 T1i=0.1 Tf=0.3", "1"}, {"Q=2 M1=1 T1i=1 Tf=3", "1"}},
        {heat, "C", {"Q=0.6 M1=2 C1=0.1 Tf=3", "0"}, {"Q=6 M1=2 C1=1 Tf=3", "0"}},
        {heat, "C", {"Q=-0.6 M1=2 C1=0.1 T1i=3", "0"}, {"Q=-6 M1=2 C1=1 T1i=3", "0"}},
        // M1 C1 (Tf - T1i) + M2 C2 (Tf - T2i) = 0
        {heat, "D", {"C1=1 T1i=0.5 Tf=0.3 M2=1 C2=1 T2i=0.1", "1"}, {"C1=1 T1i=5 Tf=3 M2=1 C2=1 T2i=1", "1"}},
        {heat, "D", {"M1=1 T1i=0.5 Tf=0.3 M2=1 C2=1 T2i=0.1", "1"}, {"M1=1 T1i=5 Tf=3 M2=1 C2=1 T2i=1", "1"}},
        {heat, "D", {"M1=3 C1=1 Tf=0.1 M2=1 C2=1 T2i=0.4", "0"}, {"M1=3 C1=1 Tf=1 M2=1 C2=1 T2i=4", "0"}},
        {heat, "D", {"M1=1 C1=1 T1i=-0.3 M2=3 C2=1 T2i=0.1", "0"}, {"M1=1 C1=1 T1i=-3 M2=3 C2=1 T2i=1", "0"}},
        {heat, "D", {"M1=-0.3 C1=1 T1i=1 M2=0.1 C2=3 T2i=2", "error"}, {"M1=-3 C1=1 T1i=1 M2=1 C2=3 T2i=2", "error"}},
        {heat, "D", {"M1=1 C1=1 T1i=0.1 Tf=0.3 C2=1 T2i=0.5", "1"}, {"M1=1 C1=1 T1i=1 Tf=3 C2=1 T2i=5", "1"}},
        {heat, "D", {"M1=1 C1=1 T1i=0.1 Tf=0.3 M2=1 T2i=0.5", "1"}, {"M1=1 C1=1 T1i=1 Tf=3 M2=1 T2i=5", "1"}},
        {heat, "D", {"M1=1 C1=1 T1i=0.4 Tf=0.1 M2=3 C2=1", "0"}, {"M1=1 C1=1 T1i=4 Tf=1 M2=3 C2=1", "0"}},
    });
}

TEST(FormulaTies, GasLaws)
{
    const solver::Tool& gas = gases::gasesTool();
    sweep({
        // Boyle, P1 V1 = P2 V2
        {gas, "A", {"V1=0.1 P2=0.3 V2=1", "3"}, {"V1=1 P2=3 V2=1", "3"}},
        {gas, "A", {"P1=0.1 P2=0.3 V2=1", "3"}, {"P1=1 P2=3 V2=1", "3"}},
        {gas, "A", {"P1=0.3 V1=1 V2=0.1", "3"}, {"P1=3 V1=1 V2=1", "3"}},
        {gas, "A", {"P1=0.3 V1=1 P2=0.1", "3"}, {"P1=3 V1=1 P2=1", "3"}},
        // Charles, V1 / T1 = V2 / T2
        {gas, "B", {"T1=0.3 V2=1 T2=0.1", "3"}, {"T1=3 V2=1 T2=1", "3"}},
        {gas, "B", {"V1=1 V2=0.1 T2=0.3", "3"}, {"V1=1 V2=1 T2=3", "3"}},
        {gas, "B", {"V1=1 T1=0.1 T2=0.3", "3"}, {"V1=1 T1=1 T2=3", "3"}},
        {gas, "B", {"V1=0.1 T1=0.3 V2=1", "3"}, {"V1=1 T1=3 V2=1", "3"}},
        // Gay-Lussac, P1 / T1 = P2 / T2
        {gas, "C", {"T1=0.3 P2=1 T2=0.1", "3"}, {"T1=3 P2=1 T2=1", "3"}},
        {gas, "C", {"P1=1 P2=0.1 T2=0.3", "3"}, {"P1=1 P2=1 T2=3", "3"}},
        {gas, "C", {"P1=1 T1=0.1 T2=0.3", "3"}, {"P1=1 T1=1 T2=3", "3"}},
        {gas, "C", {"P1=0.1 T1=0.3 P2=1", "3"}, {"P1=1 T1=3 P2=1", "3"}},
        // Combined, P1 V1 / T1 = P2 V2 / T2
        {gas, "D", {"V1=1 T1=1 P2=0.3 V2=1 T2=0.1", "3"}, {"V1=1 T1=1 P2=3 V2=1 T2=1", "3"}},
        {gas, "D", {"P1=1 T1=1 P2=0.3 V2=1 T2=0.1", "3"}, {"P1=1 T1=1 P2=3 V2=1 T2=1", "3"}},
        {gas, "D", {"P1=0.3 V1=1 P2=0.1 V2=1 T2=1", "3"}, {"P1=3 V1=1 P2=1 V2=1 T2=1", "3"}},
        {gas, "D", {"P1=0.3 V1=1 T1=0.1 V2=1 T2=1", "3"}, {"P1=3 V1=1 T1=1 V2=1 T2=1", "3"}},
        {gas, "D", {"P1=0.3 V1=1 T1=0.1 P2=1 T2=1", "3"}, {"P1=3 V1=1 T1=1 P2=1 T2=1", "3"}},
        {gas, "D", {"P1=0.1 V1=1 T1=0.3 P2=1 V2=1", "3"}, {"P1=1 V1=1 T1=3 P2=1 V2=1", "3"}},
        // Ideal gas, P V = n R T: a pressure typed as R itself cancels it.
        {gas, "E", {"V1=0.3 T1=3 n=0.1", R_ATM}, {"V1=3 T1=3 n=1", R_ATM}},
        {gas, "E", {"P1=" R_ATM " T1=3 n=0.1", "0.3"}, {"P1=" R_ATM " T1=3 n=1", "3"}},
        {gas, "E", {"P1=" R_ATM " V1=0.3 n=0.1", "3"}, {"P1=" R_ATM " V1=3 n=1", "3"}},
        {gas, "E", {"P1=" R_ATM " V1=0.3 T1=3", "0.1"}, {"P1=" R_ATM " V1=3 T1=3", "1"}},
        // Real gas: V equal to n b divides by zero.
        {realGas(kHydrogen), "F", {"V1=0.07983 T1=300 n=3", "error"}, {"V1=0.02661 T1=300 n=1", "error"}},
        {realGas(kArgon), "F", {"V1=0.09657 T1=300 n=3", "error"}, {"V1=0.03219 T1=300 n=1", "error"}},
        // Graham, R1 / R2 = (MW2 / MW1)^1/2; rows R1, MW1, R2, MW2.
        {gas, "G", {"V1=0.9 T1=0.9 n=0.1", "0.3"}, {"V1=9 T1=9 n=1", "3"}},
        {gas, "G", {"P1=0.1 T1=0.3 n=0.2", "1.8"}, {"P1=1 T1=3 n=2", "18"}},
        {gas, "G", {"P1=0.9 V1=0.1 n=0.9", "0.3"}, {"P1=9 V1=1 n=9", "3"}},
        {gas, "G", {"P1=0.3 V1=0.2 T1=0.1", "1.8"}, {"P1=3 V1=2 T1=1", "18"}},
    });
}

TEST(FormulaTies, Concentration)
{
    // Equations B, E to H share the formulas of A, C and D.
    const solver::Tool& conc = concentration::concentrationTool();
    sweep({
        {conc, "A", {"x1=0.3 x2=0.1", "300"}, {"x1=3 x2=1", "300"}},
        {conc, "A", {"x0=0.1 x2=0.9", "0.0009"}, {"x0=1 x2=9", "0.09"}},
        {conc, "A", {"x0=0.1 x1=0.7", "700"}, {"x0=1 x1=7", "700"}},
        {conc, "C", {"x1=0.3 x2=0.1", "3"}, {"x1=3 x2=1", "3"}},
        {conc, "C", {"x0=0.1 x2=0.1", "0.01"}, {"x0=1 x2=1", "1"}},
        {conc, "C", {"x0=0.1 x1=0.3", "3"}, {"x0=1 x1=3", "3"}},
        {conc, "D", {"x1=0.3 x2=0.1 x3=0.1", "30"}, {"x1=3 x2=1 x3=1", "3"}},
        {conc, "D", {"x0=0.1 x2=0.1 x3=0.1", "0.001"}, {"x0=1 x2=1 x3=1", "1"}},
        {conc, "D", {"x0=0.1 x1=0.1 x3=0.1", "10"}, {"x0=1 x1=1 x3=1", "1"}},
        {conc, "D", {"x0=0.1 x1=0.3 x2=0.1", "30"}, {"x0=1 x1=3 x2=1", "3"}},
        {conc, "I", {"x1=0.1 x2=0.1", "0.01"}, {"x1=1 x2=1", "1"}},
        {conc, "I", {"x0=0.3 x2=0.1", "3"}, {"x0=3 x2=1", "3"}},
        {conc, "I", {"x0=0.3 x1=0.1", "3"}, {"x0=3 x1=1", "3"}},
        {conc, "J", {"x1=0.1 x2=0.1 x3=0.1 x4=0.07", "0.7"}, {"x1=1 x2=1 x3=1 x4=7", "7"}},
        {conc, "J", {"x0=0.1 x2=0.1 x3=0.1 x4=0.1", "0.01"}, {"x0=1 x2=1 x3=1 x4=1", "1"}},
        {conc, "J", {"x0=1 x1=0.1 x3=0.1 x4=0.1", "0.1"}, {"x0=1 x1=1 x3=1 x4=1", "1"}},
        {conc, "J", {"x0=1 x1=0.1 x2=0.1 x4=0.1", "0.1"}, {"x0=1 x1=1 x2=1 x4=1", "1"}},
        {conc, "J", {"x0=0.1 x1=0.1 x2=0.1 x3=0.1", "0.01"}, {"x0=1 x1=1 x2=1 x3=1", "1"}},
        {conc, "K", {"x1=0.1 x2=0.1 x3=0.1", "0.1"}, {"x1=1 x2=1 x3=1", "1"}},
        {conc, "K", {"x0=0.1 x2=0.1 x3=0.1", "0.1"}, {"x0=1 x2=1 x3=1", "1"}},
        {conc, "K", {"x0=0.1 x1=0.1 x3=0.1", "0.1"}, {"x0=1 x1=1 x3=1", "1"}},
        {conc, "K", {"x0=0.1 x1=0.1 x2=0.1", "0.1"}, {"x0=1 x1=1 x2=1", "1"}},
    });
}

TEST(FormulaTies, Colligative)
{
    // Equation D shares the formulas of B.
    const solver::Tool& coll = colligative::colligativeTool();
    sweep({
        {coll, "A", {"Xa=0.1 Po=0.1", "0.01"}, {"Xa=1 Po=1", "1"}},
        {coll, "A", {"Pa=0.3 Po=0.1", "3"}, {"Pa=3 Po=1", "3"}},
        {coll, "A", {"Pa=0.3 Xa=0.1", "3"}, {"Pa=3 Xa=1", "3"}},
        {coll, "B", {"m=0.1 i=0.1 K=0.1", "0.001"}, {"m=1 i=1 K=1", "1"}},
        {coll, "B", {"dT=0.1 i=0.1 K=0.1", "10"}, {"dT=1 i=1 K=1", "1"}},
        {coll, "B", {"dT=0.1 m=0.1 K=0.1", "10"}, {"dT=1 m=1 K=1", "1"}},
        {coll, "B", {"dT=0.1 m=0.1 i=0.1", "10"}, {"dT=1 m=1 i=1", "1"}},
        // Tb - To = K m i
        {coll, "C", {"Tb=0.3 m=3 i=1 K=0.1", "0"}, {"Tb=3 m=3 i=1 K=1", "0"}},
        {coll, "C", {"To=-0.3 m=3 i=1 K=0.1", "0"}, {"To=-3 m=3 i=1 K=1", "0"}},
        {coll, "C", {"To=0.1 Tb=0.3 i=1 K=0.2", "1"}, {"To=1 Tb=3 i=1 K=2", "1"}},
        {coll, "C", {"To=0.1 Tb=0.3 m=1 K=0.2", "1"}, {"To=1 Tb=3 m=1 K=2", "1"}},
        {coll, "C", {"To=0.1 Tb=0.3 m=0.2 i=1", "1"}, {"To=1 Tb=3 m=2 i=1", "1"}},
        // To - Tf = K m i
        {coll, "E", {"Tb=-0.3 m=3 i=1 K=0.1", "0"}, {"Tb=-3 m=3 i=1 K=1", "0"}},
        {coll, "E", {"To=0.3 m=3 i=1 K=0.1", "0"}, {"To=3 m=3 i=1 K=1", "0"}},
        {coll, "E", {"To=0.3 Tb=0.1 i=1 K=0.2", "1"}, {"To=3 Tb=1 i=1 K=2", "1"}},
        {coll, "E", {"To=0.3 Tb=0.1 m=1 K=0.2", "1"}, {"To=3 Tb=1 m=1 K=2", "1"}},
        {coll, "E", {"To=0.3 Tb=0.1 m=0.2 i=1", "1"}, {"To=3 Tb=1 m=2 i=1", "1"}},
        // Po = M 0.0821 T
        {coll, "F", {"To=100 m=0.1", "0.821"}, {"To=100 m=1", "8.21"}},
        {coll, "F", {"Po=0.821 m=0.1", "100"}, {"Po=821 m=100", "100"}},
        {coll, "F", {"Po=0.821 To=100", "0.1"}, {"Po=821 To=100", "100"}},
    });
}

TEST(FormulaTies, HalfLife)
{
    // Th = 0.693 / k; the decay formulas take logarithms and stay in doubles.
    const solver::Tool& nuclear = nuclear::nuclearTool();
    sweep({
        {nuclear, "B", {"k=0.1", "6.93"}, {"k=1", "0.693"}},
        {nuclear, "B", {"Th=0.1", "6.93"}, {"Th=1", "0.693"}},
    });
}

} // namespace
