// The parallel-lines calculation without widgets: the eight angles, the turned transversal with
// its guide lines, and the relation texts.
#include "platform/NumberText.h"
#include "tools/triangles_geometry/ParallelLines.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct AnglesCase {
    // Index of the box typed into, 0 to 7 for angles A to H; the tests take the same index for the
    // relation texts.
    int given;
    const char* typed;
    const char* adeh;
    const char* bcfg;
};

TEST(ParallelLines, AnglesFollowTheGivenBoxGroup)
{
    // The typed angle goes to its own group and 180 less it to the other: 60 in box 2 (C) gives B,
    // C, F and G 60 and A, D, E and H 120. The subtraction is in single precision, so 179.9 leaves
    // 0.1000061 and not 0.1.
    const AnglesCase cases[] = {
        {2, "60", "120", "60"},  {0, "30", "30", "150"}, {4, "33.3", "33.3", "146.7"},
        {7, "045", "45", "135"}, {5, "90", "90", "90"},  {1, "179.9", "0.1000061", "179.9"},
    };
    for (const auto& c : cases) {
        const auto values = par::angles(c.given, rt::toSingle(QString::fromLatin1(c.typed)));
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(rt::str(values[i]), QString::fromLatin1(par::inGroupADEH(i) ? c.adeh : c.bcfg))
                << c.typed << " in box " << c.given << ", box " << i;
    }
}

// The order of the two ends counts: a segment with its ends swapped fails even though it would
// look the same when drawn.
void expectSegment(const par::Segment& s, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(s.x1, x1, 0.5);
    EXPECT_NEAR(s.y1, y1, 0.5);
    EXPECT_NEAR(s.x2, x2, 0.5);
    EXPECT_NEAR(s.y2, y2, 0.5);
}

TEST(ParallelLines, AcuteAngleRunsTheTransversalFromUpperLeftToLowerRight)
{
    // The line turns about its centre (3615, 3490) with half length 2950, and y grows downwards.
    // At 30 degrees the ends lie 2950 * cos 30 = 2554.8 across and 1475 down or up from the
    // centre, the lower right end first.
    const par::Drawing d = par::turn(par::homeDrawing(), 30, 150);
    expectSegment(d.transversal, 3615 + 2950 * std::sin(M_PI / 3), 3490 + 1475, 3615 - 2950 * std::sin(M_PI / 3),
                  3490 - 1475);
    // The guides stand where the transversal is 780 below and above its centre: 780 / tan 30 =
    // 1351, so 3615 + 1351 = 4966 and 3615 - 1351 = 2264.
    EXPECT_NEAR(d.lowerGuideX, 4966.0, 0.5);
    EXPECT_NEAR(d.upperGuideX, 2264.0, 0.5);
}

TEST(ParallelLines, ObtuseAngleRunsTheTransversalFromLowerLeftToUpperRight)
{
    const par::Drawing d = par::turn(par::homeDrawing(), 120, 60);
    expectSegment(d.transversal, 3615 - 1475, 3490 + 2950 * std::sin(M_PI / 3), 3615 + 1475,
                  3490 - 2950 * std::sin(M_PI / 3));
    // Past 90 degrees the guides change sides: the lower one is now left of the centre, at about
    // 3164.7, and the upper one right of it, at about 4065.3.
    EXPECT_NEAR(d.lowerGuideX, 3615 - 780 * std::tan(M_PI / 6), 0.5);
    EXPECT_NEAR(d.upperGuideX, 3615 + 780 * std::tan(M_PI / 6), 0.5);
}

TEST(ParallelLines, RightAngleAndRepeatedTurnsKeepTheLine)
{
    const par::Drawing home = par::homeDrawing();
    const par::Drawing right = par::turn(home, 90, 90);
    expectSegment(right.transversal, 3615, 540, 3615, 6440);
    // Compared exactly, so no remainder of a tangent near 90 degrees may shift the guide off the
    // centre.
    EXPECT_EQ(right.lowerGuideX, 3615);
    // Calculating again from a turned line keeps its centre and length.
    const par::Drawing once = par::turn(home, 135, 45);
    // The angle is absolute and not added to the present one, so a second turn to 135 must leave
    // the line where it is.
    const par::Drawing twice = par::turn(once, 135, 45);
    expectSegment(twice.transversal, once.transversal.x1, once.transversal.y1, once.transversal.x2, once.transversal.y2);
}

TEST(ParallelLines, RelationTexts)
{
    EXPECT_EQ(par::relationTitle(0), "Angle A");
    EXPECT_EQ(par::relationText(0), "Angle A is:\r\n\r\nAdjacent to B & C (Supplementary)\r\nVertical to D (Congruent)\r\n"
                                    "Corresponding to E (Congruent)\r\nAlternate Exterior to H (Congruent)\r\n"
                                    "Exterior on Same Side as Transversal to G (Supplementary)");
    EXPECT_EQ(par::relationText(5), "Angle F is:\r\n\r\nAdjacent to E & H (Supplemental)\r\nVertical to G (Congruent)\r\n"
                                    "Corresponding to B (Congruent)\r\nAlternate Interior to C (Congruent)\r\n"
                                    "Interior on Same Side as Transversal to D (Supplemental)");
    // Angle A alone is worded "Supplementary"; the other seven say "Supplemental", and this loop
    // holds them to it.
    for (int i = 1; i < 8; ++i) EXPECT_FALSE(par::relationText(i).contains("Supplementary")) << i;
}

} // namespace
