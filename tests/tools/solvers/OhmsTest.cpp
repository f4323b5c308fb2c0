/*
 * Checks the Ohm's-law tool's pure calculation, with no window. The case table goes through
 * expectTable, which solves for the value left out and compares the shown text; two smaller tests
 * look at an answer's tooltip and at the layout of the captions.
 */
#include "SolverTestSupport.h"
#include "tools/solvers/Ohms.h"

using namespace soltest;

namespace {

TEST(OhmsSolve, EveryEquationAndItsFailures)
{
    // Texts such as "-", "E" and "1e" fail while being read, a zero divisor while solving. shown()
    // gives both the same trapped message, so the table does not tell them apart.
    const Case cases[] = {
        {"A", "Q=10 T=4", "2.5"},
        {"A", "I=2.5 T=4", "10"},
        {"A", "I=2.5 Q=10", "4"},
        {"A", "Q=1 T=3", "0.33333"},
        {"A", "Q=1E6 T=1", "1.0E+6"},
        {"A", "Q=1 T=1E4", "1.0E-4"},
        {"A", "Q=-0 T=4", "0"},
        {"A", "Q=10 I=0", kTrapped},
        {"A", "Q=10 T=0", kTrapped},
        {"A", "Q=0 T=0", kTrapped},
        {"A", "Q=10", kCount},
        {"A", "I=1 Q=10 T=4", kCount},
        {"A", "Q=- T=4", kTrapped},
        {"A", "Q=E T=4", kTrapped},
        {"A", "Q=1e T=4", kTrapped},
        {"B", "I=2 R=3", "6"},
        {"B", "V=6 I=2", "3"},
        {"B", "V=6 R=3", "2"},
        {"B", "V=6 I=0", kTrapped},
        {"B", "V=6 R=0", kTrapped},
        {"C", "V=12 I=0.5", "6"},
        {"C", "P=6 I=0.5", "12"},
        {"C", "P=6 V=12", "0.5"},
        {"C", "P=6 V=0", kTrapped},
        {"D", "P=50 R=2", "5"},
        {"D", "I=5 R=2", "50"},
        {"D", "P=50 I=5", "2"},
        {"D", "P=50 R=-2", kTrapped},
        {"D", "P=50 I=0", kTrapped},
        {"E", "R=2 P=50", "10"},
        {"E", "V=10 R=2", "50"},
        {"E", "V=10 P=50", "2"},
        {"E", "R=2 P=-50", kTrapped},
        {"E", "V=10 R=0", kTrapped},
        {"F", "R1=6 R2=3", "2"},
        {"F", "Rt=2 R1=6", "3"},
        {"F", "Rt=2 R2=3", "6"},
        // No check of sense: an Rt above R1 gives a negative R2.
        {"F", "Rt=2 R1=1", "-2"},
        {"F", "Rt=6 R1=6", kTrapped},
        {"F", "R1=6 R2=-6", kTrapped},
        {"F", "Rt=1E200 R1=1E200", kTrapped},
        // Worked out exactly, the product beyond a double's range does not stop the answer.
        {"F", "R1=1E300 R2=1E300", "5.0E+299"},
        {"F", "R1=1E300 R2=1E-300", "1.0E-300"},
    };
    expectTable(ohmsTool(), cases);
}

TEST(OhmsSolve, TheTooltipHoldsTheFullValue)
{
    // The expected text stays empty because outcomeOf reads only the letter and the given values.
    const solver::Outcome o = outcomeOf(ohmsTool(), {"A", "Q=1 T=3", ""});
    EXPECT_EQ(o.tooltip, "0.333333333333333");
    EXPECT_EQ(o.unknown, 0);
}

TEST(OhmsSolve, CaptionsLineUpTheFormulas)
{
    // The loop fixes the width; the two whole captions below fix the column, with the equals sign
    // at index 29 in both.
    for (const solver::Equation& e : ohmsTool().equations) {
        EXPECT_EQ(e.caption.size(), 49) << e.caption.toStdString();
        EXPECT_EQ(e.caption.indexOf(QLatin1Char('=')) > 0, true);
    }
    EXPECT_EQ(ohmsTool().equations[0].caption, "Current                    I = Q / T             ");
    EXPECT_EQ(ohmsTool().equations[5].caption, "Parallel Resistors      1/Rt = 1/R1 + 1/R2       ");
}

} // namespace
