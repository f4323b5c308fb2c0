/*
 * Feeds tables of six typed texts, sides a, b, c and then angles A, B, C, to solveTri and compares
 * what comes back as text. For a solved triangle, expectSolution checks the case code, the rounded
 * text of every box and the mask of computed boxes. Input that gives no triangle ends in one of
 * three ways, each with its own tests: a refusal sentence, the showHelp flag, or a runtime error
 * whose number kit::errorOf returns. No window is involved and the tests share no state, so a row
 * can be added or moved freely.
 */
#include "TriangleTestSupport.h"
#include "tools/triangles_geometry/TriSolver.h"

#include <gtest/gtest.h>

using namespace tritest;

namespace {

// given: a, b, c, A, B, C
using TriCase = SolverCase;

class TriSolves : public testing::TestWithParam<TriCase> {};

TEST_P(TriSolves, EachCaseAndCombination) { expectSolution(solveTri(GetParam().given), GetParam()); }

// The mask follows the box order, so 000111 means three given sides and three computed angles. In
// the second row the cosine of C is (4 + 9 - 16) / 12 = -0.25, which gives 104.48. A given box is
// still rewritten: 3.14159 comes back as 3.142 although its mask digit is 0.
INSTANTIATE_TEST_SUITE_P(
    ThreeSides, TriSolves,
    testing::Values(TriCase{{"3", "4", "5", "", "", ""}, "sss", {"3", "4", "5", "36.87", "53.13", "90"}, "000111"},
                    TriCase{{"2", "3", "4", "", "", ""}, "sss", {"2", "3", "4", "28.96", "46.57", "104.48"}, "000111"},
                    TriCase{{"3.14159", "4", "5", "", "", ""}, "sss",
                            {"3.142", "4", "5", "38.9", "53.08", "88.02"}, "000111"}));

// The last two letters of the code name the given sides, and the given angle must lie between
// them. In the obtuse row b is the root of 100 + 1 - 20 cos 30, or 9.148; the sine of A is then 10
// * 0.5 / 9.148, whose arcsine is 33.13, so A has to become 146.87 for the angles to reach 180.
INSTANTIATE_TEST_SUITE_P(
    TwoSidesAndAngle, TriSolves,
    testing::Values(TriCase{{"3", "4", "", "", "", "90"}, "ssa ab", {"3", "4", "5", "36.87", "53.13", "90"}, "001110"},
                    TriCase{{"", "3", "4", "90", "", ""}, "ssa bc", {"5", "3", "4", "90", "36.87", "53.13"}, "100011"},
                    TriCase{{"3", "", "5", "", "53.13", ""}, "ssa ac", {"3", "4", "5", "36.87", "53.13", "90"}, "010101"},
                    // The angle at A is obtuse: the supplement of the arcsine.
                    TriCase{{"10", "", "1", "", "30", ""}, "ssa ac", {"10", "9.148", "1", "146.87", "30", "3.13"}, "010101"},
                    TriCase{{"4", "1", "", "", "", "60"}, "ssa ab", {"4", "1", "3.606", "106.1", "13.9", "60"}, "001110"}));

// The code ends with the two given angles and then the given side, which must be opposite one of
// them; the six rows cover each pair of angles with either side. In the first row C is 180 - 30 -
// 60 = 90, and b is sin 60 / sin 30 = 1.732.
INSTANTIATE_TEST_SUITE_P(
    SideAndTwoAngles, TriSolves,
    testing::Values(TriCase{{"1", "", "", "30", "60", ""}, "saa aba", {"1", "1.732", "2", "30", "60", "90"}, "011001"},
                    TriCase{{"", "4", "", "36.87", "53.13", ""}, "saa abb", {"3", "4", "5", "36.87", "53.13", "90"}, "101001"},
                    TriCase{{"", "2", "", "", "40", "60"}, "saa bcb", {"3.064", "2", "2.695", "80", "40", "60"}, "101100"},
                    TriCase{{"", "", "5", "", "53.13", "90"}, "saa bcc", {"3", "4", "5", "36.87", "53.13", "90"}, "110100"},
                    TriCase{{"3", "", "", "36.87", "", "90"}, "saa aca", {"3", "4", "5", "36.87", "53.13", "90"}, "011010"},
                    TriCase{{"", "", "5", "36.87", "", "90"}, "saa acc", {"3", "4", "5", "36.87", "53.13", "90"}, "110010"}));

// Angles alone fix only the shape, so the sides are a ratio in which the one opposite the smallest
// angle is 1. For 30, 60, 90 the others are sin 60 / sin 30 = 1.732 and sin 90 / sin 30 = 2. The
// mask 111000 marks all three sides as computed.
INSTANTIATE_TEST_SUITE_P(
    ThreeAngles, TriSolves,
    testing::Values(TriCase{{"", "", "", "60", "60", "60"}, "aaa", {"1", "1", "1", "60", "60", "60"}, "111000"},
                    TriCase{{"", "", "", "30", "60", "90"}, "aaa", {"1", "1.732", "2", "30", "60", "90"}, "111000"},
                    // A tie between B and C goes to C.
                    TriCase{{"", "", "", "90", "45", "45"}, "aaa", {"1.414", "1", "1", "90", "45", "45"}, "111000"},
                    TriCase{{"", "", "", "0.5", "0.5", "179"}, "aaa", {"1", "1", "2", "0.5", "0.5", "179"}, "111000"},
                    // The sum is 180 in single precision.
                    TriCase{{"", "", "", "33.33", "33.33", "113.34"}, "aaa",
                            {"1", "1", "1.671", "33.33", "33.33", "113.34"}, "111000"}));

struct TriRefusal {
    QStringList given;
    QString message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TriRefusal; a failing row then prints its six texts.
void PrintTo(const TriRefusal& c, std::ostream* out) { *out << joined(c.given); }

class TriRefuses : public testing::TestWithParam<TriRefusal> {};

TEST_P(TriRefuses, WithItsSentence) { EXPECT_EQ(solveTri(GetParam().given).refusal.toStdString(), GetParam().message.toStdString()); }

const QString kNotPositive = QStringLiteral("Values can't be less than or equal to zero");
const QString kImpossible = QStringLiteral("That combination of values is not possible");

// The rows also fix which sentence wins when several could apply. Angles 180 and 30 add up to 210,
// yet the answer is kImpossible, so the limit on a single angle is decided before the sum of two.
// Angles 100 and 100 each pass that limit and fail on the sum, and 90 with 90 shows that a sum of
// exactly 180 is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriRefuses,
    testing::Values(TriRefusal{{"3", "4", "0", "", "", ""}, kNotPositive},
                    TriRefusal{{"0", "4", "", "", "", "90"}, kNotPositive},
                    TriRefusal{{"3", "4", "", "", "", "0"}, kNotPositive},
                    TriRefusal{{"0", "", "", "30", "60", ""}, kNotPositive},
                    TriRefusal{{"", "", "", "0", "90", "90"}, kNotPositive},
                    TriRefusal{{"3", "4", "", "30", "", ""}, "The angle must be the one included by the two sides"},
                    TriRefusal{{"", "", "1", "30", "60", ""}, "Side must be opposite one of the given angles"},
                    TriRefusal{{"", "", "", "50", "60", "71"}, deg("The angles must add up to exactly 180")},
                    // Two angles that leave nothing for the third.
                    TriRefusal{{"5", "", "", "100", "100", ""}, deg("The two angles must add up to less than 180")},
                    TriRefusal{{"", "", "2", "", "90", "90"}, deg("The two angles must add up to less than 180")},
                    // No angle of a triangle is 180 or more.
                    TriRefusal{{"", "5", "7", "200", "", ""}, kImpossible},
                    TriRefusal{{"", "5", "7", "360", "", ""}, kImpossible},
                    TriRefusal{{"", "5", "7", "180", "", ""}, kImpossible},
                    TriRefusal{{"3", "4", "", "", "", "1E30"}, kImpossible},
                    TriRefusal{{"5", "", "", "180", "30", ""}, kImpossible},
                    TriRefusal{{"", "", "2", "", "30", "400"}, kImpossible}));

TEST(TriPatterns, NotAcceptedShowTheHelpList)
{
    // Nothing, too little and too much: two sides without an angle, three sides with an angle, one
    // side with three angles, and all six boxes full.
    const QStringList patterns[] = {
        {"", "", "", "", "", ""},     {"3", "4", "", "", "", ""},   {"3", "4", "5", "30", "", ""},
        {"3", "", "", "30", "60", "90"}, {"3", "4", "5", "36.87", "53.13", "90"},
    };
    for (const QStringList& texts : patterns) EXPECT_TRUE(solveTri(texts).showHelp) << texts.join('|').toStdString();
    // A line break at the end of the text would add a ninth, empty piece to the split.
    EXPECT_EQ(triHelpText().split("\r\n").size(), 8);
    EXPECT_TRUE(triHelpText().startsWith("No Sides and Three Angles\r\n     (ratio of sides will be calculated)\r\n"));
    EXPECT_TRUE(triHelpText().endsWith("Three Sides and No Angles\r\n     (angles will be calculated)"));
}

TEST(TriErrors, RaiseTheRuntimeErrors)
{
    // A flat triangle and no triangle at all.
    EXPECT_NE(kit::errorOf([] { solveTri({"1", "1", "2", "", "", ""}); }), 0);
    // By the law of cosines the cosine opposite the longest side is (1 + 1 - 4) / 2 = -1 for the
    // flat triangle and (1 + 1 - 9) / 2 = -3.5 here, outside the range of a cosine. Only the
    // presence of an error is required, not its number.
    EXPECT_NE(kit::errorOf([] { solveTri({"1", "1", "3", "", "", ""}); }), 0);
    EXPECT_EQ(kit::errorOf([] { solveTri({".", "4", "5", "", "", ""}); }), rt::ErrTypeMismatch);
    // The square of 1E200 is 1E400, beyond the largest double of about 1.8E308.
    EXPECT_EQ(kit::errorOf([] { solveTri({"1E200", "1E200", "1E200", "", "", ""}); }), rt::ErrOverflow);
    // Angles are limited to single precision, whose largest value is about 3.4E38. The angle 1E30
    // still fits and gets a refusal sentence instead.
    EXPECT_EQ(kit::errorOf([] { solveTri({"", "", "", "1E39", "60", "60"}); }), rt::ErrOverflow);
}

TEST(TriProcedures, ArcFunctionsInDegrees)
{
    EXPECT_NEAR(tri::ArcCos(0.5), 60, 1e-6);
    EXPECT_NEAR(tri::arcSin(0.5), 30, 1e-6);
    // Degree takes degrees and returns radians, the opposite direction to the two arc functions.
    EXPECT_NEAR(tri::Degree(180), 3.14159265358979, 1e-15);
    // A ratio of exactly 1 raises an error instead of returning an angle of 0, so callers must
    // expect that at the edge of the range.
    EXPECT_EQ(kit::errorOf([] { tri::ArcCos(1); }), rt::ErrDivisionByZero);
    EXPECT_EQ(kit::errorOf([] { tri::arcSin(-1.5); }), rt::ErrInvalidCall);
}

} // namespace
