/*
 * Runs the concentration, colligative and half-life solvers against tables of cases, without
 * opening a window. Each case passes through outcome, which fills the missing rows with 0, solves
 * for the requested row and turns the answer into text. A value, a refusal ("none") and a run-time
 * error ("error N") thus meet in one string comparison. The colligative cases are shown by that
 * tool's own formatter, the other two by the default five places.
 */
#include "ChemCases.h"
#include "tools/solvers/ColligativeCalc.h"
#include "tools/solvers/ConcentrationCalc.h"
#include "tools/solvers/NuclearCalc.h"

#include <gtest/gtest.h>

using namespace chemtest;

namespace {

// Holds no state; the case is the whole input. The same name has to appear in TEST_P and in the
// instantiation for the table to reach the test.
class ConcentrationCalc : public testing::TestWithParam<ChemCase> {};

TEST_P(ConcentrationCalc, SolvesItsUnknown)
{
    // Both sides become std::string so that a mismatch is printed as readable text.
    EXPECT_EQ(outcome(concentration::solve, GetParam()).toStdString(), GetParam().expected.toStdString());
}

// The unknown's own entry is 0. Worked cases: A gives 100 * 5 / 20 = 25, D gives 10 / (50 * 1) =
// 0.2, and K balances 2 * 0.5 = 0.25 * 4. A nonzero number over 0 is error 11, while 0 over 0 is
// error 6, so both kinds of empty divisor have a case.
INSTANTIATE_TEST_SUITE_P(
    Table, ConcentrationCalc,
    testing::Values(
        ChemCase{'A', 0, {0, 5, 20, 0, 0}, "25"}, ChemCase{'A', 1, {25, 0, 20, 0, 0}, "5"}, ChemCase{'A', 2, {25, 5, 0, 0, 0}, "20"},
        ChemCase{'B', 0, {0, 30, 200, 0, 0}, "15"}, ChemCase{'B', 2, {0, 5, 0, 0, 0}, "error 11"},
        ChemCase{'C', 0, {0, 1, 4, 0, 0}, "0.25"}, ChemCase{'E', 1, {2, 0, 0.5, 0, 0}, "1"}, ChemCase{'G', 2, {2, 1, 0, 0, 0}, "0.5"},
        ChemCase{'G', 0, {0, 1, 0, 0, 0}, "error 11"},
        ChemCase{'D', 0, {0, 10, 50, 1, 0}, "0.2"}, ChemCase{'F', 1, {0.2, 0, 50, 1, 0}, "10"},
        ChemCase{'H', 2, {0.2, 10, 0, 1, 0}, "50"}, ChemCase{'H', 3, {0.2, 10, 50, 0, 0}, "1"},
        ChemCase{'I', 0, {0, 2, 3, 0, 0}, "6"}, ChemCase{'I', 1, {6, 0, 3, 0, 0}, "2"}, ChemCase{'I', 2, {6, 2, 0, 0, 0}, "3"},
        ChemCase{'J', 0, {0, 49, 98, 1, 2}, "1"}, ChemCase{'J', 1, {1, 0, 98, 1, 2}, "49"}, ChemCase{'J', 2, {1, 49, 0, 1, 2}, "98"},
        ChemCase{'J', 3, {1, 49, 98, 0, 2}, "1"}, ChemCase{'J', 4, {1, 49, 98, 1, 0}, "2"},
        ChemCase{'K', 3, {2, 0.5, 0.25, 0, 0}, "4"}, ChemCase{'K', 0, {0, 0.5, 0.25, 4, 0}, "2"},
        ChemCase{'K', 2, {2, 0.5, 0, 4, 0}, "0.25"}, ChemCase{'K', 1, {0, 0, 0.25, 4, 0}, "error 11"},
        // 0 / 0 overflows, as every division does.
        ChemCase{'C', 0, {0, 0, 0, 0, 0}, "error 6"}, ChemCase{'K', 1, {0, 0, 0, 4, 0}, "error 6"},
        // Percentages above 100 are computed like any others; no such row, no such equation.
        ChemCase{'A', 0, {0, 30, 20, 0, 0}, "150"}, ChemCase{'A', 3, {1, 1, 1, 0, 0}, "none"}, ChemCase{'L', 0, {0, 1, 1, 1, 1}, "none"}));

// Rows: Pa, Xa, Po, dT, To/T, Tb/Tf, m/M, i, K.
class ColligativeCalc : public testing::TestWithParam<ChemCase> {};

TEST_P(ColligativeCalc, SolvesItsUnknown)
{
    // resultText is passed in place of the default so that small answers rounding to 0 and large
    // ones keeping their digits are tested as this tool shows them.
    EXPECT_EQ(outcome(colligative::solve, GetParam(), colligative::resultText).toStdString(),
              GetParam().expected.toStdString());
}

// The change is m * i * K: C adds it, 100 + 1 * 2 * 0.5 = 101, and E subtracts it, 0 - 1 * 2 *
// 1.86 = -3.72. F takes its constant as 0.0821, so 1 * 0.0821 * 100 = 8.21. Asking F for row 0,
// which it does not use, gives "none".
INSTANTIATE_TEST_SUITE_P(
    Table, ColligativeCalc,
    testing::Values(
        ChemCase{'A', 0, {0, 0.5, 20, 0, 0, 0, 0, 0, 0}, "10"}, ChemCase{'A', 1, {10, 0, 20, 0, 0, 0, 0, 0, 0}, "0.5"},
        ChemCase{'A', 2, {10, 0.5, 0, 0, 0, 0, 0, 0, 0}, "20"}, ChemCase{'A', 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}, "error 6"},
        // Below half a unit of the fifth place the box shows 0.
        ChemCase{'A', 1, {1e-6, 0, 1, 0, 0, 0, 0, 0, 0}, "0"},
        ChemCase{'B', 3, {0, 0, 0, 0, 0, 0, 1, 2, 0.5}, "1"}, ChemCase{'B', 6, {0, 0, 0, 1, 0, 0, 0, 2, 0.5}, "1"},
        ChemCase{'D', 7, {0, 0, 0, 1, 0, 0, 1, 0, 0.5}, "2"}, ChemCase{'D', 8, {0, 0, 0, 1, 0, 0, 1, 2, 0}, "0.5"},
        // Above 100000 every digit stays.
        ChemCase{'B', 3, {0, 0, 0, 0, 0, 0, 1000, 1, 500}, "500000"},
        ChemCase{'C', 5, {0, 0, 0, 0, 100, 0, 1, 2, 0.5}, "101"}, ChemCase{'C', 4, {0, 0, 0, 0, 0, 101, 1, 2, 0.5}, "100"},
        ChemCase{'C', 6, {0, 0, 0, 0, 100, 101, 0, 2, 0.5}, "1"}, ChemCase{'C', 7, {0, 0, 0, 0, 100, 101, 1, 0, 0.5}, "2"},
        ChemCase{'C', 8, {0, 0, 0, 0, 100, 101, 1, 2, 0}, "0.5"},
        ChemCase{'E', 5, {0, 0, 0, 0, 0, 0, 1, 2, 1.86}, "-3.72"}, ChemCase{'E', 4, {0, 0, 0, 0, 0, -3.72, 1, 2, 1.86}, "0"},
        ChemCase{'E', 6, {0, 0, 0, 0, 0, -3.72, 0, 2, 1.86}, "1"}, ChemCase{'E', 6, {0, 0, 0, 0, 0, -3.72, 0, 0, 1.86}, "error 11"},
        ChemCase{'F', 2, {0, 0, 0, 0, 100, 0, 1, 0, 0}, "8.21"}, ChemCase{'F', 4, {0, 0, 8.21, 0, 0, 0, 1, 0, 0}, "100"},
        ChemCase{'F', 6, {0, 0, 8.21, 0, 100, 0, 0, 0, 0}, "1"}, ChemCase{'F', 6, {0, 0, 8.21, 0, 0, 0, 0, 0, 0}, "error 11"},
        ChemCase{'F', 0, {0, 0, 8.21, 0, 100, 0, 1, 0, 0}, "none"}));

// Rows: Nt, No, k, Th, t.
class NuclearCalc : public testing::TestWithParam<ChemCase> {};

TEST_P(NuclearCalc, SolvesItsUnknown) { EXPECT_EQ(outcome(nuclear::solve, GetParam()).toStdString(), GetParam().expected.toStdString()); }

INSTANTIATE_TEST_SUITE_P(
    Table, NuclearCalc,
    testing::Values(
        ChemCase{'A', 0, {0, 100, 0.1, 0, 10}, "36.78794"}, ChemCase{'A', 1, {36.787944117144235, 0, 0.1, 0, 10}, "100"},
        ChemCase{'A', 2, {36.787944117144235, 100, 0, 0, 10}, "0.1"}, ChemCase{'A', 4, {36.787944117144235, 100, 0.1, 0, 0}, "10"},
        ChemCase{'A', 2, {50, 100, 0, 0, 0}, "error 11"}, ChemCase{'A', 4, {50, 100, 0, 0, 0}, "error 11"},
        ChemCase{'A', 0, {0, 0, 0.1, 0, 10}, "error 5"}, ChemCase{'A', 2, {-50, 100, 0, 0, 10}, "error 5"},
        ChemCase{'A', 0, {0, 100, -1000, 0, 10}, "error 6"},
        ChemCase{'B', 3, {0, 0, 0.693, 0, 0}, "1"}, ChemCase{'B', 2, {0, 0, 0, 1, 0}, "0.693"}, ChemCase{'B', 3, {0, 0, 0, 0, 0}, "error 11"},
        // 0.693 stands for ln 2, so half of 100 is slightly above 50 after one half-life.
        ChemCase{'C', 0, {0, 100, 0, 10, 10}, "50.00736"}, ChemCase{'C', 3, {50, 100, 0, 0, 10}, "9.99788"},
        ChemCase{'C', 1, {50.00735956957677, 0, 0, 10, 10}, "100"}, ChemCase{'C', 4, {50, 100, 0, 10, 0}, "10.00212"},
        ChemCase{'C', 3, {50, 50, 0, 0, 10}, "error 11"}, ChemCase{'C', 0, {0, 100, 0, 0, 10}, "error 11"},
        ChemCase{'C', 2, {50, 100, 0, 10, 10}, "none"}));

} // namespace
