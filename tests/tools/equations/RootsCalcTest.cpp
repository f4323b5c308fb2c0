// The quadratic roots and the integer factor text: every case of the factoring, the perfect-
// square test and where the integer arithmetic overflows.
#include "kit/Checks.h"
#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"
#include "tools/equations/RootsCalc.h"

#include <gtest/gtest.h>

using equations::factorText;

namespace {

TEST(RootsCalc, FactorTextOfEveryCase)
{
    struct Case {
        double a, b, c;
        const char* text;
    };
    const Case cases[] = {
        // b and c non-zero
        {1, -3, 2, "Factors to:   (x - 2) * (x - 1)"},
        {2, -4, -6, "Factors to:   2 * (x - 3) * (x + 1)"},
        {-1, 1, 6, "Factors to:   -1 * (x - 3) * (x + 2)"},
        {-2, 2, 12, "Factors to:   -2 * (x - 3) * (x + 2)"},
        {6, 5, 1, "Factors to:   (3x + 1) * (2x + 1)"},
        {6, -5, 1, "Factors to:   (2x - 1) * (3x - 1)"},
        {4, 4, 1, "Factors to:   (2x + 1) * (2x + 1)"},
        {1, 1, -1, "No integral factors"},
        // c = 0: x is a factor
        {2, 4, 0, "Factors to:   2x * (x + 2)"},
        {-3, 6, 0, "Factors to:   -3x * (x - 2)"},
        {4, -6, 0, "Factors to:   2x * (2x - 3)"},
        {1, 3, 0, "Factors to:   x * (x + 3)"},
        {1, -3, 0, "Factors to:   x * (x - 3)"},
        {-1, 3, 0, "Factors to:   -x * (x - 3)"},
        {-1, -3, 0, "Factors to:   -x * (x + 3)"},
        {-2, -3, 0, "Factors to:   -x * (2x + 3)"},
        // b = 0: difference of two squares
        {1, 0, -9, "Factors to:   (x + 3) * (x - 3)"},
        {4, 0, -9, "Factors to:   (2x + 3) * (2x - 3)"},
        {-1, 0, 16, "Factors to:    -1 * (x + 4) * (x - 4)"},
        {-4, 0, 16, "Factors to:   -4 * (x + 2) * (x - 2)"},
        {-9, 0, 4, "Factors to:    -1 * (3x + 2) * (3x - 2)"},
        {2, 0, -8, "Factors to:   2 * (x + 2) * (x - 2)"},
        {1, 0, -2, "No integral factors"},
        {1, 0, 0, "No integral factors"},
        // Fractional coefficients factor where the whole-number arithmetic stays right...
        {-0.5, 3, 0, "Factors to:   -x * (0.5x - 3)"},
        {1.5, 3, 0, "Factors to:   x * (1.5x + 3)"},
        {-2.5, 5, 0, "Factors to:   -x * (2.5x - 5)"},
        {2.5, 0, -10, "Factors to:   2.5 * (x + 2) * (x - 2)"},
        // The text's five places are rounded as the decimals typed, halves to the even neighbour.
        {1.000055, 3, 0, "Factors to:   x * (1.00006x + 3)"},
        {1.5, 1.000185, 0, "Factors to:   x * (1.5x + 1.00018)"},
        {1.000025, -2, 0, "Factors to:   x * (1.00002x - 2)"},
        // ...and not where rounding them would factor another quadratic.
        {2.5, 6, 3.5, "No integral factors"},
        {0.5, 3, 4, "No integral factors"},
        {2.5, 5, 2.5, "No integral factors"},
        {0.25, 0, -1, "No integral factors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(factorText(c.a, c.b, c.c), c.text) << c.a << ", " << c.b << ", " << c.c;
    }
}

TEST(RootsCalc, LargeNumbersOverflowInTheIntegerArithmetic)
{
    // The discriminant 1.6E+9 is beyond the perfect-square scan.
    EXPECT_EQ(kit::errorOf([] { factorText(1, 40000, 1); }), rt::ErrOverflow);
    // (x - 32767)(x - 1): the root numerator 65534 is beyond 16 bits.
    EXPECT_EQ(kit::errorOf([] { factorText(1, -32768, 32767); }), rt::ErrOverflow);
    // Coprime coefficients near 3.6E+7 reach the same overflow without a long search first.
    EXPECT_EQ(kit::errorOf([] { factorText(36006000, 71999999, 35994000); }), rt::ErrOverflow);
    // A coefficient beyond 32 bits in the common-factor search.
    EXPECT_EQ(kit::errorOf([] { factorText(4, 0, -4E10); }), rt::ErrOverflow);
    // Just inside every range.
    EXPECT_EQ(factorText(1, -32767, 0), "Factors to:   x * (x - 32767)");
    EXPECT_EQ(factorText(1, 0, -1073676288.0), "No integral factors");
}

TEST(RootsCalc, PerfectSquares)
{
    for (double p : {0.0, 1.0, 4.0, 9.0, 1073610756.0 /* 32766^2 */}) EXPECT_TRUE(equations::isPSq(p)) << p;
    for (double p : {-4.0, 2.0, 2.25, 1073610757.0}) EXPECT_FALSE(equations::isPSq(p)) << p;
    EXPECT_EQ(kit::errorOf([] { equations::isPSq(1073676289.0); }), rt::ErrOverflow);
}

TEST(RootsCalc, Roots)
{
    const equations::QuadraticRoots real = equations::quadraticRoots(1, -3, 2);
    EXPECT_TRUE(real.real);
    EXPECT_EQ(real.discriminant, 1);
    EXPECT_EQ(real.x1, 2);
    EXPECT_EQ(real.x2, 1);
    const equations::QuadraticRoots complex = equations::quadraticRoots(-1, 2, -5);
    EXPECT_FALSE(complex.real);
    EXPECT_EQ(complex.discriminant, -16);
    EXPECT_EQ(complex.x1, 1);
    EXPECT_EQ(complex.im, 2);
    EXPECT_EQ(kit::errorOf([] { equations::quadraticRoots(1, 1E200, 1); }), rt::ErrOverflow);
}

TEST(RootsCalc, TheDiscriminantIsRoundedFromItsExactValue)
{
    // 0^2 + 4 * 0.25375 is 1.015, whose double lies below the half: D reads 1.02.
    const equations::QuadraticRoots r =
        equations::quadraticRoots(mpq_class(1), mpq_class(0), rt::exactNumber(QStringLiteral("-0.25375")));
    EXPECT_EQ(equations::discriminantText(r).toStdString(), "1.02");
}

} // namespace
