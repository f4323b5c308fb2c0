#include "tools/algebra/ComplexCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"

#include <cmath>

namespace algebra {
namespace {

const QChar kEnDash(0x2013);

QString signedPart(const QString& open, const QString& re, double im, const QString& imText, const QString& close)
{
    if (im >= 0) return open + re + QStringLiteral(" + ") + imText + close;
    return open + re + QLatin1Char(' ') + kEnDash + QLatin1Char(' ') + imText + close;
}

QString rounded4(double x) { return rt::str(rt::round(x, 4)); }

// The sign written between the two numbers and the answer's colour, for each operation.
struct OperationLook {
    QString sign;
    uint32_t colour;
};
OperationLook lookOf(int op)
{
    const auto spaced = [](QChar sign) { return QStringLiteral("  ") + sign + QStringLiteral("  "); };
    switch (op) {
    case CxAdd: return {spaced(u'+'), 0xFF};
    case CxSubtract: return {spaced(kEnDash), 0xFFFF};
    case CxMultiply: return {spaced(QChar(0xD7)), 0xFF00};
    default: return {spaced(QChar(0xF7)), 0xFF0000};
    }
}

QString expressionOf(int op, double a1, double b1, double a2, double b2)
{
    return complexText(a1, b1) + lookOf(op).sign + complexText(a2, b2);
}

} // namespace

QString complexText(double a, double b)
{
    return signedPart(QStringLiteral("( "), rt::str(a), b, rt::str(std::fabs(b)), QStringLiteral(" i )"));
}

ComplexResult complexOperate(int op, double a1, double b1, double a2, double b2)
{
    ComplexResult r;
    if (op == CxAbsolute) {
        const double m = rt::sqrt(rt::add(rt::pow(a1, 2), rt::pow(b1, 2)));
        r.expression = signedPart(QStringLiteral("| "), rt::str(a1), b1, rt::str(std::fabs(b1)), QStringLiteral(" i |"));
        r.answer = rt::str(rt::round(m, 5));
        r.colour = 0xFF00FF;
        return r;
    }
    double re = 0, im = 0;
    switch (op) {
    case CxAdd:
        re = rt::add(a1, a2);
        im = rt::add(b1, b2);
        break;
    case CxSubtract:
        re = rt::sub(a1, a2);
        im = rt::sub(b1, b2);
        break;
    case CxMultiply:
        re = rt::sub(rt::mul(a2, a1), rt::mul(b2, b1));
        im = rt::add(rt::mul(a1, b2), rt::mul(a2, b1));
        break;
    default: {
        const double d = rt::add(rt::pow(a2, 2), rt::pow(b2, 2));
        re = rt::div(rt::add(rt::mul(a2, a1), rt::mul(b2, b1)), d);
        im = rt::div(rt::sub(rt::mul(a2, b1), rt::mul(a1, b2)), d);
        break;
    }
    }
    r.expression = expressionOf(op, a1, b1, a2, b2);
    r.colour = lookOf(op).colour;
    r.answer = signedPart(QStringLiteral("( "), rounded4(re), im, rounded4(std::fabs(im)), QStringLiteral(" i )"));
    return r;
}

ComplexResult complexOperate(int op, const mpq_class& a1, const mpq_class& b1, const mpq_class& a2, const mpq_class& b2)
{
    // The texts and errors as the typed numbers' doubles give them; the answer from the exact parts.
    // A divisor that is not 0 + 0 i divides, however small: its squared modulus may underflow in
    // doubles (1E-200 + 0 i), so only the text is taken from them.
    const bool dividesByNonZero = op == CxDivide && (sgn(a2) != 0 || sgn(b2) != 0);
    ComplexResult r;
    if (dividesByNonZero) {
        r.expression = expressionOf(op, rt::shownDouble(a1), rt::shownDouble(b1), rt::shownDouble(a2), rt::shownDouble(b2));
        r.colour = lookOf(op).colour;
    } else {
        r = complexOperate(op, rt::shownDouble(a1), rt::shownDouble(b1), rt::shownDouble(a2), rt::shownDouble(b2));
    }
    // The modulus rounded as the root of the exact sum of squares: |1.000055| reads 1.00006.
    if (op == CxAbsolute) {
        r.answer = rt::str(rt::shownRoundedSqrt(a1 * a1 + b1 * b1, 5));
        return r;
    }
    mpq_class re, im;
    switch (op) {
    case CxAdd: re = a1 + a2; im = b1 + b2; break;
    case CxSubtract: re = a1 - a2; im = b1 - b2; break;
    case CxMultiply: re = a2 * a1 - b2 * b1; im = a1 * b2 + a2 * b1; break;
    default: {
        const mpq_class d = a2 * a2 + b2 * b2;  // not 0: 0 + 0 i was refused above
        re = (a2 * a1 + b2 * b1) / d;
        im = (a2 * b1 - a1 * b2) / d;
        break;
    }
    }
    // Each part rounded to 4 places as the value it is: 0.44185 + 9.4297 is 9.87155, read 9.8716.
    const QString shownRe = rt::shownRoundedText(re, 4);
    const QString shownIm = rt::shownRoundedText(abs(im), 4);
    r.answer = signedPart(QStringLiteral("( "), shownRe, sgn(im), shownIm, QStringLiteral(" i )"));
    return r;
}

} // namespace algebra
