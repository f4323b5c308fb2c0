// The real roots of a quadratic against roots chosen first, where b^2 dwarfs 4ac.
#include "tools/equations/RootsCalc.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Whether x is within a few rounding steps of the exact value.
testing::AssertionResult near(double x, double exact)
{
    if (std::fabs(x - exact) <= 1E-13 * std::fabs(exact)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << x << " is not " << exact;
}

// a (x - p)(x - q) with |p| up to 1E6 and q from 1 down to 2^-30 or 0: every coefficient is exact,
// so the roots must come out as p and q to the last few bits, however small 4ac is beside b^2.
TEST(QuadraticRoots, LargeAndTinyRootsKeepTheirDigits)
{
    for (double a : {1.0, -2.0, 0.375})
        for (double p : {1E6, -1E6, 999999.0, -40000.0, 1234.5, -3.0})
            for (double q : {1.0, -0x1p-10, 0x1p-20, -0x1p-30, 0.0}) {
                const double b = -a * (p + q);
                const double c = a * p * q;
                SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c);
                const equations::QuadraticRoots r = equations::quadraticRoots(a, b, c);
                ASSERT_TRUE(r.real);
                // x1 takes the plus sign of the square root: the larger root when a > 0.
                const bool pFirst = (p > q) == (a > 0);
                EXPECT_TRUE(near(r.x1, pFirst ? p : q));
                EXPECT_TRUE(near(r.x2, pFirst ? q : p));
            }
}

} // namespace
