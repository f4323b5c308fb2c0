#pragma once
// The calculations of the statistics windows: sorting the value lists, the summary of one
// variable, the least-squares line and the fits of exponential, power and logarithmic curves.
#include "platform/RuntimeError.h"

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <gmpxx.h>
#include <optional>

namespace stats {

// Each row by the strict conversion; raises Type mismatch or Overflow on a bad row.
QVector<double> toValues(const QStringList& rows);
// Standard number text of each value.
QStringList toTexts(const QVector<double>& values);
// Ascending; equal values keep their order (as a bubble sort leaves them). The paired form
// sorts by x, each y moving with its x.
void sortValues(QVector<double>& values);
void sortPairs(QVector<double>& x, QVector<double>& y);

// The summary of a sorted list of at least two values. Each text is null until its step has
// been reached; a step that fails leaves `error` set and the later texts null.
struct OneVariable {
    QString number, mean, geometricMean, median, mode, unique, sdPopulation, sdSample, range, midrange;
    QStringList frequencyRows;                  // "2.5  [3]"
    QVector<QPair<double, int>> frequencies;    // unique value, count
    std::optional<rt::RuntimeError> error;
};
OneVariable oneVariable(const QVector<double>& sorted);
// The n-th root of the product of the values (0 when one is 0), or nothing when the product is
// negative (an odd number of negative values) or there are no values.
std::optional<double> geometricMean(const QVector<double>& values);

// The sums behind a least-squares line, in doubles: a sum beyond a double's range stops the fit
// with Overflow. The means are those the chart draws the line through.
struct Sums {
    int n = 0;
    double sx = 0, sy = 0, sx2 = 0, sy2 = 0, sxy = 0;
    double meanX = 0, meanY = 0;
};
// Raises Overflow when a sum overflows.
Sums sumsOf(const QVector<double>& x, const QVector<double>& y);

// A line fitted to typed values, exactly: the five sums, the slope and the intercept.
struct ExactFit {
    mpq_class sx, sy, sx2, sy2, sxy;
    mpq_class m, b;
};

struct LineFit {
    Sums sums;
    ExactFit exact;
    double m = 0;  // the doubles nearest the exact slope and intercept
    double b = 0;
    // Undefined when every y is the same; never above 1 in size.
    std::optional<double> r;
};
// The least-squares line of typed values, or nothing when every x is the same (no slope). Whether
// every x (or every y) is the same, the slope, the intercept, r and the five sums are worked out
// on the decimals the values read back as ("0.1" is one tenth), so points typed on a line through
// the origin give an intercept of exactly 0.
std::optional<LineFit> fitTypedLine(const QVector<double>& x, const QVector<double>& y);

// "Sum of X values = 6" and its four siblings (X, Y, X^2, Y^2, XY), each sum rounded to `places`
// (halves to even) or as it is for places < 0. The sums are rounded as the exact values they are:
// typed values that cancel sum to "0", and a half is a half.
QStringList sumCaptions(const LineFit& fit, int places);

// "Correlation (r) = " and r rounded to 5 places times 100 and " %", or "undefined".
QString correlationText(const std::optional<double>& r);
// The linear equation, "Y =  2 * X  +  1" and its five siblings. The slope and intercept are
// rounded as the exact values they are (a slope of 0.0055 reads 0.006).
QString linearEquation(const LineFit& fit);

// The line's y at an x (Pred Y, Forecast Y), a point's y less it (its residual) and the line's x
// at a y (Forecast X), each rounded to `places` decimals on the exact line, so a half is a half.
// Forecast X raises Division by zero on a slope of 0; each raises Overflow beyond a double.
double predictedY(const LineFit& fit, double x, int places);
double residual(const LineFit& fit, double x, double y, int places);
double predictedX(const LineFit& fit, double y, int places);

// The curves of the exponential, power and logarithmic fit.
enum class CurveType { Exponential, Power, Logarithmic };
// The base-10 logarithm rounded to 8 places; raises Invalid procedure call for v <= 0.
double log10Rounded(double v);
// The equation and type captions of a curve from the line fitted to the transformed pairs;
// raises Overflow when 10^b or 10^m is beyond a double.
QString curveEquation(CurveType type, const LineFit& fit);
QString curveTypeCaption(CurveType type);

} // namespace stats
