// Sweeps of textbook decimals whose exact answer is a tie, against exact references: the
// quadratics a(x - p)(x - q) with p and q tenths, hundredths and quarters, typed as the exact
// decimals of their coefficients, and systems whose rows are decimal multiples of each other.
#include "DecimalTexts.h"

#include "platform/ExactNumber.h"
#include "tools/equations/LinearCalc.h"
#include "tools/equations/RootsCalc.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using sweep::decimal;
using sweep::typed;

// p and q: tenths from -2 to 2, some hundredths, quarters from -3 to 3.
std::vector<mpq_class> sweptRoots()
{
    std::vector<mpq_class> values;
    for (int n = -20; n <= 20; ++n) values.push_back(mpq_class(n, 10));
    for (int n : {-99, -47, -15, -3, 1, 7, 15, 35, 49, 83, 101, 333}) values.push_back(mpq_class(n, 100));
    for (int n = -12; n <= 12; n += 2) values.push_back(mpq_class(2 * n + 1, 4));
    for (mpq_class& v : values) v.canonicalize();
    return values;
}

TEST(DecimalTieSweep, QuadraticsWithDecimalRootsHaveTheirExactKindAndD)
{
    const std::vector<mpq_class> roots = sweptRoots();
    const char* leads[] = {"1", "-1", "2", "0.5", "4", "-3", "0.1", "2.5", "0.04"};
    int cases = 0, wrongKind = 0, wrongD = 0, wrongRoots = 0;
    for (const char* lead : leads) {
        const mpq_class a = rt::exactNumber(QString::fromLatin1(lead));
        for (size_t i = 0; i < roots.size(); ++i)
            for (size_t j = i; j < roots.size(); ++j) {
                const mpq_class &p = roots[i], &q = roots[j];
                // The coefficients as a student types them: their decimals, read back.
                const QString b = decimal(-a * (p + q)), c = decimal(a * p * q);
                const equations::QuadraticRoots r = equations::quadraticRoots(a, typed(b), typed(c));
                ++cases;
                if (!r.real) ++wrongKind;
                // D is 0 exactly for a double root, and then shows as "0".
                const bool dZero = r.discriminant == 0 && r.scaledDiscriminant == 0;
                if (dZero != (p == q) || (p == q && equations::discriminantText(r) != u"0")) ++wrongD;
                // x1 takes the plus sign of the root: the larger root when a > 0.
                const mpq_class& high = sgn(a) > 0 ? (p > q ? p : q) : (p > q ? q : p);
                const mpq_class& low = &high == &p ? q : p;
                if (r.x1 != rt::nearestDouble(high) || r.x2 != rt::nearestDouble(low)) {
                    ++wrongRoots;
                    ADD_FAILURE() << lead << "(x - " << p << ")(x - " << q << "): " << r.x1 << ", " << r.x2;
                }
            }
    }
    EXPECT_GT(cases, 10000);
    EXPECT_EQ(wrongKind, 0);
    EXPECT_EQ(wrongD, 0);
    EXPECT_EQ(wrongRoots, 0);
}

// Rows (a, b | c) and k times them, with decimal a, b, c and k: the determinant is exactly 0.
TEST(DecimalTieSweep, ProportionalDecimalRowsHaveNoSolution)
{
    const char* entries[] = {"0.1", "0.3", "0.7", "1.1", "-0.2", "2.5", "0.05", "3"};
    const char* factors[] = {"3", "0.3", "0.7", "-1.5", "0.01", "1.1"};
    int solved = 0, cases = 0;
    for (const char* x : entries)
        for (const char* y : entries)
            for (const char* k : factors) {
                const mpq_class a = typed(x), b = typed(y), m = typed(k);
                const mpq_class c = typed("1");
                const std::vector<std::vector<mpq_class>> two = {{a, b, c}, {typed(decimal(m * a)), typed(decimal(m * b)), m * c}};
                ++cases;
                if (equations::solveLinear(two)) ++solved;
                // Three rows: the third k times the first.
                const std::vector<std::vector<mpq_class>> three = {
                    {a, b, typed("0.2"), c}, {typed("0.4"), typed("0.5"), typed("0.6"), typed("2")},
                    {typed(decimal(m * a)), typed(decimal(m * b)), typed(decimal(m * typed("0.2"))), typed("3")}};
                ++cases;
                if (equations::solveLinear(three)) ++solved;
            }
    EXPECT_GT(cases, 700);
    EXPECT_EQ(solved, 0);
}

} // namespace
