/*
 * Describes a two-dimensional motion tool with eight quantities and solves its four equations, two
 * for distance and two for the velocity components. The Row values index the quantities in both
 * the tables and the solver, so they must stay in the order of the rows. Letters A to D in
 * solveTrajectory stand for the equations in table order. The distance equations work on exact
 * fractions, while the component equations pass through sines and cosines in doubles. A result
 * comes back as an answer, and input that can't be solved may instead leave as a thrown Refusal or
 * runtime error.
 */
#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/RuntimeError.h"
#include "platform/NumberRoutines.h"
#include "tools/solvers/Optics.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverMath.h"

#include <cmath>

namespace {

enum Row { Dx, Dy, T, G, Vi, A, Vx, Vy };

solver::Tool makeTrajectory()
{
    solver::Tool t =
        solver::named(QStringLiteral("frmTrajectory"), 47, QStringLiteral("Motion in Two Dimension - Trajectory"),
                      QStringLiteral("   Trajectory"), QStringLiteral("Trajectory"));
    t.rows = {
        {"Dx", "X Distance,  Dx  (m)"},     {"Dy", "Y Distance,  Dy  (m)"},         {"T", "Time,  T  (s)"},
        {"G", "Acceleration,  G  (m/s/s)"}, {"Vi", "Initial Velocity,  Vi  (m/s)"}, {"A", "Angle w/x axis,  A  (deg)"},
        {"Vx", "X Velocity,  Vx  (m/s)"},   {"Vy", "Y Velocity,  Vy  (m/s)"}};
    t.equations = {
        {"X Distance         Dx = Vx * T", " Horizontal ", {Dx, T, Vx}},
        {"Y Distance      Dy = Vy*T + 1/2*G*T^2", " Vertical ", {Dy, T, G, Vy}},
        {"X Velocity         Vx = Vi * cos(A)", " X Component ", {Vi, A, Vx}},
        {"Y Velocity         Vy = Vi * sin(A)", " Y Component ", {Vi, A, Vy}},
    };
    t.optionColour = 0xC00000;
    t.solve = solveTrajectory;
    // largeBoxLook fills the whole layout first; the assignments after it adjust single fields and
    // would be lost if they came before.
    solver::Layout& l = t.layout = solver::largeBoxLook(7515, 75, 1995, 2175, 6750);
    l.back = 0xC0C000;
    l.boxes.left = 1005;
    l.boxBack = 0xFFFFC0;
    l.labels.left = 4725;
    l.labelColour = 0xC00000;
    l.clears.left = 555;
    l.clearBack = 0xC0C000;
    l.line = solver::Line{-2, 6525, 7708, 6525, 2, 0x800000};
    l.buttonBack = 0xFFFF80;
    l.clearLeft = 555;
    l.calcLeft = 2655;
    l.printLeft = 5655;
    return t;
}

} // namespace

const solver::Tool& trajectoryTool()
{
    static const solver::Tool tool = makeTrajectory();
    return tool;
}

namespace {

// The angle whose cosine (or sine) is the ratio of two typed speeds; a ratio beyond ±1, decided
// exactly, has none.
double angleOf(double (*inverse)(double), const mpq_class& part, const mpq_class& whole)
{
    // Doubles would round the quotient, which could push a ratio of exactly 1 past the limit or
    // pull one slightly above 1 back to it.
    const mpq_class ratio = rt::exactQuotient(part, whole);
    if (abs(ratio) > 1) throw rt::RuntimeError(rt::ErrInvalidCall);
    // Rounding comes after the check, so the inverse function receives an argument from -1 to 1.
    // Speeds 5 and 10 pass 0.5, while 3 and 2 make 1.5 and have already raised the error.
    return inverse(rt::nearestDouble(ratio));
}

} // namespace

std::optional<solver::Answer> solveTrajectory(QChar letter, int unknown, const solver::Values& v)
{
    using namespace rt;
    using rt::exactQuotient;
    // Taken for every letter before the equation is known. Vi and A are left out because only the
    // component equations use them, and those read them where needed.
    const mpq_class dx = v.exactOf(Dx), dy = v.exactOf(Dy), time = v.exactOf(T), g = v.exactOf(G),
                    vx = v.exactOf(Vx), vy = v.exactOf(Vy);
    switch (letter.unicode()) {
    case 'A':
        if (unknown == Dx) return time * vx;
        if (unknown == T) {
            // The test is on the exact value, so a tiny but nonzero Vx still divides. The plain
            // division below relies on it, as a zero divisor isn't allowed for these fractions.
            if (sgn(vx) == 0)
                throw solver::Refusal{QStringLiteral("Can't calculate T when Vx = 0"), QStringLiteral("Zero"), Vx};
            return dx / vx;
        }
        if (unknown == Vx) {
            if (sgn(time) == 0)
                throw solver::Refusal{QStringLiteral("Can't calculate Vx when T = 0"), QStringLiteral("Zero")};
            return dx / time;
        }
        break;
    case 'B':
        if (unknown == Dy) return time * time * g / 2 + time * vy;
        // T is a root of G/2 * T^2 + Vy * T - Dy = 0, so this case goes to a helper instead of a
        // quotient.
        if (unknown == T) return solver::timeRoot(vy, g, dy);
        // Dy = 20, T = 2 and Vy = 5 give 2 * (20 - 10) / 4 = 5. G keeps its sign, so a pull
        // against the direction of Dy comes out negative.
        if (unknown == G) return exactQuotient(2 * (dy - time * vy), time * time);
        if (unknown == Vy) return exactQuotient(dy - time * time * g / 2, time);
        break;
    case 'C':
        if (unknown == Vi) return rt::div(v[Vx], std::cos(solver::radians(v[A])));
        if (unknown == A) return angleOf(ArcCosD, vx, v.exactOf(Vi));
        if (unknown == Vx) return mul(std::cos(solver::radians(v[A])), v[Vi]);
        break;
    case 'D':
        if (unknown == Vi) return rt::div(v[Vy], std::sin(solver::radians(v[A])));
        if (unknown == A) return angleOf(ArcSinD, vy, v.exactOf(Vi));
        if (unknown == Vy) return mul(std::sin(solver::radians(v[A])), v[Vi]);
        break;
    }
    // No equation matched the letter together with the unknown.
    return std::nullopt;
}
