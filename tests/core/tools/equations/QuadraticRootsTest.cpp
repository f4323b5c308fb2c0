// The real roots of a quadratic where b^2 dwarfs 4ac, against roots refined independently.
#include "tools/equations/RootsCalc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// A root of a x^2 + b x + c near x, refined by Newton's method in extended precision.
long double refined(double a, double b, double c, long double x)
{
    for (int i = 0; i < 8; ++i) {
        const long double slope = 2.0L * a * x + b;
        if (slope == 0) break;
        x -= ((a * x + b) * x + c) / slope;
    }
    return x;
}

// Whether x is within a few rounding steps of the exact value.
testing::AssertionResult near(double x, long double exact)
{
    if (std::fabs(x - exact) <= 1E-13L * std::fabs(exact)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << x << " is not " << double(exact);
}

// |b| up to 1E6 with a c so small that 4ac is a vanishing share of b^2: the textbook formula
// keeps only a few digits of the small root there, or none.
TEST(QuadraticRoots, LargeBAndTinyACKeepEveryDigit)
{
    for (double a : {1.0, -2.0, 0.0707})
        for (double b : {1E6, -1E6, 270148.55, -40000.0, 1234.5, -3.0})
            for (double c : {1.0, -0.001, 3.99E-6, -7E-9, 1E-12}) {
                SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c);
                const equations::QuadraticRoots r = equations::quadraticRoots(a, b, c);
                ASSERT_TRUE(r.real);
                const long double small = refined(a, b, c, -c / b);
                const long double large = refined(a, b, c, -b / a);
                // x1 takes the plus sign of the square root: the larger root when a > 0.
                const bool largeFirst = (large > small) == (a > 0);
                EXPECT_TRUE(near(r.x1, largeFirst ? large : small));
                EXPECT_TRUE(near(r.x2, largeFirst ? small : large));
            }
    // c = 0: the roots are -b/a and exactly 0.
    const equations::QuadraticRoots zero = equations::quadraticRoots(2, 1E6, 0);
    EXPECT_EQ(zero.x1, 0);
    EXPECT_EQ(zero.x2, -5E5);
}

} // namespace
