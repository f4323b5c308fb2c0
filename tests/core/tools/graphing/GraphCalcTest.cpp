// Pure calculations of the graphing tools: the axis ladder, the line-graph axes, line labels,
// crossing points and the inequality verdict.
#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"
#include "tools/graphing/ExactLine.h"
#include "tools/graphing/GraphCalc.h"

#include <gtest/gtest.h>

using namespace graphing;

namespace {

// An empty n means the ladder has no step for v, which is the expected result from 1000 upwards.
struct LadderCase {
    double v;
    std::optional<int> n;
};

} // namespace

TEST(AxisLadder, EveryBandAndItsEdges)
{
    // Steps run by tens to 100, by hundreds to 500, then straight to 1000. A band includes its
    // lower edge and excludes its upper one, so 9.999 gives 10 but 10 itself gives 20, and 500
    // already gives 1000.
    const LadderCase cases[] = {
        {0, 10},      {9, 10},      {9.5, 10},     {9.999, 10},   {10, 20},    {19.99, 20},
        {20, 30},     {35, 40},     {40, 50},      {50, 60},      {60, 70},    {70, 80},
        {80, 90},     {90, 100},    {99.5, 100},   {100, 200},    {199.9, 200}, {200, 300},
        {300, 400},   {399.99, 400}, {400, 500},   {450, 500},    {500, 1000}, {600, 1000},
        {999.5, 1000}, {999.999, 1000}, {1000, std::nullopt}, {1e300, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(AxisLadder(c.v), c.n) << "v = " << c.v;
}

TEST(AxisLadder, LineGraphAxesCentreOnTheInterceptUpToHundred)
{
    struct Case {
        int n;
        double b;
        AxisRange axes;
    };
    // The x axis runs from -n to n. Up to n = 100 the y axis runs from b - n to b + n, so n = 100
    // with b = -95 gives -195 to 5. From 200 on the intercept is ignored, and b = 150 still gives
    // -200 to 200.
    const Case cases[] = {
        {10, 0, {-10, 10, -10, 10}},
        {10, 9.5, {-10, 10, 0, 20}},     // halves to even: -0.5 -> 0, 19.5 -> 20
        {10, -7, {-10, 10, -17, 3}},
        {10, -4, {-10, 10, -14, 6}},
        {20, 10, {-20, 20, -10, 30}},
        {10, 1, {-10, 10, -9, 11}},
        {10, 9, {-10, 10, -1, 19}},
        {100, -95, {-100, 100, -195, 5}},
        {10, 0.5, {-10, 10, -10, 10}},   // -9.5 -> -10, 10.5 -> 10
        {200, 150, {-200, 200, -200, 200}},
        {300, 250, {-300, 300, -300, 300}},
        {1000, -999, {-1000, 1000, -1000, 1000}},
    };
    for (const auto& c : cases) EXPECT_EQ(LineGraphAxes(c.n, c.b), c.axes) << "n = " << c.n << " b = " << c.b;
}

TEST(GraphCalc, LineGraphDataPutsTheTestCarrierOutOfSight)
{
    const AxisRange axes{-10, 10, -14, 6};
    const ChartGrid data = lineGraphData({2, -4}, axes);
    // Each row holds one end of the line and then one end of the carrier, as x and y. At x = -10
    // the line gives 2 * -10 - 4 = -24. The carrier's points, (-110, -34) and (110, 26), lie
    // outside both axis ranges.
    const ChartGrid expected = {{-10, -24, -110, -34}, {10, 16, 110, 26}};
    EXPECT_EQ(data, expected);
}

TEST(GraphCalc, TwoLineDataRunsBothLinesAcrossTheXAxis)
{
    const ChartGrid data = twoLineGraphData({2, 1}, {-1, 4}, {-10, 10, -9, 11});
    // The ends are not clipped to the y range: the first line reaches 2 * 10 + 1 = 21 although the
    // axis stops at 11. The second runs from 10 + 4 = 14 down to -10 + 4 = -6.
    const ChartGrid expected = {{-10, -19, -10, 14}, {10, 21, 10, -6}};
    EXPECT_EQ(data, expected);
}

TEST(GraphCalc, HugeSlopeRaisesOverflowInsteadOfInfinity)
{
    try {
        // 1e308 * 10 is beyond the largest double, about 1.8e308, so plain arithmetic would give
        // infinity.
        lineGraphData({1e308, 0}, {-10, 10, -10, 10});
        // Without this line a call that returned normally would pass the test.
        FAIL() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
}

TEST(GraphCalc, LineLabels)
{
    struct Case {
        Line line;
        const char* xInt;
        const char* yInt;
        const char* angle;
    };
    // The x-intercept is -b / m, so slope -0.5 with intercept 2 gives 4. Intercepts show at most
    // three decimals and angles two. In the last case -0.000001 must round to a plain 0, and an
    // angle just under 90 degrees shows as 90.
    const Case cases[] = {
        {{1, 0}, "x-int = 0", "0 = y-int", "45"},
        {{2, -4}, "x-int = 2", "-4 = y-int", "63.43"},
        {{-0.5, 2}, "x-int = 4", "2 = y-int", "-26.57"},
        {{0, 3}, "No x-intercept", "3 = y-int", "0"},
        {{1, 1.0 / 3}, "x-int = -0.333", "0.333 = y-int", "45"},
        {{-1, -0.0}, "x-int = 0", "0 = y-int", "-45"},  // no "-0"
        {{1e6, 1}, "x-int = 0", "1 = y-int", "90"},
    };
    for (const auto& c : cases) {
        const LineLabels labels = lineLabels(c.line);
        EXPECT_EQ(labels.xInt, QString::fromUtf8(c.xInt));
        EXPECT_EQ(labels.yInt, QString::fromUtf8(c.yInt));
        // The degree sign is given by its code point, so the expected text does not depend on the
        // encoding of the source.
        EXPECT_EQ(labels.angle, QStringLiteral("Angle relative to x-axis = ") + QString::fromUtf8(c.angle) + QChar(0xB0));
    }
}

TEST(GraphCalc, CrossingPointAndEqualSlopes)
{
    struct Case {
        Line first;
        Line second;
        const char* text;
    };
    // x is (b2 - b1) / (m1 - m2): slopes 1 and 3 with intercepts 0 and 1 give 1 / -2 = -0.5. Equal
    // slopes alone select the last text, so a line paired with itself gets it too.
    const Case cases[] = {
        {{1, 0}, {-1, 0}, "Cross at the pt: ( 0 , 0 )"},
        {{2, 1}, {-1, 4}, "Cross at the pt: ( 1 , 3 )"},
        {{-1, 2}, {1, 0}, "Cross at the pt: ( 1 , 1 )"},
        {{-2.0 / 3, 8.0 / 3}, {1, 1}, "Cross at the pt: ( 1 , 2 )"},
        {{1, 0}, {3, 1}, "Cross at the pt: ( -0.5 , -0.5 )"},
        {{1, 0}, {1, 2}, "Slopes are identical. Lines do not cross"},
        {{1, 5}, {1, 5}, "Slopes are identical. Lines do not cross"},
    };
    for (const auto& c : cases) EXPECT_EQ(crossingText(c.first, c.second), QString::fromUtf8(c.text));
}

// The exact lines' crossing, and their intercepts, rounded as the exact values they are.
TEST(GraphCalc, ExactLinesRoundTheirHalves)
{
    // Going from text to an exact number keeps 16397.741 as typed; a double literal would already
    // be off the half being tested.
    const auto q = [](const char* text) { return rt::exactNumber(QString::fromLatin1(text)); };
    // y = x and y = -x + 16397.741 cross at x = y = 8198.8705.
    EXPECT_EQ(crossingText(crossing(ExactLine{1, 0}, ExactLine{-1, q("16397.741")})), "Cross at the pt: ( 8198.87 , 8198.87 )");
    // 10.979 / 0.08 is exactly 137.2375, a half of the third place that goes up to the even
    // 137.238. The 8198.8705 above goes down to the even 8198.870, so the two cover both
    // directions.
    const LineLabels labels = lineLabels(ExactLine{q("0.08"), q("-10.979")});
    EXPECT_EQ(labels.xInt, "x-int = 137.238");
    EXPECT_EQ(labels.yInt, "-10.979 = y-int");
    EXPECT_EQ(lineLabels(ExactLine{0, q("2.5")}).xInt, "No x-intercept");
}

TEST(InequalityTest, KindsAreExactLetterPairsInAnyCase)
{
    EXPECT_EQ(parseInequalityKind("LT"), InequalityKind::LT);
    EXPECT_EQ(parseInequalityKind("le"), InequalityKind::LE);
    EXPECT_EQ(parseInequalityKind("Gt"), InequalityKind::GT);
    EXPECT_EQ(parseInequalityKind("gE"), InequalityKind::GE);
    // Nothing is trimmed or shortened: a space anywhere, a third letter, a lone letter, a symbol
    // or an unknown pair is refused.
    for (const char* refused : {"L T", " LT", "LT ", "LTE", "<", "EQ", "l"})
        EXPECT_FALSE(parseInequalityKind(refused)) << refused;
}

TEST(InequalityTest, ShadedSideAndVerdictText)
{
    struct Case {
        InequalityKind kind;
        double y;
        bool shaded;
        const char* text;
    };
    // Curve value 0 at the test point's x.
    const Case cases[] = {
        {InequalityKind::LT, -1, true, "The test point ( 0 , -1 ) DOES lie in the shaded area.\r\n\r\nOnly LESS than, use DOTTED line."},
        {InequalityKind::LE, 1, false, "The test point ( 0 , 1 ) DOES NOT lie in the shaded area.\r\n\r\nLESS than or EQUAL to, use SOLID line."},
        {InequalityKind::GT, 2.5, true, "The test point ( 0 , 2.5 ) DOES lie in the shaded area.\r\n\r\nOnly GREATER than, use DOTTED line."},
        {InequalityKind::GE, -1, false, "The test point ( 0 , -1 ) DOES NOT lie in the shaded area.\r\n\r\nGREATER than or EQUAL to, use SOLID line."},
    };
    for (const auto& c : cases) {
        // The 0 here is the curve's height, so LT with y = -1 is shaded because -1 < 0.
        EXPECT_EQ(inShadedArea(c.kind, c.y, 0), c.shaded);
        // The 0 here is the test point's x. The verdict takes the shaded flag from the table, so
        // its wording is checked apart from the comparison above.
        EXPECT_EQ(inequalityVerdict(c.kind, 0, c.y, c.shaded), QString::fromUtf8(c.text));
    }
    // A strict inequality leaves out the points on the curve itself, which is what the dotted line
    // shows.
    EXPECT_TRUE(dottedCurve(InequalityKind::LT));
    EXPECT_TRUE(dottedCurve(InequalityKind::GT));
    EXPECT_FALSE(dottedCurve(InequalityKind::LE));
    EXPECT_FALSE(dottedCurve(InequalityKind::GE));
    EXPECT_EQ(inequalityTitle(InequalityKind::LE), "Is Less than/Equal to");
    EXPECT_EQ(inequalityTitle(InequalityKind::GE), "Is Greater than/Equal to");
}
