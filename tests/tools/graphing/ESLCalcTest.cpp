// The straight-line calculation: equation wording, single-precision coordinates, More Info text.
#include "kit/Checks.h"
#include "kit/TextSigns.h"
#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"
#include "tools/graphing/EslCalc.h"

#include <gtest/gtest.h>
#include <cfloat>

using namespace graphing;

namespace {
using kit::kDeg;
}

// The wording follows the values before rounding, while the digits shown are rounded to three
// decimals. A slope of exactly 1 drops the factor and a slope of exactly 0 drops the X term, but
// 0.9999999 still gives "1 * X" and -0.0001 gives "0 * X". An intercept is left out only when it
// is exactly 0 and an X term is there.
TEST(ESLCalc, EquationWordingForEverySlopeAndInterceptSign)
{
    struct Case {
        double m;
        double b;
        const char* text;
    };
    const Case cases[] = {
        {-2, -3, "Y =  -2 * X - 3"},
        {-2, 0, "Y =  -2 * X"},
        {-0.5, 3, "Y =  -0.5 * X + 3"},
        {-1, 0, "Y =  -1 * X"},
        {0, -2, "Y =  -2"},
        {0, 0, "Y =  0"},
        {0, 4, "Y =  4"},
        {1, -1, "Y =  X - 1"},
        {1, 0, "Y =  X"},
        {1, 1, "Y =  X + 1"},
        {2, -0.25, "Y =  2 * X - 0.25"},
        {2, 0, "Y =  2 * X"},
        {1.0 / 3, 1.0 / 3, "Y =  0.333 * X + 0.333"},
        {0.9999999, 0.1, "Y =  1 * X + 0.1"},
        // A number that rounds to zero is written "0", without a minus.
        {-0.0001, 2, "Y =  0 * X + 2"},
        {2, -0.0001, "Y =  2 * X + 0"},
        {-0.0004, -0.0004, "Y =  0 * X + 0"},
        {0, -0.0001, "Y =  0"},
        {-0.0005001, -0.0005001, "Y =  -0.001 * X - 0.001"},
    };
    for (const auto& c : cases) EXPECT_EQ(eslEquation(c.m, c.b), QString::fromUtf8(c.text)) << c.m << " " << c.b;
}

TEST(ESLCalc, TwoPoints)
{
    // Slope (6 - 2) / (3 - 1) = 2, intercept 2 - 2 * 1 = 0, distance the root of 4 + 16, angle the
    // arctangent of 2.
    const EslResult r = eslFromPoints(1, 2, 3, 6);
    EXPECT_FALSE(r.vertical);
    EXPECT_EQ(r.slope, 2);
    EXPECT_EQ(r.yint, 0);
    EXPECT_EQ(r.equation, "Y =  2 * X");
    EXPECT_TRUE(r.graphable);
    EXPECT_EQ(r.moreInfo, "Distance between points = 4.472\r\n\r\nMidpoint between points = (2 , 4)\r\n\r\n"
                          "Angle relative to x-axis = 63.435" + kDeg + "\r\n\r\nStandard form of equation\r\nY - 2 * X  =  0");

    EXPECT_EQ(eslFromPoints(0, 0, 2, 2).equation, "Y =  X");
    EXPECT_EQ(eslFromPoints(0, 1, 1, 2).equation, "Y =  X + 1");
}

TEST(ESLCalc, NoNegativeZeroInTheEquationOrItsMoreInfo)
{
    struct Case {
        float x1, y1, x2, y2;
        const char* equation;
    };
    // The first slope is -1 / 10000 = -0.0001 and the last about -0.00000002, so both round to
    // zero from below. The middle row does the same with its intercept.
    const Case cases[] = {
        {0, 2, 10000, 1, "Y =  0 * X + 2"},
        {0, -0.0001f, 1, 1.9999f, "Y =  2 * X + 0"},
        {0, 0.0001f, 10000, -0.0001f, "Y =  0 * X + 0"},
    };
    for (const Case& c : cases) {
        const EslResult r = eslFromPoints(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(r.equation, c.equation);
        EXPECT_FALSE(kit::looksBroken(r.equation)) << c.equation;
        EXPECT_FALSE(kit::looksBroken(r.moreInfo)) << r.moreInfo.toStdString();
    }
}

TEST(ESLCalc, VerticalLineHasNoMoreInfoAndIsNotGraphable)
{
    const EslResult r = eslFromPoints(2, 1, 2, 5);
    EXPECT_TRUE(r.vertical);
    EXPECT_EQ(r.equation, "Vert. Line (X = 2)");
    EXPECT_TRUE(r.moreInfo.isEmpty());
    EXPECT_FALSE(r.graphable);
}

// The wording is decided on the numbers as typed, which single or double precision would hold
// only approximately: a slope of exactly 1 or 3, an intercept of exactly 0, two x's that differ.
TEST(ESLCalc, TypedDecimalsDecideTheWording)
{
    // The decimals go in as text because a double literal would already be rounded: in doubles 0.3
    // - 0.1 and 0.4 - 0.2 differ slightly, and the first slope would miss 1.
    const auto q = [](const char* text) { return rt::exactNumber(QString::fromLatin1(text)); };
    // The two halves must come out as 8198.870 and -8333.842; rounding halves away from zero would
    // give 8198.871 and -8333.843.
    const struct {
        const char *x1, *y1, *x2, *y2, *text;
    } cases[] = {
        {"0.1", "0.2", "0.3", "0.4", "Y =  X + 0.1"},
        {"0.1", "0.3", "0.2", "0.6", "Y =  3 * X"},
        {"0.7", "0.1", "0.3", "0.1", "Y =  0.1"},
        {"0.3", "0.9", "0.6", "1.8", "Y =  3 * X"},
        {"1.00000001", "0", "1.00000002", "5", "Y =  500000000 * X - 500000005"},
        // A slope of 8198.8705 and an intercept of -8333.8425 are halves at the fourth place.
        {"0", "0", "1", "8198.8705", "Y =  8198.87 * X"},
        {"0", "-8333.8425", "1", "-8332.8425", "Y =  X - 8333.842"},
    };
    for (const auto& c : cases) {
        const EslResult r = eslFromPoints(q(c.x1), q(c.y1), q(c.x2), q(c.y2));
        EXPECT_EQ(r.equation, c.text) << c.x1 << " " << c.y1 << " " << c.x2 << " " << c.y2;
    }
    // 0.3 - 3 * 0.1 has to be exactly 0. In doubles it leaves a tiny negative intercept, which
    // would add a term to the equation.
    EXPECT_EQ(eslFromPointSlope(q("0.1"), q("0.3"), q("3")).equation, "Y =  3 * X");
    EXPECT_FALSE(eslFromPointSlope(q("0.1"), q("0.3"), q("0")).graphable);
}

TEST(ESLCalc, PointAndSlope)
{
    // The intercept is 1 + 0.5 * 4 = 3. A single point has no distance or midpoint, so More Info
    // starts with the angle. The standard form moves the X term to the left side, which turns its
    // sign.
    const EslResult r = eslFromPointSlope(4, 1, -0.5);
    EXPECT_EQ(r.yint, 3);
    EXPECT_EQ(r.equation, "Y =  -0.5 * X + 3");
    EXPECT_EQ(r.moreInfo, "Angle relative to x-axis = -26.565" + kDeg
                              + "\r\n\r\nStandard form of equation\r\nY + 0.5 * X  =  3");
    EXPECT_TRUE(r.graphable);

    // A horizontal line still gets its equation, but it is not graphable.
    const EslResult flat = eslFromPointSlope(1, -2, 0);
    EXPECT_EQ(flat.equation, "Y =  -2");
    EXPECT_FALSE(flat.graphable);
}

TEST(ESLCalc, SingleOverflowRaisesInsteadOfInfinity)
{
    try {
        // The difference of the x values is twice FLT_MAX, which a double could hold but a single
        // can't.
        eslFromPoints(-FLT_MAX, 0, FLT_MAX, 1);
        FAIL() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrOverflow);
    }
}
