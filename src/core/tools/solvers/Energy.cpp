#include "platform/CheckedMath.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverText.h"

using solver::padded;

namespace {

enum Row { E, M, V1, H1, V2, H2 };

// The acceleration of gravity and twice it.
constexpr double kG = 9.8;
constexpr double kTwoG = 19.6;

const QString kVelocity = QStringLiteral("Velocity,  V  (m/s)");

solver::Tool makeEnergy()
{
    solver::Tool t = solver::named(QStringLiteral("frmEnergy"), 50, QStringLiteral("Conservation of Energy"),
                                   QStringLiteral("   Conservation of Energy"), QStringLiteral("Energy"));
    t.rows = {{"E", "Energy,  E  (J)"},     {"M", "Mass,  M  (kg)"},          {"V1", "Velocity 1,  V1  (m/s)"},
              {"H1", "Height 1,  H1  (m)"}, {"V2", "Velocity 2,  V2  (m/s)"}, {"H2", "Height 2,  H2  (m)"}};
    t.equations = {
        {padded("Potential", 12, "E = M * G * H", 12), " Potential Energy ", {E, M, H1},
         {{V1, kVelocity}, {H1, "Height,  H  (m)"}}},
        {padded("Kinetic", 14, "E = 1/2 * M * V^2", 8), " Kinetic Energy ", {E, M, V1}, {{V1, kVelocity}}},
        {padded("", 7, "1/2*V1^2 + G*H1 = 1/2*V2^2 + G*H2", 6), " Conservation (Mass cancels out) ", {V1, H1, V2, H2},
         {{V1, "Velocity 1,  V1  (m/s)"}, {H1, "Height 1,  H1  (m)"}}},
    };
    t.optionColour = 0x800000;
    t.solve = solveEnergy;
    solver::Layout& l = t.layout = solver::largeBoxLook(6225, 105, 1575, 1845, 5445);
    l.back = 0x80FF;
    l.frame = {98, 105, 7515, 1575};
    l.options.width = 7230;
    l.boxes.left = 1073;
    l.boxBack = 0xC0E0FF;
    l.labels.left = 4800;
    l.labels.top = 1987;
    l.labelColour = 0x800000;
    l.clears.left = 623;
    l.clears.lefts = {{0, 630}};
    l.clearBack = 0x80FF;
    l.buttonBack = 0x80C0FF;
    l.clearLeft = 518;
    l.calcLeft = 2618;
    l.printLeft = 5618;
    return t;
}

// The height at one state from the energy of the other: (V^2/2 + g h - v^2/2) / g.
double height(double v, double otherV, double otherH)
{
    using namespace rt;
    return rt::div(sub(add(mul(0.5, rt::pow(otherV, 2)), mul(kG, otherH)), mul(0.5, rt::pow(v, 2))), kG);
}

// The speed at one state from the other: the root of V^2 + 2g H - 2g h.
double speed(double h, double otherV, double otherH)
{
    using namespace rt;
    return rt::sqrt(sub(add(rt::pow(otherV, 2), mul(kTwoG, otherH)), mul(kTwoG, h)));
}

} // namespace

const solver::Tool& energyTool()
{
    static const solver::Tool tool = makeEnergy();
    return tool;
}

std::optional<double> solveEnergy(QChar letter, int unknown, const solver::Values& v)
{
    using namespace rt;
    // Equations A and B call rows 2 and 3 V and H.
    switch (letter.unicode()) {
    case 'A':
        if (unknown == H1) return rt::div(v[E], mul(v[M], kG));
        if (unknown == M) return rt::div(v[E], mul(v[H1], kG));
        if (unknown == E) return mul(mul(v[M], kG), v[H1]);
        break;
    case 'B':
        if (unknown == V1) return rt::sqrt(rt::div(add(v[E], v[E]), v[M]));
        if (unknown == M) return rt::div(add(v[E], v[E]), rt::pow(v[V1], 2));
        if (unknown == E) return mul(rt::pow(v[V1], 2), mul(v[M], 0.5));
        break;
    case 'C':
        if (unknown == V1) return speed(v[H1], v[V2], v[H2]);
        if (unknown == H1) return height(v[V1], v[V2], v[H2]);
        if (unknown == V2) return speed(v[H2], v[V1], v[H1]);
        if (unknown == H2) return height(v[V2], v[V1], v[H1]);
        break;
    }
    return std::nullopt;
}
