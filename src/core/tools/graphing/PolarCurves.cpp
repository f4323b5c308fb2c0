/*
 * Samples a polar curve once per degree and converts each radius to x and y for the chart, with
 * one symmetric range serving both axes. Form picks sine or cosine and also supplies the stored
 * setting and the caption.
 */
#include "tools/graphing/PolarCurves.h"

#include "platform/CheckedMath.h"

#include <cmath>

namespace polar {

namespace {
// The angle unit the curves have always used: pi to six decimals.
constexpr double kPiApprox = 3.141592;
}

Form formFromSetting(const QString& text) { return text == u"COS" ? Form::Cos : Form::Sin; }

QString settingText(Form form) { return form == Form::Cos ? QStringLiteral("COS") : QStringLiteral("SIN"); }

QString caption(Form form) { return form == Form::Cos ? QStringLiteral("COS (") : QStringLiteral("S I N ("); }

Form toggled(Form form) { return form == Form::Sin ? Form::Cos : Form::Sin; }

Grid curve(Form form, double a, double b, double c)
{
    Grid grid(kRows, QVector<double>(2));
    for (int i = 1; i <= kRows; ++i) {
        // c scales the degree count before the change to radians; theta below stays unscaled.
        const double angle = rt::mul(rt::mul(i, c), kPiApprox) / 180;
        const double r = rt::add(a, rt::mul(b, form == Form::Sin ? std::sin(angle) : std::cos(angle)));
        const double theta = i * kPiApprox / 180;
        grid[i - 1][0] = rt::mul(r, std::cos(theta));
        grid[i - 1][1] = rt::mul(r, std::sin(theta));
    }
    return grid;
}

Range range(double a, double b)
{
    // The radius never exceeds |a| + |b|, so half as much again leaves a margin: a = 2, b = 3
    // gives 7.5, rounded to 8.
    const double half = rt::mul(1.5, rt::add(std::fabs(a), std::fabs(b)));
    return {rt::toInt16(-half), rt::toInt16(half)};
}

} // namespace polar
