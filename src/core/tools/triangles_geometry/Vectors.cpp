#include "tools/triangles_geometry/Vectors.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberList.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"

#include <algorithm>
#include <cmath>
#include <gmpxx.h>

namespace vec {

namespace {

const QString kBreak = QStringLiteral("\r\n");
const QChar kDegree(0xB0);

// A component as the decimal it was typed as or its result's exact value.
mpq_class exact(double x) { return rt::shortestDecimal(x); }

// Magnitudes, components and products to 4 places, angles to 3, each as the decimal it reads as
// (results below are the doubles nearest their exact values), so a half such as 0.00015 goes to
// the even neighbour.
QString len(double x) { return rt::shownRoundedText(x, 4); }
QString ang(double x) { return rt::shownRoundedText(x, 3); }

QString xyLine(const QString& name, double x, double y)
{
    return name + QStringLiteral(" (x,y) = ( ") + rt::numberList({len(x), len(y)}, rt::ListSpacing::Around)
           + QStringLiteral(" )");
}

QString polarLine(const QString& name, double r, double a)
{
    return name + QStringLiteral(" (r,<) = ( ") + rt::numberList({len(r), ang(a) + kDegree}, rt::ListSpacing::Around)
           + QStringLiteral(" )");
}

void fromPolar(double r, double a, double& x, double& y)
{
    const Components c = toComponents(r, a);
    x = c.x;
    y = c.y;
}

void fromComponents(double x, double y, double& r, double& a)
{
    const Polar p = toPolar(x, y);
    r = p.r;
    a = p.a;
}

// Each result below is also worked out in doubles, for its errors: a square beyond a double's
// range overflows.
double magnitude(double x, double y)
{
    rt::sqrt(rt::add(rt::mul(x, x), rt::mul(y, y)));
    const mpq_class ex = exact(x), ey = exact(y);
    return rt::nearestSqrt(ex * ex + ey * ey);
}

// The third set always holds the resultant of the two vectors as read, so "Additional" puts a
// vector into V1 whichever operation ran: a dot or cross product is a number, not a vector.
void storeResultant(VectorState& s)
{
    s.X3 = rt::shownDouble(exact(s.X2) + exact(s.X1));
    s.Y3 = rt::shownDouble(exact(s.Y2) + exact(s.Y1));
    s.R3 = magnitude(s.X3, s.Y3);
    s.A3 = quadrantAngle(s.X3, s.Y3);
}

QString resultant(VectorState& s, bool subtract)
{
    storeResultant(s);
    const QString name = subtract ? QStringLiteral("V1 - V2 ") : QStringLiteral("V1 + V2 ");
    return QStringLiteral("Resultant") + kBreak + xyLine(name, s.X3, s.Y3) + kBreak + polarLine(name, s.R3, s.A3);
}

QString dotProduct(const VectorState& s)
{
    rt::add(rt::mul(s.X2, s.X1), rt::mul(s.Y2, s.Y1));
    const double product = rt::shownDouble(exact(s.X2) * exact(s.X1) + exact(s.Y2) * exact(s.Y1));
    const double length1 = magnitude(s.X1, s.Y1);
    const double length2 = magnitude(s.X2, s.Y2);
    const QString text = QStringLiteral("Dot Product =  ") + len(product) + QStringLiteral(" units") + kBreak;
    // A zero vector has no direction, so there is no angle to report.
    if (length1 == 0 || length2 == 0) return text + QStringLiteral("Angle between vectors is undefined (zero vector)");
    // Rounding can put the cosine of parallel vectors a hair past 1 or -1.
    const double cosine = std::clamp(rt::div(product, rt::mul(length2, length1)), -1.0, 1.0);
    return text + QStringLiteral("Angle between vectors =  ") + ang(ArcCosD(cosine)) + kDegree;
}

QString crossProduct(const VectorState& s)
{
    rt::sub(rt::mul(s.X1, s.Y2), rt::mul(s.X2, s.Y1));
    const double product = rt::shownDouble(exact(s.X1) * exact(s.Y2) - exact(s.X2) * exact(s.Y1));
    return QStringLiteral("Cross Product =  ") + len(product) + QStringLiteral(" units in z direction");
}

} // namespace

double quadrantAngle(double x, double y)
{
    double angle = 0;
    if (x == 0) {
        angle = y > 0 ? 90 : (y < 0 ? 270 : 0);
    } else {
        angle = std::atan(rt::div(y, x)) * 180 / kPi;
    }
    if (x < 0 && y > 0) return angle + 180;
    if (x < 0 && y < 0) return angle + 180;
    if (x > 0 && y < 0) return angle + 360;
    if (x > 0 && y == 0) return 0;
    if (x < 0 && y == 0) return 180;
    return angle;
}

Components toComponents(double r, double degrees)
{
    const double radians = rt::mul(degrees, kPi) / 180;
    return {rt::round(std::cos(radians) * r, 12), rt::round(std::sin(radians) * r, 12)};
}

Polar toPolar(double x, double y) { return {magnitude(x, y), quadrantAngle(x, y)}; }

QString operate(VectorState& s, Op op, bool polar, const Typed& typed)
{
    const bool subtract = op == Op::Subtract;
    QString out = kBreak;
    if (polar) {
        s.R1 = typed.v1First;
        s.R2 = typed.v2First;
        s.A1 = typed.v1Second;
        // The difference is the sum with V2 turned around.
        s.A2 = subtract ? rt::add(typed.v2Second, 180) : typed.v2Second;
        fromPolar(s.R1, s.A1, s.X1, s.Y1);
        fromPolar(s.R2, s.A2, s.X2, s.Y2);
        out += QStringLiteral("Component") + kBreak + xyLine(QStringLiteral("V1"), s.X1, s.Y1) + kBreak
               + xyLine(QStringLiteral("V2"), s.X2, s.Y2) + kBreak + kBreak;
    } else {
        s.X1 = typed.v1First;
        s.X2 = subtract ? -typed.v2First : typed.v2First;
        s.Y1 = typed.v1Second;
        s.Y2 = subtract ? -typed.v2Second : typed.v2Second;
        fromComponents(s.X1, s.Y1, s.R1, s.A1);
        fromComponents(s.X2, s.Y2, s.R2, s.A2);
        out += QStringLiteral("Polar") + kBreak + polarLine(QStringLiteral("V1"), s.R1, s.A1) + kBreak
               + polarLine(QStringLiteral("V2"), s.R2, s.A2) + kBreak + kBreak;
    }
    switch (op) {
    case Op::Add:
    case Op::Subtract: return out + resultant(s, subtract);
    case Op::Dot: out += dotProduct(s); break;
    case Op::Cross: out += crossProduct(s); break;
    }
    storeResultant(s);
    return out;
}

QString convert(VectorState& s, bool polar, double first, double second)
{
    const QString xy = QStringLiteral("V1");
    if (polar) {
        s.R1 = first;
        s.A1 = second;
        fromPolar(s.R1, s.A1, s.X1, s.Y1);
        return kBreak + QStringLiteral("Polar") + kBreak + polarLine(xy, s.R1, s.A1) + kBreak + kBreak
               + QStringLiteral("To Rectangular") + kBreak + xyLine(xy, s.X1, s.Y1) + kBreak;
    }
    s.X1 = first;
    s.Y1 = second;
    fromComponents(s.X1, s.Y1, s.R1, s.A1);
    return kBreak + QStringLiteral("Rectangular") + kBreak + xyLine(xy, s.X1, s.Y1) + kBreak + kBreak
           + QStringLiteral("To Polar") + kBreak + polarLine(xy, s.R1, s.A1) + kBreak;
}

QVector<QVector<double>> chartGrid(const VectorState& s)
{
    return {{0, 0, 0, 0, 0, 0, s.X1, s.Y1, s.X2, s.Y2},
            {s.X1, s.Y1, s.X2, s.Y2, s.X3, s.Y3, s.X3, s.Y3, s.X3, s.Y3}};
}

double chartRange(const VectorState& s)
{
    const double largest = std::max({std::fabs(s.X1), std::fabs(s.X2), std::fabs(s.X3), std::fabs(s.Y1),
                                     std::fabs(s.Y2), std::fabs(s.Y3)});
    return rt::round(rt::mul(1.2, largest), 1);
}

} // namespace vec
