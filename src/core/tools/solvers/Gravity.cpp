#include "platform/CheckedMath.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverLooks.h"

#include <cmath>

namespace {

enum Row { F, M1, M2, D, Q1, Q2 };

// The gravitational constant (N m^2/kg^2) and the Coulomb constant (N m^2/C^2).
constexpr double kG = 6.67384E-11;
constexpr double kK = 9E9;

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

// The force law for the unknown of a pair (a, b) with constant c.
std::optional<double> inverseSquare(int unknown, int a, int b, double c, const solver::Values& v)
{
    using namespace rt;
    if (unknown == F) return rt::div(mul(mul(v[a], c), v[b]), rt::pow(v[D], 2));
    if (unknown == D) return rt::sqrt(std::fabs(rt::div(mul(mul(v[a], c), v[b]), v[F])));
    if (unknown == a) return rt::div(mul(rt::pow(v[D], 2), v[F]), mul(v[b], c));
    if (unknown == b) return rt::div(mul(rt::pow(v[D], 2), v[F]), mul(v[a], c));
    return std::nullopt;
}

} // namespace

const solver::Tool& gravityTool()
{
    static const solver::Tool tool = makeGravity();
    return tool;
}

std::optional<double> solveGravity(QChar letter, int unknown, const solver::Values& v)
{
    if (letter == u'A') return inverseSquare(unknown, M1, M2, kG, v);
    if (letter == u'B') return inverseSquare(unknown, Q1, Q2, kK, v);
    return std::nullopt;
}
