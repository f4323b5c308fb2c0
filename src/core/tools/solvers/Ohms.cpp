#include "tools/solvers/Ohms.h"

#include "platform/CheckedMath.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverText.h"

using solver::padded;

namespace {

enum Row { I, Q, T, V, R, P, R1, R2, Rt };

solver::Tool makeOhms()
{
    solver::Tool t = solver::named(QStringLiteral("frmOhms"), 53, QStringLiteral("Ohm's Law, Power"),
                                   QStringLiteral("   Ohm's Law"), QStringLiteral("Ohms"));
    t.rows = {{"I", "Current,  I  (coulombs/sec)"},
              {"Q", "Charge,  Q  (coulomb)"},
              {"T", "Time,  T  (sec)"},
              {"V", "Voltage,  V  (volt)"},
              {"R", "Resistance,  R  (ohm)"},
              {"P", "Power,  P  (watt)"},
              {"R1", "Resistance 1,  R1  (ohm)"},
              {"R2", "Resistance 2,  R2  (ohm)"},
              {"Rt", "Resistance Total,  Rt  (ohm)"}};
    t.equations = {
        {padded("Current", 20, "I = Q / T", 13), " ", {I, Q, T}},
        {padded("Ohm's Law", 18, "V = I * R", 13), {}, {I, V, R}},
        {padded("Power", 22, "P = V * I", 13), {}, {I, V, P}},
        {padded("Power", 22, "P = I^2 * R", 11), {}, {I, R, P}},
        {padded("Power", 22, "P = V^2 / R", 11), {}, {V, R, P}},
        {padded("Parallel Resistors", 6, "1/Rt = 1/R1 + 1/R2", 7), {}, {R1, R2, Rt}},
    };
    t.optionColour = 0xC0C000;
    t.solve = solveOhms;
    solver::Layout& l = t.layout = solver::wideLook(7515, 2550, 900, 2760, 6765);
    l.back = 0x404000;
    l.boxBack = 0xFFFF80;
    l.labelColour = 0xC0C000;
    l.clearBack = 0x808000;
    l.buttonBack = 0x808000;
    l.printLeft = 6540;
    return t;
}

} // namespace

const solver::Tool& ohmsTool()
{
    static const solver::Tool tool = makeOhms();
    return tool;
}

std::optional<double> solveOhms(QChar letter, int unknown, const solver::Values& v)
{
    using namespace rt;
    switch (letter.unicode()) {
    case 'A':
        if (unknown == T) return rt::div(v[Q], v[I]);
        if (unknown == Q) return mul(v[T], v[I]);
        if (unknown == I) return rt::div(v[Q], v[T]);
        break;
    case 'B':
        if (unknown == R) return rt::div(v[V], v[I]);
        if (unknown == V) return mul(v[R], v[I]);
        if (unknown == I) return rt::div(v[V], v[R]);
        break;
    case 'C':
        if (unknown == P) return mul(v[V], v[I]);
        if (unknown == V) return rt::div(v[P], v[I]);
        if (unknown == I) return rt::div(v[P], v[V]);
        break;
    case 'D':
        if (unknown == P) return mul(rt::pow(v[I], 2), v[R]);
        if (unknown == R) return rt::div(v[P], rt::pow(v[I], 2));
        if (unknown == I) return rt::sqrt(rt::div(v[P], v[R]));
        break;
    case 'E':
        if (unknown == P) return rt::div(rt::pow(v[V], 2), v[R]);
        if (unknown == R) return rt::div(rt::pow(v[V], 2), v[P]);
        if (unknown == V) return rt::sqrt(mul(v[R], v[P]));
        break;
    case 'F':
        if (unknown == Rt) return rt::div(mul(v[R2], v[R1]), add(v[R2], v[R1]));
        if (unknown == R2) return rt::div(mul(v[Rt], v[R1]), sub(v[R1], v[Rt]));
        if (unknown == R1) return rt::div(mul(v[Rt], v[R2]), sub(v[R2], v[Rt]));
        break;
    }
    return std::nullopt;
}
