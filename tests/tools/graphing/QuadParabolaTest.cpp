// The parabola's own calculations, without a window.
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/graphing/Parabola.h"

#include <gtest/gtest.h>

namespace {

// Coefficients of y = ax^2 + bx + c, in the order the parabola functions take them.
struct Coeffs {
    double a, b, c;
};

TEST(QuadParabola, VertexFormTakesSignsAndRoundsHalvesToEven)
{
    struct Case {
        Coeffs q;
        // Both are expected already rounded to three places. Since h = b / 2a, the vertex lies at
        // x = -h: for 1, -4, 3, h = -4 / 2 = -2 and k = 3 - 16 / 4 = -1. k has to come from the
        // unrounded h: for 0.4, 7.462, -360 the rounded 9.328 would give -394.805 instead of
        // -394.801.
        double h, k;
        const char* text;
    } cases[] = {
        {{1, -4, 3}, -2, -1, " Y =  1  *  ( X  -  2 )^2   -  1"},
        {{1, 0, 0}, 0, 0, " Y =  1  *  ( X  +  0 )^2   +  0"},
        {{2, 4, 1}, 1, -1, " Y =  2  *  ( X  +  1 )^2   -  1"},
        // h = 0.0625 and k = -0.00390625 sit on halves at the third place.
        {{1, 0.125, 0}, 0.062, -0.004, " Y =  1  *  ( X  +  0.062 )^2   -  0.004"},
        {{0.0625, 0, 0}, 0, 0, " Y =  0.062  *  ( X  +  0 )^2   +  0"},
        {{-1, 0, -2.5}, 0, -2.5, " Y =  -1  *  ( X  +  0 )^2   -  2.5"},
        // h = 9.3275 and k = -394.8009025 from the coefficients typed: the half goes to the even
        // neighbour as it is.
        {{0.4, 7.462, -360}, 9.328, -394.801, " Y =  0.4  *  ( X  +  9.328 )^2   -  394.801"},
        {{2, -65.29, -154.9}, -16.322, -687.748, " Y =  2  *  ( X  -  16.322 )^2   -  687.748"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto form = parabola::vertexForm(c.q.a, c.q.b, c.q.c);
        EXPECT_DOUBLE_EQ(form.h, c.h);
        EXPECT_DOUBLE_EQ(form.k, c.k);
        EXPECT_EQ(form.text, QString::fromLatin1(c.text));
    }
    EXPECT_EQ(parabola::moreInfo(parabola::vertexForm(1, -4, 3)),
              "\r\nThe Vertex form of this equation is:\r\n\r\n Y =  1  *  ( X  -  2 )^2   -  1");
}

TEST(QuadParabola, VertexAndAxesCentredOnIt)
{
    struct Case {
        Coeffs q;
        // Distance from the vertex to each axis bound, rounded only after it is added or
        // subtracted: a vertex at x = -1 with n = 10 gives -11 to 9.
        int n;
        const char* text;
        int xmin, xmax, ymin, ymax;
    } cases[] = {
        {{1, 0, 0}, 10, "( 0 , 0 )", -10, 10, -10, 10},
        {{1, 2, 1}, 10, "( -1 , 0 )", -11, 9, -10, 10},
        {{1, -2, -3}, 10, "( 1 , -4 )", -9, 11, -14, 6},
        {{1, 0, 5}, 10, "( 0 , 5 )", -10, 10, -5, 15},
        // Vertex (0.5, 2.5): the bounds -9.5, 10.5, -7.5, 12.5 round to the even neighbour.
        {{1, -1, 2.75}, 10, "( 0.5 , 2.5 )", -10, 10, -8, 12},
        {{1, 0, 50}, 60, "( 0 , 50 )", -60, 60, -10, 110},
        {{3, 1, 0}, 10, "( -0.167 , -0.083 )", -10, 10, -10, 10},
        // y = -8164.8005 at x = 199.95: a half, to the even neighbour.
        {{0.2, -79.98, -168.8}, 10, "( 199.95 , -8164.8 )", 190, 210, -8175, -8155},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto v = parabola::vertex(c.q.a, c.q.b, c.q.c);
        EXPECT_EQ(v.text, QString::fromLatin1(c.text));
        const auto ax = parabola::axes(v, c.n);
        EXPECT_EQ(ax.xmin, c.xmin);
        EXPECT_EQ(ax.xmax, c.xmax);
        EXPECT_EQ(ax.ymin, c.ymin);
        EXPECT_EQ(ax.ymax, c.ymax);
    }
    // The vertex itself stays unrounded.
    EXPECT_DOUBLE_EQ(parabola::vertex(3, 1, 0).x, -1.0 / 6);
}

TEST(QuadParabola, AxisBoundBeyondSixteenBitsOverflows)
{
    parabola::Vertex v;
    // 32760 + 10 = 32770 passes the 16-bit limit of 32767, while 32750 + 10 = 32760 below still
    // fits and gives error 0.
    v.y = 32760;
    EXPECT_EQ(kit::errorOf([&] { parabola::axes(v, 10); }), rt::ErrOverflow);
    v.y = 32750;
    EXPECT_EQ(kit::errorOf([&] { parabola::axes(v, 10); }), 0);
}

TEST(QuadParabola, CurveRunsFromVertexMinusTwentyInSinglePrecisionSteps)
{
    // The axes that vertex (1, -4) gets with n = 10. The curve call takes the vertex x, 1, as its
    // fourth argument.
    const parabola::Axes ax{-9, 11, -14, 6};
    const auto grid = parabola::curve(1, -2, -3, 1, ax);
    ASSERT_EQ(grid.size(), parabola::kRows);
    EXPECT_EQ(grid.front()[0], -19.0);
    // The last of 400 rows is nominally -19 + 399 * 0.1 = 20.9; the tolerance absorbs the
    // accumulated single-precision error.
    EXPECT_NEAR(grid.back()[0], 20.9, 1e-3);
    for (const auto& row : grid) {
        ASSERT_EQ(row.size(), 4);
        EXPECT_EQ(double(float(row[0])), row[0]) << "x is held in single precision";
        // Exact equality holds only if y is worked out in double from the x stored in the same
        // row, not from an unrounded x.
        EXPECT_EQ(row[1], row[0] * row[0] - 2 * row[0] - 3);
        // The test point is parked 10 beyond the upper bounds, so every row holds 11 + 10 = 21
        // here and 6 + 10 = 16 below.
        EXPECT_EQ(row[2], 21.0);
        EXPECT_EQ(row[3], 16.0);
    }
    // The 0.1 steps are added to a single each time, so the error accumulates as it did.
    float x = -19;
    // Each sum is formed in double and then narrowed. Computing -19 + i * 0.1 directly would skip
    // the repeated narrowing and need not match the grid exactly.
    for (int i = 0; i < 200; ++i) x = float(double(x) + 0.1);
    EXPECT_EQ(grid[200][0], double(x));
}

TEST(QuadParabola, ParkedPointBeyondSixteenBitsOverflows)
{
    // Parking adds 10 to the upper bound, and 32770 no longer fits in 16 bits. Each axis is tried
    // alone, so both additions are covered.
    EXPECT_EQ(kit::errorOf([] { parabola::curve(1, 0, 0, 0, {-10, 32760, -10, 10}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { parabola::curve(1, 0, 0, 0, {-10, 10, -10, 32760}); }), rt::ErrOverflow);
}

TEST(QuadParabola, XIntercepts)
{
    struct Case {
        Coeffs q;
        // With two intercepts the root using +sqrt(b^2 - 4ac) comes first, so a negative a puts
        // the smaller one in front: -1, 0, 4 gives 4 / -2 = -2, then 2.
        const char* text;
    } cases[] = {
        {{1, 2, 1}, "x-int =  -1"},
        {{2, 4, 2}, "x-int =  -1"},
        // A single intercept is not rounded.
        {{9, 6, 1}, "x-int =  -0.333333333333333"},
        {{1, -2, -3}, "x-int =   3  &  -1"},
        {{-1, 0, 4}, "x-int =   -2  &  2"},
        {{1, 0, -2}, "x-int =   1.414  &  -1.414"},
        {{1, 0, 5}, "No  x-intercepts"},
        {{1, 0, 0}, "x-int =  0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parabola::xIntercepts(c.q.a, c.q.b, c.q.c), QString::fromLatin1(c.text));
    }
    // The kind needs no double to hold b^2 - 4ac; an intercept beyond a double overflows.
    EXPECT_EQ(parabola::xIntercepts(1e200, 0, 1e200), "No  x-intercepts");
    // The second root is 1e300 / 1e-300 = 1e600, far beyond a double.
    EXPECT_EQ(kit::errorOf([] { parabola::xIntercepts(1e-300, -1e300, 0); }), rt::ErrOverflow);
}

TEST(QuadParabola, CoefficientsFromVertexForm)
{
    struct Case {
        // Expanding a(x + h)^2 + k gives b = 2ah and c = ah^2 + k: 2, 3, -1 becomes b = 12 and c =
        // 18 - 1 = 17. The results are texts rounded to four places.
        double a, h, k;
        const char* ta;
        const char* tb;
        const char* tc;
    } cases[] = {
        {2, 3, -1, "2", "12", "17"},
        {1, 0.5, 0, "1", "1", "0.25"},
        {1.0 / 3, 1, 0, "0.3333", "0.6667", "0.3333"},
        {-1, -2, 0, "-1", "4", "-4"},
        {0, 5, 0, "0", "0", "0"},
        // c = 1873.13425, a half at the fifth place.
        {2.5, 27.39, -2.396, "2.5", "136.95", "1873.1342"},
    };
    for (const auto& c : cases) {
        const auto q = parabola::fromVertexForm(c.a, c.h, c.k);
        EXPECT_EQ(q.a, c.ta);
        EXPECT_EQ(q.b, c.tb);
        EXPECT_EQ(q.c, c.tc);
    }
    // b would be 2 * 1e200 * 1e200 = 2e400, which must be reported as an overflow rather than
    // written as infinity.
    EXPECT_EQ(kit::errorOf([] { parabola::fromVertexForm(1e200, 1e200, 0); }), rt::ErrOverflow);
}

} // namespace
