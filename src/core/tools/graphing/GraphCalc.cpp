/*
 * Turns straight lines into chart rows and caption texts, and judges on which side of a curve a
 * test point lies. AxisLadder yields a half-width of the kind LineGraphAxes takes, and the
 * resulting AxisRange gives the x ends at which both grid builders evaluate Line::at. A crossing
 * travels as an optional point, so parallel lines stay distinguishable until crossingText words
 * them. The inequality functions all hang on one InequalityKind, parsed from the typed answer. No
 * state is kept between calls.
 */
#include "tools/graphing/GraphCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactShown.h"
#include "platform/NumberList.h"
#include "platform/NumberText.h"

#include <cmath>

namespace graphing {

namespace {

// The angle constant of the line graph: pi to 12 decimals.
constexpr double kGraphPi = 3.141592653589;

// As the decimal the double reads as: the points are the doubles nearest exact ones.
QString round3(double v) { return rt::shownRoundedText(v, 3); }

} // namespace

std::optional<int> AxisLadder(double v)
{
    // Lower bound of each band and its half-width; the last band is wider than the rest.
    struct Band {
        // Exclusive upper bound of the band: a size of exactly 10 fails v < 10 and gets 20, and
        // 500 gets 1000.
        double upTo;
        int n;
    };
    static constexpr Band kBands[] = {
        {10, 10},   {20, 20},   {30, 30},   {40, 40},   {50, 50},   {60, 60},   {70, 70},  {80, 80},
        {90, 90},   {100, 100}, {200, 200}, {300, 300}, {400, 400}, {500, 500}, {1000, 1000},
    };
    // The first match wins, so the table must stay in ascending order. A negative v would land in
    // the first band, so callers pass a magnitude.
    for (const Band& band : kBands)
        if (v < band.upTo) return band.n;
    return std::nullopt;
}

AxisRange LineGraphAxes(int n, double b)
{
    AxisRange axes;
    axes.xmin = rt::toInt16(-n);
    axes.xmax = rt::toInt16(n);
    if (n <= 100) {
        // Each bound is rounded on its own: n = 10 and b = 2.5 give -7.5 and 12.5, which become -8
        // and 12. An intercept that pushes a bound out of the 16-bit range raises an error here,
        // while the wider axes below ignore b.
        axes.ymin = rt::toInt16(rt::sub(b, n));
        axes.ymax = rt::toInt16(rt::add(b, n));
    } else {
        axes.ymin = axes.xmin;
        axes.ymax = axes.xmax;
    }
    return axes;
}

double Line::at(double x) const { return rt::add(rt::mul(m, x), b); }

ChartGrid lineGraphData(const Line& line, const AxisRange& axes)
{
    // Two rows are enough because the line is straight. The first column pair is the line itself
    // and the second the test point's series, whose x values are formed as doubles and so may pass
    // the 16-bit range of the axes.
    const double y1 = line.at(axes.xmin);
    const double y2 = line.at(axes.xmax);
    return {
        {double(axes.xmin), y1, axes.xmin - 100.0, rt::sub(y1, 10)},
        {double(axes.xmax), y2, axes.xmax + 100.0, rt::add(y2, 10)},
    };
}

ChartGrid twoLineGraphData(const Line& first, const Line& second, const AxisRange& axes)
{
    return {
        {double(axes.xmin), first.at(axes.xmin), double(axes.xmin), second.at(axes.xmin)},
        {double(axes.xmax), first.at(axes.xmax), double(axes.xmax), second.at(axes.xmax)},
    };
}

LineLabels lineLabels(const Line& line)
{
    LineLabels labels;
    // Testing for slope 0 first keeps the division by m from being reached with a zero divisor.
    labels.xInt = line.m == 0 ? QStringLiteral("No x-intercept")
                              : QStringLiteral("x-int = ") + round3(rt::div(-line.b, line.m));
    labels.yInt = round3(line.b) + QStringLiteral(" = y-int");
    // The arctangent lies between -90 and 90 degrees, so a falling line gets a negative angle:
    // slope 1 reads 45 and slope -1 reads -45.
    const double degrees = rt::div(rt::mul(std::atan(line.m), 180), kGraphPi);
    labels.angle = QStringLiteral("Angle relative to x-axis = ") + rt::str(rt::round(degrees, 2)) + QChar(0xB0);
    return labels;
}

std::optional<Point> crossing(const Line& first, const Line& second)
{
    if (first.m == second.m) return std::nullopt;
    Point p;
    // The return above guarantees that the slopes differ here. The y value is then taken from the
    // first line only.
    p.x = rt::div(rt::sub(second.b, first.b), rt::sub(first.m, second.m));
    p.y = rt::add(rt::mul(p.x, first.m), first.b);
    return p;
}

QString crossingText(const Line& first, const Line& second) { return crossingText(crossing(first, second)); }

QString crossingText(const std::optional<Point>& p)
{
    if (!p) return QStringLiteral("Slopes are identical. Lines do not cross");
    return QStringLiteral("Cross at the pt: ( ") + rt::numberList({round3(p->x), round3(p->y)}, rt::ListSpacing::Around)
           + QStringLiteral(" )");
}

std::optional<InequalityKind> parseInequalityKind(const QString& answer)
{
    // Only the case is forgiven: "le" is accepted, but "le " with a trailing space gives nothing.
    const QString upper = answer.toUpper();
    if (upper == u"LT") return InequalityKind::LT;
    if (upper == u"LE") return InequalityKind::LE;
    if (upper == u"GT") return InequalityKind::GT;
    if (upper == u"GE") return InequalityKind::GE;
    return std::nullopt;
}

bool inShadedArea(InequalityKind kind, double y, double yc) { return inShadedArea(kind, y < yc ? -1 : y > yc ? 1 : 0); }

bool inShadedArea(InequalityKind kind, int side)
{
    const bool less = kind == InequalityKind::LT || kind == InequalityKind::LE;
    // Side 0 gives false for all four kinds, LE and GE included, so a point on the curve has to be
    // handled before this is asked.
    return less ? side < 0 : side > 0;
}

QString inequalityTitle(InequalityKind kind)
{
    switch (kind) {
    case InequalityKind::LT: return QStringLiteral("Is Less than");
    case InequalityKind::LE: return QStringLiteral("Is Less than/Equal to");
    case InequalityKind::GT: return QStringLiteral("Is Greater than");
    case InequalityKind::GE: return QStringLiteral("Is Greater than/Equal to");
    }
    return {};
}

QString inequalityRule(InequalityKind kind)
{
    switch (kind) {
    case InequalityKind::LT: return QStringLiteral("Only LESS than, use DOTTED line.");
    case InequalityKind::LE: return QStringLiteral("LESS than or EQUAL to, use SOLID line.");
    case InequalityKind::GT: return QStringLiteral("Only GREATER than, use DOTTED line.");
    case InequalityKind::GE: return QStringLiteral("GREATER than or EQUAL to, use SOLID line.");
    }
    return {};
}

bool dottedCurve(InequalityKind kind) { return kind == InequalityKind::LT || kind == InequalityKind::GT; }

QString inequalityVerdict(InequalityKind kind, double x, double y, bool shaded)
{
    return QStringLiteral("The test point ( ") + rt::numberList({rt::str(x), rt::str(y)}, rt::ListSpacing::Around)
           + (shaded ? QStringLiteral(" ) DOES lie in the shaded area.") : QStringLiteral(" ) DOES NOT lie in the shaded area."))
           + QStringLiteral("\r\n\r\n") + inequalityRule(kind);
}

QString inequalityKindPrompt()
{
    return QStringLiteral("Enter type of inequality: (must be one of these)\r\n\r\n"
                          "LT = Less Than\r\n"
                          "LE = Less than or Equal to\r\n"
                          "GT = Greater Than\r\n"
                          "GE = Greater than or Equal to\r\n");
}

} // namespace graphing
