#pragma once
// Calculations shared by the graphing tools: the axis-range ladder, the axes of the line graphs,
// straight lines and their crossing, and the verdict of an inequality test. No widgets here.
#include <QString>
#include <QVector>
#include <cstdint>
#include <optional>

namespace graphing {

// One row per point; the columns go in (x, y) pairs, one pair per series.
using ChartGrid = QVector<QVector<double>>;

// Whole-number bounds of both axes.
struct AxisRange {
    int16_t xmin = 0;
    int16_t xmax = 0;
    int16_t ymin = 0;
    int16_t ymax = 0;
    bool operator==(const AxisRange&) const = default;
};

// Half-width of the axis range for a size v >= 0: 10, 20, ... 100, 200, 300, 400, 500, 1000;
// nothing when v is 1000 or more (the caller shows its own message).
std::optional<int> AxisLadder(double v);

// Axes of the line graphs: x from -n to n; y centred on the intercept b (halves to even) while
// n is at most 100, else also from -n to n.
AxisRange LineGraphAxes(int n, double b);

// y = m x + b. Every step is checked, so a huge slope raises Overflow instead of giving inf.
struct Line {
    double m = 0;
    double b = 0;
    double at(double x) const;
};

// The line graph's data: the line across the x axis, and the carrier of the test point 100
// beyond each end of the x axis, out of sight.
ChartGrid lineGraphData(const Line& line, const AxisRange& axes);
// The two-line graph's data: both lines across the x axis.
ChartGrid twoLineGraphData(const Line& first, const Line& second, const AxisRange& axes);

// The three texts under the line graph.
struct LineLabels {
    QString xInt;
    QString yInt;
    QString angle;
};
LineLabels lineLabels(const Line& line);

// Where two lines cross; nothing when the slopes are equal.
struct Point {
    double x = 0;
    double y = 0;
};
std::optional<Point> crossing(const Line& first, const Line& second);
// "Cross at the pt: ( x , y )" or "Slopes are identical. Lines do not cross".
QString crossingText(const Line& first, const Line& second);
QString crossingText(const std::optional<Point>& point);

// The inequality test.
enum class InequalityKind { LT, LE, GT, GE };
// The answer upper-cased must be exactly one of the four letters pairs.
std::optional<InequalityKind> parseInequalityKind(const QString& answer);
// Whether (x, y) lies in the shaded area of a curve whose value at x is yc.
bool inShadedArea(InequalityKind kind, double y, double yc);
// The same for a point off the curve on `side` (-1 below, 1 above, as sideOf tells).
bool inShadedArea(InequalityKind kind, int side);
// Title of the verdict box, and the drawing rule on its last line.
QString inequalityTitle(InequalityKind kind);
QString inequalityRule(InequalityKind kind);
// LT and GT draw the curve dotted.
bool dottedCurve(InequalityKind kind);
QString inequalityVerdict(InequalityKind kind, double x, double y, bool shaded);

// Texts of the inequality dialogs.
QString inequalityKindPrompt();
inline constexpr const char* kOnTheLine = "Test point is on the line itself, please choose another";

} // namespace graphing
