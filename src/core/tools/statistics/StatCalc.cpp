/*
 * Computes one-variable summaries and straight-line fits for lists of numbers, and writes them as
 * captions and equations. Most shown results are worked out on exact fractions of the decimals the
 * values read as and rounded once at the end, while parallel steps in doubles supply the range
 * errors. For one variable, the list must be sorted before oneVariable reads it. For two,
 * fitTypedLine produces a LineFit holding both exact and double results, and the captions,
 * equations, predictions and residuals all draw on it. Curves use the same fit, read as a line
 * through logarithms.
 */
#include "tools/statistics/StatCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberList.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stats {

// Keeps order and length, so the index of a row is also the index of its value.
QVector<double> toValues(const QStringList& rows)
{
    QVector<double> values;
    values.reserve(rows.size());
    for (const QString& row : rows) values.append(rt::toDouble(row));
    return values;
}

QStringList toTexts(const QVector<double>& values)
{
    QStringList texts;
    texts.reserve(values.size());
    for (double v : values) texts << rt::str(v);
    return texts;
}

// A stable sort gives what the fixed-length bubble sort gives, in n log n rather than n^2.
void sortValues(QVector<double>& values) { std::stable_sort(values.begin(), values.end()); }

void sortPairs(QVector<double>& x, QVector<double>& y)
{
    // Sorts positions instead of values, so that one order can be applied to both lists: x = 3, 1,
    // 2 with y = 7, 8, 9 gives the order 1, 2, 0 and then y = 8, 9, 7. Pairs with equal x keep
    // their order. y must be at least as long as x.
    QVector<int> order(x.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return x[a] < x[b]; });
    QVector<double> sx, sy;
    for (int i : order) {
        sx.append(x[i]);
        sy.append(y[i]);
    }
    // Replaced only now, because the loop above still reads the old lists.
    x = sx;
    y = sy;
}

namespace {

QString rounded5(double v) { return rt::str(rt::round(v, 5)); }

QString modeText(const QVector<QPair<double, int>>& table)
{
    // Starting at 1 means an empty table also reads as having no mode.
    int highest = 1;
    for (const auto& row : table) highest = std::max(highest, row.second);
    if (highest == 1) return QStringLiteral("No Mode, all unique values");
    QStringList modes;
    for (const auto& row : table)
        if (row.second == highest) modes << rt::str(row.first);
    // Must come before the test for a single mode: a list of one value repeated three times has
    // one row and one mode, and is reported as having equal frequencies.
    if (modes.size() == table.size()) return QStringLiteral("No mode, all values have same freq");
    if (modes.size() == 1) return QStringLiteral("Mode = ") + modes.first();
    if (modes.size() <= 3) return QStringLiteral("Modes = ") + rt::numberList(modes);
    return QStringLiteral("More than 3 different modes");
}

QString geometricMeanText(const QVector<double>& a)
{
    const std::optional<double> g = geometricMean(a);
    return g ? rounded5(*g) : QStringLiteral("n/a");
}

} // namespace

std::optional<double> geometricMean(const QVector<double>& a)
{
    const int n = int(a.size());
    if (n == 0) return std::nullopt;
    // The product is kept as a mantissa in [0.5, 1) and a power of two (the whole part of its
    // base-2 logarithm), so it neither underflows nor overflows however many values there are
    // (110 values of 0.001, 103 of 1000), and loses no more than a running product would.
    double mantissa = 1;
    long long exponent = 0;
    int negatives = 0;
    for (double v : a) {
        // One zero makes the product zero, so the answer is 0 whatever the signs of the other
        // values.
        if (v == 0) return 0.0;
        if (v < 0) ++negatives;
        int e = 0;
        // For 2 and 8, the first step leaves 0.5 with exponent 2. The second multiplies by 0.5 and
        // adds 4, giving 0.25 and 6, which the next frexp turns into 0.5 and 5: 0.5 * 2^5 = 16.
        mantissa *= std::frexp(std::fabs(v), &e);
        exponent += e;
        mantissa = std::frexp(mantissa, &e);
        exponent += e;
    }
    // An odd number of negative values makes a negative product, which has no real root.
    if (negatives % 2 == 1) return std::nullopt;
    // The root of 2^exponent: a whole power of two times 2^(remainder / n), remainder in [0, n).
    long long whole = exponent / n;
    // Integer division truncates toward zero, so a negative exponent with a remainder needs one
    // less: -3 over 2 gives -1, corrected to -2 with remainder 1.
    if (exponent % n < 0) --whole;
    const long long remainder = exponent - whole * n;
    // Continuing with 16 and n = 2, exponent 5 splits into whole 2 and remainder 1. The root is
    // sqrt(0.5) * sqrt(2) = 1, and ldexp scales it by 2^2 to 4.
    const double root = std::pow(mantissa, 1.0 / n) * std::exp2(double(remainder) / n);
    const double g = std::ldexp(root, int(whole));
    if (!std::isfinite(g)) return std::nullopt;
    return g;
}

// Needs the values in ascending order: the median is read by position, equal values are counted as
// neighbours, and the ends are taken as minimum and maximum. Results are filled in one after
// another, so an error leaves the earlier ones in place and the later ones empty.
OneVariable oneVariable(const QVector<double>& a)
{
    OneVariable r;
    const int n = int(a.size());
    // The results are worked out on the decimals the values read as (three values of 0.1 have a
    // mean of 0.1 and no spread at all). Each step also runs in doubles, whose results are not
    // shown: a sum beyond a double's range stops the summary there with Overflow.
    std::vector<mpq_class> e;
    mpq_class exactSum;
    for (double v : a) {
        e.push_back(rt::shortestDecimal(v));
        exactSum += e.back();
    }
    try {
        r.number = QStringLiteral("Number of values (n) = ") + rt::str(n);
        double sum = 0;
        for (double v : a) sum = rt::add(sum, v);
        // For an empty list this is 0/0 and raises, which ends the summary before the median reads
        // a[n / 2].
        const double mean = rt::div(sum, n);
        const mpq_class exactMean = rt::exactQuotient(exactSum, n);
        r.mean = QStringLiteral("Mean (average) = ") + rt::shownRoundedText(exactMean, 5);
        r.geometricMean = QStringLiteral("Geometric Mean = ") + geometricMeanText(a);
        // With five values this is index 2, the middle one. With four, the branch below replaces
        // it by the mean of indexes 1 and 2.
        double median = a[n / 2];
        if (n % 2 == 0) {
            rt::add(a[n / 2 - 1], a[n / 2]);
            median = rt::shownDouble((e[size_t(n / 2 - 1)] + e[size_t(n / 2)]) / 2);
        }
        r.median = QStringLiteral("Median (middle) = ") + rt::str(median);
        for (int i = 0; i < n; ++i) {
            // A value different from its predecessor opens a new row; an equal one raises the
            // count of the last row. Values 1, 1, 2 give rows 1 [2] and 2 [1].
            if (i == 0 || a[i] != a[i - 1])
                r.frequencies.append({a[i], 1});
            else
                ++r.frequencies.last().second;
        }
        for (const auto& row : r.frequencies)
            r.frequencyRows << rt::str(row.first) + QStringLiteral("  [") + rt::str(row.second) + QLatin1Char(']');
        r.mode = modeText(r.frequencies);
        r.unique = QStringLiteral("Number of unique values (c) = ") + rt::str(int(r.frequencies.size()));
        double ss = 0;
        mpq_class exactSs;
        for (int i = 0; i < n; ++i) {
            const double d = rt::sub(a[i], mean);
            ss = rt::add(ss, rt::mul(d, d));
            const mpq_class exactD = e[size_t(i)] - exactMean;
            exactSs += exactD * exactD;
        }
        rt::sqrt(rt::div(ss, n));
        // Values 2, 4, 4, 4, 5, 5, 7, 9 have mean 5 and squared deviations adding up to 32: 32 / 8
        // = 4, whose root is 2. The sample figure divides the same 32 by 7.
        r.sdPopulation =
            QStringLiteral("Pop. Std Dev = ") + rt::str(rt::shownRoundedSqrt(rt::exactQuotient(exactSs, n), 5));
        // With a single value this is 0/0 and raises, so the sample deviation, range and midrange
        // stay empty while the population deviation is kept.
        rt::sqrt(rt::div(ss, n - 1));
        r.sdSample =
            QStringLiteral("Sample Std Dev = ") + rt::str(rt::shownRoundedSqrt(rt::exactQuotient(exactSs, n - 1), 5));
        rt::sub(a.last(), a.first());
        r.range = QStringLiteral("Range (") + rt::str(a.first()) + QStringLiteral(" --> ") + rt::str(a.last())
                  + QStringLiteral(") = ") + rt::str(rt::shownDouble(e.back() - e.front()));
        rt::add(a.first(), a.last());
        r.midrange = QStringLiteral("Midrange = ") + rt::str(rt::shownDouble((e.front() + e.back()) / 2));
    } catch (const rt::RuntimeError& error) {
        // The error is stored beside the results already made and not passed on, so the caller can
        // show both.
        r.error = error;
    }
    return r;
}

namespace {

// The mean, corrected by the mean of the deviations from it (which takes back most of the
// rounding of the sum).
double meanOf(const QVector<double>& v, double sum)
{
    const double first = rt::div(sum, double(v.size()));
    // In exact arithmetic these deviations would add up to 0; what remains is the rounding error
    // of the first mean, and its average is added back.
    double deviations = 0;
    for (double e : v) deviations = rt::add(deviations, rt::sub(e, first));
    return rt::add(first, deviations / double(v.size()));
}

} // namespace

// Reads y at every index of x, so y must not be shorter. The checked steps raise as soon as a sum
// or square leaves the range of a double.
Sums sumsOf(const QVector<double>& x, const QVector<double>& y)
{
    Sums s;
    s.n = int(x.size());
    for (int i = 0; i < s.n; ++i) {
        s.sx = rt::add(s.sx, x[i]);
        s.sy = rt::add(s.sy, y[i]);
        s.sx2 = rt::add(s.sx2, rt::mul(x[i], x[i]));
        s.sy2 = rt::add(s.sy2, rt::mul(y[i], y[i]));
        s.sxy = rt::add(s.sxy, rt::mul(x[i], y[i]));
    }
    s.meanX = meanOf(x, s.sx);
    s.meanY = meanOf(y, s.sy);
    return s;
}

// Least squares in two passes: the first collects the plain sums for the captions, the second the
// products of deviations from the means. For (1,3), (2,5), (3,7) the means are 2 and 5, with Sxx =
// 2, Sxy = 4 and Syy = 8, so the slope is 4 / 2 = 2, the intercept 5 - 2 * 2 = 1, and r^2 = 16 /
// 16 = 1.
std::optional<LineFit> fitTypedLine(const QVector<double>& x, const QVector<double>& y)
{
    LineFit fit;
    fit.sums = sumsOf(x, y);
    const qsizetype n = x.size();
    std::vector<mpq_class> ex, ey;
    ExactFit e;
    for (qsizetype i = 0; i < n; ++i) {
        ex.push_back(rt::shortestDecimal(x[i]));
        ey.push_back(rt::shortestDecimal(y[i]));
        e.sx += ex.back();
        e.sy += ey.back();
        e.sx2 += ex.back() * ex.back();
        e.sy2 += ey.back() * ey.back();
        e.sxy += ex.back() * ey.back();
    }
    if (n == 0) return std::nullopt;
    const mpq_class meanX = e.sx / mpq_class(mpz_class(static_cast<long>(n)));
    const mpq_class meanY = e.sy / mpq_class(mpz_class(static_cast<long>(n)));
    mpq_class sxx, sxy, syy;
    for (qsizetype i = 0; i < n; ++i) {
        const mpq_class dx = ex[size_t(i)] - meanX, dy = ey[size_t(i)] - meanY;
        sxx += dx * dx;
        sxy += dx * dy;
        syy += dy * dy;
    }
    // With all x equal the line would be vertical and has no slope. The sum is exact, so no
    // rounding residue can hide this case.
    if (sgn(sxx) == 0) return std::nullopt;
    // Copies the sums first; done after the next two lines, it would overwrite the slope and
    // intercept.
    fit.exact = e;
    fit.exact.m = sxy / sxx;
    fit.exact.b = meanY - meanX * fit.exact.m;
    fit.m = rt::checked(rt::nearestDouble(fit.exact.m));
    fit.b = rt::checked(rt::nearestDouble(fit.exact.b));
    // r² = Sxy² / (Sxx Syy) is at most 1, so its root is too; with no spread in y it is 0/0.
    if (sgn(syy) != 0) {
        const double r = rt::nearestSqrt(mpq_class(sxy * sxy / (sxx * syy)));
        // The square lost the direction, so the sign comes back from Sxy: a falling line has a
        // negative r.
        fit.r = sgn(sxy) < 0 ? -r : r;
    }
    return fit;
}

QStringList sumCaptions(const LineFit& fit, int places)
{
    struct Row {
        const char* name;
        // A pointer to member lets one loop read five different sums of the exact fit.
        mpq_class ExactFit::*sum;
    };
    const Row rows[] = {
        {"X", &ExactFit::sx}, {"Y", &ExactFit::sy}, {"X^2", &ExactFit::sx2}, {"Y^2", &ExactFit::sy2}, {"XY", &ExactFit::sxy}};
    QStringList captions;
    for (const Row& row : rows) {
        const mpq_class& e = fit.exact.*row.sum;
        // A negative number of places asks for the sum without rounding to places.
        const double v = places < 0 ? rt::shownDouble(e) : rt::shownRounded(e, places);
        captions << QStringLiteral("Sum of ") + QLatin1String(row.name) + QStringLiteral(" values = ") + rt::str(v);
    }
    return captions;
}

QString correlationText(const std::optional<double>& r)
{
    if (!r) return QStringLiteral("Correlation (r) = undefined");
    // Rounding comes before the multiplication, so the percentage keeps three places: 0.9876543
    // becomes 0.98765 and then 98.765.
    return QStringLiteral("Correlation (r) = ") + rt::str(rt::round(*r, 5) * 100) + QStringLiteral(" %");
}

namespace {

// A line's slope and intercept as an equation writes them: their values (for the signs) and each
// rounded to 3 places.
struct Coefficients {
    // The signs must be read from m and b, because m3 and b3 may have been rounded to 0.
    double m, b, m3, b3;
    bool mIsOne;
};

Coefficients coefficients(const LineFit& fit)
{
    // The slope is compared exactly: 1.0001 also rounds to 1, but is written as a factor and not
    // dropped.
    return {fit.m, fit.b, rt::shownRounded(fit.exact.m, 3), rt::shownRounded(fit.exact.b, 3), fit.exact.m == 1};
}

QString linearText(const Coefficients& c)
{
    const QString head = c.mIsOne ? QStringLiteral("Y =  X") : QStringLiteral("Y =  ") + rt::str(c.m3) + QStringLiteral(" * X");
    // An intercept of -0.0004 still gets its minus sign, although the rounded number after it is
    // 0. Only an intercept of 0 leaves the term out.
    if (c.b < 0) return head + QStringLiteral("  -  ") + rt::str(std::fabs(c.b3));
    if (c.b > 0) return head + QStringLiteral("  +  ") + rt::str(c.b3);
    return head;
}

QString curveText(CurveType type, const Coefficients& c)
{
    auto round3 = [](double v) { return rt::str(rt::round(v, 3)); };
    switch (type) {
    // Holds for a line fitted to log10(y) against x: log10(y) = m * x + b means y = 10^b *
    // (10^m)^x. Slope 1 and intercept 0 give 1 * 10^x. The powers use the unrounded m and b and
    // are rounded afterwards, since rounding an exponent first would shift the result much more.
    case CurveType::Exponential:
        return QStringLiteral("Y =  ") + round3(rt::pow(10, c.b)) + QStringLiteral("  *  (") + round3(rt::pow(10, c.m))
               + QStringLiteral(")^x");
    // Here both axes are logarithms, log10(y) = m * log10(x) + b, so the slope is itself the
    // exponent and only the intercept is raised to a power.
    case CurveType::Power:
        return QStringLiteral("Y =  ") + round3(rt::pow(10, c.b)) + QStringLiteral("  *  x^(") + rt::str(c.m3)
               + QStringLiteral(")");
    // Only x is a logarithm, so slope and intercept enter as they are; the two branches move the
    // slope's sign into the operator.
    case CurveType::Logarithmic:
        if (c.m >= 0)
            return QStringLiteral("Y =  ") + rt::str(c.b3) + QStringLiteral("  +  ") + rt::str(c.m3) + QStringLiteral(" * Log(x)");
        return QStringLiteral("Y =  ") + rt::str(c.b3) + QStringLiteral("  -  ") + rt::str(std::fabs(c.m3))
               + QStringLiteral(" * Log(x)");
    }
    return {};
}

} // namespace

QString linearEquation(const LineFit& fit) { return linearText(coefficients(fit)); }

double predictedY(const LineFit& fit, double x, int places)
{
    // Uses the exact slope and intercept, not the three-place ones in the equation text, so
    // working the shown equation by hand can give a slightly different last digit.
    return rt::shownRounded(fit.exact.m * rt::shortestDecimal(x) + fit.exact.b, places);
}

double residual(const LineFit& fit, double x, double y, int places)
{
    // Observed y less predicted y, rounded once: for Y = 2 * X + 1 the point (3, 8) gives 8 - 6 -
    // 1 = 1, positive above the line.
    return rt::shownRounded(rt::shortestDecimal(y) - fit.exact.m * rt::shortestDecimal(x) - fit.exact.b, places);
}

double predictedX(const LineFit& fit, double y, int places)
{
    // A level line meets a given y nowhere or everywhere. The check must come first, because
    // dividing these fractions by zero would stop the program instead of raising a catchable
    // error.
    if (sgn(fit.exact.m) == 0) rt::raise(rt::ErrDivisionByZero);
    return rt::shownRounded((rt::shortestDecimal(y) - fit.exact.b) / fit.exact.m, places);
}

// Rounding to 8 places removes the error of dividing two logarithms: for 1000 the quotient in
// doubles falls just short of 3 and is brought back to 3.
double log10Rounded(double v) { return rt::round(rt::div(rt::log(v), std::log(10.0)), 8); }

QString curveEquation(CurveType type, const LineFit& fit) { return curveText(type, coefficients(fit)); }

QString curveTypeCaption(CurveType type)
{
    switch (type) {
    case CurveType::Exponential: return QStringLiteral("Y = a * r^x");
    case CurveType::Power: return QStringLiteral("Y = a * x^n");
    // Here a is the fitted slope and b the intercept, whereas in the other two captions a is 10
    // raised to the intercept.
    case CurveType::Logarithmic: return QStringLiteral("Y = b + a * Log(x)");
    }
    return {};
}

} // namespace stats
