/*
 * Checks solveSim, which finds a missing side of two similar triangles, directly and without a
 * window. Six texts go in, in the order A1, B1, C1, A2, B2, C2, and the outcome is a solution, a
 * refusal text or a raised runtime error. A solution needs two sides in one triangle and one
 * corresponding side in the other. The table of cases covers the solutions, and the separate tests
 * after it cover refusals, errors and the help text.
 */
#include "TriangleTestSupport.h"
#include "tools/triangles_geometry/SimSolver.h"

#include <gtest/gtest.h>

using namespace tritest;

namespace {

// given: A1, B1, C1, A2, B2, C2
using SimCase = SolverCase;

// A case holds the given texts, a name, the expected texts and a mask with 1 at the computed side.
// "ss-s ab" means that sides a and b are given in the first triangle and one of them in the
// second. With 2, 5 and A2 = 3, B2 is 3 / 2 * 5 = 7.5, and the mask "000010" points at the fifth
// place.
class SimSolves : public testing::TestWithParam<SimCase> {};

// Three pairs of sides, two choices for the single side and two triangles to hold the pair make
// the twelve basic cases. The further rows test rounding: 0.125 is shown as 0.12, but the result
// is 1 / 0.125 = 8, where dividing by the rounded value would give 8.33.
TEST_P(SimSolves, TheTwelveCases) { expectSolution(solveSim(GetParam().given), GetParam(), 2); }

// Pair sides 2 and 5, the single side 3: the result is 3 / 2 * 5 or 3 / 5 * 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SimSolves,
    testing::Values(SimCase{{"2", "5", "", "3", "", ""}, "ss-s ab", {"2", "5", "", "3", "7.5", ""}, "000010"},
                    SimCase{{"2", "5", "", "", "3", ""}, "ss-s ab", {"2", "5", "", "1.2", "3", ""}, "000100"},
                    SimCase{{"2", "", "5", "3", "", ""}, "ss-s ac", {"2", "", "5", "3", "", "7.5"}, "000001"},
                    SimCase{{"2", "", "5", "", "", "3"}, "ss-s ac", {"2", "", "5", "1.2", "", "3"}, "000100"},
                    SimCase{{"", "2", "5", "", "3", ""}, "ss-s bc", {"", "2", "5", "", "3", "7.5"}, "000001"},
                    SimCase{{"", "2", "5", "", "", "3"}, "ss-s bc", {"", "2", "5", "", "1.2", "3"}, "000010"},
                    SimCase{{"3", "", "", "2", "5", ""}, "s-ss ab", {"3", "7.5", "", "2", "5", ""}, "010000"},
                    SimCase{{"", "3", "", "2", "5", ""}, "s-ss ab", {"1.2", "3", "", "2", "5", ""}, "100000"},
                    SimCase{{"3", "", "", "2", "", "5"}, "s-ss ac", {"3", "", "7.5", "2", "", "5"}, "001000"},
                    SimCase{{"", "", "3", "2", "", "5"}, "s-ss ac", {"1.2", "", "3", "2", "", "5"}, "100000"},
                    SimCase{{"", "3", "", "", "2", "5"}, "s-ss bc", {"", "3", "7.5", "", "2", "5"}, "001000"},
                    SimCase{{"", "", "3", "", "2", "5"}, "s-ss bc", {"", "1.2", "3", "", "2", "5"}, "010000"},
                    // The examples: 2 places, halves to even; the full typed value is used.
                    SimCase{{"3", "4", "", "6", "", ""}, "ss-s ab", {"3", "4", "", "6", "8", ""}, "000010"},
                    SimCase{{"", "", "6.5", "5", "", "13"}, "s-ss ac", {"2.5", "", "6.5", "5", "", "13"}, "100000"},
                    SimCase{{"3", "1", "", "1", "", ""}, "ss-s ab", {"3", "1", "", "1", "0.33", ""}, "000010"},
                    SimCase{{"3.14159", "4", "", "6", "", ""}, "ss-s ab", {"3.14", "4", "", "6", "7.64", ""}, "000010"},
                    SimCase{{"0.125", "1", "", "1", "", ""}, "ss-s ab", {"0.12", "1", "", "1", "8", ""}, "000010"},
                    // A corresponding side that is exactly a half at the third place: 3904.875, 4352.925.
                    SimCase{{"0.66", "57.85", "", "44.55", "", ""}, "ss-s ab", {"0.66", "57.85", "", "44.55", "3904.88", ""}, "000010"},
                    SimCase{{"0.72", "82.26", "", "38.1", "", ""}, "ss-s ab", {"0.72", "82.26", "", "38.1", "4352.92", ""}, "000010"}));

// Given when the filled sides are not split two and one between the triangles, in either order.
// The line break is part of the compared text.
const QString kCounts = QStringLiteral("You must have two sides in one triangle\r\nand one corresponding side in the other.");

// Too many sides are refused like too few, even when they agree: 3, 4 and 6, 8 are in proportion
// but still break the count. In the last two rows the count is right, but the single side has no
// partner in the pair, so no ratio between the triangles can be formed.
TEST(SimRefuses, CountsAndCorrespondence)
{
    const std::pair<QStringList, QString> cases[] = {
        {{"", "", "", "", "", ""}, kCounts},
        {{"3", "", "", "6", "", ""}, kCounts},
        {{"3", "4", "", "6", "8", ""}, kCounts},
        {{"3", "4", "5", "6", "8", "10"}, kCounts},
        {{"3", "4", "5", "6", "", ""}, kCounts},
        {{"3", "4", "", "", "", "6"}, "Not a corresponding side"},
        {{"", "", "6", "3", "4", ""}, "Not a corresponding side"},
    };
    for (const auto& [texts, message] : cases)
        EXPECT_EQ(solveSim(texts).refusal.toStdString(), message.toStdString()) << texts.join('|').toStdString();
}

// A side of zero or less makes no triangle: it would give a side of zero or a negative one.
TEST(SimRefuses, SidesOfZeroOrLess)
{
    // The rows put the bad value in the pair as well as in the single side. "-1E-300" would round
    // to zero at two places and "-0" compares equal to zero, yet both must be refused. A zero that
    // would be the divisor, as in 0, 4 and 6, must end in the refusal and not in a division error.
    const QStringList cases[] = {
        {"", "-1", "7", "", "", "10.5"}, {"", "0", "7", "", "", "10.5"}, {"", "7", "-1", "", "10.5", ""},
        {"0", "4", "", "6", "", ""},     {"0", "4", "", "0", "", ""},     {"3", "4", "", "0", "", ""},
        {"3", "4", "", "-6", "", ""},    {"", "", "-1E-300", "", "4", "6"}, {"", "", "6", "-0", "", "4"},
    };
    for (const QStringList& texts : cases) {
        const tri::Solution solution = solveSim(texts);
        EXPECT_EQ(solution.refusal.toStdString(), "That combination of values is not possible")
            << texts.join('|').toStdString();
    }
}

// These inputs pass the count, because "." and a single blank are not empty, and fail only when
// they are read as numbers. The caller has to handle such errors, as they do not arrive as a
// refusal text.
TEST(SimErrors, RaiseTheRuntimeErrors)
{
    EXPECT_EQ(kit::errorOf([] { solveSim({".", "4", "", "6", "", ""}); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { solveSim({"3", "4", "", " ", "", ""}); }), rt::ErrTypeMismatch);
    // Each value fits a double, but 1E300 / 1E-300 is already 1E600, far above the largest double
    // of about 1.8E308.
    EXPECT_EQ(kit::errorOf([] { solveSim({"1E-300", "1E300", "", "1E300", "", ""}); }), rt::ErrOverflow);
    // The pair is read before the correspondence is tested.
    EXPECT_EQ(kit::errorOf([] { solveSim({".", "4", "", "", "", "6"}); }), rt::ErrTypeMismatch);
}

TEST(SimHelp, SevenLines)
{
    const QStringList lines = simHelpText().split("\r\n");
    // The ASSERT ends the test before the fixed indexes below can run past a shorter list.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines[0], "The correct given information is:");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3], "-or-");
    EXPECT_EQ(lines[6], "The one side must be corresponding to one of the two");
}

} // namespace
