/*
 * Carries out one operation on two typed numbers and returns the expression line with its answer.
 * Each text is read twice: as a double, for the expression line and the remainder mode, and as an
 * exact rational, for the zero test and the other answers. Blank boxes are refused first, and a
 * zero divisor before either kind of division.
 */
#include "tools/arithmetic/RegMthCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "platform/NumberRoutines.h"
#include "tools/arithmetic/Operations.h"

#include <cmath>
#include <cstdlib>

namespace arith {

namespace {

RegMthResult refusal(const QString& message, int focus)
{
    RegMthResult r;
    r.message = message;
    r.focus = focus;
    return r;
}

RegMthResult remainderDivision(double a, double b)
{
    RegMthResult r;
    // Compares sizes without signs and before any rounding; equal sizes go on. The note travels in
    // expression, with message left empty, so it does not count as a refusal.
    if (std::fabs(b) > std::fabs(a)) {
        r.expression = QStringLiteral("To use Quotient w/ Remainder, #1 must be greater than or equal to #2");
        r.colourAnswer = false;
        return r;
    }
    // Whole when equal to its nearest 16-bit integer; beyond that range the conversion overflows.
    const bool whole = rt::toInt16(a) == a && rt::toInt16(b) == b;
    QString prefix;
    if (!whole) {
        // Changes the local copies of a and b, so the expression line below shows the rounded
        // operands that were really divided.
        RoundNum(a);
        RoundNum(b);
        prefix = QStringLiteral("Rounded!   ");
    }
    const int32_t ia = rt::toInt32(a);
    const int32_t ib = rt::toInt32(b);
    // The caller's zero test sees the typed value, so a small nonzero divisor can still become 0
    // by rounding; integer division by it would be undefined.
    if (ib == 0) rt::raise(rt::ErrDivisionByZero);
    const int32_t q = ia / ib;
    // The remainder is taken on the sizes and is never negative, while the quotient is cut toward
    // zero and keeps its sign: -17 and 5 give "-3  R 2".
    const int32_t m = std::abs(ia) % std::abs(ib);
    r.expression = prefix + expressionText(rt::str(ia), 3, rt::str(ib));
    r.answer = QString::number(q) + QStringLiteral("  R ") + QString::number(m);
    return r;
}

} // namespace

RegMthResult calculateRegMth(int index, const QString& aText, const QString& bText, bool decimal)
{
    if (aText.isEmpty() || bText.isEmpty()) return refusal(QStringLiteral("Need Two Numbers"), -1);
    const double a = rt::toDouble(aText);
    const double b = rt::toDouble(bText);
    // The answer is worked out on the decimals typed: 123456789012.345 - 123456789012 is 0.345.
    const mpq_class exactA = rt::exactNumber(aText);
    const mpq_class exactB = rt::exactNumber(bText);
    RegMthResult r;
    if (index < 3) {
        // The mpq_class wrappers give the three branches one type; GMP's operators return
        // unevaluated expressions of differing types.
        const mpq_class value = index == 0 ? mpq_class(exactA + exactB)
                                : index == 1 ? mpq_class(exactA - exactB)
                                             : mpq_class(exactA * exactB);
        r.expression = expressionText(rt::str(a), index, rt::str(b));
        r.answer = rt::str(rt::shownDouble(value));
        return r;
    }
    // Comes after the return for the first three operations, for which a second number of 0 is
    // valid.
    if (sgn(exactB) == 0) return refusal(QStringLiteral("Can't divide by zero"), 1);
    if (!decimal) return remainderDivision(a, b);
    r.expression = expressionText(rt::str(a), 3, rt::str(b));
    r.answer = rt::shownFormatNum(exactA / exactB, 8);
    return r;
}

} // namespace arith
