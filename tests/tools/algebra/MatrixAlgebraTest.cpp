// The matrix algorithms: product, determinant, inverse, reduced row echelon form, cofactors,
// the pivot tolerance that keeps singular matrices singular, and the output texts.
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/algebra/MatrixAlgebra.h"

#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>

using namespace algebra;

namespace {

Matrix make(std::initializer_list<std::initializer_list<double>> rows)
{
    Matrix m;
    int r = 1;
    for (const auto& row : rows) {
        int c = 1;
        for (double x : row) m(r, c++) = x;
        ++r;
    }
    return m;
}

double det(Matrix m, int n) { return deter(m, n); }

void expectNear(const Matrix& actual, const Matrix& expected, int rows, int cols, double tolerance = 1e-12)
{
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c) EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << r << "," << c;
}

// A well-conditioned matrix of order n with entries that are not small integers.
Matrix sample(int n)
{
    Matrix m;
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c) m(r, c) = r == c ? n + 2.5 : std::sin(r * 7.0 + c * 3.0);
    return m;
}

} // namespace

TEST(MatrixAlgebra, DeterminantsOfHandCheckedMatrices)
{
    struct Case {
        Matrix m;
        int n;
        double det;
    };
    const Case cases[] = {
        {make({{0, 1}, {1, 0}}), 2, -1},
        {make({{0, 2}, {3, 4}}), 2, -6},
        {make({{1, 2}, {2, 4}}), 2, 0},
        {make({{2, 0}, {0, 3}}), 2, 6},
        {make({{0, 1, 1}, {1, 0, 0}, {0, 0, 1}}), 3, -1},
        {make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 3, 0},
        {make({{2, -3, 1}, {2, 0, -1}, {1, 4, 5}}), 3, 49},
        // Singular but not exactly so in binary: the round-off residue is no pivot.
        {make({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}), 3, 0},
        // A badly scaled but regular matrix keeps its determinant.
        {make({{1e6, 0}, {0, 1e-8}}), 2, 1e-2},
        // A tiny pivot of a regular matrix is exchanged, not taken for a singular one.
        {make({{1e-13, 1}, {1, 0}}), 2, -1},
    };
    for (const Case& c : cases) EXPECT_NEAR(det(c.m, c.n), c.det, 1e-12) << c.det;
}

TEST(MatrixAlgebra, DeterminantOfAProductIsTheProductOfDeterminants)
{
    for (int n : {2, 3, 5, 10}) {
        const Matrix a = sample(n);
        Matrix b = sample(n);
        for (int r = 1; r <= n; ++r) b(r, 1) += r;
        const Matrix ab = multiply(a, b, n, n, n);
        EXPECT_NEAR(det(ab, n) / (det(a, n) * det(b, n)), 1.0, 1e-12) << n;
    }
}

TEST(MatrixAlgebra, ProductOfRectangularMatrices)
{
    const Matrix a = make({{1, 2, 3}, {4, 5, 6}});
    const Matrix b = make({{7, 8}, {9, 10}, {11, 12}});
    const Matrix c = multiply(a, b, 2, 3, 2);
    expectNear(c, make({{58, 64}, {139, 154}}), 2, 2, 0);
    // Everything outside the product's size is 0.
    EXPECT_EQ(c(3, 3), 0);
    EXPECT_EQ(kit::errorOf([] { multiply(make({{1e200}}), make({{1e200}}), 1, 1, 1); }), rt::ErrOverflow);
}

TEST(MatrixAlgebra, InverseOfHandCheckedMatrices)
{
    const auto inv = inverse(make({{4, 7}, {2, 6}}), 2);
    ASSERT_TRUE(inv);
    expectNear(*inv, make({{0.6, -0.7}, {-0.2, 0.4}}), 2, 2);
    const auto one = inverse(make({{4}}), 1);
    ASSERT_TRUE(one);
    EXPECT_EQ((*one)(1, 1), 0.25);
    // A zero pivot is exchanged with a row below.
    const auto swapped = inverse(make({{0, 1}, {1, 0}}), 2);
    ASSERT_TRUE(swapped);
    expectNear(*swapped, make({{0, 1}, {1, 0}}), 2, 2, 0);
    const auto tiny = inverse(make({{1e-13, 1}, {1, 0}}), 2);
    ASSERT_TRUE(tiny);
    expectNear(*tiny, make({{0, 1}, {1, -1e-13}}), 2, 2, 1e-20);
}

TEST(MatrixAlgebra, SingularMatricesHaveNoInverse)
{
    struct Case {
        Matrix m;
        int n;
    };
    const Case singular[] = {
        {make({{1, 2}, {2, 4}}), 2},
        {make({{0, 1, 1}, {1, 0, 0}, {0, 0, 0}}), 3},
        {make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 3},
        // No pivot here is exactly 0; the round-off residue would give entries near 1E+16.
        {make({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}), 3},
        {make({{1.1, 2.2}, {3.3, 6.6}}), 2},
    };
    for (const Case& c : singular) EXPECT_FALSE(inverse(c.m, c.n)) << c.m(1, 1) << " " << c.n;
    EXPECT_FALSE(inverse(make({{0}}), 1));
    EXPECT_FALSE(inverse(make({{1e-310}}), 1)) << "the arithmetic overflows";
}

TEST(MatrixAlgebra, TimesItsInverseIsTheIdentity)
{
    for (int n = 2; n <= 10; ++n) {
        const Matrix a = sample(n);
        const auto inv = inverse(a, n);
        ASSERT_TRUE(inv) << n;
        const Matrix product = multiply(a, *inv, n, n, n);
        Matrix identity;
        for (int i = 1; i <= n; ++i) identity(i, i) = 1;
        expectNear(product, identity, n, n, 1e-13);
        // Inverting twice gives the matrix back.
        const auto back = inverse(*inv, n);
        ASSERT_TRUE(back);
        expectNear(*back, a, n, n, 1e-12);
    }
    // A badly scaled but regular matrix is still inverted.
    const auto scaled = inverse(make({{1e6, 0}, {0, 1e-8}}), 2);
    ASSERT_TRUE(scaled);
    expectNear(*scaled, make({{1e-6, 0}, {0, 1e8}}), 2, 2, 1e-6);
}

TEST(MatrixAlgebra, ReducedRowEchelonForm)
{
    const auto r = reducedRowEchelon(make({{1, 1, 3}, {1, -1, 1}}), 2, 3);
    ASSERT_TRUE(r);
    expectNear(*r, make({{1, 0, 2}, {0, 1, 1}}), 2, 3);
    // A system of three equations: x = 1, y = -2, z = 3.
    const auto s = reducedRowEchelon(make({{2, 1, -1, -3}, {-3, -1, 2, 5}, {-2, 1, 2, 2}}), 3, 4);
    ASSERT_TRUE(s);
    expectNear(*s, make({{1, 0, 0, 1}, {0, 1, 0, -2}, {0, 0, 1, 3}}), 3, 4);
    EXPECT_FALSE(reducedRowEchelon(make({{1, 2, 3}, {2, 4, 6}}), 2, 3));
    EXPECT_FALSE(reducedRowEchelon(make({{0, 1, 1}, {1, 0, 0}, {0, 0, 0}}), 3, 3));
    EXPECT_FALSE(reducedRowEchelon(make({{0.1, 0.2, 0.3, 1}, {0.4, 0.5, 0.6, 1}, {0.7, 0.8, 0.9, 1}}), 3, 4));
}

TEST(MatrixAlgebra, Cofactors)
{
    const auto two = cofactors(make({{1, 2}, {3, 4}}), 2);
    ASSERT_TRUE(two);
    expectNear(two->matrix, make({{4, -3}, {-2, 1}}), 2, 2, 0);
    EXPECT_EQ(two->determinant, -2);

    const auto identity = cofactors(make({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), 3);
    ASSERT_TRUE(identity);
    expectNear(identity->matrix, make({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), 3, 3, 0);
    EXPECT_EQ(identity->determinant, 1);

    // (2, -3, 1; 2, 0, -1; 1, 4, 5): cofactors worked by hand.
    const auto three = cofactors(make({{2, -3, 1}, {2, 0, -1}, {1, 4, 5}}), 3);
    ASSERT_TRUE(three);
    expectNear(three->matrix, make({{4, -11, 8}, {19, 9, -11}, {3, 4, 6}}), 3, 3, 1e-12);
    EXPECT_NEAR(three->determinant, 49, 1e-12);

    EXPECT_FALSE(cofactors(make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 3));
    EXPECT_FALSE(cofactors(make({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}), 3));
    // A 2 x 2 whose determinant overflows cannot be determined either.
    EXPECT_FALSE(cofactors(make({{1e200, 1}, {1, 1e200}}), 2));
}

TEST(MatrixAlgebra, OutputTexts)
{
    const Matrix sum = make({{6, 8}, {10, 12}});
    EXPECT_EQ(resultText(" Result of Addition,  (M1 + M2)", sum, 2, 2),
              " Result of Addition,  (M1 + M2)\r\n\r\n 6     8     \r\n 10     12     ");
    const Matrix rref = make({{1, 0, 2}, {0, 1, 1}});
    EXPECT_EQ(resultText(" Reduced Row Echelon Form of M1", rref, 2, 3, 2),
              " Reduced Row Echelon Form of M1\r\n\r\n 1  0   |   2  \r\n 0  1   |   1  ");
    // A square matrix has the bar after its last column.
    EXPECT_EQ(resultText("T", make({{1}}), 1, 1, 1), "T\r\n\r\n 1   |   ");
    EXPECT_EQ(resultText("T", make({{1.0 / 3, -0.0}}), 1, 2), "T\r\n\r\n 0.333333333333333     0     ");
    EXPECT_EQ(sumsText(make({{1, 2}, {3, 4}}), 2, 2),
              "The sums of ROWS are:\r\nR1: 3   R2: 7   \r\n\r\nThe sums of COLS are:\r\nC1: 4   C2: 6   \r\n\r\n"
              "The TOTAL sum is:   10");
    EXPECT_EQ(determinantText(-6), " Determinant\r\n\r\n The determinant of Matrix 1 (M1) =  -6");
}
