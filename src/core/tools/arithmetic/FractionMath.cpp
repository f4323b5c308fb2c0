/*
 * Works out the sum, difference, product or quotient of two typed fractions, which may have whole
 * parts. setUpFractions refuses blank or zero boxes, turns each operand into an improper fraction
 * and returns the result unreduced with the expression's text. properText is the separate later
 * step that reduces such a result and writes it as a mixed number, whole number or fraction.
 */
#include "tools/arithmetic/FractionMath.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "tools/arithmetic/Fractions.h"
#include "tools/arithmetic/Operations.h"

#include <algorithm>

namespace arith {

namespace {

// The 64-bit operands keep the 32-bit arithmetic from wrapping before the range check. A large
// product may lose low digits as a double, but only far beyond 32 bits, where the conversion
// raises Overflow anyway.
int32_t add32(int64_t a, int64_t b) { return rt::toInt32(static_cast<double>(a + b)); }
int32_t sub32(int64_t a, int64_t b) { return rt::toInt32(static_cast<double>(a - b)); }
int32_t mul32(int64_t a, int64_t b) { return rt::toInt32(static_cast<double>(a * b)); }

// D / s * r in floating point, back to a 32-bit integer (halves to even).
int32_t scaledTerm(int32_t common, int32_t den, int32_t num)
{
    return rt::toInt32(rt::mul(rt::div(common, den), num));
}

struct Improper {
    QString text;
    int32_t num = 0;
    int32_t den = 0;
};

Improper readFraction(const FractionBoxes& boxes)
{
    Improper f;
    f.num = rt::toInt32(boxes.num);
    f.den = rt::toInt32(boxes.den);
    const bool hasWhole = !boxes.whole.isEmpty();
    const int32_t whole = hasWhole ? rt::toInt32(boxes.whole) : 0;
    if (hasWhole) f.text = QString::number(whole) + QStringLiteral("  ");
    f.text += fractionText(f.num, f.den);
    // The text is already built, so it keeps the typed form while num takes in the whole part: 2
    // 1/4 shows as typed but counts as 4 * 2 + 1 = 9 over 4.
    if (hasWhole) f.num = add32(mul32(f.den, whole), f.num);
    return f;
}

bool blankOrZero(const QString& text) { return text.isEmpty() || rt::val(text) == 0; }

} // namespace

FractionProblem setUpFractions(int index, const FractionBoxes& first, const FractionBoxes& second)
{
    FractionProblem problem;
    if (first.num.isEmpty() || second.num.isEmpty() || blankOrZero(first.den) || blankOrZero(second.den)) {
        problem.message = QStringLiteral("Numerators and denominators can't be blank nor denominators be zero");
        return problem;
    }
    const Improper f1 = readFraction(first);
    const Improper f2 = readFraction(second);
    const int32_t p = f1.num, q = f1.den, r = f2.num, s = f2.den;
    switch (index) {
    case 0:
        if (q == s) {
            problem.num = add32(p, r);
            problem.den = q;
        } else {
            // The common denominator is the plain product, not the least one: 1/4 + 1/6 gives 6 +
            // 4 = 10 over 24, left for properText to reduce to 5/12.
            problem.den = mul32(s, q);
            const int32_t firstTerm = scaledTerm(problem.den, q, p);
            problem.num = add32(scaledTerm(problem.den, s, r), firstTerm);
        }
        break;
    case 1:
        if (q == s) {
            problem.num = sub32(p, r);
            problem.den = q;
        } else {
            problem.den = mul32(s, q);
            problem.num = sub32(scaledTerm(problem.den, q, p), scaledTerm(problem.den, s, r));
        }
        // A negative difference is split into size and flag: 1/4 - 1/2 is -2/8, stored as 2/8 with
        // negative set. Only subtraction does this; a negative sum or product keeps its sign in
        // num.
        if (problem.num < 0) {
            problem.num = sub32(0, problem.num);
            problem.negative = true;
        }
        break;
    case 2:
        problem.num = mul32(r, p);
        problem.den = mul32(s, q);
        break;
    default:
        // Division multiplies by the second fraction turned over: 1/2 by 3/4 gives 4/6. An index
        // outside 0 to 2 lands here.
        problem.num = mul32(p, s);
        problem.den = mul32(r, q);
        break;
    }
    problem.expression = expressionText(f1.text, index, f2.text);
    return problem;
}

QString properText(int32_t num, int32_t den)
{
    // The reduction works on 16-bit bounds: the smaller part must fit.
    rt::toInt16(std::min(num, den));
    // Reduction comes first because the tests below look at the lowest terms: 10/24 is written
    // from 5 and 12.
    reduce(num, den);
    if (isMixed(num, den)) return mixedText(num, den, 2);
    if (den == 1) return QString::number(num);
    return fractionText(num, den);
}

} // namespace arith
