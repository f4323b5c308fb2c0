#include "tools/triangles_geometry/PythSolver.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/NumberText.h"

#include <cmath>

namespace {

PythSolution refused(const QString& sentence)
{
    PythSolution solution;
    solution.refusal = sentence;
    return solution;
}

const QString kNegativeOrZero = QStringLiteral("Value(s) can't be negative or zero");

// A leg and the hypotenuse: the other leg, the angle opposite the given leg and its complement.
// The ratio of leg to hypotenuse is held in single precision, so a ratio of 1 divides by zero.
// The leg and the hypotenuse are compared as typed.
bool legAndHypotenuse(const QString& legText, const QString& hypText, double& otherLeg, float& opposite,
                      float& adjacent, QString& refusal)
{
    const double leg = rt::toDouble(legText), hyp = rt::toDouble(hypText);
    const mpq_class exactLeg = rt::exactNumber(legText), exactHyp = rt::exactNumber(hypText);
    if (!(sgn(exactLeg) > 0 && sgn(exactHyp) > 0)) {
        refusal = kNegativeOrZero;
        return false;
    }
    if (exactLeg >= exactHyp) {
        refusal = QStringLiteral("Hypotenuse must be larger than either side");
        return false;
    }
    rt::pow(rt::sub(rt::pow(hyp, 2), rt::pow(leg, 2)), 0.5);  // Overflow as in doubles
    // The other leg from the exact sides, rounded once: 0.0008 and 0.0017 leave exactly 0.0015.
    otherLeg = rt::nearestSqrt(exactHyp * exactHyp - exactLeg * exactLeg);
    const float r = rt::toSingle(rt::div(leg, hyp));
    const float oneMinusSquare = 1 - r * r;
    const double s = std::atan(rt::div(r, rt::sqrt(oneMinusSquare)));
    opposite = rt::toSingle(s / tri::kPi * 180);
    adjacent = rt::toSingle((tri::kPi / 2 - s) / tri::kPi * 180);
    return true;
}

} // namespace

PythSolution solvePyth(const QStringList& texts)
{
    const bool hasA = tri::given(texts.value(0));
    const bool hasB = tri::given(texts.value(1));
    const bool hasC = tri::given(texts.value(2));
    const int count = int(hasA) + int(hasB) + int(hasC);
    if (count < 2) return refused(QStringLiteral("You must have two known sides"));
    if (count == 3) return refused(QStringLiteral("There must be one unknown side"));

    PythSolution solution;
    double a = 0, b = 0, c = 0;
    int computed = 0;
    if (hasA && hasB) {
        solution.code = QStringLiteral("ab");
        a = rt::toDouble(texts.value(0));
        b = rt::toDouble(texts.value(1));
        if (!(sgn(rt::exactNumber(texts.value(0))) > 0 && sgn(rt::exactNumber(texts.value(1))) > 0))
            return refused(kNegativeOrZero);
        solution.A = rt::toSingle(std::atan(rt::div(a, b)) / tri::kPi * 180);
        solution.B = rt::toSingle(std::atan(rt::div(b, a)) / tri::kPi * 180);
        rt::pow(rt::add(rt::pow(b, 2), rt::pow(a, 2)), 0.5);  // Overflow as in doubles
        // The hypotenuse from the exact legs, rounded once: 0.0009 and 0.0012 give exactly 0.0015.
        const mpq_class exactA = rt::exactNumber(texts.value(0)), exactB = rt::exactNumber(texts.value(1));
        c = rt::nearestSqrt(exactA * exactA + exactB * exactB);
        computed = 2;
    } else if (hasA) {
        solution.code = QStringLiteral("ac");
        a = rt::toDouble(texts.value(0));
        c = rt::toDouble(texts.value(2));
        if (!legAndHypotenuse(texts.value(0), texts.value(2), b, solution.A, solution.B, solution.refusal)) return refused(solution.refusal);
        computed = 1;
    } else {
        solution.code = QStringLiteral("bc");
        b = rt::toDouble(texts.value(1));
        c = rt::toDouble(texts.value(2));
        if (!legAndHypotenuse(texts.value(1), texts.value(2), a, solution.B, solution.A, solution.refusal)) return refused(solution.refusal);
        computed = 0;
    }
    const double sides[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) solution.boxes.push_back(tri::BoxValue::ofSide(sides[i], i == computed));
    return solution;
}
