// The vector tool's calculations without widgets: the quadrant rule, the conversions, the result
// texts of the worked examples, the chart's data and the dot product's edge cases.
#include "kit/TextSigns.h"
#include "platform/RuntimeError.h"
#include "tools/triangles_geometry/Vectors.h"

#include <gtest/gtest.h>

namespace {

using kit::kDeg;

struct QuadrantCase {
    double x, y, angle;
};

TEST(VectorCalc, QuadrantRuleGivesAnglesFromZeroTo360)
{
    // The angle runs anticlockwise from the positive x axis and stays below 360, so (1, -1) gives
    // 315 and not -45. The zero vector counts as 0, and a negative zero x must not move (0, 4) off
    // 90.
    const QuadrantCase cases[] = {
        {1, 1, 45},  {-1, 1, 135}, {-1, -1, 225}, {1, -1, 315}, {0, -2, 270},
        {-2, 0, 180}, {0, 0, 0},   {0, 3, 90},    {5, 0, 0},    {-0.0, 4, 90},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(vec::quadrantAngle(c.x, c.y), c.angle, 1e-12) << c.x << ", " << c.y;
}

TEST(VectorCalc, PolarToComponentsRoundsAwayTheNoise)
{
    const vec::Components up = vec::toComponents(5, 90);
    // In doubles 5 * cos 90° is about 3E-16, so the exact comparison passes only if the component
    // is rounded.
    EXPECT_EQ(up.x, 0.0);
    EXPECT_EQ(up.y, 5.0);
    // A negative length points the opposite way: -2 at 30° has both components negative. The
    // expected x is -√3 to 12 places.
    const vec::Components back = vec::toComponents(-2, 30);
    EXPECT_DOUBLE_EQ(back.x, -1.732050807569);
    EXPECT_DOUBLE_EQ(back.y, -1.0);
    const vec::Polar p = vec::toPolar(-3, -4);
    EXPECT_DOUBLE_EQ(p.r, 5);
    EXPECT_NEAR(p.a, 233.130102354156, 1e-9);
}

struct OperationCase {
    const char* name;
    vec::Op op;
    bool polar;
    // Read as x1, y1, x2, y2, or as r1, angle1, r2, angle2 when polar is set.
    vec::Typed typed;
    QString text;
    double range;  // of the chart; only for sums and differences
};

TEST(VectorCalc, WorkedExamples)
{
    // The first three result lines are the same for each component case, since V1 is (3, 4) in all
    // of them.
    const QString componentEcho = "\r\nPolar\r\nV1 (r,<) = ( 5 , 53.13" + kDeg + " )\r\n";
    // Subtraction negates V2 before anything is shown: (-1, 2) is echoed as (1, -2), at 296.565°
    // instead of 116.565°. Each chart range is 1.2 times the largest absolute coordinate of V1,
    // the stored V2 and the resultant, to one decimal: the sum (2, 6) gives 7.2, and 5.0981 gives
    // 6.1177, shown as 6.1.
    const OperationCase cases[] = {
        {"component add", vec::Op::Add, false, {3, 4, -1, 2},
         componentEcho + "V2 (r,<) = ( 2.2361 , 116.565" + kDeg + " )\r\n\r\nResultant\r\n"
             "V1 + V2  (x,y) = ( 2 , 6 )\r\nV1 + V2  (r,<) = ( 6.3246 , 71.565" + kDeg + " )",
         7.2},
        {"component subtract", vec::Op::Subtract, false, {3, 4, -1, 2},
         componentEcho + "V2 (r,<) = ( 2.2361 , 296.565" + kDeg + " )\r\n\r\nResultant\r\n"
             "V1 - V2  (x,y) = ( 4 , 2 )\r\nV1 - V2  (r,<) = ( 4.4721 , 26.565" + kDeg + " )",
         4.8},
        {"component dot", vec::Op::Dot, false, {3, 4, -1, 2},
         componentEcho + "V2 (r,<) = ( 2.2361 , 116.565" + kDeg + " )\r\n\r\n"
             "Dot Product =  5 units\r\nAngle between vectors =  63.435" + kDeg,
         0},
        {"component cross", vec::Op::Cross, false, {3, 4, -1, 2},
         componentEcho + "V2 (r,<) = ( 2.2361 , 116.565" + kDeg + " )\r\n\r\n"
             "Cross Product =  10 units in z direction",
         0},
        {"polar add", vec::Op::Add, true, {5, 30, 3, 120},
         "\r\nComponent\r\nV1 (x,y) = ( 4.3301 , 2.5 )\r\nV2 (x,y) = ( -1.5 , 2.5981 )\r\n\r\nResultant\r\n"
         "V1 + V2  (x,y) = ( 2.8301 , 5.0981 )\r\nV1 + V2  (r,<) = ( 5.831 , 60.964" + kDeg + " )",
         6.1},
        {"polar subtract turns V2 around", vec::Op::Subtract, true, {5, 90, 2, 0},
         "\r\nComponent\r\nV1 (x,y) = ( 0 , 5 )\r\nV2 (x,y) = ( -2 , 0 )\r\n\r\nResultant\r\n"
         "V1 - V2  (x,y) = ( -2 , 5 )\r\nV1 - V2  (r,<) = ( 5.3852 , 111.801" + kDeg + " )",
         6},
    };
    for (const auto& c : cases) {
        vec::VectorState s;
        // The chart range is read from the state that this call fills, so the operation has to run
        // first.
        EXPECT_EQ(vec::operate(s, c.op, c.polar, c.typed), c.text) << c.name;
        if (c.range) {
            EXPECT_DOUBLE_EQ(vec::chartRange(s), c.range) << c.name;
        }
    }
}

TEST(VectorCalc, ConvertShowsV1InBothForms)
{
    vec::VectorState s;
    EXPECT_EQ(vec::convert(s, false, -3, -4),
              "\r\nRectangular\r\nV1 (x,y) = ( -3 , -4 )\r\n\r\nTo Polar\r\nV1 (r,<) = ( 5 , 233.13" + kDeg + " )\r\n");
    EXPECT_EQ(vec::convert(s, true, -2, 30),
              "\r\nPolar\r\nV1 (r,<) = ( -2 , 30" + kDeg + " )\r\n\r\nTo Rectangular\r\nV1 (x,y) = ( -1.7321 , -1 )\r\n");
}

TEST(VectorCalc, DifferenceStoresTheNegatedV2AndTheChartShowsTheParallelogram)
{
    vec::VectorState s;
    vec::operate(s, vec::Op::Subtract, false, {3, 4, -1, 2});
    EXPECT_EQ(s.X2, 1);
    EXPECT_EQ(s.Y2, -2);
    // The first row holds where five segments start and the second where they end, as x, y pairs:
    // the origin to V1 (3, 4), to the negated V2 (1, -2) and to the resultant (4, 2), then the two
    // closing sides from V1 and from V2 to the resultant.
    const QVector<QVector<double>> expected = {{0, 0, 0, 0, 0, 0, 3, 4, 1, -2}, {3, 4, 1, -2, 4, 2, 4, 2, 4, 2}};
    EXPECT_EQ(vec::chartGrid(s), expected);
}

TEST(VectorCalc, TinyVectorsGiveAZeroChartRange)
{
    vec::VectorState s;
    vec::operate(s, vec::Op::Add, false, {0.04, 0.001, -0.001, 0.001});
    // The largest coordinate is 0.04, and 1.2 times that is 0.048, which is 0 at one decimal. Code
    // that divides by the range has to expect this.
    EXPECT_EQ(vec::chartRange(s), 0.0);
}

struct DotCase {
    const char* name;
    vec::Typed typed;
    QString angleLine;
};

// Parallel and opposite vectors have an angle; a zero vector has none.
TEST(VectorCalc, DotProductAngleAtTheEdges)
{
    // An arc cosine is NaN outside -1 to 1, so a cosine that rounding pushes past either end must
    // still give 0 or 180. With a zero vector the cosine would be 0 / 0, so a text takes the place
    // of the angle.
    const DotCase cases[] = {
        {"same direction", {1, 0, 2, 0}, "Angle between vectors =  0" + kDeg},
        {"opposite", {1, 0, -2, 0}, "Angle between vectors =  180" + kDeg},
        // The cosine of these comes out a hair above 1 and below -1.
        {"same direction with rounding", {1, 5, 2, 10}, "Angle between vectors =  0" + kDeg},
        {"opposite with rounding", {1, 5, -2, -10}, "Angle between vectors =  180" + kDeg},
        {"zero first vector", {0, 0, 2, 1}, "Angle between vectors is undefined (zero vector)"},
        {"zero second vector", {3, 4, 0, 0}, "Angle between vectors is undefined (zero vector)"},
    };
    for (const auto& c : cases) {
        vec::VectorState s;
        const QString text = vec::operate(s, vec::Op::Dot, false, c.typed);
        // The angle line closes the text, with no line break after it.
        EXPECT_TRUE(text.endsWith(c.angleLine)) << c.name << ": " << text.toStdString();
    }
}

TEST(VectorCalc, CrossProductOfParallelVectorsIsZero)
{
    vec::VectorState s;
    EXPECT_TRUE(vec::operate(s, vec::Op::Cross, false, {1, 0, 2, 0}).endsWith("Cross Product =  0 units in z direction"));
}

// Sums and products of typed components are the exact values they make: a half at the fifth
// place goes to the even neighbour, and a sum that cancels is 0.
TEST(VectorCalc, TypedComponentsGiveExactResults)
{
    struct Case {
        vec::Op op;
        vec::Typed typed;
        const char* line;
    };
    // The first sum is exactly 82.75315, a tie that goes to the even 82.7532. The first dot
    // product is 5.21961 + 0.25344 = 5.47305, which goes to 5.4730 and loses its last zero. The
    // cross product is -1.37145 + 191.763 = 190.39155 and goes up to 190.3916.
    const Case cases[] = {
        {vec::Op::Add, {0.79315, 0, 81.96, 0}, "V1 + V2  (x,y) = ( 82.7532 , 0 )"},
        {vec::Op::Subtract, {0.3, 0.1, 0.1, 0.2}, "V1 - V2  (x,y) = ( 0.2 , -0.1 )"},
        {vec::Op::Dot, {0.79085, -8.448, 6.6, -0.03}, "Dot Product =  5.473 units"},
        {vec::Op::Cross, {0.36572, -42.9, 4.47, -3.75}, "Cross Product =  190.3916 units in z direction"},
        {vec::Op::Dot, {0.1, 0.3, 0.6, -0.2}, "Dot Product =  0 units"},
    };
    for (const Case& c : cases) {
        vec::VectorState s;
        const QString text = vec::operate(s, c.op, false, c.typed);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.line))) << c.line << "\n" << text.toStdString();
    }
    vec::VectorState s;
    vec::operate(s, vec::Op::Add, false, {0.1, 0.2, -0.3, 0.1});
    // Plain double arithmetic would miss both values: 0.1 - 0.3 gives -0.19999999999999998 and 0.2
    // + 0.1 gives 0.30000000000000004.
    EXPECT_EQ(s.X3, -0.2);
    EXPECT_EQ(s.Y3, 0.3);
}

TEST(VectorCalc, OverflowRaisesAndKeepsWhatWasStored)
{
    vec::VectorState s;
    // A first sum that succeeds leaves known values, so the checks at the end can tell what the
    // failed call replaced from what it left alone.
    vec::operate(s, vec::Op::Add, false, {3, 4, -1, 2});
    try {
        // The x sum, 2E308, is beyond the largest double, about 1.8E308.
        vec::operate(s, vec::Op::Add, false, {1e308, 0, 1e308, 0});
        FAIL() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
    EXPECT_EQ(s.X1, 1e308);  // read before the sum failed
    EXPECT_EQ(s.Y3, 6);      // the sum never got this far
}

} // namespace
