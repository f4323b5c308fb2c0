#include "ChemCases.h"
#include "tools/solvers/ColligativeCalc.h"
#include "tools/solvers/ConcentrationCalc.h"
#include "tools/solvers/NuclearCalc.h"

#include <gtest/gtest.h>

using namespace chemtest;

namespace {

class ConcentrationCalc : public testing::TestWithParam<Case> {};

TEST_P(ConcentrationCalc, SolvesItsUnknown)
{
    EXPECT_EQ(outcome(concentration::solve, GetParam()).toStdString(), GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConcentrationCalc,
    testing::Values(
        Case{'A', 0, {0, 5, 20, 0, 0}, "25"}, Case{'A', 1, {25, 0, 20, 0, 0}, "5"}, Case{'A', 2, {25, 5, 0, 0, 0}, "20"},
        Case{'B', 0, {0, 30, 200, 0, 0}, "15"}, Case{'B', 2, {0, 5, 0, 0, 0}, "error 11"},
        Case{'C', 0, {0, 1, 4, 0, 0}, "0.25"}, Case{'E', 1, {2, 0, 0.5, 0, 0}, "1"}, Case{'G', 2, {2, 1, 0, 0, 0}, "0.5"},
        Case{'G', 0, {0, 1, 0, 0, 0}, "error 11"},
        Case{'D', 0, {0, 10, 50, 1, 0}, "0.2"}, Case{'F', 1, {0.2, 0, 50, 1, 0}, "10"},
        Case{'H', 2, {0.2, 10, 0, 1, 0}, "50"}, Case{'H', 3, {0.2, 10, 50, 0, 0}, "1"},
        Case{'I', 0, {0, 2, 3, 0, 0}, "6"}, Case{'I', 1, {6, 0, 3, 0, 0}, "2"}, Case{'I', 2, {6, 2, 0, 0, 0}, "3"},
        Case{'J', 0, {0, 49, 98, 1, 2}, "1"}, Case{'J', 1, {1, 0, 98, 1, 2}, "49"}, Case{'J', 2, {1, 49, 0, 1, 2}, "98"},
        Case{'J', 3, {1, 49, 98, 0, 2}, "1"}, Case{'J', 4, {1, 49, 98, 1, 0}, "2"},
        Case{'K', 3, {2, 0.5, 0.25, 0, 0}, "4"}, Case{'K', 0, {0, 0.5, 0.25, 4, 0}, "2"},
        Case{'K', 2, {2, 0.5, 0, 4, 0}, "0.25"}, Case{'K', 1, {0, 0, 0.25, 4, 0}, "error 11"},
        // 0 / 0 overflows, as every division does.
        Case{'C', 0, {0, 0, 0, 0, 0}, "error 6"}, Case{'K', 1, {0, 0, 0, 4, 0}, "error 6"},
        // Percentages above 100 are computed like any others; no such row, no such equation.
        Case{'A', 0, {0, 30, 20, 0, 0}, "150"}, Case{'A', 3, {1, 1, 1, 0, 0}, "none"}, Case{'L', 0, {0, 1, 1, 1, 1}, "none"}));

// Rows: Pa, Xa, Po, dT, To/T, Tb/Tf, m/M, i, K.
class ColligativeCalc : public testing::TestWithParam<Case> {};

TEST_P(ColligativeCalc, SolvesItsUnknown)
{
    EXPECT_EQ(outcome(colligative::solve, GetParam(), colligative::resultText).toStdString(),
              GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ColligativeCalc,
    testing::Values(
        Case{'A', 0, {0, 0.5, 20, 0, 0, 0, 0, 0, 0}, "10"}, Case{'A', 1, {10, 0, 20, 0, 0, 0, 0, 0, 0}, "0.5"},
        Case{'A', 2, {10, 0.5, 0, 0, 0, 0, 0, 0, 0}, "20"}, Case{'A', 1, {0, 0, 0, 0, 0, 0, 0, 0, 0}, "error 6"},
        // Below half a unit of the fifth place the box shows 0.
        Case{'A', 1, {1e-6, 0, 1, 0, 0, 0, 0, 0, 0}, "0"},
        Case{'B', 3, {0, 0, 0, 0, 0, 0, 1, 2, 0.5}, "1"}, Case{'B', 6, {0, 0, 0, 1, 0, 0, 0, 2, 0.5}, "1"},
        Case{'D', 7, {0, 0, 0, 1, 0, 0, 1, 0, 0.5}, "2"}, Case{'D', 8, {0, 0, 0, 1, 0, 0, 1, 2, 0}, "0.5"},
        // Above 100000 every digit stays.
        Case{'B', 3, {0, 0, 0, 0, 0, 0, 1000, 1, 500}, "500000"},
        Case{'C', 5, {0, 0, 0, 0, 100, 0, 1, 2, 0.5}, "101"}, Case{'C', 4, {0, 0, 0, 0, 0, 101, 1, 2, 0.5}, "100"},
        Case{'C', 6, {0, 0, 0, 0, 100, 101, 0, 2, 0.5}, "1"}, Case{'C', 7, {0, 0, 0, 0, 100, 101, 1, 0, 0.5}, "2"},
        Case{'C', 8, {0, 0, 0, 0, 100, 101, 1, 2, 0}, "0.5"},
        Case{'E', 5, {0, 0, 0, 0, 0, 0, 1, 2, 1.86}, "-3.72"}, Case{'E', 4, {0, 0, 0, 0, 0, -3.72, 1, 2, 1.86}, "0"},
        Case{'E', 6, {0, 0, 0, 0, 0, -3.72, 0, 2, 1.86}, "1"}, Case{'E', 6, {0, 0, 0, 0, 0, -3.72, 0, 0, 1.86}, "error 11"},
        Case{'F', 2, {0, 0, 0, 0, 100, 0, 1, 0, 0}, "8.21"}, Case{'F', 4, {0, 0, 8.21, 0, 0, 0, 1, 0, 0}, "100"},
        Case{'F', 6, {0, 0, 8.21, 0, 100, 0, 0, 0, 0}, "1"}, Case{'F', 6, {0, 0, 8.21, 0, 0, 0, 0, 0, 0}, "error 11"},
        Case{'F', 0, {0, 0, 8.21, 0, 100, 0, 1, 0, 0}, "none"}));

// Rows: Nt, No, k, Th, t.
class NuclearCalc : public testing::TestWithParam<Case> {};

TEST_P(NuclearCalc, SolvesItsUnknown) { EXPECT_EQ(outcome(nuclear::solve, GetParam()).toStdString(), GetParam().expected.toStdString()); }

INSTANTIATE_TEST_SUITE_P(
    Table, NuclearCalc,
    testing::Values(
        Case{'A', 0, {0, 100, 0.1, 0, 10}, "36.78794"}, Case{'A', 1, {36.787944117144235, 0, 0.1, 0, 10}, "100"},
        Case{'A', 2, {36.787944117144235, 100, 0, 0, 10}, "0.1"}, Case{'A', 4, {36.787944117144235, 100, 0.1, 0, 0}, "10"},
        Case{'A', 2, {50, 100, 0, 0, 0}, "error 11"}, Case{'A', 4, {50, 100, 0, 0, 0}, "error 11"},
        Case{'A', 0, {0, 0, 0.1, 0, 10}, "error 5"}, Case{'A', 2, {-50, 100, 0, 0, 10}, "error 5"},
        Case{'A', 0, {0, 100, -1000, 0, 10}, "error 6"},
        Case{'B', 3, {0, 0, 0.693, 0, 0}, "1"}, Case{'B', 2, {0, 0, 0, 1, 0}, "0.693"}, Case{'B', 3, {0, 0, 0, 0, 0}, "error 11"},
        // 0.693 stands for ln 2, so half of 100 is slightly above 50 after one half-life.
        Case{'C', 0, {0, 100, 0, 10, 10}, "50.00736"}, Case{'C', 3, {50, 100, 0, 0, 10}, "9.99788"},
        Case{'C', 1, {50.00735956957677, 0, 0, 10, 10}, "100"}, Case{'C', 4, {50, 100, 0, 10, 0}, "10.00212"},
        Case{'C', 3, {50, 50, 0, 0, 10}, "error 11"}, Case{'C', 0, {0, 100, 0, 0, 10}, "error 11"},
        Case{'C', 2, {50, 100, 0, 10, 10}, "none"}));

} // namespace
