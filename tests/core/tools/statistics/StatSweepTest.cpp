// Sweeps of the statistics calculations against exact values: geometric means of up to 1,000
// values, least-squares lines through points whose x lie far from 0 or on a decimal line, and
// the curves of typed points whose logarithms cancel to a slope of exactly 0.
#include "tools/statistics/StatCalc.h"

#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"

#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <random>

using namespace stats;

namespace {

// Relative distance of a result from the exact value.
double relativeError(double got, long double exact)
{
    return exact == 0 ? std::fabs(got) : double(std::fabs((got - exact) / exact));
}

TEST(StatSweep, GeometricMeansOfManyValues)
{
    // The mean of the logarithms in long double, for values with no simpler exact mean.
    auto logMean = [](const std::function<double(int)>& value, int n) {
        long double logs = 0;
        for (int i = 0; i < n; ++i) logs += std::log(std::fabs((long double)value(i)));
        return std::exp(logs / n);
    };
    struct Case {
        const char* what;
        std::function<double(int i, int n)> value;  // value i of n
        std::function<long double(int n)> exact;    // NaN: no real root
    };
    std::mt19937_64 random(25);
    std::vector<double> spread(1000);
    for (double& v : spread)
        v = std::ldexp(0.5 + std::uniform_real_distribution<double>(0, 0.5)(random), int(random() % 200) - 100);
    auto inTurn = [](int i) { return i % 2 == 0 ? 7.25e150 : 7.25e-150; };
    const Case cases[] = {
        {"0.001 each", [](int, int) { return 0.001; }, [](int) { return 0.001L; }},
        {"1000 each", [](int, int) { return 1000.0; }, [](int) { return 1000.0L; }},
        {"1E-300 each", [](int, int) { return 1e-300; }, [](int) { return 1e-300L; }},
        {"1E+300 each", [](int, int) { return 1e300; }, [](int) { return 1e300L; }},
        {"-12.5 each", [](int, int) { return -12.5; }, [](int n) { return n % 2 == 0 ? 12.5L : NAN; }},
        // c·t and c/t in turn: the mean of each pair is c.
        {"7.25 times and over 1E150 in turn", [&](int i, int) { return inTurn(i); },
         [&](int n) { return n % 2 == 0 ? 7.25L : logMean(inTurn, n); }},
        {"powers of 2 from 2^-999 to 2^999", [](int i, int n) { return std::ldexp(1.0, 2 * i - (n - 1)); },
         [](int) { return 1.0L; }},
        // ceil(n / 2) negative values: a real mean when that count is even.
        {"every other value negative", [](int i, int) { return i % 2 == 0 ? -3.0 : 3.0; },
         [](int n) { return (n + 1) / 2 % 2 == 0 ? 3.0L : NAN; }},
        {"a zero among them", [](int i, int n) { return i == n / 2 ? 0.0 : 1e300; }, [](int) { return 0.0L; }},
        {"spread over 2^-100 to 2^100", [&](int i, int) { return spread[std::size_t(i)]; },
         [&](int n) { return logMean([&](int i) { return spread[std::size_t(i)]; }, n); }},
    };
    for (const Case& c : cases) {
        for (int n : {2, 3, 4, 10, 103, 110, 150, 999, 1000}) {
            SCOPED_TRACE(testing::Message() << c.what << ", n = " << n);
            QVector<double> values;
            for (int i = 0; i < n; ++i) values.append(c.value(i, n));
            const long double exact = c.exact(n);
            const std::optional<double> g = geometricMean(values);
            if (std::isnan(double(exact))) {
                EXPECT_FALSE(g);
                continue;
            }
            ASSERT_TRUE(g);
            EXPECT_LT(relativeError(*g, exact), 1e-14) << *g;
        }
    }
    EXPECT_FALSE(geometricMean({}));
    // The labels of the cases that went wrong with a running product.
    EXPECT_EQ(oneVariable(QVector<double>(110, 0.001)).geometricMean, "Geometric Mean = 0.001");
    EXPECT_EQ(oneVariable(QVector<double>(103, 1000)).geometricMean, "Geometric Mean = 1000");
    EXPECT_EQ(oneVariable({-3, -2}).geometricMean, "Geometric Mean = 2.44949");
    EXPECT_EQ(oneVariable({-2, 3}).geometricMean, "Geometric Mean = n/a");
    EXPECT_EQ(oneVariable({0, 4}).geometricMean, "Geometric Mean = 0");
}

// The line through points (offset + u, y) is the line through (u, y) moved by the offset: the
// same slope and correlation, the intercept less slope times offset. The small u make the
// reference exact enough in long double.
struct Reference {
    long double m, b, r;
};

Reference referenceFit(const QVector<double>& u, const QVector<double>& y, long double offset)
{
    const int n = int(u.size());
    long double su = 0, sy = 0;
    for (int i = 0; i < n; ++i) {
        su += u[i];
        sy += y[i];
    }
    const long double mu = su / n, my = sy / n;
    long double suu = 0, suy = 0, syy = 0;
    for (int i = 0; i < n; ++i) {
        suu += (u[i] - mu) * (u[i] - mu);
        suy += (u[i] - mu) * (y[i] - my);
        syy += (y[i] - my) * (y[i] - my);
    }
    const long double m = suy / suu;
    return {m, my - m * (mu + offset), suy / std::sqrt(suu * syy)};
}

TEST(StatSweep, RegressionsFarFromZero)
{
    std::mt19937_64 random(26);
    QVector<double> scatterU, scatterY;
    for (int i = 0; i < 40; ++i) {
        scatterU.append(double(random() % 1000) / 4);
        scatterY.append(double(int(random() % 20001) - 10000) / 100);
    }
    struct Data {
        const char* what;
        QVector<double> u, y;
    };
    const Data data[] = {
        {"six points, nearly a line", {0, 1, 2, 3, 4, 5}, {0, 1.6, 3, 4.6, 6, 7.6}},
        {"an exact line", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {-7, -4.5, -2, 0.5, 3, 5.5, 8, 10.5, 13, 15.5}},
        {"a falling line", {0, 0.5, 1}, {3, 2, 1}},
        {"scattered points", scatterU, scatterY},
    };
    for (const Data& d : data) {
        for (double offset : {0.0, 1e3, 1e6, 1e7, 1e8, 123456789.25, 1e9, -1e9}) {
            SCOPED_TRACE(testing::Message() << d.what << ", x offset by " << offset);
            QVector<double> x;
            for (double u : d.u) x.append(offset + u);
            const Reference ref = referenceFit(d.u, d.y, offset);
            const std::optional<LineFit> fit = fitTypedLine(x, d.y);
            ASSERT_TRUE(fit);
            EXPECT_LT(relativeError(fit->m, ref.m), 1e-12) << fit->m;
            // The intercept is the difference of two numbers near slope times offset.
            EXPECT_LE(std::fabs(fit->b - ref.b), 1e-13 * (1 + std::fabs(ref.b) + std::fabs(ref.m * offset))) << fit->b;
            ASSERT_TRUE(fit->r);
            EXPECT_LE(std::fabs(*fit->r), 1.0);
            EXPECT_NEAR(*fit->r, double(ref.r), 1e-12);
            // Forecasts at the ends of the points and beyond them, to 12 places so that the
            // rounding the window adds hides nothing.
            for (double u : {d.u.first(), d.u.last(), d.u.last() + 10}) {
                const long double y = ref.m * u + (ref.b + ref.m * offset);
                // A forecast far from 0 is as exact as the point it starts from: to the last
                // digits of slope times offset.
                const double digits = 1e-14 * std::fabs(double(ref.m) * offset);
                EXPECT_NEAR(predictedY(*fit, offset + u, 12), double(y), digits + 1e-9 * (1 + std::fabs(double(y))));
                EXPECT_NEAR(predictedX(*fit, double(y), 12), offset + u, 1e-14 * std::fabs(offset) + 1e-9);
            }
        }
    }
    // What the window shows for the six points at 100000000.
    const std::optional<LineFit> fit =
        fitTypedLine({1e8, 1e8 + 1, 1e8 + 2, 1e8 + 3, 1e8 + 4, 1e8 + 5}, {0, 1.6, 3, 4.6, 6, 7.6});
    ASSERT_TRUE(fit);
    EXPECT_EQ(linearEquation(*fit), "Y =  1.509 * X  -  150857142.829");
    EXPECT_EQ(correlationText(fit->r), "Correlation (r) = 99.983 %");
    // Every x the same far from 0 has no slope (0.1 three times: below).
    EXPECT_FALSE(fitTypedLine({1e9 + 0.1, 1e9 + 0.1, 1e9 + 0.1}, {1, 2, 3}));
}

// The line y = m x + b of decimals m and b, as a fit holds it.
LineFit decimalLine(double m, double b)
{
    LineFit line;
    line.m = m;
    line.b = b;
    line.exact.m = rt::shortestDecimal(m);
    line.exact.b = rt::shortestDecimal(b);
    return line;
}

// Points typed on a line y = m x + b whose slope and intercept are decimals: the typed line's
// fit has that slope and intercept exactly, so a line through the origin reads without "- 0",
// and the far-from-zero sweep above gives the same answers.
TEST(StatSweep, TypedPointsOnADecimalLine)
{
    int wrongIntercepts = 0, wrongEquations = 0, cases = 0;
    for (int mTenths = -40; mTenths <= 40; ++mTenths) {
        for (int bTenths : {0, 1, -3, 7}) {
            for (int count : {3, 5, 8}) {
                for (int step : {1, 3, 7}) { // x in tenths or hundredths
                    const double m = mTenths / 10.0, b = bTenths / 10.0;
                    QVector<double> x, y;
                    for (int i = 1; i <= count; ++i) {
                        const long xHundredths = long(i) * step;
                        x.append(double(xHundredths) / 100);
                        // y typed as its shortest decimal: m x + b is a whole number of thousandths.
                        y.append(double(long(mTenths) * xHundredths + long(bTenths) * 100) / 1000);
                    }
                    ++cases;
                    const std::optional<LineFit> fit = fitTypedLine(x, y);
                    ASSERT_TRUE(fit);
                    if (fit->b != b) ++wrongIntercepts;
                    const QString expected = linearEquation(decimalLine(m, b));
                    if (linearEquation(*fit) != expected) ++wrongEquations;
                    if (mTenths != 0) {
                        ASSERT_TRUE(fit->r);
                        EXPECT_EQ(*fit->r, mTenths > 0 ? 1.0 : -1.0);
                    } else {
                        EXPECT_FALSE(fit->r);
                    }
                }
            }
        }
    }
    EXPECT_EQ(wrongIntercepts, 0) << "of " << cases;
    EXPECT_EQ(wrongEquations, 0) << "of " << cases;
    // Three x of one value have no slope; x of distinct values as near as 1E-200 apart have one.
    EXPECT_FALSE(fitTypedLine({0.1, 0.1, 0.1}, {1, 2, 3}));
    const std::optional<LineFit> steep = fitTypedLine({0, 1e-200}, {0, 1e-200});
    ASSERT_TRUE(steep);
    EXPECT_EQ(steep->m, 1);
    EXPECT_EQ(linearEquation(*steep), "Y =  X");
    const std::optional<LineFit> origin = fitTypedLine({0.1, 0.2, 0.3}, {0.3, 0.6, 0.9});
    ASSERT_TRUE(origin);
    EXPECT_EQ(linearEquation(*origin), "Y =  3 * X");
}

// Typed points whose transformed pairs have a slope of exactly 0, fitted as the exponential,
// power and logarithmic window fits them: the logarithms rounded to 8 places, the slope worked out
// on them and the typed values as the decimals they are. The logarithmic curve then reads
// "+  0 * Log(x)", never "-  0", and every curve's equation is the one its exact line gives.
TEST(StatSweep, CurvesWithAnExactZeroSlope)
{
    // x and 100 / x: their logarithms, rounded to 8 places, add up to 2 exactly.
    const std::pair<double, double> mirrored[] = {{1, 100}, {2, 50}, {4, 25}, {5, 20}, {8, 12.5}, {0.5, 200},
                                                  {0.1, 1000}, {0.2, 500}, {0.25, 400}, {1.6, 62.5}, {1.25, 80},
                                                  {0.8, 125}, {0.4, 250}, {16, 6.25}, {3.2, 31.25}};
    // Typed x symmetric about their mean, for the exponential curve.
    const std::pair<double, double> symmetric[] = {{0.1, 0.3}, {0.2, 0.4}, {1.1, 1.7}, {0.05, 0.35}, {2.7, 3.3}};
    const double typed[] = {0.1, 0.2, 0.3, 0.7, 1.1, 2.2, 6.985, 0.21, 5.63, 3.3, 12.75, 0.05, 7.7};
    struct Points {
        QVector<double> x, y;
    };
    std::vector<Points> flat;     // a slope of 0 for the power and logarithmic curves
    std::vector<Points> flatInY;  // for the logarithmic curve
    std::vector<Points> flatInX;  // for the exponential curve
    for (size_t i = 0; i < std::size(mirrored); ++i)
        for (double p : typed)
            for (double q : typed) {
                const auto [a, b] = mirrored[i];
                // Both of a mirrored pair at one height, and x = 10 (logarithm 1, their mean) anywhere.
                flat.push_back({{a, b, 10}, {p, p, q}});
                for (size_t j = i + 1; j < std::size(mirrored); ++j)
                    flat.push_back({{a, b, mirrored[j].first, mirrored[j].second}, {p, p, q, q}});
                // x = 1, 10 and 1000: logarithms 0, 1 and 3, and y3 = (4 y1 + y2) / 5.
                const double third = rt::nearestDouble((4 * rt::shortestDecimal(p) + rt::shortestDecimal(q)) / 5);
                flatInY.push_back({{1, 10, 1000}, {p, q, third}});
            }
    for (const auto& [a, b] : symmetric)
        for (double p : typed)
            for (double q : typed) {
                const double middle = rt::nearestDouble((rt::shortestDecimal(a) + rt::shortestDecimal(b)) / 2);
                flatInX.push_back({{a, middle, b}, {p, q, p}});
                for (const auto& [c, d] : symmetric)
                    if (c != a && rt::shortestDecimal(c) + rt::shortestDecimal(d) == rt::shortestDecimal(a) + rt::shortestDecimal(b))
                        flatInX.push_back({{a, b, c, d}, {p, p, q, q}});
            }
    auto logs = [](QVector<double> v) {
        for (double& e : v) e = log10Rounded(e);
        return v;
    };
    // The flat line at the mean of the transformed y.
    auto flatLine = [](const QVector<double>& v) {
        ExactFit exact;
        for (double e : v) exact.b += rt::shortestDecimal(e);
        exact.b /= int(v.size());
        LineFit line;
        line.b = rt::nearestDouble(exact.b);
        line.exact = exact;
        return line;
    };
    int fits = 0, nonzeroSlopes = 0, wrongEquations = 0;
    auto check = [&](CurveType type, Points points) {
        sortPairs(points.x, points.y);
        const QVector<double> x = type == CurveType::Exponential ? points.x : logs(points.x);
        const QVector<double> y = type == CurveType::Logarithmic ? points.y : logs(points.y);
        const std::optional<LineFit> fit = fitTypedLine(x, y);
        ASSERT_TRUE(fit);
        ++fits;
        if (fit->m != 0 || std::signbit(fit->m)) ++nonzeroSlopes;
        if (curveEquation(type, *fit) != curveEquation(type, flatLine(y))) ++wrongEquations;
    };
    for (const Points& points : flat) {
        check(CurveType::Logarithmic, points);
        check(CurveType::Power, points);
    }
    for (const Points& points : flatInY) check(CurveType::Logarithmic, points);
    for (const Points& points : flatInX) check(CurveType::Exponential, points);
    EXPECT_EQ(nonzeroSlopes, 0) << "of " << fits;
    EXPECT_EQ(wrongEquations, 0) << "of " << fits;

    // Through the origin: y a decimal multiple of the logarithm of x (logarithmic curve), y the
    // power 10^(n log x) of powers of ten (power curve), 10^(m x) (exponential curve).
    for (double m : {0.3, 0.7, 1.1, 2.5}) {
        QVector<double> x{2, 5, 10, 20, 1000};
        QVector<double> y;
        for (double e : logs(x)) y.append(rt::nearestDouble(rt::shortestDecimal(m) * rt::shortestDecimal(e)));
        const std::optional<LineFit> fit = fitTypedLine(logs(x), y);
        ASSERT_TRUE(fit);
        EXPECT_EQ(fit->m, m);
        EXPECT_EQ(fit->b, 0.0);
        EXPECT_FALSE(std::signbit(fit->b));
    }
    const std::optional<LineFit> square = fitTypedLine(logs({10, 100, 1000}), logs({100, 10000, 1000000}));
    ASSERT_TRUE(square);
    EXPECT_EQ(curveEquation(CurveType::Power, *square), "Y =  1  *  x^(2)");
    const std::optional<LineFit> tens = fitTypedLine({1, 2, 3}, logs({10, 100, 1000}));
    ASSERT_TRUE(tens);
    EXPECT_EQ(curveEquation(CurveType::Exponential, *tens), "Y =  1  *  (10)^x");

    // Logarithms 0, 1 and 3 of x with y that cancel on them.
    const std::optional<LineFit> reported = fitTypedLine(logs({1, 10, 1000}), {6.985, 0.21, 5.63});
    ASSERT_TRUE(reported);
    EXPECT_EQ(curveEquation(CurveType::Logarithmic, *reported), "Y =  4.275  +  0 * Log(x)");
    ASSERT_TRUE(reported->r);
    EXPECT_EQ(correlationText(reported->r), "Correlation (r) = 0 %");
}

} // namespace
