/*
 * Solves Newton's law of gravitation and Coulomb's law, which share the form F = c a b / D^2, with
 * one routine. solveGravity() turns the equation letter into a pair of rows and a constant, and
 * inverseSquare() rearranges the law for the unknown row. The arithmetic stays in exact rationals
 * up to the square root for the distance.
 */
#include "platform/ExactQuantities.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverMath.h"

#include <cmath>

namespace {

// The values double as indexes into t.rows and into the solver values, so the order here and in
// makeGravity() must agree.
enum Row { F, M1, M2, D, Q1, Q2 };

// The gravitational constant (N m^2/kg^2) and the Coulomb constant (N m^2/C^2).
// The constants of gravitation and of Coulomb's law, exactly as the decimals 6.67384E-11 and 9E9.
const mpq_class& gravitation()
{
    // 667384 / 10^16 is 6.67384E-11 without rounding. The divisor is given as a string, so it
    // doesn't depend on how wide an integer type the platform has.
    static const mpq_class g = mpq_class(667384) / mpz_class("10000000000000000");
    return g;
}
const mpq_class& coulomb()
{
    static const mpq_class k(9000000000);
    return k;
}

solver::Tool makeGravity()
{
    solver::Tool t =
        solver::named(QStringLiteral("frmGravity"), 49, QStringLiteral("Universal Gravitation and Coulombs Law"),
                      QStringLiteral("   Universal Gravitation/Coulombs Law"), QStringLiteral("Gravity"));
    t.rows = {{"F", "Force,  F  (N)"},       {"M1", "Mass 1,  M1  (kg)"},  {"M2", "Mass 2,  M2  (kg)"},
              {"D", "Distance  D,  (m)"},    {"Q1", "Charge 1,  Q1  (C)"}, {"Q2", "Charge 2,  Q2  (C)"}};
    t.equations = {
        {"Gravity        F = (G * M1 * M2) / D^2", " Universal Gravitation ", {F, M1, M2, D}},
        {"Electricity    F = (K * Q1 * Q2) / D^2  ", " Coulombs Law ", {F, D, Q1, Q2}},
    };
    t.optionColour = 0x800000;
    t.solve = solveGravity;
    solver::Layout& l = t.layout = solver::largeBoxLook(5820, 75, 1245, 1485, 5055);
    l.back = 0x80FF;
    l.boxes.left = 1080;
    l.boxBack = 0xC0E0FF;
    l.labels.left = 4800;
    l.labels.tops = {{2, 2655}};
    l.labelColour = 0x800000;
    l.clears.left = 630;
    l.clearBack = 0x80FF;
    l.buttonBack = 0x80C0FF;
    return t;
}

// The force law for the unknown of a pair (a, b) with constant c, on the values as typed.
std::optional<solver::Answer> inverseSquare(int unknown, int a, int b, const mpq_class& c, const solver::Values& v)
{
    using rt::exactQuotient;
    const auto e = [&v](int row) { return v.exactOf(row); };
    if (unknown == F) return exactQuotient(e(a) * c * e(b), e(D) * e(D));
    // abs() drops the sign before the root, because charges of opposite sign make the product
    // negative. With Q1 = -0.001, Q2 = 0.002 and F = 180 the quotient is -18000 / 180 = -100, and
    // D comes out as 10.
    if (unknown == D) return solver::root(abs(exactQuotient(e(a) * c * e(b), e(F))));
    // Comparing with a and b keeps the laws apart: a charge row asked of the gravity equation
    // matches nothing and gives nullopt.
    if (unknown == a) return exactQuotient(e(D) * e(D) * e(F), e(b) * c);
    if (unknown == b) return exactQuotient(e(D) * e(D) * e(F), e(a) * c);
    return std::nullopt;
}

} // namespace

const solver::Tool& gravityTool()
{
    static const solver::Tool tool = makeGravity();
    return tool;
}

std::optional<solver::Answer> solveGravity(QChar letter, int unknown, const solver::Values& v)
{
    if (letter == u'A') return inverseSquare(unknown, M1, M2, gravitation(), v);
    if (letter == u'B') return inverseSquare(unknown, Q1, Q2, coulomb(), v);
    return std::nullopt;
}
