/*
 * Works out a parabola's vertex form, vertex, intercepts and curve points, mostly along two
 * tracks. Where an Entry comes in, the steps are first run in doubles purely so that they raise
 * their run-time errors, and the results shown are then computed from the exact rationals. Those
 * double steps look unused but must stay, or input that should report an error would yield a
 * result. The vertex feeds axes, and the axes feed curve, which needs them to park the test point
 * out of view.
 */
#include "tools/graphing/Parabola.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactRoots.h"
#include "platform/ExactShown.h"
#include "platform/NumberList.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace parabola {

using rt::add;
using rt::div;
using rt::mul;
using rt::shownRounded;
using rt::str;
using rt::sub;

Entry::Entry(double x) : value(x), exact(rt::shortestDecimal(x)) {}

VertexForm vertexForm(const Entry& a, const Entry& b, const Entry& c)
{
    // In doubles for their errors; h and k themselves from the exact coefficients.
    rt::round(div(b.value, mul(2, a.value)), 3);
    rt::round(sub(c.value, div(mul(b.value, b.value), mul(4, a.value))), 3);
    const mpq_class &ea = a.exact, &eb = b.exact, &ec = c.exact;
    VertexForm form;
    // With a = 2, b = 8, c = 3, h is 8 / 4 = 2 and k is 3 - 64 / 8 = -5, shown as 2 * ( X + 2 )^2
    // - 5. The sign goes into the wording and the magnitude is printed after it, so no "+ -5"
    // appears.
    form.h = shownRounded(rt::exactQuotient(eb, 2 * ea), 3);
    form.k = shownRounded(ec - rt::exactQuotient(eb * eb, 4 * ea), 3);
    form.text = QStringLiteral(" Y =  ") + str(shownRounded(ea, 3))
        + (form.h >= 0 ? QStringLiteral("  *  ( X  +  ") + str(form.h)
                       : QStringLiteral("  *  ( X  -  ") + str(-form.h))
        + (form.k >= 0 ? QStringLiteral(" )^2   +  ") + str(form.k)
                       : QStringLiteral(" )^2   -  ") + str(-form.k));
    return form;
}

QString moreInfo(const VertexForm& form)
{
    return QStringLiteral("\r\nThe Vertex form of this equation is:\r\n\r\n") + form.text;
}

double valueAt(double a, double b, double c, double x)
{
    return add(add(mul(a, mul(x, x)), mul(b, x)), c);
}

Vertex vertex(const Entry& a, const Entry& b, const Entry& c)
{
    valueAt(a.value, b.value, c.value, div(-b.value, mul(2, a.value)));  // in doubles for its errors
    const mpq_class &ea = a.exact, &eb = b.exact, &ec = c.exact;
    const mpq_class x = rt::exactQuotient(-eb, 2 * ea);
    // The exact x is put back into the equation, not the rounded one: a = 1, b = -4, c = 1 gives x
    // = 2 and y = 4 - 8 + 1 = -3.
    const mpq_class y = ea * x * x + eb * x + ec;
    Vertex v;
    v.x = rt::shownDouble(x);
    v.y = rt::shownDouble(y);
    v.text = QStringLiteral("( ")
             + rt::numberList({str(shownRounded(x, 3)), str(shownRounded(y, 3))}, rt::ListSpacing::Around)
             + QStringLiteral(" )");
    return v;
}

Axes axes(const Vertex& v, int n)
{
    Axes result;
    result.xmin = rt::toInt16(sub(v.x, n));
    result.xmax = rt::toInt16(add(v.x, n));
    result.ymin = rt::toInt16(sub(v.y, n));
    result.ymax = rt::toInt16(add(v.y, n));
    return result;
}

Grid curve(double a, double b, double c, double xv, const Axes& axes)
{
    // The parked point is a 16-bit sum, so an axis at the edge of that range overflows here.
    const double parkedX = rt::toInt16(double(axes.xmax) + 10);
    const double parkedY = rt::toInt16(double(axes.ymax) + 10);
    Grid grid(kRows, QVector<double>(4));
    // The 400 rows run from xv - 20 to about xv + 19.9.
    float x = rt::toSingle(sub(xv, 20));
    for (auto& row : grid) {
        row[0] = x;
        row[1] = valueAt(a, b, c, x);
        // Added in double and narrowed on every pass, so small rounding errors build up along the
        // curve and x is not exactly the start plus a multiple of 0.1.
        x = rt::toSingle(double(x) + 0.1);
        row[2] = parkedX;
        row[3] = parkedY;
    }
    return grid;
}

QString xIntercepts(const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    if (sgn(a) == 0) rt::raise(rt::ErrDivisionByZero);
    const mpq_class d = rt::discriminant(a, b, c);
    if (sgn(d) < 0) return QStringLiteral("No  x-intercepts");
    // A single intercept is shown without rounding to 3 places, unlike a pair.
    if (sgn(d) == 0) return QStringLiteral("x-int =  ") + str(rt::shownDouble(-b / (2 * a)));
    double x1 = 0, x2 = 0;
    mpq_class root;
    // A rational root keeps the whole calculation exact: a = 1, b = -5, c = 6 has discriminant 1,
    // giving 3 and 2. Otherwise the nearest double to the root is used with checked arithmetic.
    // For a negative a the smaller intercept comes first.
    if (rt::rationalSqrt(d, root)) {
        // Rational roots are rounded as the values they are.
        x1 = shownRounded((root - b) / (2 * a), 3);
        x2 = shownRounded((-root - b) / (2 * a), 3);
    } else {
        const double r = rt::nearestSqrt(d), minusB = rt::shownDouble(-b), twoA = rt::shownDouble(2 * a);
        x1 = rt::round(div(add(minusB, r), twoA), 3);
        x2 = rt::round(div(sub(minusB, r), twoA), 3);
    }
    // A label shows its text as written: one "&" between the two values.
    return QStringLiteral("x-int =   ") + str(x1) + QStringLiteral("  &  ") + str(x2);
}

QString xIntercepts(double a, double b, double c)
{
    for (double x : {a, b, c})
        if (!std::isfinite(x)) rt::raise(rt::ErrOverflow);
    // Takes the binary value of each double as it is, not its shortest decimal as Entry does.
    // Infinity and NaN have no rational value, hence the test above.
    return xIntercepts(mpq_class(a), mpq_class(b), mpq_class(c));
}

Coefficients fromVertexForm(const Entry& a, const Entry& h, const Entry& k)
{
    rt::round(mul(mul(2, a.value), h.value), 4);  // in doubles for their errors
    rt::round(add(mul(a.value, mul(h.value, h.value)), k.value), 4);
    const mpq_class &ea = a.exact, &eh = h.exact, &ek = k.exact;
    // Expands the square, undoing vertexForm: a = 2, h = 2, k = -5 gives back 2, 8 and 2 * 4 - 5 =
    // 3.
    return {str(shownRounded(ea, 4)), str(shownRounded(2 * ea * eh, 4)), str(shownRounded(ea * eh * eh + ek, 4))};
}

} // namespace parabola
