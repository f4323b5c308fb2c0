#include "platform/ExactQuantities.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverMath.h"
#include "tools/solvers/SolverText.h"

using solver::padded;

namespace {

enum Row { E, M, V1, H1, V2, H2 };

// The acceleration of gravity, exactly as the decimal 9.8 that the formulas use.
const mpq_class& gravity()
{
    static const mpq_class g(49, 5);
    return g;
}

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
mpq_class height(const mpq_class& v, const mpq_class& otherV, const mpq_class& otherH)
{
    return (otherV * otherV / 2 + gravity() * otherH - v * v / 2) / gravity();
}

// The speed at one state from the other: the root of V^2 + 2g H - 2g h, whose sign decides
// exactly whether the state can be reached (14.7 m/s rises exactly 11.025 m).
solver::Answer speed(const mpq_class& h, const mpq_class& otherV, const mpq_class& otherH)
{
    return solver::root(otherV * otherV + 2 * gravity() * otherH - 2 * gravity() * h);
}

} // namespace

const solver::Tool& energyTool()
{
    static const solver::Tool tool = makeEnergy();
    return tool;
}

std::optional<solver::Answer> solveEnergy(QChar letter, int unknown, const solver::Values& v)
{
    using rt::exactQuotient;
    const mpq_class& g = gravity();
    const mpq_class e = v.exactOf(E), m = v.exactOf(M), v1 = v.exactOf(V1), h1 = v.exactOf(H1),
                    v2 = v.exactOf(V2), h2 = v.exactOf(H2);
    // Equations A and B call rows 2 and 3 V and H.
    switch (letter.unicode()) {
    case 'A':
        if (unknown == H1) return exactQuotient(e, m * g);
        if (unknown == M) return exactQuotient(e, h1 * g);
        if (unknown == E) return m * g * h1;
        break;
    case 'B':
        if (unknown == V1) return solver::root(exactQuotient(e + e, m));
        if (unknown == M) return exactQuotient(e + e, v1 * v1);
        if (unknown == E) return v1 * v1 * m / 2;
        break;
    case 'C':
        if (unknown == V1) return speed(h1, v2, h2);
        if (unknown == H1) return height(v1, v2, h2);
        if (unknown == V2) return speed(h2, v1, h1);
        if (unknown == H2) return height(v2, v1, h1);
        break;
    }
    return std::nullopt;
}
