/*
 * Describes the circular-motion solver and works out its three equations. circularTool hands out
 * one description, built by makeCircular with solveCircular as its solve function. That function
 * takes an equation letter, the row to find and the typed values, and returns an answer or
 * nothing. The Row numbers tie the parts together: they index the captions, the equations' row
 * lists and the typed values.
 */
#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverMath.h"

namespace {

// The order must match t.rows, since the same numbers pick the caption and the value.
enum Row { Vc, R, T, Ac, Fc, M };

constexpr double kTwoPi = 6.28318530717958;

solver::Tool makeCircular()
{
    solver::Tool t = solver::named(QStringLiteral("frmCircular"), 48, QStringLiteral("Circular Motion"),
                                   QStringLiteral("   Circular Motion"), QStringLiteral("Circular"));
    t.rows = {{"Vc", "Velocity,  Vc  (m/s)"},       {"R", "Radius,  R  (m)"},  {"T", "Period,  T  (s)"},
              {"Ac", "Acceleration,  Ac  (m/s/s)"}, {"Fc", "Force,  Fc  (N)"}, {"M", "Mass,  M  (kg)"}};
    // The captions are filled with blanks to 39 characters.
    t.equations = {
        {QStringLiteral("Velocity         Vc = (2 * Pi * R) / T").leftJustified(39), {}, {Vc, R, T}},
        {QStringLiteral("Acceleration     Ac = (Vc)^2 / R").leftJustified(39), {}, {Vc, R, Ac}},
        {QStringLiteral("Force            Fc = M * Ac").leftJustified(39), {}, {Ac, Fc, M}},
    };
    t.optionColour = 0xC00000;
    t.solve = solveCircular;
    solver::Layout& l = t.layout = solver::largeBoxLook(6225, 75, 1575, 1845, 5415);
    l.back = 0xC0C000;
    l.boxes.left = 1035;
    l.boxBack = 0xFFFFC0;
    l.labels.left = 4755;
    l.labels.tops = {{2, 3015}};
    l.labelColour = 0xC00000;
    l.clears.left = 585;
    l.clearBack = 0xC0C000;
    l.buttonBack = 0xFFFF80;
    return t;
}

} // namespace

const solver::Tool& circularTool()
{
    // Built on the first call; the reference stays good until the program ends.
    static const solver::Tool tool = makeCircular();
    return tool;
}

std::optional<solver::Answer> solveCircular(QChar letter, int unknown, const solver::Values& v)
{
    using namespace rt;
    using rt::exactQuotient;
    // B and C on the values as typed; A, with pi, in doubles.
    const auto e = [&v](int row) { return v.exactOf(row); };
    switch (letter.unicode()) {
    case 'A':
        if (unknown == Vc) return rt::div(mul(v[R], kTwoPi), v[T]);
        if (unknown == R) return rt::div(mul(v[T], v[Vc]), kTwoPi);
        if (unknown == T) return rt::div(mul(v[R], kTwoPi), v[Vc]);
        break;
    case 'B':
        // The product is formed exactly before the root is taken: Ac 9 and R 4 give the root of
        // 36, Vc = 6.
        if (unknown == Vc) return solver::root(e(Ac) * e(R));
        if (unknown == R) return exactQuotient(e(Vc) * e(Vc), e(Ac));
        if (unknown == Ac) return exactQuotient(e(Vc) * e(Vc), e(R));
        break;
    case 'C':
        if (unknown == Ac) return exactQuotient(e(Fc), e(M));
        if (unknown == Fc) return e(Ac) * e(M);
        if (unknown == M) return exactQuotient(e(Fc), e(Ac));
        break;
    }
    // Reached for another letter, or for a row the equation lacks, such as Fc under A.
    return std::nullopt;
}
