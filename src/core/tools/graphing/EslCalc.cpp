#include "tools/graphing/EslCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactShown.h"
#include "platform/NumberList.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace graphing {

namespace {

constexpr double kEslPi = 3.141592653589;
const QString kBreak = QStringLiteral("\r\n");

// Rounded to 3 places (halves to even, as the decimal the double reads as: the doubles here are
// the nearest to exact results) and written as text; a single stays a single.
QString d3(double v) { return rt::shownRoundedText(v, 3); }
QString d3(float v) { return rt::str(rt::toSingle(rt::round(v, 3))); }

// Single-precision arithmetic with the overflow a single raises: computed in double, which
// rounds exactly as float arithmetic would, then narrowed.
float fsub(float a, float b) { return rt::toSingle(double(a) - double(b)); }
float fadd(float a, float b) { return rt::toSingle(double(a) + double(b)); }
float fdiv(float a, float b) { return rt::toSingle(rt::div(a, b)); }

QString angleAndStandardForm(double m, bool mNegative, double b)
{
    const double angle = rt::div(rt::mul(std::atan(m), 180), kEslPi);
    QString text = QStringLiteral("Angle relative to x-axis = ") + d3(angle) + QChar(0xB0) + kBreak + kBreak;
    text += QStringLiteral("Standard form of equation") + kBreak;
    if (!mNegative)
        text += QStringLiteral("Y - ") + d3(m);
    else
        text += QStringLiteral("Y + ") + rt::str(std::fabs(rt::shownRounded(m, 3)));
    text += QStringLiteral(" * X  =  ") + d3(b);
    return text;
}

// The slope and intercept shown are the doubles nearest the exact ones; the wording follows the
// exact values.
void finish(EslResult& r, const mpq_class& m, const mpq_class& b)
{
    r.slope = rt::shownDouble(m);
    r.yint = rt::shownDouble(b);
    r.equation = eslEquation(m, b);
    r.graphable = sgn(m) != 0;
    r.moreInfo += angleAndStandardForm(r.slope, sgn(m) < 0, r.yint);
}

} // namespace

QString eslEquation(const mpq_class& exactM, const mpq_class& exactB)
{
    const double m = rt::shownDouble(exactM), b = rt::shownDouble(exactB);
    // The row follows the signs of m and b, but a minus is written only before a magnitude that
    // is still there after rounding: a number that rounds to zero reads "0", never "-0".
    auto negative = [](double v) { return rt::round(v, 3) < 0; };
    const QString head = QStringLiteral("Y =  ");
    auto withIntercept = [&](const QString& slopePart) {
        if (sgn(exactB) == 0) return slopePart;
        return slopePart + (negative(b) ? QStringLiteral(" - ") + d3(-b) : QStringLiteral(" + ") + d3(b));
    };
    if (sgn(exactM) == 0) return negative(b) ? head + QStringLiteral("-") + d3(-b) : head + d3(b);
    if (exactM == 1) return withIntercept(head + QStringLiteral("X"));
    return withIntercept(head + (negative(m) ? QStringLiteral("-") + d3(-m) : d3(m)) + QStringLiteral(" * X"));
}

QString eslEquation(double m, double b)
{
    if (!std::isfinite(m) || !std::isfinite(b)) rt::raise(rt::ErrOverflow);
    return eslEquation(mpq_class(m), mpq_class(b));
}

EslResult eslFromPoints(const mpq_class& x1, const mpq_class& y1, const mpq_class& x2, const mpq_class& y2)
{
    EslResult r;
    if (x1 == x2) {
        r.vertical = true;
        r.equation = QStringLiteral("Vert. Line (X = ") + rt::str(rt::toSingle(rt::shownDouble(x1))) + QStringLiteral(")");
        return r;
    }
    const mpq_class m = (y2 - y1) / (x2 - x1);
    // Distance and midpoint from the coordinates held in single precision.
    const float fx1 = rt::toSingle(rt::shownDouble(x1)), fy1 = rt::toSingle(rt::shownDouble(y1));
    const float fx2 = rt::toSingle(rt::shownDouble(x2)), fy2 = rt::toSingle(rt::shownDouble(y2));
    const float dx = fsub(fx2, fx1), dy = fsub(fy2, fy1);
    const double dist = rt::pow(rt::add(rt::mul(dy, dy), rt::mul(dx, dx)), 0.5);
    const QString midPt = QStringLiteral("(")
                          + rt::numberList({d3(fdiv(fadd(fx2, fx1), 2)), d3(fdiv(fadd(fy1, fy2), 2))}, rt::ListSpacing::Around)
                          + QStringLiteral(")");
    r.moreInfo = QStringLiteral("Distance between points = ") + d3(dist) + kBreak + kBreak
                 + QStringLiteral("Midpoint between points = ") + midPt + kBreak + kBreak;
    finish(r, m, y1 - m * x1);
    return r;
}

EslResult eslFromPoints(float x1, float y1, float x2, float y2)
{
    for (float v : {x1, y1, x2, y2})
        if (!std::isfinite(v)) rt::raise(rt::ErrOverflow);
    return eslFromPoints(mpq_class(x1), mpq_class(y1), mpq_class(x2), mpq_class(y2));
}

EslResult eslFromPointSlope(const mpq_class& x, const mpq_class& y, const mpq_class& m)
{
    EslResult r;
    finish(r, m, y - m * x);
    return r;
}

EslResult eslFromPointSlope(float x, float y, double m)
{
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(m)) rt::raise(rt::ErrOverflow);
    return eslFromPointSlope(mpq_class(x), mpq_class(y), mpq_class(m));
}

} // namespace graphing
