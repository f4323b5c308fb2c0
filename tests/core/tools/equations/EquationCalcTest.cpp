// Completing the square and the cubic formula, checked against roots worked out by hand.
#include "platform/ExactNumber.h"
#include "platform/NumberRoutines.h"
#include "platform/RuntimeError.h"
#include "tools/equations/CompleteSquare.h"
#include "tools/equations/CubicCalc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <iomanip>

namespace {

using equations::SquareStep;

// The emphasised step that starts with `prefix`, or "" when none does.
QString stepStarting(const equations::SquareDerivation& d, const QString& prefix)
{
    for (const SquareStep& step : d.steps)
        if (step.emphasis && step.text.startsWith(prefix)) return step.text;
    return QString();
}

TEST(CompleteTheSquare, ArrivesAtTheRootsWithTheVerdictsColour)
{
    const struct {
        double a, b, c;
        SquareStep::Colour verdict;
        const char* x1;
        const char* x2;
    } cases[] = {
        {1, -2, -3, SquareStep::Real, "        x1 = 3", "        x2 = -1"},           // (x - 3)(x + 1)
        {2, -4, -6, SquareStep::Real, "        x1 = 3", "        x2 = -1"},           // the same, times 2
        {1, 0, -4, SquareStep::Real, "        x1 = 2", "        x2 = -2"},
        {4, 4, 1, SquareStep::Real, "        x1 = -0.5", "        x2 = -0.5"},       // (2x + 1)^2
        {1, 2, 5, SquareStep::Imaginary, "        x1 = -1 + 2 i", "        x2 = -1 - 2 i"},
        {1, 0, 1, SquareStep::Imaginary, "        x1 = 0 + 1 i", "        x2 = 0 - 1 i"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        const auto d = equations::completeTheSquare(c.a, c.b, c.c);
        ASSERT_FALSE(d.error.has_value());
        EXPECT_EQ(stepStarting(d, "        x1 = "), c.x1);
        EXPECT_EQ(stepStarting(d, "        x2 = "), c.x2);
        // Plain up to the verdict, then every step in the verdict's colour.
        const auto verdict = std::find_if(d.steps.begin(), d.steps.end(),
                                          [](const SquareStep& s) { return s.text.contains("therefore roots are"); });
        ASSERT_NE(verdict, d.steps.end());
        EXPECT_TRUE(std::all_of(d.steps.begin(), verdict, [](const SquareStep& s) { return s.colour == SquareStep::Plain; }));
        EXPECT_TRUE(std::all_of(verdict, d.steps.end(), [&](const SquareStep& s) { return s.colour == c.verdict; }));
    }
}

// Each number of the steps is rounded to 5 places as the decimal it is: 10.000025 is a half.
TEST(CompleteTheSquare, HalvesAreRoundedAsTheyAre)
{
    const auto d = equations::completeTheSquare(rt::exactNumber("1"), rt::exactNumber("10.000025"), rt::exactNumber("0"));
    ASSERT_FALSE(d.error.has_value());
    const auto solving = std::find_if(d.steps.begin(), d.steps.end(), [](const SquareStep& s) { return s.text.contains("Solving"); });
    ASSERT_NE(solving, d.steps.end());
    EXPECT_TRUE(solving->text.contains("x^2 + (10.00002x)")) << solving->text.toStdString();
}

TEST(CompleteTheSquare, AnOverflowEndsTheStepsWithItsError)
{
    const auto d = equations::completeTheSquare(1, 1E200, 1);
    ASSERT_TRUE(d.error.has_value());
    EXPECT_EQ(d.error->number(), rt::ErrOverflow);
    EXPECT_FALSE(d.steps.isEmpty());
    EXPECT_EQ(stepStarting(d, "        x1 = "), "");
}

TEST(CubicRoots, FindsTheRootsOfKnownFactors)
{
    using K = equations::CubicRoots;
    const struct {
        double a, b, c, d;
        K::Kind kind;
        std::array<double, 3> real;  // the real roots, ascending (one or three)
        double re, im;               // the complex pair of OneReal
    } cases[] = {
        {1, -6, 11, -6, K::ThreeReal, {1, 2, 3}, 0, 0},     // (x - 1)(x - 2)(x - 3)
        {2, 0, -2, 0, K::ThreeReal, {-1, 0, 1}, 0, 0},      // 2x (x - 1)(x + 1)
        {1, -6, 12, -8, K::Identical, {2, 2, 2}, 0, 0},     // (x - 2)^3
        {1, 0, 0, -1, K::OneReal, {1, 0, 0}, -0.5, std::sqrt(3.0) / 2},  // x^3 - 1
        {2, 1, 8, 4, K::OneReal, {-0.5, 0, 0}, 0, 2},       // (2x + 1)(x^2 + 4)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c << " " << c.d);
        const K r = equations::cubicRoots(c.a, c.b, c.c, c.d);
        ASSERT_EQ(r.kind, c.kind);
        if (c.kind == K::OneReal) {
            EXPECT_NEAR(r.x1, c.real[0], 1E-9);
            EXPECT_NEAR(r.re, c.re, 1E-9);
            EXPECT_NEAR(r.im, c.im, 1E-9);
            continue;
        }
        std::array<double, 3> found{r.x1, r.x2, r.x3};
        if (c.kind == K::Identical) found = {r.x1, r.x1, r.x1};
        std::sort(found.begin(), found.end());
        for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(found[i], c.real[i], 1E-9) << i;
    }
}

// What the window shows for a cubic: the kind, then the three root lines.
QStringList shownFor(double a, double b, double c, double d)
{
    const equations::CubicTexts t = equations::cubicTexts(equations::cubicRoots(a, b, c, d));
    return {t.zeros, t.x1, t.x2, t.x3};
}

// What the window shows for these typed coefficients, read exactly as typed.
QStringList shownForTyped(const std::array<QString, 4>& typed)
{
    std::array<mpq_class, 4> exact;
    for (size_t i = 0; i < 4; ++i) exact[i] = rt::exactNumber(typed[i]);
    const equations::CubicTexts t = equations::cubicTexts(equations::cubicRoots(exact));
    return {t.zeros, t.x1, t.x2, t.x3};
}

// The real roots a line shows, in order of the lines ("X(1) =  3" gives "3").
QStringList realRootsShown(const QStringList& shown)
{
    QStringList roots;
    for (qsizetype i = 1; i < shown.size(); ++i) roots << shown[i].section(QStringLiteral("=  "), 1);
    roots.sort();
    return roots;
}

// a (x - r1)(x - r2)(x - r3) for every r1 <= r2 <= r3 from -20 to 20: distinct, double and
// triple roots, each shown as the whole number it is. A double root of size 13 to 20 beside a
// simple root 1 to 3 away is the hard case: the simple root must be divided out exactly.
TEST(CubicRoots, EveryCubicWithWholeRootsShowsThemExactly)
{
    for (double a : {1.0, 2.0, -3.0})
        for (int r1 = -20; r1 <= 20; ++r1)
            for (int r2 = r1; r2 <= 20; ++r2)
                for (int r3 = r2; r3 <= 20; ++r3) {
                    const double b = -a * (r1 + r2 + r3);
                    const double c = a * (r1 * r2 + r1 * r3 + r2 * r3);
                    const double d = -a * r1 * r2 * r3;
                    SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c << ", " << d);
                    const QStringList shown = shownFor(a, b, c, d);
                    const bool triple = r1 == r3;
                    ASSERT_EQ(shown[0], triple ? "3 Identical Real Roots" : "3 Real Roots");
                    QStringList roots{QString::number(r1), QString::number(r2), QString::number(r3)};
                    roots.sort();
                    ASSERT_EQ(realRootsShown(shown), roots);
                }
}

// a (x - r)(x - m)^2 with r and m in tenths from -8 to 8 and in quarters from -5 to 5, typed as
// the exact decimals the coefficients are: the double root is joined exactly as typed and shown
// as the short decimal it is.
TEST(CubicRoots, DoubleRootsOfShortDecimalsShowExactly)
{
    const struct {
        int denominator, largest;  // roots from -largest / denominator to largest / denominator
        int unit, places;          // 1 / denominator = unit E-places
    } grids[] = {{10, 80, 1, 1}, {4, 20, 25, 2}};
    for (const auto& grid : grids)
        for (int a : {1, -3})
            for (int r = -grid.largest; r <= grid.largest; ++r)
                for (int m = -grid.largest; m <= grid.largest; ++m) {
                    // k / denominator^power as the decimal text "k unit^power E-(places power)".
                    const auto typed = [&](long long k, int power) {
                        for (int i = 0; i < power; ++i) k *= grid.unit;
                        return QStringLiteral("%1E-%2").arg(k).arg(grid.places * power);
                    };
                    const std::array<QString, 4> coefficients{QString::number(a), typed(-a * (r + 2LL * m), 1),
                                                              typed(a * (2LL * r * m + 1LL * m * m), 2),
                                                              typed(-1LL * a * r * m * m, 3)};
                    SCOPED_TRACE(QStringList(coefficients.begin(), coefficients.end()).join(", ").toStdString());
                    const QStringList shown = shownForTyped(coefficients);
                    ASSERT_EQ(shown[0], r == m ? "3 Identical Real Roots" : "3 Real Roots");
                    const double n = grid.denominator;
                    QStringList roots{FormatNum(r / n, 6), FormatNum(m / n, 6), FormatNum(m / n, 6)};
                    roots.sort();
                    ASSERT_EQ(realRootsShown(shown), roots);
                }
}

// One real root and a complex pair: (x - r)(x^2 - 2px + p^2 + q^2) with whole r, p and q, and
// (n x - u)^3 = w^3, where f = 0: the root (u + w)/n and the pair (u - w/2)/n +- |w| sqrt(3)/2n.
TEST(CubicRoots, OneRealRootAndAComplexPairShowTheirSixPlaces)
{
    const auto expectShown = [](double a, double b, double c, double d, double x, double re, double im) {
        SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c << ", " << d);
        const QString pair = QStringLiteral("( ") + FormatNum(re, 6) + QStringLiteral(" %1 ") + FormatNum(im, 6)
                             + QStringLiteral(" i )");
        EXPECT_EQ(shownFor(a, b, c, d),
                  QStringList({"1 Real and 2 Complex roots", "X(1) =  " + FormatNum(x, 6),
                               "X(2) =  " + pair.arg('+'), "X(3) =  " + pair.arg('-')}));
    };
    for (double a : {1.0, 2.0})
        for (int r = -5; r <= 5; ++r)
            for (int p = -5; p <= 5; ++p)
                for (int q = 1; q <= 4; ++q) {
                    const double m = p * p + q * q;
                    expectShown(a, -a * (r + 2 * p), a * (2 * p * r + m), -a * r * m, r, p, q);
                }
    for (int n = 1; n <= 5; ++n)
        for (int u = -9; u <= 9; ++u)
            for (int w = -9; w <= 9; ++w) {
                if (w == 0) continue;
                expectShown(n * n * n, -3.0 * n * n * u, 3.0 * n * u * u, -double(u * u * u) - w * w * w,
                            double(u + w) / n, (u - w / 2.0) / n, std::abs(w) * std::sqrt(3.0) / (2 * n));
            }
}

TEST(CubicRoots, WritesTheKindAndTheRootsToSixPlaces)
{
    const struct {
        double a, b, c, d;
        QStringList shown;
    } cases[] = {
        {1, 0, 0, -1, {"1 Real and 2 Complex roots", "X(1) =  1", "X(2) =  ( -0.5 + 0.866025 i )",
                       "X(3) =  ( -0.5 - 0.866025 i )"}},
        // (x - 1)^2 (x + 6) and x^2 (x - 8): double roots, the zero root exactly 0.
        {1, 4, -11, 6, {"3 Real Roots", "X(1) =  1", "X(2) =  -6", "X(3) =  1"}},
        {1, -8, 0, 0, {"3 Real Roots", "X(1) =  8", "X(2) =  0", "X(3) =  0"}},
        // f = 0: 27 (x + 2)^3 = 1 and 12 (x + 1/2)^3 = 8.5.
        {27, 162, 324, 215, {"1 Real and 2 Complex roots", "X(1) =  -1.666667", "X(2) =  ( -2.166667 + 0.288675 i )",
                             "X(3) =  ( -2.166667 - 0.288675 i )"}},
        {12, 18, 9, -7, {"1 Real and 2 Complex roots", "X(1) =  0.391414", "X(2) =  ( -0.945707 + 0.771987 i )",
                         "X(3) =  ( -0.945707 - 0.771987 i )"}},
        // x (x^2 + 1E-6): h is tiny beside nothing larger, so not 0.
        {1, 0, 1E-6, 0, {"1 Real and 2 Complex roots", "X(1) =  0", "X(2) =  ( 0 + 0.001 i )", "X(3) =  ( 0 - 0.001 i )"}},
    };
    for (const auto& c : cases) EXPECT_EQ(shownFor(c.a, c.b, c.c, c.d), c.shown) << c.a << ", " << c.b << ", " << c.c << ", " << c.d;
}

// (x - m)^3 with the constant moved by `steps` units of its last place: "3 Identical Real Roots"
// only for the cube itself; moved at all, one real root and a complex pair. Cubes of typed
// decimals are cubes; numbers near one are not.
TEST(CubicRoots, IdenticalOnlyWhereTheNumbersMakeACube)
{
    for (double m : {1.0, 100000.0})
        for (int steps = 0; steps <= 12; ++steps) {
            // x^3 - 3m x^2 + 3m^2 x - m^3, the constant moved toward 0 by its last places.
            const double cube = m * m * m;
            const double d = -cube + steps * (cube - std::nextafter(cube, 0.0));
            SCOPED_TRACE(testing::Message() << "m " << m << ", constant " << std::setprecision(17) << d);
            const QStringList shown = shownFor(1, -3 * m, 3 * m * m, d);
            const QString x = FormatNum(m, 6);
            if (steps == 0) {
                EXPECT_EQ(shown, QStringList({"3 Identical Real Roots", "X(1) =  " + x, "X(2) =  " + x, "X(3) =  " + x}));
            } else {
                EXPECT_EQ(shown[0], "1 Real and 2 Complex roots");
            }
        }
    const struct {
        std::array<QString, 4> typed;
        QStringList shown;
    } cases[] = {
        // (x - 100000)^3 + 1 and (x - 1)^3 + 1.7E-15: not cubes.
        {{"1", "-300000", "30000000000", "-999999999999999"},
         {"1 Real and 2 Complex roots", "X(1) =  99999", "X(2) =  ( 1.000005E+5 + 0.866025 i )",
          "X(3) =  ( 1.000005E+5 - 0.866025 i )"}},
        {{"1", "-3", "3", "-0.9999999999999983"},
         {"1 Real and 2 Complex roots", "X(1) =  0.999988", "X(2) =  ( 1.000006 + 1.033587E-5 i )",
          "X(3) =  ( 1.000006 - 1.033587E-5 i )"}},
        // Cubes of short decimals.
        {{"1", "-0.3", "0.03", "-0.001"}, {"3 Identical Real Roots", "X(1) =  0.1", "X(2) =  0.1", "X(3) =  0.1"}},
        {{"-3", "0.9", "-0.09", "0.003"}, {"3 Identical Real Roots", "X(1) =  0.1", "X(2) =  0.1", "X(3) =  0.1"}},
        {{"1", "-0.6", "0.12", "-0.008"}, {"3 Identical Real Roots", "X(1) =  0.2", "X(2) =  0.2", "X(3) =  0.2"}},
        {{"8", "-36", "54", "-27"}, {"3 Identical Real Roots", "X(1) =  1.5", "X(2) =  1.5", "X(3) =  1.5"}},
        {{"1", "0", "0", "0"}, {"3 Identical Real Roots", "X(1) =  0", "X(2) =  0", "X(3) =  0"}},
        // Near a cube, not one: (x - 0.1)^3 with the constant one in its 17th place off.
        {{"1", "-0.3", "0.03", "-0.00100000000000001"},
         {"1 Real and 2 Complex roots", "X(1) =  0.100002", "X(2) =  ( 0.099999 + 1.865795E-6 i )",
          "X(3) =  ( 0.099999 - 1.865795E-6 i )"}},
    };
    for (const auto& c : cases) EXPECT_EQ(shownForTyped(c.typed), c.shown) << QStringList(c.typed.begin(), c.typed.end()).join(", ").toStdString();
}

// (x + 18)(x + 20)^2, times 1 and -3, with the constant moved by `steps` units of its last
// place: only the numbers exactly as given make a double root, at 0 steps. Moved up, the pair is
// real; moved down, complex; however small the move, and shown as the pair it is.
TEST(CubicRoots, APairIsJoinedOnlyWhereTheCoefficientsMakeItDouble)
{
    const QStringList joined{"3 Real Roots", "X(1) =  -18", "X(2) =  -20", "X(3) =  -20"};
    const auto real = [](const char* low, const char* high) {
        return QStringList{"3 Real Roots", "X(1) =  -18", QStringLiteral("X(2) =  ") + low, QStringLiteral("X(3) =  ") + high};
    };
    const auto complex = [](const char* im) {
        return QStringList{"1 Real and 2 Complex roots", "X(1) =  -18", QStringLiteral("X(2) =  ( -20 + %1 i )").arg(im),
                           QStringLiteral("X(3) =  ( -20 - %1 i )").arg(im)};
    };
    for (double a : {1.0, -3.0})
        for (int steps = -8; steps <= 8; ++steps) {
            const double d = a * (7200 + steps * 0x1p-40);  // 2^-40: the last place of 7200
            const QStringList shown = shownFor(a, 58 * a, 1120 * a, d);
            SCOPED_TRACE(testing::Message() << a << ", " << steps);
            if (steps == 0) {
                EXPECT_EQ(shown, joined);
                continue;
            }
            EXPECT_EQ(shown[0], steps > 0 ? "3 Real Roots" : "1 Real and 2 Complex roots");
            // The digits where the steps are exact (times -3 the constant's last place is 2^-38).
            if (a != 1) continue;
            if (steps == 1) {
                EXPECT_EQ(shown, real("-20.000001", "-19.999999"));
            }
            if (steps == 8) {
                EXPECT_EQ(shown, real("-20.000002", "-19.999998"));
            }
            if (steps == -1) {
                EXPECT_EQ(shown, complex("6.743496E-7"));
            }
            if (steps == -8) {
                EXPECT_EQ(shown, complex("1.907349E-6"));
            }
        }
}

TEST(CubicRoots, ARootBeyondADoubleRaisesOverflow)
{
    // Roots beyond a double: -1E+600 of x^2 (1E-300 x + 1E300), about -1E+400 of
    // 1E-200 x^3 + 1E200 x^2 + x + 1.
    for (const std::array<double, 4>& c : {std::array<double, 4>{1E-300, 1E300, 0, 0}, {1E-200, 1E200, 1, 1}}) {
        try {
            equations::cubicRoots(c[0], c[1], c[2], c[3]);
            ADD_FAILURE() << "no error raised for " << c[0] << ", " << c[1] << ", " << c[2] << ", " << c[3];
        } catch (const rt::RuntimeError& error) {
            EXPECT_EQ(error.number(), rt::ErrOverflow);
        }
    }
}

} // namespace
