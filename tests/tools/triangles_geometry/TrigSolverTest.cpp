/*
 * Runs tables of five typed texts, sides a, b, c and then angles A and B of a right triangle,
 * through solveTrig. Solved rows go to expectSolution, which compares the case code, the rounded
 * texts and the mask of computed boxes. Other rows expect either a refusal sentence or a runtime
 * error number. No window or shared state is involved.
 */
#include "TriangleTestSupport.h"
#include "tools/triangles_geometry/TrigSolver.h"

#include <gtest/gtest.h>

using namespace tritest;

namespace {

// given: a, b, c, A, B
using TrigCase = SolverCase;

class TrigSolves : public testing::TestWithParam<TrigCase> {};

TEST_P(TrigSolves, EachSideAndAngleCase) { expectSolution(solveTrig(GetParam().given), GetParam()); }

// The code reads as s, the given side, a, the given angle, so saab is side a with angle B; three
// sides and two angles make the six cases. Rounding halves to even turns 30.125 into 30.12 and its
// complement 59.875 into 59.88. In the last row b is about 0.00017 and is written as 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrigSolves,
    testing::Values(TrigCase{{"3", "", "", "36.87", ""}, "saaa", {"3", "4", "5", "36.87", "53.13"}, "01101"},
                    TrigCase{{"3", "", "", "", "53.13"}, "saab", {"3", "4", "5", "36.87", "53.13"}, "01110"},
                    TrigCase{{"", "4", "", "36.87", ""}, "sbaa", {"3", "4", "5", "36.87", "53.13"}, "10101"},
                    TrigCase{{"", "5", "", "", "45"}, "sbab", {"5", "5", "7.071", "45", "45"}, "10110"},
                    TrigCase{{"", "", "5", "36.87", ""}, "scaa", {"3", "4", "5", "36.87", "53.13"}, "11001"},
                    TrigCase{{"", "", "10", "", "30"}, "scab", {"8.66", "5", "10", "60", "30"}, "11010"},
                    // Given values are written back rounded; angles to 2 places, halves to even.
                    TrigCase{{"2.34567", "", "", "30.125", ""}, "saaa",
                             {"2.346", "4.042", "4.674", "30.12", "59.88"}, "01101"},
                    TrigCase{{"", "", "1", "89.99", ""}, "scaa", {"1", "0", "1", "89.99", "0.01"}, "11001"}));

struct TrigRefusal {
    QStringList given;
    QString message;
};

// Must stay in the namespace of TrigRefusal for GoogleTest to find it and print the row's texts.
void PrintTo(const TrigRefusal& c, std::ostream* out) { *out << joined(c.given); }

class TrigRefuses : public testing::TestWithParam<TrigRefusal> {};

TEST_P(TrigRefuses, WithItsSentence) { EXPECT_EQ(solveTrig(GetParam().given).refusal.toStdString(), GetParam().message.toStdString()); }

const QString kRange = deg("Value(s) can't be negative, zero or more than 90");

// The sentences follow a fixed order: the number of sides, then the number of angles, then the
// range. An empty box counts as unknown but a 0 counts as given, which is why side 0 gets the
// range sentence. An angle of 90 is refused too, as it would leave 0 for the other one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrigRefuses,
    testing::Values(TrigRefusal{{"", "", "", "", ""}, "You must have one known side"},
                    TrigRefusal{{"", "", "", "30", ""}, "You must have one known side"},
                    TrigRefusal{{"3", "4", "", "30", ""}, "There should be only one known side"},
                    // A solved window has every box full: the side sentence comes first.
                    TrigRefusal{{"3", "4", "5", "36.87", "53.13"}, "There should be only one known side"},
                    TrigRefusal{{"3", "", "", "", ""}, "You must have one known angle"},
                    TrigRefusal{{"3", "", "", "30", "60"}, "There should be only one known angle"},
                    TrigRefusal{{"3", "", "", "90", ""}, kRange}, TrigRefusal{{"3", "", "", "0", ""}, kRange},
                    TrigRefusal{{"3", "", "", "", "-30"}, kRange}, TrigRefusal{{"", "0", "", "30", ""}, kRange}));

// Text that is not a number still counts as a given value and fails only when converted. For the
// overflow of a side, the tangent of 0.001 degrees is about 1.7E-5, and 1E308 divided by it
// exceeds the largest double.
TEST(TrigErrors, RaiseTheRuntimeErrors)
{
    EXPECT_EQ(kit::errorOf([] { solveTrig({"3", "", "", ".", ""}); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { solveTrig({"abc", "", "", "30", ""}); }), rt::ErrTypeMismatch);
    // An enormous side over a small angle's tangent.
    EXPECT_EQ(kit::errorOf([] { solveTrig({"1E308", "", "", "0.001", ""}); }), rt::ErrOverflow);
    // An angle beyond the single range.
    EXPECT_EQ(kit::errorOf([] { solveTrig({"3", "", "", "1E39", ""}); }), rt::ErrOverflow);
}

} // namespace
