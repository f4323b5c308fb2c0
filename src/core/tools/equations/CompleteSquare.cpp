#include "tools/equations/CompleteSquare.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"

namespace equations {

namespace {

// A number as the steps show it: rounded to 5 places, halves to even.
QString r5(double x) { return rt::str(rt::round(x, 5)); }
// The negative of a shown number: rounded first, then negated.
QString minusR5(double x) { return rt::str(rt::round(x, 5) * -1); }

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

void derive(Writer& out, double A, double B, double C)
{
    using S = QString;
    if (A != 1) {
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
    if (A != 1)
        out.emphasised(S("        ") + r5(A) + S("x^2 + (") + r5(B) + S("x) = ") + r5(D));
    else
        out.emphasised(S("        x^2 + (") + r5(B) + S("x) = ") + r5(D));
    const double E = rt::div(D, A);
    if (A != 1) {
        out.step(S("   [ ") + r5(A) + S("x^2 + (") + r5(B) + S("x ) ] / ") + r5(A) + S(" = ") + r5(D) + S(" / ") + r5(A)
                 + S("   :divide both sides by ") + rt::str(A));
    } else {
        out.step(S("   [ x^2 + (") + r5(B) + S("x ) ] = ") + r5(D) + S("   :since 'a' already = 1, no need to divide through"));
    }

    const double slope = rt::div(B, A);
    out.emphasised(S("        x^2 + (") + r5(slope) + S("x)       = ") + r5(E));
    const double h = rt::div(B, rt::add(A, A));
    const double h2 = rt::mul(h, h);
    out.step(S("   x^2 + (") + r5(slope) + S("x) + (") + r5(h2) + S(") = ") + r5(E) + S(" + (") + r5(h2)
             + S(")   :add  (1/2 middle term)^2  to both sides"));
    const double F = rt::add(h2, E);
    out.emphasised(S("        x^2 + (") + r5(slope) + S("x) + ") + r5(h2) + S(" = ") + r5(F));
    out.step(S("   [ x + (") + r5(h) + S(") ]^2 = ") + r5(F) + S("   :LHS is now perfect square polynomial"));

    const bool real = F >= 0;
    const double root = rt::sqrt(real ? F : -F);
    // The imaginary unit follows every root of a negative right side.
    const S unit = real ? S() : S(" i");
    const S shownH = r5(h);
    out.colour(real ? SquareStep::Real : SquareStep::Imaginary);
    out.emphasised(real ? S("   RHS is positive, therefore roots are real") : S("   RHS is negative, therefore roots are imaginary"));
    out.step(S("   sqrt [ ( x + (") + shownH + S(") ) ^ 2 ] = sqrt [") + r5(F) + S(" ]   :take square root of both sides"));
    out.emphasised(S("        x + (") + shownH + S(") = ") + QChar(0xB1) + S(" ") + r5(root) + unit);
    out.step(S("   x1 + (") + shownH + S(") = ") + r5(root) + unit + S("   :solve for x1 using positive root"));
    out.step(S("   x1 + (") + shownH + S(") - (") + shownH + S(") = ") + r5(root) + unit + S(" - (") + shownH
             + S(")   :subtract ") + shownH + S(" from both sides"));
    out.emphasised(real ? S("        x1 = ") + r5(rt::sub(root, h))
                        : S("        x1 = ") + r5(-h) + S(" + ") + r5(root) + S(" i"));
    out.step(S("   x2 + (") + shownH + S(") = ") + minusR5(root) + unit + S("   :solve for x2 using negative root"));
    out.step(S("   x2 + (") + shownH + S(") - (") + shownH + S(") = ") + minusR5(root) + unit + S(" - (") + shownH
             + S(")   :subtract ") + shownH + S(" from both sides"));
    out.emphasised(real ? S("        x2 = ") + r5(rt::sub(-root, h))
                        : S("        x2 = ") + r5(-h) + S(" - ") + r5(root) + S(" i"));
}

} // namespace

SquareDerivation completeTheSquare(double a, double b, double c)
{
    SquareDerivation result;
    Writer out(result.steps);
    try {
        derive(out, a, b, c);
    } catch (const rt::RuntimeError& error) {
        result.error = error;
    }
    return result;
}

} // namespace equations
