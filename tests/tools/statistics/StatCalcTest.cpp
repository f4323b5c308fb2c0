// The statistics calculations: sorting as a stable bubble sort does, the summary of one
// variable, the least-squares line with its equation and forecasts, and the curve fits.
#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "tools/statistics/StatCalc.h"

#include <gtest/gtest.h>

using namespace stats;

namespace {

// Both sorts change their arguments in place, so each list is built first and compared after the
// call.
TEST(StatCalc, SortingKeepsEqualValuesInOrder)
{
    QVector<double> v{4, 1, 3, 2, 1};
    sortValues(v);
    EXPECT_EQ(v, (QVector<double>{1, 1, 2, 3, 4}));
    // The two rows with x = 1 carry y = 2 and y = 9. Getting 2, 9, 5, 1 back shows that every y
    // travels with its x and that the tied rows stay in typed order; an unstable sort could give
    // 9, 2.
    QVector<double> x{3, 1, 2, 1}, y{1, 2, 5, 9};
    sortPairs(x, y);
    EXPECT_EQ(x, (QVector<double>{1, 1, 2, 3}));
    EXPECT_EQ(y, (QVector<double>{2, 9, 5, 1}));
    EXPECT_EQ(toTexts({7, 1000, 0.5, 1e20}), (QStringList{"7", "1000", "0.5", "1E+20"}));
    // A fraction is not evaluated, nor is its leading 1 taken as the number: the whole text is
    // refused.
    EXPECT_EQ(kit::errorOf([] { toValues({"1", "1/2"}); }), rt::ErrTypeMismatch);
}

TEST(StatCalc, OneVariable)
{
    // The expected texts are complete label lines, so wording, sign and rounding are compared
    // together.
    struct Case {
        QVector<double> values;  // sorted
        const char *mean, *gmean, *median, *mode, *sdPop, *sdSample, *range, *midrange;
        QStringList frequencies;
    };
    // For 1, 2, 3, 4 the squared deviations from 2.5 add up to 5: the population figure is the
    // root of 5/4, 1.11803, and the sample figure the root of 5/3, 1.29099. For -3 and -2 the
    // product is 6, so the geometric mean exists although both values are negative. For -0.58698
    // and 0.83747 the middle is 0.125245: median and midrange show it in full, while the mean is
    // cut to five places and the half goes to the even 0.12524.
    const Case cases[] = {
        {{1, 2, 3, 4}, "Mean (average) = 2.5", "Geometric Mean = 2.21336", "Median (middle) = 2.5",
         "No Mode, all unique values", "Pop. Std Dev = 1.11803", "Sample Std Dev = 1.29099", "Range (1 --> 4) = 3",
         "Midrange = 2.5", {"1  [1]", "2  [1]", "3  [1]", "4  [1]"}},
        {{5, 5, 5}, "Mean (average) = 5", "Geometric Mean = 5", "Median (middle) = 5",
         "No mode, all values have same freq", "Pop. Std Dev = 0", "Sample Std Dev = 0", "Range (5 --> 5) = 0",
         "Midrange = 5", {"5  [3]"}},
        {{1, 2, 2, 3, 3}, "Mean (average) = 2.2", "Geometric Mean = 2.04767", "Median (middle) = 2", "Modes = 2, 3",
         "Pop. Std Dev = 0.74833", "Sample Std Dev = 0.83666", "Range (1 --> 3) = 2", "Midrange = 2",
         {"1  [1]", "2  [2]", "3  [2]"}},
        {{1, 2}, "Mean (average) = 1.5", "Geometric Mean = 1.41421", "Median (middle) = 1.5",
         "No Mode, all unique values", "Pop. Std Dev = 0.5", "Sample Std Dev = 0.70711", "Range (1 --> 2) = 1",
         "Midrange = 1.5", {"1  [1]", "2  [1]"}},
        {{-3, -2}, "Mean (average) = -2.5", "Geometric Mean = 2.44949", "Median (middle) = -2.5",
         "No Mode, all unique values", "Pop. Std Dev = 0.5", "Sample Std Dev = 0.70711", "Range (-3 --> -2) = 1",
         "Midrange = -2.5", {"-3  [1]", "-2  [1]"}},
        {{0, 4}, "Mean (average) = 2", "Geometric Mean = 0", "Median (middle) = 2", "No Mode, all unique values",
         "Pop. Std Dev = 2", "Sample Std Dev = 2.82843", "Range (0 --> 4) = 4", "Midrange = 2", {"0  [1]", "4  [1]"}},
        // An odd number of negative values: no real root, the rest still shown.
        {{-2, 3}, "Mean (average) = 0.5", "Geometric Mean = n/a", "Median (middle) = 0.5", "No Mode, all unique values",
         "Pop. Std Dev = 2.5", "Sample Std Dev = 3.53553", "Range (-2 --> 3) = 5", "Midrange = 0.5", {"-2  [1]", "3  [1]"}},
        // A product beyond a double, a mean well inside one.
        {{1e200, 1e200}, "Mean (average) = 1E+200", "Geometric Mean = 1E+200", "Median (middle) = 1E+200",
         "No mode, all values have same freq", "Pop. Std Dev = 0", "Sample Std Dev = 0", "Range (1E+200 --> 1E+200) = 0",
         "Midrange = 1E+200", {"1E+200  [2]"}},
        // Equal decimals have no spread; a mean and a deviation of halves at the sixth place go to
        // the even neighbour as they are.
        {QVector<double>(6, 350706064397.4), "Mean (average) = 350706064397.4", "Geometric Mean = 350706064397.4",
         "Median (middle) = 350706064397.4", "No mode, all values have same freq", "Pop. Std Dev = 0",
         "Sample Std Dev = 0", "Range (350706064397.4 --> 350706064397.4) = 0", "Midrange = 350706064397.4",
         {"350706064397.4  [6]"}},
        {{-0.58698, 0.83747}, "Mean (average) = 0.12524", "Geometric Mean = n/a", "Median (middle) = 0.125245",
         "No Mode, all unique values", "Pop. Std Dev = 0.71222", "Sample Std Dev = 1.00724", "Range (-0.58698 --> 0.83747) = 1.42445",
         "Midrange = 0.125245", {"-0.58698  [1]", "0.83747  [1]"}},
        {{2.5, 2.5, 2.5, 7}, "Mean (average) = 3.625", "Geometric Mean = 3.23392", "Median (middle) = 2.5",
         "Mode = 2.5", "Pop. Std Dev = 1.94856", "Sample Std Dev = 2.25", "Range (2.5 --> 7) = 4.5", "Midrange = 4.75",
         {"2.5  [3]", "7  [1]"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mean);
        const OneVariable r = oneVariable(c.values);
        // A failure comes back inside the result and is not thrown, so it has to be looked at
        // before the texts mean anything.
        EXPECT_FALSE(r.error);
        EXPECT_EQ(r.number, QStringLiteral("Number of values (n) = %1").arg(c.values.size()));
        EXPECT_EQ(r.mean, c.mean);
        EXPECT_EQ(r.geometricMean, c.gmean);
        EXPECT_EQ(r.median, c.median);
        EXPECT_EQ(r.mode, c.mode);
        EXPECT_EQ(r.sdPopulation, c.sdPop);
        EXPECT_EQ(r.sdSample, c.sdSample);
        EXPECT_EQ(r.range, c.range);
        EXPECT_EQ(r.midrange, c.midrange);
        EXPECT_EQ(r.frequencyRows, c.frequencies);
        // There is one frequency row per distinct value, so the number of rows is also the
        // expected unique count.
        EXPECT_EQ(r.unique, QStringLiteral("Number of unique values (c) = %1").arg(c.frequencies.size()));
    }
    // 1, 2, 3 and 4 each occur twice and 5 once. That makes four modes, one more than the list of
    // modes will name.
    EXPECT_EQ(oneVariable({1, 1, 2, 2, 3, 3, 4, 4, 5}).mode, "More than 3 different modes");
    // Two values that tie for the highest count are not modes when no other value has a lower
    // count; compare 1, 2, 2, 3, 3 above, where the single 1 makes 2 and 3 modes.
    EXPECT_EQ(oneVariable({1, 1, 2, 2}).mode, "No mode, all values have same freq");
    EXPECT_EQ(oneVariable({1, 2, 2}).mode, "Mode = 2");
}

TEST(StatCalc, OneVariableStopsAtAnOverflow)
{
    // The sum 2e308 is beyond a double, so the mean fails. With 1e200 twice, in the test above,
    // only the product is too large and the summary still completes.
    const OneVariable r = oneVariable({1e308, 1e308});
    ASSERT_TRUE(r.error);
    EXPECT_EQ(r.error->number(), rt::ErrOverflow);
    EXPECT_EQ(r.number, "Number of values (n) = 2");
    // isNull is stricter than isEmpty: it holds for a text that was not assigned, and the count
    // above it shows that lines finished before the error are kept.
    EXPECT_TRUE(r.mean.isNull());
    EXPECT_TRUE(r.mode.isNull());
}

TEST(StatCalc, LinearFits)
{
    struct Case {
        QVector<double> x, y;
        double m, b;
        const char *equation, *correlation;
    };
    // For x = 1, 2, 3, 4 and y = 2, 1, 4, 3 the sums are 10, 10, 30 for x squared and 28 for the
    // products. The slope is (4 * 28 - 100) / (4 * 30 - 100) = 12 / 20 = 0.6 and the intercept (10
    // - 0.6 * 10) / 4 = 1. In the equation a slope of 1 loses its factor, an intercept of 0 its
    // term, and a negative intercept turns the plus into a minus.
    const Case cases[] = {
        {{1, 2, 3}, {2, 4, 6}, 2, 0, "Y =  2 * X", "Correlation (r) = 100 %"},
        {{1, 2, 3}, {2, 3, 4}, 1, 1, "Y =  X  +  1", "Correlation (r) = 100 %"},
        {{0, 1, 2}, {1, 0, -1}, -1, 1, "Y =  -1 * X  +  1", "Correlation (r) = -100 %"},
        {{1, 2, 3}, {0, 1, 2}, 1, -1, "Y =  X  -  1", "Correlation (r) = 100 %"},
        {{1, 2, 3}, {1, 2, 3}, 1, 0, "Y =  X", "Correlation (r) = 100 %"},
        {{1, 2, 3}, {-1.5, -3.5, -5.5}, -2, 0.5, "Y =  -2 * X  +  0.5", "Correlation (r) = -100 %"},
        {{1, 2, 3, 4}, {2, 1, 4, 3}, 0.6, 1, "Y =  0.6 * X  +  1", "Correlation (r) = 60 %"},
        // All y equal: the line is drawn, the correlation is undefined.
        {{1, 2, 3}, {4, 4, 4}, 0, 4, "Y =  0 * X  +  4", "Correlation (r) = undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        const std::optional<LineFit> fit = fitTypedLine(c.x, c.y);
        ASSERT_TRUE(fit);
        // The slope and intercept are the doubles nearest the exact ones (0.6 is 0.6).
        EXPECT_EQ(fit->m, c.m);
        EXPECT_EQ(fit->b, c.b);
        EXPECT_EQ(linearEquation(*fit), c.equation);
        EXPECT_EQ(correlationText(fit->r), c.correlation);
    }
    // With all x equal, n times the sum of squares minus the squared sum is 3 * 12 - 36 = 0, so
    // there is no slope and the result is empty. Equal y values, in the last case above, still
    // give a line.
    EXPECT_FALSE(fitTypedLine({2, 2, 2}, {1, 5, 9}));
    const Sums s = sumsOf({1, 2, 3}, {2, 4, 6});
    EXPECT_EQ(s.sx, 6);
    EXPECT_EQ(s.sy, 12);
    EXPECT_EQ(s.sx2, 14);
    EXPECT_EQ(s.sy2, 56);
    EXPECT_EQ(s.sxy, 28);
    // 1e200 fits a double but its square does not; the sums raise an error and do not carry an
    // infinity into the fit.
    EXPECT_EQ(kit::errorOf([] { sumsOf({1e200, 1, 2}, {1, 2, 3}); }), rt::ErrOverflow);
    // Rounded coefficients keep the form chosen by the unrounded ones: a slope of 0.9999 and an
    // intercept of -0.0004.
    const std::optional<LineFit> nearlyX = fitTypedLine({0, 1}, {-0.0004, 0.9995});
    ASSERT_TRUE(nearlyX);
    // The exact slope of 1 above gives a bare X. Here 0.9999 prints as 1 yet keeps its factor, and
    // -0.0004 prints as 0 yet keeps its minus sign.
    EXPECT_EQ(linearEquation(*nearlyX), "Y =  1 * X  -  0");
    EXPECT_EQ(correlationText(0.9876543), "Correlation (r) = 98.765 %");
}

TEST(StatCalc, Forecasts)
{
    // The points lie on y = 2x + 1, so 3 forecasts 7 and 7 leads back to 3.
    const std::optional<LineFit> fit = fitTypedLine({1, 2, 3}, {3, 5, 7});
    ASSERT_TRUE(fit);
    EXPECT_EQ(predictedY(*fit, 3, 4), 7);
    EXPECT_EQ(predictedX(*fit, 7, 4), 3);
    const std::optional<LineFit> flat = fitTypedLine({1, 2, 3}, {4, 4, 4});
    ASSERT_TRUE(flat);
    // Solving for x divides by the slope, which is 0 on a flat line.
    EXPECT_EQ(kit::errorOf([&] { predictedX(*flat, 7, 4); }), rt::ErrDivisionByZero);
}

TEST(StatCalc, CurveFits)
{
    // x and y are what the line fit receives: logarithms of y for the exponential curve, of both
    // for the power curve, of x for the logarithmic one.
    struct Case {
        CurveType type;
        QVector<double> x, y;
        const char* equation;
        const char* correlation;
    };
    // The fit reads the logarithms rounded to 8 places, as the lists show them.
    auto logs = [](const QVector<double>& v) {
        QVector<double> out;
        for (double e : v) out << log10Rounded(e);
        return out;
    };
    // Doubling gives the logarithms 0.30103, 0.60206 and 0.90309: slope 0.30103, intercept 0.
    // Raising 10 to each gives the base 2 and the factor 1. The power curve raises only its
    // intercept and uses the slope as exponent; the logarithmic curve uses both numbers directly.
    const Case cases[] = {
        {CurveType::Exponential, {1, 2, 3}, logs({2, 4, 8}), "Y =  1  *  (2)^x", "Correlation (r) = 100 %"},
        {CurveType::Power, logs({1, 2, 3}), logs({3, 12, 27}), "Y =  3  *  x^(2)", "Correlation (r) = 100 %"},
        {CurveType::Logarithmic, logs({1, 10, 100}), {2, 5, 8}, "Y =  2  +  3 * Log(x)", "Correlation (r) = 100 %"},
        {CurveType::Logarithmic, logs({1, 10, 100}), {8, 5, 2}, "Y =  8  -  3 * Log(x)", "Correlation (r) = -100 %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        const std::optional<LineFit> fit = fitTypedLine(c.x, c.y);
        ASSERT_TRUE(fit);
        EXPECT_EQ(curveEquation(c.type, *fit), c.equation);
        EXPECT_EQ(correlationText(fit->r), c.correlation);
    }
    EXPECT_EQ(log10Rounded(2), 0.30103);
    EXPECT_EQ(log10Rounded(3), 0.47712125);
    EXPECT_EQ(kit::errorOf([] { log10Rounded(0); }), rt::ErrInvalidCall);
    // A slope of 1 and an intercept of 400: 10^400 is beyond a double.
    const std::optional<LineFit> huge = fitTypedLine({0, 1}, {400, 401});
    ASSERT_TRUE(huge);
    // The line itself can be fitted, as the check before this shows; the overflow arises only when
    // the equation is written.
    EXPECT_EQ(kit::errorOf([&] { curveEquation(CurveType::Exponential, *huge); }), rt::ErrOverflow);
    EXPECT_EQ(curveTypeCaption(CurveType::Power), "Y = a * x^n");
}

} // namespace
