/*
 * Runs the heat and free-energy solvers without their windows and compares each outcome as text.
 * Both take an equation letter, the row of the unknown and a vector of row values, so one case
 * type and the shared outcome helper serve both tables. The later tests call gibbs::solve directly
 * where full precision matters, feeding one answer back in as an input, and check the sentence
 * that gibbs::verdict builds from the signs of dG and dH.
 */
#include "ChemCases.h"
#include "tools/solvers/GibbsCalc.h"
#include "tools/solvers/HeatCalc.h"

#include <gtest/gtest.h>

using namespace chemtest;

namespace {

// Rows: Q, M1, C1, T1i, Tf, M2, C2, T2i, H.fus, H.vap.
class HeatCalc : public testing::TestWithParam<ChemCase> {};

TEST_P(HeatCalc, SolvesItsUnknown) { EXPECT_EQ(outcome(heat::solve, GetParam()).toStdString(), GetParam().expected.toStdString()); }

// The unknown's slot holds 0. Melting is Q = M1 * H.fus, so 2 * 334 = 668, and warming is 10 * 2 *
// (30 - 20) = 200, negative when the body cools. In calorimetry Tf is the mean weighted by M * C:
// (100 * 80 + 100 * 20) / 200 = 50. With C2 = -1 the weights cancel and the division gives error
// 11, as does a mass sought when its temperature does not change. A row foreign to the equation
// gives "none".
INSTANTIATE_TEST_SUITE_P(
    Table, HeatCalc,
    testing::Values(
        ChemCase{'A', 0, {0, 2, 0, 0, 0, 0, 0, 0, 334, 0}, "668"}, ChemCase{'A', 1, {668, 0, 0, 0, 0, 0, 0, 0, 334, 0}, "2"},
        ChemCase{'A', 8, {668, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "334"}, ChemCase{'A', 1, {668, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "error 11"},
        ChemCase{'A', 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "error 6"},
        ChemCase{'A', 9, {668, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "none"},
        // Above 100000 in scientific notation.
        ChemCase{'B', 0, {0, 100, 0, 0, 0, 0, 0, 0, 0, 2260}, "2.26E+5"},
        ChemCase{'B', 1, {226000, 0, 0, 0, 0, 0, 0, 0, 0, 2260}, "100"},
        ChemCase{'B', 9, {226000, 100, 0, 0, 0, 0, 0, 0, 0, 0}, "2260"},
        ChemCase{'B', 9, {226000, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "error 11"},
        ChemCase{'C', 0, {0, 10, 2, 20, 30}, "200"}, ChemCase{'C', 4, {200, 10, 2, 20, 0}, "30"},
        ChemCase{'C', 3, {200, 10, 2, 0, 30}, "20"}, ChemCase{'C', 1, {200, 0, 2, 20, 30}, "10"},
        ChemCase{'C', 2, {200, 10, 0, 20, 30}, "2"}, ChemCase{'C', 1, {200, 0, 2, 30, 30}, "error 11"},
        ChemCase{'C', 0, {0, 10, 2, 30, 20}, "-200"},
        // Calorimetry: the heat one body gives up the other takes in.
        ChemCase{'D', 4, {0, 100, 1, 80, 0, 100, 1, 20}, "50"}, ChemCase{'D', 1, {0, 0, 1, 80, 50, 100, 1, 20}, "100"},
        ChemCase{'D', 2, {0, 100, 0, 80, 50, 100, 1, 20}, "1"}, ChemCase{'D', 3, {0, 100, 1, 0, 50, 100, 1, 20}, "80"},
        ChemCase{'D', 5, {0, 100, 1, 80, 50, 0, 1, 20}, "100"}, ChemCase{'D', 6, {0, 100, 1, 80, 50, 100, 0, 20}, "1"},
        ChemCase{'D', 7, {0, 100, 1, 80, 50, 100, 1, 0}, "20"},
        ChemCase{'D', 1, {0, 0, 1, 50, 50, 100, 1, 20}, "error 11"},
        ChemCase{'D', 4, {0, 100, 1, 80, 0, 100, -1, 20}, "error 11"}, ChemCase{'D', 0, {0, 1, 1, 1, 1, 1, 1, 1}, "none"}));

// Rows: dG, dH, T, dS, K, n, E, Eo, Q.
class GibbsCalc : public testing::TestWithParam<ChemCase> {};

TEST_P(GibbsCalc, SolvesItsUnknown) { EXPECT_EQ(outcome(gibbs::solve, GetParam()).toStdString(), GetParam().expected.toStdString()); }

// A is dG = dH - T * dS, so -100 - 2 * -20 = -60. B is dG = -R * T * ln K: K = 1 makes the
// logarithm 0, so T cannot be found (error 11), K of 0 or less has no logarithm (error 5), and a
// huge exponent overflows (error 6). C is dG = -n * F * E. D is E = Eo - R * T / (n * F) * ln Q,
// so Q = 1 gives E = Eo; solving for T then divides by zero, and so does solving for n when the
// potentials are equal.
INSTANTIATE_TEST_SUITE_P(
    Table, GibbsCalc,
    testing::Values(
        ChemCase{'A', 0, {0, -100, 2, -20, 0, 0, 0, 0, 0}, "-60"}, ChemCase{'A', 0, {0, 500, 5, 100, 0, 0, 0, 0, 0}, "0"},
        ChemCase{'A', 1, {-60, 0, 2, -20, 0, 0, 0, 0, 0}, "-100"}, ChemCase{'A', 2, {-60, -100, 0, -20, 0, 0, 0, 0, 0}, "2"},
        ChemCase{'A', 3, {-60, -100, 2, 0, 0, 0, 0, 0, 0}, "-20"}, ChemCase{'A', 2, {-60, -100, 0, 0, 0, 0, 0, 0, 0}, "error 11"},
        ChemCase{'B', 0, {0, 0, 298, 0, 10, 0, 0, 0, 0}, "-5705.14423"}, ChemCase{'B', 4, {0, 0, 298, 0, 0, 0, 0, 0, 0}, "1"},
        ChemCase{'B', 2, {-5705.144226428285, 0, 0, 0, 10, 0, 0, 0, 0}, "298"},
        ChemCase{'B', 2, {-10, 0, 0, 0, 1, 0, 0, 0, 0}, "error 11"}, ChemCase{'B', 0, {0, 0, 298, 0, 0, 0, 0, 0, 0}, "error 5"},
        ChemCase{'B', 0, {0, 0, 298, 0, -1, 0, 0, 0, 0}, "error 5"}, ChemCase{'B', 4, {-10, 0, 0, 0, 0, 0, 0, 0, 0}, "error 11"},
        ChemCase{'B', 4, {-1e7, 0, 1, 0, 0, 0, 0, 0, 0}, "error 6"},
        // The Faraday constant is 96485.33212 C/mol.
        ChemCase{'C', 0, {0, 0, 0, 0, 0, 1, 1, 0, 0}, "-96485.33212"}, ChemCase{'C', 0, {0, 0, 0, 0, 0, 2, -0.5, 0, 0}, "96485.33212"},
        ChemCase{'C', 5, {-192970.66424, 0, 0, 0, 0, 0, 1, 0, 0}, "2"}, ChemCase{'C', 6, {-96485.33212, 0, 0, 0, 0, 2, 0, 0, 0}, "0.5"},
        ChemCase{'C', 5, {-10, 0, 0, 0, 0, 0, 0, 0, 0}, "error 11"}, ChemCase{'C', 6, {-10, 0, 0, 0, 0, 0, 0, 0, 0}, "error 11"},
        ChemCase{'D', 6, {0, 0, 298, 0, 0, 2, 0, 1.1, 1}, "1.1"}, ChemCase{'D', 7, {0, 0, 298, 0, 0, 2, 1.1, 0, 1}, "1.1"},
        ChemCase{'D', 6, {0, 0, 298, 0, 0, 2, 0, 1.1, 0}, "error 5"}, ChemCase{'D', 2, {0, 0, 0, 0, 0, 2, 1, 1.1, 1}, "error 11"},
        ChemCase{'D', 5, {0, 0, 298, 0, 0, 0, 1.1, 1.1, 10}, "error 11"}, ChemCase{'D', 6, {0, 0, 298, 0, 0, 0, 0, 1.1, 10}, "error 11"},
        ChemCase{'D', 8, {0, 0, 0, 0, 0, 2, 1, 1.1, 0}, "error 11"}, ChemCase{'D', 0, {0, 0, 298, 0, 0, 2, 1, 1.1, 10}, "none"}));

TEST(GibbsCalc, NernstRoundTripsThroughTheFullValue)
{
    std::vector<double> x{0, 0, 298, 0, 0, 2, 0, 1.1, 10};
    // E, about 1.07044 V, goes back in as the full double. Its five-place text would lose digits
    // that the small difference Eo - E needs.
    x[6] = *gibbs::solve('D', 6, x);
    x[5] = 0;
    EXPECT_EQ(FormatNum(*gibbs::solve('D', 5, x), 5), "2");
    // Each known value is put back before the next one is blanked, so that there is one unknown at
    // a time.
    x[5] = 2;
    x[2] = 0;
    EXPECT_EQ(FormatNum(*gibbs::solve('D', 2, x), 5), "298");
    x[2] = 298;
    x[8] = 0;
    EXPECT_EQ(FormatNum(*gibbs::solve('D', 8, x), 5), "10");
}

TEST(GibbsCalc, NernstTakesTheDropOfThePotentialsAsTyped)
{
    // 1.1 V - 1 V is the same drop as 0.1 V - 0 V (in doubles 1.1 - 1 is 0.10000000000000009):
    // every answer worked out from the drop is the same for both.
    for (int row : {2, 5, 8}) {
        // Only E and Eo differ between the two vectors. The slot of the unknown, T, n or Q in
        // turn, is set to zero in both.
        std::vector<double> high{0, 0, 298, 0, 0, 2, 1, 1.1, 10};
        std::vector<double> low{0, 0, 298, 0, 0, 2, 0, 0.1, 10};
        high[size_t(row)] = low[size_t(row)] = 0;
        // Compared as doubles without tolerance, so a drop taken by subtracting doubles would show
        // up here.
        EXPECT_EQ(double(*gibbs::solve('D', row, high)), double(*gibbs::solve('D', row, low))) << "row " << row;
    }
}

// One verdict case: the equation, the two energies it may look at and the whole expected sentence.
struct GibbsVerdict {
    char equation;
    double dG, dH;
    const char* text;
};

TEST(GibbsCalc, VerdictFollowsTheSignsOfTheResult)
{
    // Under A a dH of exactly 0 counts as endothermic. B and C have no dH and are judged by dG
    // alone, where -0.0 must count as equilibrium. D does not involve dG and gets an empty text.
    const GibbsVerdict cases[] = {
        {'A', -1, -1, "Process is Exothermic and Spontaneous"},
        {'A', 0, -1, "Process is Exothermic and in Equilibrium"},
        {'A', 1, -1, "Process is Exothermic but NOT Spontaneous"},
        {'A', -1, 0, "Process is Endothermic and Spontaneous"},
        {'A', 0, 5, "Process is Endothermic and in Equilibrium"},
        {'A', 1, 5, "Process is Endothermic but NOT Spontaneous"},
        {'B', -1, 0, "Process is Spontaneous"},
        {'B', -0.0, 0, "Process is in Equilibrium"},
        {'C', 1, 0, "Process is NOT Spontaneous"},
        {'D', -1, 0, ""},
    };
    for (const GibbsVerdict& c : cases) {
        // The vector has its full length with zeros in the slots the verdict does not depend on.
        std::vector<double> x(gibbs::kRows, 0);
        x[0] = c.dG;
        x[1] = c.dH;
        EXPECT_EQ(gibbs::verdict(QChar::fromLatin1(c.equation), x), QString::fromLatin1(c.text)) << c.equation << c.dG;
    }
}

} // namespace
