/*
 * Checks the gas-law solver below its window by comparing answers, formatted texts and exact
 * values with known results. The parameter table sends an equation letter, the row of the unknown
 * and the inputs through solveAtm, and outcome turns the result into a text that is a number,
 * "none" or "error n". The separate tests call the gases functions directly for kPa, for exact
 * rounding and for the van der Waals constants. List positions such as 7 for carbon dioxide are
 * used throughout, so the table's order matters to the other tests as well.
 */
#include "ChemCases.h"
#include "platform/ExactNumber.h"
#include "tools/solvers/GasLaws.h"

#include <gtest/gtest.h>

using namespace chemtest;

namespace {

// Rows: P1/P/R1, V1/V/MW1, T1/T/R2, n/MW2, P2, V2, T2.
std::optional<double> solveAtm(QChar eq, int row, const std::vector<double>& x)
{
    // Fixes the unit to atm and the gas to list entry 7, carbon dioxide, so that a table row only
    // has to give equation, unknown and inputs. Equation F is the one whose cases depend on the
    // gas.
    return gases::solve(eq, row, x, gases::gasConstant(gases::Unit::Atm), gases::listedConstants(7, gases::Unit::Atm));
}

class GasLaws : public testing::TestWithParam<ChemCase> {};

// Both sides become std::string so that a mismatch is printed as readable text.
TEST_P(GasLaws, SolveTheirUnknown) { EXPECT_EQ(outcome(solveAtm, GetParam()).toStdString(), GetParam().expected.toStdString()); }

// The unknown's own slot holds 0 and is not an input. Boyle's first case is 1 * 10 / 2 = 5. A
// nonzero number over zero gives error 11, zero over zero gives error 6, and the root of a
// negative ratio in Graham's law gives error 5. The real-gas error 11 comes from V - n * b, which
// is exactly 0 for V = 0.04267 and n = 1. A row that an equation lacks, like temperature in
// Boyle's law, gives "none".
INSTANTIATE_TEST_SUITE_P(
    Table, GasLaws,
    testing::Values(
        // Boyle
        ChemCase{'A', 5, {1, 10, 0, 0, 2, 0, 0}, "5"}, ChemCase{'A', 0, {0, 10, 0, 0, 2, 5, 0}, "1"},
        ChemCase{'A', 1, {1, 0, 0, 0, 2, 5, 0}, "10"}, ChemCase{'A', 4, {1, 10, 0, 0, 0, 5, 0}, "2"},
        ChemCase{'A', 5, {1, 10, 0, 0, 0, 0, 0}, "error 11"}, ChemCase{'A', 5, {0, 10, 0, 0, 0, 0, 0}, "error 6"},
        // Charles
        ChemCase{'B', 5, {0, 2, 300, 0, 0, 0, 600}, "4"}, ChemCase{'B', 1, {0, 0, 300, 0, 0, 4, 600}, "2"},
        ChemCase{'B', 2, {0, 2, 0, 0, 0, 4, 600}, "300"}, ChemCase{'B', 6, {0, 2, 300, 0, 0, 4, 0}, "600"},
        // Gay-Lussac
        ChemCase{'C', 4, {1, 0, 300, 0, 0, 0, 600}, "2"}, ChemCase{'C', 0, {0, 0, 300, 0, 2, 0, 600}, "1"},
        ChemCase{'C', 2, {1, 0, 0, 0, 2, 0, 600}, "300"}, ChemCase{'C', 6, {1, 0, 300, 0, 2, 0, 0}, "600"},
        // Combined
        ChemCase{'D', 5, {1, 22.4, 273, 0, 2, 0, 546}, "22.4"}, ChemCase{'D', 0, {0, 22.4, 273, 0, 2, 22.4, 546}, "1"},
        ChemCase{'D', 1, {1, 0, 273, 0, 2, 22.4, 546}, "22.4"}, ChemCase{'D', 2, {1, 22.4, 0, 0, 2, 22.4, 546}, "273"},
        ChemCase{'D', 4, {1, 22.4, 273, 0, 0, 22.4, 546}, "2"}, ChemCase{'D', 6, {1, 22.4, 273, 0, 2, 22.4, 0}, "546"},
        // Ideal gas, R in atm held in single precision
        ChemCase{'E', 0, {0, 22.4, 273.15, 1}, "1.00062"}, ChemCase{'E', 2, {1, 22.4, 0, 0}, "error 11"},
        ChemCase{'E', 3, {1, 22.4, 273.15, 0}, "0.99938"},
        // Real gas: carbon dioxide; pressure only
        ChemCase{'F', 0, {0, 2, 300, 10}, "66.6588"}, ChemCase{'F', 1, {1, 0, 300, 10}, "none"},
        ChemCase{'F', 0, {0, 0.04267, 300, 1}, "error 11"},
        // Graham
        ChemCase{'G', 0, {0, 4, 1, 16}, "2"}, ChemCase{'G', 1, {2, 0, 1, 16}, "4"}, ChemCase{'G', 2, {2, 4, 0, 16}, "1"},
        ChemCase{'G', 3, {2, 4, 1, 0}, "16"}, ChemCase{'G', 0, {0, -4, 1, 16}, "error 5"},
        ChemCase{'G', 0, {0, 0, 1, 16}, "error 11"},
        // No such equation or row
        ChemCase{'H', 0, {0, 1, 1, 1}, "none"}, ChemCase{'A', 2, {1, 1, 0, 0, 1, 1, 0}, "none"}));

TEST(GasLaws, KiloPascalsScaleConstantAAndTheGasConstant)
{
    // Slots 1 to 3 are V = 2, T = 300 and n = 10, so the ideal pressure is 10 * 8.314472 * 300 / 2
    // = 12471.708 kPa. R and a must be in the same unit, or the two terms of the real-gas pressure
    // would not match.
    const std::vector<double> x{0, 2, 300, 10, 0, 0, 0};
    const float r = gases::gasConstant(gases::Unit::KPa);
    EXPECT_EQ(FormatNum(*gases::solve('F', 0, x, r, gases::listedConstants(7, gases::Unit::KPa)), 5), "6754.20237");
    EXPECT_EQ(gases::idealText(gases::idealPressure(x, r), gases::Unit::KPa), "If ideal = 12471.7083 kPa");
    EXPECT_EQ(gases::idealText(gases::idealPressure(x, gases::gasConstant(gases::Unit::Atm)), gases::Unit::Atm),
              "If ideal = 123.08619 Atm");
    // The ideal-gas equation has no a or b, so empty constants do not affect it.
    EXPECT_EQ(FormatNum(*gases::solve('E', 0, {0, 22.4, 273.15, 1, 0, 0, 0}, r, {}), 5), "101.38831");
}

TEST(GasLaws, TheIdealPressureIsRoundedFromItsExactValue)
{
    // R in atm is the float 5506783 / 2^26: with T = 2^26 K the pressure is exactly 1.000055, a
    // half of the fifth place that goes to the even 1.00006 (its double lies below).
    const std::vector<double> x{0, 1101356600000, 67108864, 200011, 0, 0, 0};
    // V is 200000 * 5506783, so R's numerator and the 2^26 cancel and n * R * T / V becomes 200011
    // / 200000.
    EXPECT_EQ(gases::idealText(gases::idealPressure(x, gases::gasConstant(gases::Unit::Atm)), gases::Unit::Atm)
                  .toStdString(),
              "If ideal = 1.00006 Atm");
}

TEST(GasLaws, ConstantsOfZeroGiveTheIdealPressure)
{
    for (gases::Unit unit : {gases::Unit::Atm, gases::Unit::KPa}) {
        const std::vector<double> x{0, 3, 310, 2, 0, 0, 0};
        const float r = gases::gasConstant(unit);
        // With a and b at zero, n * R * T / (V - n * b) - a * n^2 / V^2 reduces to n * R * T / V.
        // The exact values are compared, so not even a rounding difference passes.
        EXPECT_EQ(*gases::solve('F', 0, x, r, gases::VdW{})->exact, gases::idealPressure(x, r));
    }
}

TEST(GasLaws, ListedConstantsAreTheDecimalsTheTableSpells)
{
    // Hydrogen: b is 0.02661 itself, so 3 moles in 0.07983 L leave no free volume.
    const gases::VdW hydrogen = gases::listedConstants(23, gases::Unit::Atm);
    EXPECT_EQ(hydrogen.b, rt::exactNumber("0.02661"));
    EXPECT_EQ(hydrogen.a, rt::exactNumber("0.244362201"));
    // Per kPa a is scaled by 101.325 exactly; b is not scaled.
    const gases::VdW water = gases::listedConstants(40, gases::Unit::KPa);
    // The product is formed from exact decimals on both sides; a product of doubles could differ
    // in its last bits.
    EXPECT_EQ(water.a, rt::exactNumber("5.463607205") * rt::exactNumber("101.325"));
    EXPECT_EQ(water.b, rt::exactNumber("0.03049"));
}

TEST(GasTable, HoldsFortyTwoGasesInListOrder)
{
    const auto& table = gases::gasTable();
    // An assertion, since the lines below index up to entry 41 and must not run on a shorter
    // table.
    ASSERT_EQ(table.size(), 42u);
    EXPECT_EQ(table[0].listText, "   Acetic acid  (C2H4O2)");
    EXPECT_EQ(table[7].listText, "   Carbon dioxide  (CO2)");
    EXPECT_EQ(table[gases::kOtherGas].listText, "   OTHER  ( will ask for a & b )");
    EXPECT_EQ(table[40].listText, "   Water  (H2O)");
    EXPECT_EQ(table[41].listText, "   Xenon  (Xe)");
    EXPECT_EQ(table[25].listText, "   Hydrogen sulfide  (H2S)");
    EXPECT_EQ(table[21].a, 0.034117937);
    EXPECT_EQ(table[22].b, 0.1735);
    // Every listed gas but OTHER has positive constants.
    for (size_t i = 0; i < table.size(); ++i) {
        // OTHER takes its constants from the user, so the check for positive ones leaves it out.
        if (int(i) == gases::kOtherGas) continue;
        EXPECT_GT(table[i].a, 0) << i;
        EXPECT_GT(table[i].b, 0) << i;
        EXPECT_TRUE(table[i].listText.startsWith("   ")) << i;
    }
}

TEST(GasLaws, GasConstantsAreHeldInSinglePrecision)
{
    EXPECT_EQ(gases::gasConstant(gases::Unit::Atm), 0.08205746f);
    EXPECT_EQ(double(gases::gasConstant(gases::Unit::KPa)), double(8.314472f));
    // Widening a float to double keeps its value, so this fails if the constant is ever held as a
    // double.
    EXPECT_NE(double(gases::gasConstant(gases::Unit::KPa)), 8.314472);
}

} // namespace
