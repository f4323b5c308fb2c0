#include "tools/statistics/StatCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stats {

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
    QVector<int> order(x.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return x[a] < x[b]; });
    QVector<double> sx, sy;
    for (int i : order) {
        sx.append(x[i]);
        sy.append(y[i]);
    }
    x = sx;
    y = sy;
}

namespace {

QString rounded5(double v) { return rt::str(rt::round(v, 5)); }

QString modeText(const QVector<QPair<double, int>>& table)
{
    int highest = 1;
    for (const auto& row : table) highest = std::max(highest, row.second);
    if (highest == 1) return QStringLiteral("No Mode, all unique values");
    QStringList modes;
    for (const auto& row : table)
        if (row.second == highest) modes << rt::str(row.first);
    if (modes.size() == table.size()) return QStringLiteral("No mode, all values have same freq");
    if (modes.size() == 1) return QStringLiteral("Mode = ") + modes.first();
    if (modes.size() <= 3) return QStringLiteral("Modes = ") + modes.join(QStringLiteral(", "));
    return QStringLiteral("More than 3 different modes");
}

// The n-th root of the product of the values, or "n/a" when the product is negative or too
// large for a double (the root of a negative product is undefined).
QString geometricMeanText(const QVector<double>& a)
{
    try {
        double product = 1.0;
        for (double v : a) product = rt::mul(product, v);
        return rounded5(rt::pow(product, 1.0 / a.size()));
    } catch (const rt::RuntimeError&) {
        return QStringLiteral("n/a");
    }
}

} // namespace

OneVariable oneVariable(const QVector<double>& a)
{
    OneVariable r;
    const int n = int(a.size());
    try {
        r.number = QStringLiteral("Number of values (n) = ") + rt::str(n);
        double sum = 0;
        for (double v : a) sum = rt::add(sum, v);
        const double mean = rt::div(sum, n);
        r.mean = QStringLiteral("Mean (average) = ") + rounded5(mean);
        r.geometricMean = QStringLiteral("Geometric Mean = ") + geometricMeanText(a);
        const double median = n % 2 == 1 ? a[n / 2] : rt::add(a[n / 2 - 1], a[n / 2]) / 2;
        r.median = QStringLiteral("Median (middle) = ") + rt::str(median);
        for (int i = 0; i < n; ++i) {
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
        for (double v : a) {
            const double d = rt::sub(v, mean);
            ss = rt::add(ss, rt::mul(d, d));
        }
        r.sdPopulation = QStringLiteral("Pop. Std Dev = ") + rounded5(rt::sqrt(rt::div(ss, n)));
        r.sdSample = QStringLiteral("Sample Std Dev = ") + rounded5(rt::sqrt(rt::div(ss, n - 1)));
        r.range = QStringLiteral("Range (") + rt::str(a.first()) + QStringLiteral(" --> ") + rt::str(a.last())
                  + QStringLiteral(") = ") + rt::str(rt::sub(a.last(), a.first()));
        r.midrange = QStringLiteral("Midrange = ") + rt::str(rt::add(a.first(), a.last()) / 2);
    } catch (const rt::RuntimeError& error) {
        r.error = error;
    }
    return r;
}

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
    s.sxyc = rt::sub(s.sxy, rt::div(rt::mul(s.sx, s.sy), s.n));
    s.sxxc = rt::sub(s.sx2, rt::div(rt::mul(s.sx, s.sx), s.n));
    s.syyc = rt::sub(s.sy2, rt::div(rt::mul(s.sy, s.sy), s.n));
    return s;
}

std::optional<LineFit> fitLine(const QVector<double>& x, const QVector<double>& y)
{
    LineFit fit;
    fit.sums = sumsOf(x, y);
    const Sums& s = fit.sums;
    if (s.sxxc == 0) return std::nullopt;
    fit.m = rt::div(s.sxyc, s.sxxc);
    fit.b = rt::sub(rt::div(s.sy, s.n), rt::mul(rt::div(s.sx, s.n), fit.m));
    const bool flat = std::all_of(y.begin(), y.end(), [&](double v) { return v == y.first(); });
    // With no spread in y the correlation is 0/0; rounding can leave Syy' at or below 0 too.
    if (!flat && s.syyc > 0) fit.r = rt::div(s.sxyc, rt::mul(rt::sqrt(s.syyc), rt::sqrt(s.sxxc)));
    return fit;
}

QString correlationText(const std::optional<double>& r)
{
    if (!r) return QStringLiteral("Correlation (r) = undefined");
    return QStringLiteral("Correlation (r) = ") + rt::str(rt::round(*r, 5) * 100) + QStringLiteral(" %");
}

QString linearEquation(double m, double b)
{
    const QString B = rt::str(rt::round(b, 3));
    const QString absB = rt::str(std::fabs(rt::round(b, 3)));
    const QString head = m == 1 ? QStringLiteral("Y =  X") : QStringLiteral("Y =  ") + rt::str(rt::round(m, 3)) + QStringLiteral(" * X");
    if (b < 0) return head + QStringLiteral("  -  ") + absB;
    if (b > 0) return head + QStringLiteral("  +  ") + B;
    return head;
}

double forecastX(double y, double m, double b) { return rt::div(rt::sub(y, b), m); }

double forecastY(double x, double m, double b) { return rt::add(rt::mul(m, x), b); }

double log10Rounded(double v) { return rt::round(rt::div(rt::log(v), std::log(10.0)), 8); }

QString curveEquation(CurveType type, double m, double b)
{
    auto round3 = [](double v) { return rt::str(rt::round(v, 3)); };
    switch (type) {
    case CurveType::Exponential:
        return QStringLiteral("Y =  ") + round3(rt::pow(10, b)) + QStringLiteral("  *  (") + round3(rt::pow(10, m))
               + QStringLiteral(")^x");
    case CurveType::Power:
        return QStringLiteral("Y =  ") + round3(rt::pow(10, b)) + QStringLiteral("  *  x^(") + round3(m)
               + QStringLiteral(")");
    case CurveType::Logarithmic:
        if (m >= 0) return QStringLiteral("Y =  ") + round3(b) + QStringLiteral("  +  ") + round3(m) + QStringLiteral(" * Log(x)");
        return QStringLiteral("Y =  ") + round3(b) + QStringLiteral("  -  ") + rt::str(std::fabs(rt::round(m, 3)))
               + QStringLiteral(" * Log(x)");
    }
    return {};
}

QString curveTypeCaption(CurveType type)
{
    switch (type) {
    case CurveType::Exponential: return QStringLiteral("Y = a * r^x");
    case CurveType::Power: return QStringLiteral("Y = a * x^n");
    case CurveType::Logarithmic: return QStringLiteral("Y = b + a * Log(x)");
    }
    return {};
}

} // namespace stats
