#include "tools/graphing/EslCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberList.h"
#include "platform/NumberText.h"

#include <cmath>

namespace graphing {

namespace {

constexpr double kEslPi = 3.141592653589;
const QString kBreak = QStringLiteral("\r\n");

// Rounded to 3 places (halves to even) and written as text; a single stays a single.
QString d3(double v) { return rt::str(rt::round(v, 3)); }
QString d3(float v) { return rt::str(rt::toSingle(rt::round(v, 3))); }

// Single-precision arithmetic with the overflow a single raises: computed in double, which
// rounds exactly as float arithmetic would, then narrowed.
float fsub(float a, float b) { return rt::toSingle(double(a) - double(b)); }
float fadd(float a, float b) { return rt::toSingle(double(a) + double(b)); }
float fdiv(float a, float b) { return rt::toSingle(rt::div(a, b)); }

QString angleAndStandardForm(double m, double b)
{
    const double angle = rt::div(rt::mul(std::atan(m), 180), kEslPi);
    QString text = QStringLiteral("Angle relative to x-axis = ") + d3(angle) + QChar(0xB0) + kBreak + kBreak;
    text += QStringLiteral("Standard form of equation") + kBreak;
    if (m >= 0)
        text += QStringLiteral("Y - ") + d3(m);
    else
        text += QStringLiteral("Y + ") + rt::str(std::fabs(rt::round(m, 3)));
    text += QStringLiteral(" * X  =  ") + d3(b);
    return text;
}

void finish(EslResult& r)
{
    r.equation = eslEquation(r.slope, r.yint);
    r.graphable = r.slope != 0;
    r.moreInfo += angleAndStandardForm(r.slope, r.yint);
}

} // namespace

QString eslEquation(double m, double b)
{
    // The row follows the signs of m and b, but a minus is written only before a magnitude that
    // is still there after rounding: a number that rounds to zero reads "0", never "-0".
    auto negative = [](double v) { return rt::round(v, 3) < 0; };
    const QString head = QStringLiteral("Y =  ");
    auto withIntercept = [&](const QString& slopePart) {
        if (b == 0) return slopePart;
        return slopePart + (negative(b) ? QStringLiteral(" - ") + d3(-b) : QStringLiteral(" + ") + d3(b));
    };
    if (m == 0) return negative(b) ? head + QStringLiteral("-") + d3(-b) : head + d3(b);
    if (m == 1) return withIntercept(head + QStringLiteral("X"));
    return withIntercept(head + (negative(m) ? QStringLiteral("-") + d3(-m) : d3(m)) + QStringLiteral(" * X"));
}

EslResult eslFromPoints(float x1, float y1, float x2, float y2)
{
    EslResult r;
    const float dx = fsub(x2, x1);
    if (dx == 0) {
        r.vertical = true;
        r.equation = QStringLiteral("Vert. Line (X = ") + rt::str(x1) + QStringLiteral(")");
        return r;
    }
    const float dy = fsub(y2, y1);
    r.slope = fdiv(dy, dx);
    r.yint = rt::sub(y1, rt::mul(x1, r.slope));
    const double dist = rt::pow(rt::add(rt::mul(dy, dy), rt::mul(dx, dx)), 0.5);
    const QString midPt = QStringLiteral("(")
                          + rt::numberList({d3(fdiv(fadd(x2, x1), 2)), d3(fdiv(fadd(y1, y2), 2))}, rt::ListSpacing::Around)
                          + QStringLiteral(")");
    r.moreInfo = QStringLiteral("Distance between points = ") + d3(dist) + kBreak + kBreak
                 + QStringLiteral("Midpoint between points = ") + midPt + kBreak + kBreak;
    finish(r);
    return r;
}

EslResult eslFromPointSlope(float x, float y, double m)
{
    EslResult r;
    r.slope = m;
    r.yint = rt::sub(y, rt::mul(x, m));
    finish(r);
    return r;
}

} // namespace graphing
