/*
 * Runs solvePyth on three side texts, one of them left empty, and checks its three outcomes
 * without opening a window: a solution, a refusal sentence or a raised runtime error. Solutions
 * are compared as the rounded texts that would be written back, together with the two acute angles
 * and a mask of the computed sides. The first two outcomes are table-driven, so a new case needs
 * just another row, and the errors are caught through kit::errorOf.
 */
#include "TriangleTestSupport.h"
#include "tools/triangles_geometry/PythSolver.h"

#include <gtest/gtest.h>

using namespace tritest;

namespace {

struct PythCase {
    QStringList given;     // a, b, c
    QStringList expected;  // a, b, c as written back
    // computed has one digit per side in the order a, b, c, with 1 for the side that was worked
    // out: "001" means the hypotenuse.
    QString angleA, angleB, computed;
};

// GoogleTest finds this by argument type and uses it when a case fails, so the report shows the
// typed sides and not raw bytes.
void PrintTo(const PythCase& c, std::ostream* out) { *out << joined(c.given); }

class PythSolves : public testing::TestWithParam<PythCase> {};

TEST_P(PythSolves, WritesRoundedSidesAndAngles)
{
    const PythCase& c = GetParam();
    const PythSolution solution = solvePyth(c.given);
    // Stops with the refusal as its message, since the comparisons below mean nothing for an
    // unsolved triangle.
    ASSERT_TRUE(solution.solved()) << solution.refusal.toStdString();
    EXPECT_EQ(joined(written(solution)), joined(c.expected));
    EXPECT_EQ(tri::angleText(solution.A), c.angleA);
    EXPECT_EQ(tri::angleText(solution.B), c.angleB);
    EXPECT_EQ(computedMask(solution).toStdString(), c.computed.toStdString());
}

// The mask follows the empty text in given. For the exact halves, 0.0009 and 0.0012 make 0.0015,
// written 0.002, while 0.0027 and 0.0036 make 0.0045, written 0.004: both go to the even last
// digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PythSolves,
    testing::Values(PythCase{{"3", "4", ""}, {"3", "4", "5"}, "36.87", "53.13", "001"},
                    PythCase{{"3", "", "5"}, {"3", "4", "5"}, "36.87", "53.13", "010"},
                    PythCase{{"", "4", "5"}, {"3", "4", "5"}, "36.87", "53.13", "100"},
                    PythCase{{"1", "1", ""}, {"1", "1", "1.414"}, "45", "45", "001"},
                    // Given values are written back rounded too.
                    PythCase{{"3.14159", "4", ""}, {"3.142", "4", "5.086"}, "38.15", "51.85", "001"},
                    PythCase{{"5.0", "", "13"}, {"5", "12", "13"}, "22.62", "67.38", "010"},
                    // Halves go to the even neighbour: 2.0625 is written 2.062.
                    PythCase{{"2.0625", "", "4"}, {"2.062", "3.427", "4"}, "31.04", "58.96", "010"},
                    // A side the typed sides make exactly a half: 0.0015 and 0.0045.
                    PythCase{{"0.0009", "0.0012", ""}, {"0.001", "0.001", "0.002"}, "36.87", "53.13", "001"},
                    PythCase{{"0.0027", "0.0036", ""}, {"0.003", "0.004", "0.004"}, "36.87", "53.13", "001"},
                    PythCase{{"0.0008", "", "0.0017"}, {"0.001", "0.002", "0.002"}, "28.07", "61.93", "010"},
                    PythCase{{"", "0.0024", "0.0051"}, {"0.004", "0.002", "0.005"}, "61.93", "28.07", "100"}));

struct PythRefusal {
    QStringList given;
    QString message;
};

void PrintTo(const PythRefusal& c, std::ostream* out) { *out << joined(c.given); }

class PythRefuses : public testing::TestWithParam<PythRefusal> {};

TEST_P(PythRefuses, WithItsSentence)
{
    EXPECT_EQ(solvePyth(GetParam().given).refusal.toStdString(), GetParam().message.toStdString());
}

// The number of given sides, the signs and the length of the hypotenuse each have their own
// sentence. A hypotenuse equal to the leg is refused as well, because the other leg would be zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, PythRefuses,
    testing::Values(PythRefusal{{"", "", ""}, "You must have two known sides"},
                    PythRefusal{{"3", "", ""}, "You must have two known sides"},
                    PythRefusal{{"3", "4", "5"}, "There must be one unknown side"},
                    PythRefusal{{"0", "4", ""}, "Value(s) can't be negative or zero"},
                    PythRefusal{{"-3", "", "5"}, "Value(s) can't be negative or zero"},
                    PythRefusal{{"", "4", "0"}, "Value(s) can't be negative or zero"},
                    PythRefusal{{"5", "", "5"}, "Hypotenuse must be larger than either side"},
                    PythRefusal{{"", "6", "5"}, "Hypotenuse must be larger than either side"}));

// These inputs raise an error where the others return a refusal. 1E200 squared would be 1E400, too
// large for a double. 1 / 1.00000001 differs from 1 by about 1e-8, less than single precision can
// hold, so the ratio becomes exactly 1.
TEST(PythErrors, RaiseTheRuntimeErrors)
{
    // A lone point, a blank (a blank counts as a given value) and letters do not convert.
    EXPECT_EQ(kit::errorOf([] { solvePyth({".", "4", ""}); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { solvePyth({" ", "4", ""}); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { solvePyth({"3", "", "abc"}); }), rt::ErrTypeMismatch);
    // The squares overflow.
    EXPECT_EQ(kit::errorOf([] { solvePyth({"1E200", "1E200", ""}); }), rt::ErrOverflow);
    // A leg whose ratio to the hypotenuse is 1 in single precision divides by zero.
    EXPECT_EQ(kit::errorOf([] { solvePyth({"1", "", "1.00000001"}); }), rt::ErrDivisionByZero);
}

} // namespace
