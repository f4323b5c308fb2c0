/*
 * Solves a quadratic by completing the square and records each line of working as text. Both entry
 * points end in derive, which computes in exact rationals and passes its lines to a Writer that
 * appends them to the result. A run-time error stops the derivation but is returned beside the
 * lines already written, so the order in which derive writes and checks decides what the reader
 * still sees.
 */
#include "tools/equations/CompleteSquare.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactRoots.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"

#include <cmath>

namespace equations {

namespace {

// A number as the steps show it: rounded to 5 places, halves to even.
QString r5(double x) { return rt::shownRoundedText(x, 5); }
// The negative of a shown number: rounded first, then negated.
QString minusR5(double x) { return rt::str(rt::shownRounded(x, 5) * -1); }

// Appends straight to the caller's list, which must outlive it; that is why lines survive when
// derive throws. The colour stays in force for each later line until it is changed.
class Writer {
public:
    explicit Writer(QList<SquareStep>& steps) : m_steps(steps) {}
    void colour(SquareStep::Colour c) { m_colour = c; }
    void step(const QString& text) { m_steps.push_back({text, false, m_colour}); }
    void emphasised(const QString& text) { m_steps.push_back({text, true, m_colour}); }

private:
    QList<SquareStep>& m_steps;
    SquareStep::Colour m_colour = SquareStep::Plain;
};

// Every step is worked out in exact rationals from the coefficients as typed and shown as its
// nearest double, so the right side F is exactly 0 for a double root and the verdict is right.
void derive(Writer& out, const mpq_class& exactA, const mpq_class& exactB, const mpq_class& exactC)
{
    using S = QString;
    // These doubles feed the displayed text only; the tests below use the exact values.
    const double A = rt::shownDouble(exactA), B = rt::shownDouble(exactB), C = rt::shownDouble(exactC);
    const bool aIsOne = exactA == 1;
    if (!aIsOne) {
        out.emphasised(S("   Solving ") + r5(A) + S("x^2 + (") + r5(B) + S("x) + (") + r5(C)
                       + S(") = 0 by completing the square"));
        out.step(S("   ") + r5(A) + S("x^2 + (") + r5(B) + S("x) + (") + r5(C) + S(") - (") + r5(C) + S(") = 0 - (")
                 + r5(C) + S(")   :subtract ") + rt::str(C) + S(" from both sides"));
    } else {
        out.emphasised(S("\n   Solving  x^2 + (") + r5(B) + S("x) + (") + r5(C) + S(") = 0  by completing the square"));
        out.step(S("   x^2 + (") + r5(B) + S("x) + (") + r5(C) + S(") - (") + r5(C) + S(") = 0 - (") + r5(C)
                 + S(")   :subtract ") + rt::str(C) + S(" from both sides"));
    }
    const double D = -C;
    if (!aIsOne)
        out.emphasised(S("        ") + r5(A) + S("x^2 + (") + r5(B) + S("x) = ") + r5(D));
    else
        out.emphasised(S("        x^2 + (") + r5(B) + S("x) = ") + r5(D));
    // Checked only now, so the opening lines stand when a is 0, and before the first rational
    // division, because GMP does not report a zero divisor as a C++ exception.
    if (sgn(exactA) == 0) rt::raise(rt::ErrDivisionByZero);
    const mpq_class exactE = -exactC / exactA;
    const double E = rt::shownDouble(exactE);
    if (!aIsOne) {
        out.step(S("   [ ") + r5(A) + S("x^2 + (") + r5(B) + S("x ) ] / ") + r5(A) + S(" = ") + r5(D) + S(" / ") + r5(A)
                 + S("   :divide both sides by ") + rt::str(A));
    } else {
        out.step(S("   [ x^2 + (") + r5(B) + S("x ) ] = ") + r5(D) + S("   :since 'a' already = 1, no need to divide through"));
    }

    const double slope = rt::shownDouble(exactB / exactA);
    out.emphasised(S("        x^2 + (") + r5(slope) + S("x)       = ") + r5(E));
    // Half the middle coefficient after dividing by a. For x^2 + 6x + 5 it is 3, so the right side
    // becomes 9 - 5 = 4 and the roots are -3 + 2 and -3 - 2, that is -1 and -5.
    const mpq_class exactH = exactB / (2 * exactA);
    const double h = rt::shownDouble(exactH);
    const double h2 = rt::shownDouble(exactH * exactH);
    out.step(S("   x^2 + (") + r5(slope) + S("x) + (") + r5(h2) + S(") = ") + r5(E) + S(" + (") + r5(h2)
             + S(")   :add  (1/2 middle term)^2  to both sides"));
    // For 9x^2 + 6x + 1 this is 1/9 - 1/9, exactly 0. Thirds and ninths have no exact double, so
    // rounding earlier could leave a tiny remainder of either sign and turn the verdict.
    const mpq_class exactF = exactH * exactH + exactE;
    const double F = rt::shownDouble(exactF);
    out.emphasised(S("        x^2 + (") + r5(slope) + S("x) + ") + r5(h2) + S(" = ") + r5(F));
    out.step(S("   [ x + (") + r5(h) + S(") ]^2 = ") + r5(F) + S("   :LHS is now perfect square polynomial"));

    // A right side of exactly 0 is a double root: real.
    const bool real = sgn(exactF) >= 0;
    // The root is taken of the size of the right side; its sign lives on only in real and in the
    // unit added to the text.
    const mpq_class square = real ? exactF : mpq_class(-exactF);
    const double root = rt::nearestSqrt(square);
    // The roots of a perfect square are rational: each is the double nearest it.
    mpq_class exactRoot;
    const bool rational = rt::rationalSqrt(square, exactRoot);
    // An irrational root has no exact form, so here the subtraction works on the rounded root and
    // h instead of rounding once at the end.
    const double x1 = rational ? rt::shownDouble(exactRoot - exactH) : rt::sub(root, h);
    const double x2 = rational ? rt::shownDouble(-exactRoot - exactH) : rt::sub(-root, h);
    // The imaginary unit follows every root of a negative right side.
    const S unit = real ? S() : S(" i");
    const S shownH = r5(h);
    // Set before the verdict is written, so the verdict and the lines after it share the colour.
    out.colour(real ? SquareStep::Real : SquareStep::Imaginary);
    out.emphasised(real ? S("   RHS is positive, therefore roots are real") : S("   RHS is negative, therefore roots are imaginary"));
    out.step(S("   sqrt [ ( x + (") + shownH + S(") ) ^ 2 ] = sqrt [") + r5(F) + S(" ]   :take square root of both sides"));
    out.emphasised(S("        x + (") + shownH + S(") = ") + QChar(0xB1) + S(" ") + r5(root) + unit);
    out.step(S("   x1 + (") + shownH + S(") = ") + r5(root) + unit + S("   :solve for x1 using positive root"));
    out.step(S("   x1 + (") + shownH + S(") - (") + shownH + S(") = ") + r5(root) + unit + S(" - (") + shownH
             + S(")   :subtract ") + shownH + S(" from both sides"));
    // A complex root is shown in two parts, since its real and imaginary terms cannot be added
    // into one number: x^2 + 2x + 5 has h = 1 and right side -4, giving -1 + 2 i here and -1 - 2 i
    // for x2.
    out.emphasised(real ? S("        x1 = ") + r5(x1)
                        : S("        x1 = ") + r5(-h) + S(" + ") + r5(root) + S(" i"));
    out.step(S("   x2 + (") + shownH + S(") = ") + minusR5(root) + unit + S("   :solve for x2 using negative root"));
    out.step(S("   x2 + (") + shownH + S(") - (") + shownH + S(") = ") + minusR5(root) + unit + S(" - (") + shownH
             + S(")   :subtract ") + shownH + S(" from both sides"));
    out.emphasised(real ? S("        x2 = ") + r5(x2)
                        : S("        x2 = ") + r5(-h) + S(" - ") + r5(root) + S(" i"));
}

} // namespace

SquareDerivation completeTheSquare(double a, double b, double c)
{
    // Infinity and NaN have no rational value and must not reach mpq_class; the result then holds
    // the error and no steps.
    for (double x : {a, b, c})
        if (!std::isfinite(x)) return {{}, rt::RuntimeError(rt::ErrOverflow)};
    // The conversion is exact, so 0.1 arrives as the binary fraction the double holds, not as one
    // tenth. Callers that have the typed decimal should use the rational overload.
    return completeTheSquare(mpq_class(a), mpq_class(b), mpq_class(c));
}

SquareDerivation completeTheSquare(const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    SquareDerivation result;
    Writer out(result.steps);
    try {
        derive(out, a, b, c);
    } catch (const rt::RuntimeError& error) {
        // Only run-time errors of this type are kept in the result; other exceptions pass on to
        // the caller.
        result.error = error;
    }
    return result;
}

} // namespace equations
