// The cubic's roots for its coefficients exactly as typed: whole roots beside a large one, pairs
// that typed whole numbers do not make double, and decimal cubes. Sweeps are checked against
// references worked out apart from the solver: the roots they were built from, or the real root
// by Newton's method in 1000-bit arithmetic and the quadratic it leaves solved there.
#include "CubicShown.h"
#include "platform/ExactNumber.h"
#include "platform/ExactShown.h"
#include "platform/NumberRoutines.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "tools/equations/CubicCalc.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <mpfr.h>
#include <vector>

namespace {

using Texts = std::array<QString, 4>;

QStringList shownFor(const Texts& typed)
{
    std::array<mpq_class, 4> exact;
    for (size_t i = 0; i < 4; ++i) exact[i] = rt::exactNumber(typed[i]);
    const equations::CubicTexts t = equations::cubicTexts(equations::cubicRoots(exact));
    return {t.zeros, t.x1, t.x2, t.x3};
}

QStringList shownFor(const equations::CubicRoots& roots) { return cubicshown::shownFor(roots); }
using cubicshown::pairShown;
using cubicshown::realShown;

QStringList identicalShown(const char* x)
{
    const QString line = QStringLiteral(" =  ") + x;
    return {"3 Identical Real Roots", "X(1)" + line, "X(2)" + line, "X(3)" + line};
}

std::string joined(const QStringList& lines) { return lines.join(" | ").toStdString(); }

// Whole roots beside one of 100000 show whole; a pair that exactly typed whole numbers do not
// make double shows as the pair it is, to its last digit; a cube of decimals shows its root.
TEST(CubicAsTyped, ShowsTheRootsOfTheNumbersTyped)
{
    const struct {
        Texts typed;
        QStringList shown;
    } cases[] = {
        {{"1", "-100005", "500006", "-600000"}, realShown("100000", "2", "3")},
        {{"1", "-100000", "1", "-100000"}, pairShown("100000", "0", "1")},
        {{"-3", "0.009", "-0.000009", "0.000000003"}, identicalShown("0.001")},
        {{"1", "-0.003", "0.000003", "-0.000000001"}, identicalShown("0.001")},
        {{"1", "-400000", "40000000000", "3"}, pairShown("-7.5E-11", "2.0E+5", "0.003873")},
        {{"1", "-2E8", "1E16", "4E8"}, pairShown("-4.0E-8", "1.0E+8", "2")},
        {{"1", "-5999", "8994000", "9000003"}, pairShown("-1", "3000", "0.031618")},
        {{"1", "-6001", "9006000", "-9000001"}, realShown("3000.01826", "1", "2999.981739")},
        // Coefficients 1E600 apart, roots a double holds.
        {{"1", "-1E300", "1E-300", "-1E-300"}, pairShown("1.0E+300", "0", "1.0E-300")},
        // Exactly double and triple: (x - 0.1)^2 (x + 0.3), 2 (x - 0.25)^3.
        {{"1", "0.1", "-0.05", "0.003"}, realShown("0.1", "-0.3", "0.1")},
        {{"2", "-1.5", "0.375", "-0.03125"}, identicalShown("0.25")},
        // A root that is a half at the sixth place goes to the even neighbour as the value it is,
        // not as its double: x (x - 1)(x - 0.0010005), and the pair 0.0010005 +- i beside 1.
        {{"1", "-1.0010005", "0.0010005", "0"}, realShown("1", "0", "0.001")},
        {{"1", "-1.002001", "1.00200200100025", "-1.00000100100025"}, pairShown("1", "0.001", "1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined({c.typed[0], c.typed[1], c.typed[2], c.typed[3]}));
        try {
            EXPECT_EQ(joined(shownFor(c.typed)), joined(c.shown));
        } catch (const rt::RuntimeError& error) {
            ADD_FAILURE() << error.description().toStdString();
        }
    }
}

// A number exactly as typed, in the locale's form and in every form a box reads.
TEST(CubicAsTyped, ReadsEachTypedNumberExactly)
{
    const struct {
        const char* text;
        const char* exact;
    } cases[] = {
        {"0.1", "1/10"}, {"-0.000009", "-9/1000000"}, {"40000000000", "40000000000"}, {"1E16", "10000000000000000"},
        {"-2E8", "-200000000"}, {"2.5e-3", "1/400"}, {" +.5 ", "1/2"}, {"7.", "7"}, {"&HFFFF", "-1"}, {"&O17", "15"},
        {"123456789012345678", "123456789012345678"}, {"0", "0"}, {"-0", "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(rt::exactNumber(QString::fromLatin1(c.text)).get_str(), c.exact) << c.text;
    // Refused as toDouble refuses it: not a number (13), beyond a double (6).
    for (const char* refused : {"", "1,5", "1E", "--1", "1e400", "abc"}) {
        const QString text = QString::fromLatin1(refused);
        int expected = 0, got = 0;
        try {
            rt::toDouble(text);
        } catch (const rt::RuntimeError& error) {
            expected = error.number();
        }
        try {
            rt::exactNumber(text);
        } catch (const rt::RuntimeError& error) {
            got = error.number();
        }
        EXPECT_NE(expected, 0) << refused;
        EXPECT_EQ(got, expected) << refused;
    }
}

// In a locale with a decimal comma, the comma is the decimal point and a group is refused, as
// every box reads them; Arabic-Indic digits read as 0-9.
TEST(CubicAsTyped, ReadsTheLocalesForm)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(rt::exactNumber(QStringLiteral("0,009")).get_str(), "9/1000");
    EXPECT_EQ(rt::exactNumber(QStringLiteral("-2,5E-3")).get_str(), "-1/400");
    EXPECT_EQ(rt::exactNumber(QStringLiteral("\u0661\u066b\u0665")).get_str(), "3/2");
    EXPECT_THROW(rt::exactNumber(QStringLiteral("1.234")), rt::RuntimeError);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(joined(shownFor(Texts{"-3", "0.009", "-0.000009", "0.000000003"})), joined(identicalShown("0.001")));
}

// (x -+ 100000)(x - r)(x - s) for r <= s from -20 to 20, times four leading coefficients: every
// root shows whole, 100000 as "100000".
TEST(CubicAsTyped, WholeRootsBesideOneOf100000ShowWhole)
{
    int faults = 0, count = 0;
    std::string first;
    for (const long a : {1L, 2L, -3L, 10L})
        for (const long big : {100000L, -100000L})
            for (long r = -20; r <= 20; ++r)
                for (long s = r; s <= 20; ++s) {
                    ++count;
                    // a (x - big)(x - r)(x - s), expanded.
                    const long b = -a * (big + r + s), c = a * (big * r + big * s + r * s), d = -a * big * r * s;
                    long sorted[3] = {big, r, s};
                    std::sort(sorted, sorted + 3);
                    const auto text = [](long x) { return QString::number(x); };
                    const QStringList want{"3 Real Roots", "X(1) =  " + text(sorted[2]), "X(2) =  " + text(sorted[0]),
                                           "X(3) =  " + text(sorted[1])};
                    QStringList got;
                    try {
                        got = shownFor(Texts{text(a), text(b), text(c), text(d)});
                    } catch (const rt::RuntimeError& error) {
                        got = {error.description()};
                    }
                    if (got != want && ++faults <= 3) first += "\n  " + text(a).toStdString() + " (x - " + text(big).toStdString() + ")(x - " + text(r).toStdString() + ")(x - " + text(s).toStdString() + "): " + joined(got);
                }
    EXPECT_EQ(faults, 0) << count << " cubics, first:" << first;
}

// x (x - 1)(x - r) for 2,000 roots r from 0.0010005 to 0.98 whose seventh decimal is 5: the middle
// root shows r to six places, the half going to the even neighbour as r itself makes it.
TEST(CubicAsTyped, RootsHalfwayAtTheSixthPlaceRoundAsTheValueTheyAre)
{
    int faults = 0;
    std::string first;
    for (long k = 0; k < 2000; ++k) {
        const mpq_class r(10005 + 4870 * k, 10000000);
        const QString typed = rt::str(r.get_d());
        const QString want = "X(3) =  " + rt::str(rt::shownRounded(r, 6));
        QStringList got;
        try {
            got = shownFor(Texts{"1", rt::str(mpq_class(-1 - r).get_d()), typed, "0"});
        } catch (const rt::RuntimeError& error) {
            got = {error.description()};
        }
        if ((got.size() != 4 || got[3] != want) && ++faults <= 3) first += "\n  r = " + typed.toStdString() + ": " + joined(got);
    }
    EXPECT_EQ(faults, 0) << "first:" << first;
}

} // namespace

namespace {

// A number of 1000 bits, freed with its scope.
struct Big {
    mpfr_t v;
    Big() { mpfr_init2(v, 1000); }
    ~Big() { mpfr_clear(v); }
    Big(const Big&) = delete;
    Big& operator=(const Big&) = delete;
};

// p(x) = k0 x^3 + k1 x^2 + k2 x + k3 and p'(x) at x, in 1000 bits.
void valueAndSlope(const std::array<mpz_class, 4>& k, const Big& x, Big& value, Big& slope)
{
    Big t;
    mpfr_set_z(value.v, k[0].get_mpz_t(), MPFR_RNDN);
    mpfr_set_ui(slope.v, 0, MPFR_RNDN);
    for (int i = 1; i < 4; ++i) {
        mpfr_mul(slope.v, slope.v, x.v, MPFR_RNDN);
        mpfr_add(slope.v, slope.v, value.v, MPFR_RNDN);
        mpfr_mul(value.v, value.v, x.v, MPFR_RNDN);
        mpfr_add_z(value.v, value.v, k[size_t(i)].get_mpz_t(), MPFR_RNDN);
    }
}

// The roots of the whole cubic k as the window would show them, worked out in 1000 bits: the real
// root near `start` by Newton's method, then the quadratic that dividing it out leaves,
// k0 x^2 + (k1 + k0 r) x + (k2 + k1 r + k0 r^2). The kind is the sign of the exact discriminant.
equations::CubicRoots reference(const std::array<mpz_class, 4>& k, long start)
{
    Big r, value, slope, step;
    mpfr_set_si(r.v, start, MPFR_RNDN);
    for (int i = 0; i < 200; ++i) {
        valueAndSlope(k, r, value, slope);
        if (mpfr_zero_p(value.v)) break;
        mpfr_div(step.v, value.v, slope.v, MPFR_RNDN);
        mpfr_sub(r.v, r.v, step.v, MPFR_RNDN);
    }
    Big b1, c1, t, disc, root;
    mpfr_mul_z(b1.v, r.v, k[0].get_mpz_t(), MPFR_RNDN);
    mpfr_add_z(b1.v, b1.v, k[1].get_mpz_t(), MPFR_RNDN);  // k1 + k0 r
    mpfr_mul(c1.v, b1.v, r.v, MPFR_RNDN);
    mpfr_add_z(c1.v, c1.v, k[2].get_mpz_t(), MPFR_RNDN);  // k2 + (k1 + k0 r) r
    mpfr_sqr(disc.v, b1.v, MPFR_RNDN);
    mpfr_mul_z(t.v, c1.v, k[0].get_mpz_t(), MPFR_RNDN);
    mpfr_mul_ui(t.v, t.v, 4, MPFR_RNDN);
    mpfr_sub(disc.v, disc.v, t.v, MPFR_RNDN);
    const mpz_class &a = k[0], &b = k[1], &c = k[2], &d = k[3];
    const mpz_class exact = 18 * a * b * c * d - 4 * b * b * b * d + b * b * c * c - 4 * a * c * c * c - 27 * a * a * d * d;
    equations::CubicRoots out;
    const double x = mpfr_get_d(r.v, MPFR_RNDN);
    Big twoA;
    mpfr_set_z(twoA.v, a.get_mpz_t(), MPFR_RNDN);
    mpfr_mul_ui(twoA.v, twoA.v, 2, MPFR_RNDN);
    if (sgn(exact) < 0) {
        out.kind = equations::CubicRoots::OneReal;
        out.x1 = x;
        mpfr_neg(t.v, b1.v, MPFR_RNDN);
        mpfr_div(t.v, t.v, twoA.v, MPFR_RNDN);
        out.re = mpfr_get_d(t.v, MPFR_RNDN) + 0.0;
        mpfr_neg(disc.v, disc.v, MPFR_RNDN);
        mpfr_sqrt(root.v, disc.v, MPFR_RNDN);
        mpfr_div(root.v, root.v, twoA.v, MPFR_RNDN);
        mpfr_abs(root.v, root.v, MPFR_RNDN);
        out.im = mpfr_get_d(root.v, MPFR_RNDN);
        return out;
    }
    mpfr_sqrt(root.v, disc.v, MPFR_RNDN);
    double y[3] = {x, 0, 0};
    for (int sign : {1, -1}) {
        mpfr_mul_si(t.v, root.v, sign, MPFR_RNDN);
        mpfr_sub(t.v, t.v, b1.v, MPFR_RNDN);
        mpfr_div(t.v, t.v, twoA.v, MPFR_RNDN);
        y[sign > 0 ? 1 : 2] = mpfr_get_d(t.v, MPFR_RNDN) + 0.0;
    }
    std::sort(y, y + 3);
    out.kind = equations::CubicRoots::ThreeReal;
    out.x1 = y[2];
    out.x2 = y[0];
    out.x3 = y[1];
    return out;
}

// (x - s)(x - m)^2 + d, typed as the whole numbers it expands to (beyond 2^53 for large m), with
// m from 10 to 7E8 and d from 1 to a few roundings of the coefficients: a pair just apart, real
// or complex, shown as that pair in every digit.
TEST(CubicAsTyped, PairsNearADoubleRootShowAsThePairTheyAre)
{
    int faults = 0, count = 0;
    std::string first;
    for (double m0 = 10; m0 <= 7E8; m0 *= 1.5) {
        const long m = std::lround(m0);
        const double cube = double(m) * double(m) * double(m);
        for (const long s : {-2L, 1L, 3L}) {
            std::vector<long> shifts{1, 3, 100};
            for (double k : {0.25, 0.5, 1.0, 2.0, 4.0}) shifts.push_back(std::max(1L, std::lround(k * cube * 0x1p-53)));
            for (const long size : shifts)
                for (const long d : {size, -size}) {
                    ++count;
                    const mpz_class mm(m), ss(s);
                    const std::array<mpz_class, 4> k{1, -(2 * mm + ss), mm * mm + 2 * mm * ss, -ss * mm * mm + d};
                    Texts typed;
                    for (size_t i = 0; i < 4; ++i) typed[i] = QString::fromStdString(k[i].get_str());
                    QStringList got;
                    try {
                        got = shownFor(typed);
                    } catch (const rt::RuntimeError& error) {
                        got = {error.description()};
                    }
                    const QStringList want = shownFor(reference(k, s));
                    if (got != want && ++faults <= 3)
                        first += "\n  " + joined({typed[0], typed[1], typed[2], typed[3]}) + ": " + joined(got) + " against " + joined(want);
                }
        }
    }
    EXPECT_EQ(faults, 0) << count << " cubics, first:" << first;
}

} // namespace
