// The matrix algorithms: product, determinant, inverse, reduced row echelon form, cofactors,
// the pivot tolerance that keeps singular matrices singular, the random fill's entries, and the
// output texts.
#include "kit/Checks.h"
#include "platform/Random.h"
#include "platform/RuntimeError.h"
#include "tools/algebra/MatrixAlgebra.h"

#include <gtest/gtest.h>
#include <cmath>
#include <initializer_list>

using namespace algebra;

namespace {

// Builds a matrix from nested lists. There must be at least one row, and the first one fixes the
// number of columns, so the other rows must be of the same length.
Matrix make(std::initializer_list<std::initializer_list<double>> rows)
{
    Matrix m(int(rows.size()), int(rows.begin()->size()));
    int r = 0;
    for (const auto& row : rows) {
        int c = 0;
        for (double x : row) m(r, c++) = x;
        ++r;
    }
    return m;
}

// Compares size first and then entry by entry. A failed ASSERT leaves just this helper, which
// keeps the loops from reading outside the smaller matrix; the calling test goes on. A tolerance
// of 0 demands equal values.
void expectNear(const Matrix& actual, const Matrix& expected, double tolerance = 1e-12)
{
    ASSERT_EQ(actual.rows(), expected.rows());
    ASSERT_EQ(actual.cols(), expected.cols());
    for (int r = 0; r < actual.rows(); ++r)
        for (int c = 0; c < actual.cols(); ++c) EXPECT_NEAR(actual(r, c), expected(r, c), tolerance) << r << "," << c;
}

// A well-conditioned matrix of order n with entries that are not small integers.
Matrix sample(int n)
{
    // The diagonal is n + 2.5 and the n - 1 other entries of a row are sines, at most 1 in size.
    // The diagonal therefore outweighs the rest of its row, which guarantees a regular matrix for
    // every n.
    Matrix m(n, n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) m(r, c) = r == c ? n + 2.5 : std::sin((r + 1) * 7.0 + (c + 1) * 3.0);
    return m;
}

} // namespace

TEST(MatrixAlgebra, DeterminantsOfHandCheckedMatrices)
{
    struct Case {
        Matrix m;
        double det;
    };
    // The 49 worked along the first row: 2 * (0 * 5 + 1 * 4) = 8, then 3 * (2 * 5 + 1 * 1) = 33,
    // then 1 * (2 * 4 - 0 * 1) = 8.
    const Case cases[] = {
        {make({{0, 1}, {1, 0}}), -1},
        {make({{0, 2}, {3, 4}}), -6},
        {make({{1, 2}, {2, 4}}), 0},
        {make({{2, 0}, {0, 3}}), 6},
        {make({{0, 1, 1}, {1, 0, 0}, {0, 0, 1}}), -1},
        {make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), 0},
        {make({{2, -3, 1}, {2, 0, -1}, {1, 4, 5}}), 49},
        // Singular but not exactly so in binary: the round-off residue is no pivot.
        {make({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}), 0},
        // A badly scaled but regular matrix keeps its determinant.
        {make({{1e6, 0}, {0, 1e-8}}), 1e-2},
        // A tiny pivot of a regular matrix is exchanged, not taken for a singular one.
        {make({{1e-13, 1}, {1, 0}}), -1},
    };
    // The tolerance is absolute. The expected 0.01 of the badly scaled matrix lies far above it,
    // so a pivot of 1E-8 wrongly taken for 0 would be noticed.
    for (const Case& c : cases) EXPECT_NEAR(determinant(c.m), c.det, 1e-12) << c.det;
}

TEST(MatrixAlgebra, DeterminantOfAProductIsTheProductOfDeterminants)
{
    for (int n : {2, 3, 5, 10}) {
        const Matrix a = sample(n);
        Matrix b = sample(n);
        // Changing the first column makes b differ from a; otherwise the test would just square
        // one matrix.
        for (int r = 0; r < n; ++r) b(r, 0) += r + 1;
        const Matrix ab = multiply(a, b);
        // The ratio is compared because the determinants grow quickly with n. For n = 10 the
        // diagonal alone multiplies to about 9E+10, where an absolute tolerance of 1E-12 can't be
        // met.
        EXPECT_NEAR(determinant(ab) / (determinant(a) * determinant(b)), 1.0, 1e-12) << n;
    }
}

TEST(MatrixAlgebra, ProductOfRectangularMatrices)
{
    const Matrix a = make({{1, 2, 3}, {4, 5, 6}});
    const Matrix b = make({{7, 8}, {9, 10}, {11, 12}});
    // The first entry is 1 * 7 + 2 * 9 + 3 * 11 = 58.
    expectNear(multiply(a, b), make({{58, 64}, {139, 154}}), 0);
    // In the other order the same factors give a 3 x 3 matrix, so exchanged arguments or sizes
    // would show.
    expectNear(multiply(b, a), make({{39, 54, 69}, {49, 68, 87}, {59, 82, 105}}), 0);
    expectNear(multiply(make({{1, 2, 3}}), make({{4}, {5}, {6}})), make({{32}}), 0);
    EXPECT_EQ(kit::errorOf([] { multiply(make({{1e200}}), make({{1e200}})); }), rt::ErrOverflow);
}

// Typed decimals as the values they are: sums that cancel are 0, differences keep no binary residue.
TEST(MatrixAlgebra, EntryWiseAndProductsOfTypedDecimals)
{
    // Plain double arithmetic leaves about 5.6E-17 here. EXPECT_EQ accepts no such residue.
    EXPECT_EQ(multiply(make({{0.1, 0.2, -0.3}}), make({{1}, {1}, {1}}))(0, 0), 0.0);
    EXPECT_EQ(multiply(make({{1.1, 3}}), make({{1.1}, {-0.4}}))(0, 0), 0.01);
    // The last argument chooses subtraction; false adds. Doubles near 1.2E+11 lie about 0.000015
    // apart, so a plain difference would be near 0.345001 instead of 0.345.
    const Matrix difference = entryWise(make({{123456789012.345, 0.3}}), make({{123456789012, 0.1}}), true);
    EXPECT_EQ(difference(0, 0), 0.345);
    EXPECT_EQ(difference(0, 1), 0.2);
    EXPECT_EQ(entryWise(make({{0.1, -0.3}}), make({{0.2, 0.1}}), false)(0, 0), 0.3);
    EXPECT_EQ(scaled(make({{1.1, 0.7}}), 0.1, true)(0, 0), 11);
    // With false the entries are multiplied, with true divided. Plain doubles give
    // 2.0999999999999996 for 0.7 * 3.
    EXPECT_EQ(scaled(make({{1.1, 0.7}}), 3, false)(0, 1), 2.1);
    EXPECT_EQ(kit::errorOf([] { scaled(make({{1, 0}}), 0, true); }), rt::ErrDivisionByZero);
    // The entries are taken in order and the first failure decides. Here 0 / 0 comes first and is
    // an overflow, while the matrix above starts with 1 / 0, a division by zero.
    EXPECT_EQ(kit::errorOf([] { scaled(make({{0, 1}}), 0, true); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { entryWise(make({{1e308}}), make({{1e308}}), false); }), rt::ErrOverflow);
    // The first row adds to 0 and must be written so, not as a tiny number in scientific form.
    EXPECT_EQ(sumsText(make({{0.1, 0.2, -0.3}, {0.3, 0.6, 0.9}})),
              "The sums of ROWS are:\r\nR1: 0   R2: 1.8   \r\n\r\nThe sums of COLS are:\r\nC1: 0.4   C2: 0.8   C3: 0.6   \r\n\r\n"
              "The TOTAL sum is:   1.8");
}

TEST(MatrixAlgebra, InverseOfHandCheckedMatrices)
{
    // The determinant is 4 * 6 - 7 * 2 = 10, so the inverse is (6, -7; -2, 4) divided by 10.
    const auto inv = inverse(make({{4, 7}, {2, 6}}));
    // A singular matrix gives an empty result, so it must be checked before it is dereferenced.
    ASSERT_TRUE(inv);
    expectNear(*inv, make({{0.6, -0.7}, {-0.2, 0.4}}));
    const auto one = inverse(make({{4}}));
    ASSERT_TRUE(one);
    EXPECT_EQ((*one)(0, 0), 0.25);
    // A zero pivot is exchanged with a row below.
    const auto swapped = inverse(make({{0, 1}, {1, 0}}));
    ASSERT_TRUE(swapped);
    expectNear(*swapped, make({{0, 1}, {1, 0}}), 0);
    const auto tiny = inverse(make({{1e-13, 1}, {1, 0}}));
    ASSERT_TRUE(tiny);
    // The entry -1E-13 would pass as 0 under the default tolerance of 1E-12, hence the much
    // smaller one.
    expectNear(*tiny, make({{0, 1}, {1, -1e-13}}), 1e-20);
}

TEST(MatrixAlgebra, SingularMatricesHaveNoInverse)
{
    const Matrix singular[] = {
        make({{1, 2}, {2, 4}}),
        make({{0, 1, 1}, {1, 0, 0}, {0, 0, 0}}),
        make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}),
        // No pivot here is exactly 0; the round-off residue would give entries near 1E+16.
        make({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}),
        make({{1.1, 2.2}, {3.3, 6.6}}),
    };
    for (const Matrix& m : singular) EXPECT_FALSE(inverse(m)) << m(0, 0) << " " << m.rows();
    EXPECT_FALSE(inverse(make({{0}})));
    // The entry is not 0, but its reciprocal 1E+310 does not fit a double. This gives an empty
    // result like a singular matrix, not a runtime error.
    EXPECT_FALSE(inverse(make({{1e-310}}))) << "the arithmetic overflows";
}

TEST(MatrixAlgebra, TimesItsInverseIsTheIdentity)
{
    for (int n = 2; n <= 10; ++n) {
        const Matrix a = sample(n);
        const auto inv = inverse(a);
        ASSERT_TRUE(inv) << n;
        expectNear(multiply(a, *inv), Matrix::identity(n), 1e-13);
        // Inverting twice gives the matrix back.
        const auto back = inverse(*inv);
        ASSERT_TRUE(back);
        expectNear(*back, a, 1e-12);
    }
    // A badly scaled but regular matrix is still inverted.
    const auto scaled = inverse(make({{1e6, 0}, {0, 1e-8}}));
    ASSERT_TRUE(scaled);
    // Doubles near 1E+8 lie about 1.5E-8 apart, so this entry can't be held to the default
    // tolerance.
    expectNear(*scaled, make({{1e-6, 0}, {0, 1e8}}), 1e-6);
}

TEST(MatrixAlgebra, ReducedRowEchelonForm)
{
    // The rows stand for x + y = 3 and x - y = 1. The left part is reduced to the identity, which
    // leaves the solution x = 2, y = 1 in the last column.
    const auto r = reducedRowEchelon(make({{1, 1, 3}, {1, -1, 1}}));
    ASSERT_TRUE(r);
    expectNear(*r, make({{1, 0, 2}, {0, 1, 1}}));
    // A system of three equations: x = 1, y = -2, z = 3.
    const auto s = reducedRowEchelon(make({{2, 1, -1, -3}, {-3, -1, 2, 5}, {-2, 1, 2, 2}}));
    ASSERT_TRUE(s);
    expectNear(*s, make({{1, 0, 0, 1}, {0, 1, 0, -2}, {0, 0, 1, 3}}));
    // The second row is twice the first, so no second pivot exists. The result is then empty
    // rather than a partly reduced matrix.
    EXPECT_FALSE(reducedRowEchelon(make({{1, 2, 3}, {2, 4, 6}})));
    EXPECT_FALSE(reducedRowEchelon(make({{0, 1, 1}, {1, 0, 0}, {0, 0, 0}})));
    EXPECT_FALSE(reducedRowEchelon(make({{0.1, 0.2, 0.3, 1}, {0.4, 0.5, 0.6, 1}, {0.7, 0.8, 0.9, 1}})));
}

TEST(MatrixAlgebra, Cofactors)
{
    const auto two = cofactors(make({{1, 2}, {3, 4}}));
    ASSERT_TRUE(two);
    // The cofactors stay at the place of their entry: -3 belongs to the 2 in the first row. The
    // transposed form, as used for an inverse, would have -2 there.
    expectNear(two->matrix, make({{4, -3}, {-2, 1}}), 0);
    EXPECT_EQ(two->determinant, -2);

    const auto identity = cofactors(make({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
    ASSERT_TRUE(identity);
    expectNear(identity->matrix, make({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), 0);
    EXPECT_EQ(identity->determinant, 1);

    // (2, -3, 1; 2, 0, -1; 1, 4, 5): cofactors worked by hand.
    const auto three = cofactors(make({{2, -3, 1}, {2, 0, -1}, {1, 4, 5}}));
    ASSERT_TRUE(three);
    // The middle entry of the first row is -(2 * 5 + 1 * 1) = -11. The first row times its
    // cofactors gives 8 + 33 + 8 = 49, the determinant checked next.
    expectNear(three->matrix, make({{4, -11, 8}, {19, 9, -11}, {3, 4, 6}}), 1e-12);
    EXPECT_NEAR(three->determinant, 49, 1e-12);
    // Cofactors of thousandths have six places; -0.764385, a half, goes to the even neighbour.
    const auto halves = cofactors(make({{-0.765, 0.277, 0.889}, {-0.333, -0.987, -0.526}, {0.015, -0.843, 0.054}}));
    ASSERT_TRUE(halves);
    // The exact value is -(0.277 * 0.054 + 0.889 * 0.843) = -(0.014958 + 0.749427) = -0.764385.
    // The fifth place goes to 8, which is even, instead of 9.
    EXPECT_EQ(halves->matrix(1, 0), -0.76438);
    // Likewise -0.04131 - 0.013335 = -0.054645, and the 4 is kept because it is even.
    EXPECT_EQ(halves->matrix(1, 1), -0.05464);

    EXPECT_FALSE(cofactors(make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})));
    EXPECT_FALSE(cofactors(make({{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}})));
    // A 2 x 2 whose determinant overflows cannot be determined either.
    EXPECT_FALSE(cofactors(make({{1e200, 1}, {1, 1e200}})));
}

TEST(MatrixAlgebra, OutputTexts)
{
    const Matrix sum = make({{6, 8}, {10, 12}});
    // Without a bar, five spaces follow each entry, the last one in a row included, and the lines
    // end in "\r\n".
    EXPECT_EQ(resultText(" Result of Addition,  (M1 + M2)", sum),
              " Result of Addition,  (M1 + M2)\r\n\r\n 6     8     \r\n 10     12     ");
    const Matrix rref = make({{1, 0, 2}, {0, 1, 1}});
    // The third argument is the number of columns before the bar, here the two unknowns. The
    // entries are also spaced more closely than in the plain form.
    EXPECT_EQ(resultText(" Reduced Row Echelon Form of M1", rref, 2),
              " Reduced Row Echelon Form of M1\r\n\r\n 1  0   |   2  \r\n 0  1   |   1  ");
    // A square matrix has the bar after its last column.
    EXPECT_EQ(resultText("T", make({{1}}), 1), "T\r\n\r\n 1   |   ");
    // Fractions are written with 15 digits, and a negative zero loses its sign.
    EXPECT_EQ(resultText("T", make({{1.0 / 3, -0.0}})), "T\r\n\r\n 0.333333333333333     0     ");
    EXPECT_EQ(sumsText(make({{1, 2}, {3, 4}})),
              "The sums of ROWS are:\r\nR1: 3   R2: 7   \r\n\r\nThe sums of COLS are:\r\nC1: 4   C2: 6   \r\n\r\n"
              "The TOTAL sum is:   10");
    EXPECT_EQ(determinantText(-6), " Determinant\r\n\r\n The determinant of Matrix 1 (M1) =  -6");
}

TEST(MatrixAlgebra, TransposeSwapsTheSize)
{
    expectNear(make({{1, 2, 3}, {4, 5, 6}}).transposed(), make({{1, 4}, {2, 5}, {3, 6}}), 0);
    expectNear(Matrix::identity(2), make({{1, 0}, {0, 1}}), 0);
}

namespace {

// A random source that returns the same number on each call, so the entry drawn depends on the
// chosen r alone.
class FixedRandom : public rt::RandomSource {
public:
    explicit FixedRandom(double r) : m_r(r) {}
    double next() override { return m_r; }

private:
    double m_r;
};

} // namespace

TEST(MatrixAlgebra, RandomEntriesRunFromMinusNineToNine)
{
    // The range from 0 to 1 is divided into 19 equal parts for -9 to 9. The pairs sit on both
    // sides of a border: 0.0526 * 19 = 0.9994 is still in the first part, 0.0527 * 19 = 1.0013 in
    // the second.
    const struct {
        double r;
        int entry;
    } cases[] = {{0, -9}, {0.0526, -9}, {0.0527, -8}, {0.5, 0}, {0.9473, 8}, {0.9474, 9}, {0.99999, 9}};
    for (const auto& c : cases) {
        FixedRandom source(c.r);
        EXPECT_EQ(randomEntry(source), c.entry) << c.r;
    }
}
