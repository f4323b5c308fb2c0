/*
 * Solves collisions, force, momentum and impulse problems, seven equations sharing eleven rows.
 * makeMoment() says which rows an equation shows and under which captions, and solveMoment()
 * rearranges the equation for the unknown row in exact rationals. Because rows are reused, a row's
 * name tells its meaning only in the first equation: V1a is also Vf or V, and M2 is also the
 * single mass M. A change to a row list must therefore be matched in the formulas for that letter.
 */
#include "platform/ExactQuantities.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverMath.h"

namespace {

// Used as indexes into t.rows and the solver values, so a new row goes at the same place in both.
enum Row { M1, V1, M2, V2, V1a, V2a, F, P, A, I, dT };

// Shared captions, used for the rows and again in the equations. These strings are set up at
// program start, and the order of that between source files is unspecified, so momentTool() must
// not be called from another file's static initialiser.
const QString kM1 = QStringLiteral("Mass 1,  M1  (kg)");
const QString kV1 = QStringLiteral("Initial Velocity 1,  V1  (m/s)");
const QString kM2 = QStringLiteral("Mass 2,  M2  (kg)");
const QString kV2 = QStringLiteral("Initial Velocity 2,  V2  (m/s)");
const QString kV1a = QStringLiteral("Final Velocity 1,  V1a  (m/s)");
const QString kV2a = QStringLiteral("Final Velocity 2,  V2a  (m/s)");
const QString kMass = QStringLiteral("Mass,  M  (kg)");
const QString kForce = QStringLiteral("Force,  F  (N)");

solver::Tool makeMoment()
{
    solver::Tool t = solver::named(QStringLiteral("frmMoment"), 46, QStringLiteral("Conservation of Momentum"),
                                   QStringLiteral("   Conservation of Momentum"), QStringLiteral("Moment"));
    t.rows = {{"M1", kM1},
              {"V1", kV1},
              {"M2", kM2},
              {"V2", kV2},
              {"V1a", kV1a},
              {"V2a", kV2a},
              {"F", kForce},
              {"P", "Momentum,  P (kg m/s)"},
              {"A", "Acceleration,  A  (m/s/s)"},
              {"I", "Impulse,  I  (kg m/s)"},
              {"dT", "Change in Time,  dT  (s)"}};
    // The last list of an entry gives the captions for that equation. The first entry repeats the
    // default ones, and later entries rename rows, such as V1a to "Final Velocity,  Vf  (m/s)"
    // when the bodies stick together.
    t.equations = {
        {"2 -> 2       (M1*V1)+(M2*V2) = (M1*V1a)+(M2*V2a)  ", " 2 --> 2 ", {M1, V1, M2, V2, V1a, V2a},
         {{M1, kM1}, {V1, kV1}, {M2, kM2}, {V2, kV2}, {V1a, kV1a}, {V2a, kV2a}}},
        {"2 -> 1       (M1*V1)+(M2*V2) = (M1+M2)*Vf        ", " 2 --> 1 ", {M1, V1, M2, V2, V1a},
         {{M1, kM1}, {V1, kV1}, {M2, kM2}, {V2, kV2}, {V1a, "Final Velocity,  Vf  (m/s)"}}},
        {"1 -> 2            (M1+M2)*Vi = (M1*V1a)+(M2*V2a) ", " 1 --> 2 ", {M1, V1, M2, V1a, V2a},
         {{M1, kM1}, {V1, "Initial Velocity,  Vi  (m/s)"}, {M2, kM2}, {V1a, kV1a}, {V2a, kV2a}}},
        {"Force                      F = M * A              ", " Force ", {M2, F, A},
         {{M2, kMass}, {F, kForce}, {A, "Acceleration,  A  (m/s/s)"}}},
        {"Momentum                   P = M * V             ", " Momentum ", {M2, V1a, P},
         {{M2, kMass}, {V1a, "Velocity,  V  (m/s)"}, {P, "Momentum,  P  (kg.m/s)"}}},
        {"Impulse                    I = M * (Vf - Vi)     ", " Impulse ", {M2, V2, V1a, I},
         {{M2, "Mass  M  (kg)"}, {V2, "Initial Velocity  Vi  (m/s)"}, {V1a, "Final Velocity  Vf  (m/s)"},
          {I, "Impulse  I  (kg.m/s)"}}},
        {"Impulse                    I = F * dT            ", " Impulse ", {F, I, dT},
         {{F, kForce}, {I, "Impulse,  I  (kg.m/s)"}, {dT, "Change in Time,  dT  (s)"}}},
    };
    t.optionColour = 0x800000;
    t.solve = solveMoment;
    t.layout = solver::elevenRowLook(0x80FF, 0x80C0FF, 0x800000);
    t.layout.labelFont = {QStringLiteral("MS Sans Serif"), 9.75, true};
    t.layout.buttonBack = 0x80C0FF;
    return t;
}

} // namespace

const solver::Tool& momentTool()
{
    static const solver::Tool tool = makeMoment();
    return tool;
}

std::optional<solver::Answer> solveMoment(QChar letter, int unknown, const solver::Values& v)
{
    using rt::exactQuotient;
    // On the values as typed: a rational answer shows as its nearest double, an exact 0 as 0.
    const auto e = [&v](int row) { return v.exactOf(row); };
    // Equations B to G name some rows differently: Vf, Vi, M and V.
    switch (letter.unicode()) {
    case 'A':
        // Comes from M1 (V1 - V1a) = M2 (V2a - V2), what one body loses in momentum and the other
        // gains. If V1 equals V1a the divisor is 0, since a body whose velocity didn't change
        // gives no hold on its mass.
        if (unknown == M1) return exactQuotient((e(V2a) - e(V2)) * e(M2), e(V1) - e(V1a));
        if (unknown == V1) return exactQuotient((e(V2a) - e(V2)) * e(M2) + e(M1) * e(V1a), e(M1));
        if (unknown == M2) return exactQuotient((e(V1a) - e(V1)) * e(M1), e(V2) - e(V2a));
        if (unknown == V2) return exactQuotient((e(V1a) - e(V1)) * e(M1) + e(M2) * e(V2a), e(M2));
        if (unknown == V1a) return exactQuotient((e(V2) - e(V2a)) * e(M2) + e(M1) * e(V1), e(M1));
        // With M1 = 2, V1 = 3, V1a = 1, M2 = 1 and V2 = 0 this is ((3 - 1) * 2 + 0) / 1 = 4.
        // Putting V2a = 4 into the formula for M1 gives back 2.
        if (unknown == V2a) return exactQuotient((e(V1) - e(V1a)) * e(M1) + e(M2) * e(V2), e(M2));
        break;
    case 'B': {
        // The common final velocity lives in row V1a. When that row is the unknown, the formula
        // below computes it from the masses and initial velocities and doesn't touch this copy.
        const mpq_class Vf = e(V1a);
        if (unknown == M1) return exactQuotient((Vf - e(V2)) * e(M2), e(V1) - Vf);
        if (unknown == V1) return exactQuotient((e(M2) + e(M1)) * Vf - e(M2) * e(V2), e(M1));
        if (unknown == M2) return exactQuotient((e(V1) - Vf) * e(M1), Vf - e(V2));
        if (unknown == V2) return exactQuotient((e(M2) + e(M1)) * Vf - e(M1) * e(V1), e(M2));
        // The mean of the initial velocities weighted by mass: masses 2 and 1 at velocities 3 and
        // 0 give 6 / 3 = 2.
        if (unknown == V1a) return exactQuotient(e(M2) * e(V2) + e(M1) * e(V1), e(M2) + e(M1));
        break;
    }
    case 'C': {
        // Before the split both bodies move at one velocity, held in row V1. The row V2 takes no
        // part in this equation.
        const mpq_class Vi = e(V1);
        if (unknown == M1) return exactQuotient((e(V2a) - Vi) * e(M2), Vi - e(V1a));
        if (unknown == V1) return exactQuotient(e(M2) * e(V2a) + e(M1) * e(V1a), e(M2) + e(M1));
        if (unknown == M2) return exactQuotient((Vi - e(V1a)) * e(M1), e(V2a) - Vi);
        if (unknown == V1a) return exactQuotient((e(M2) + e(M1)) * Vi - e(M2) * e(V2a), e(M1));
        // With M1 = 2, M2 = 1, Vi = 2 and V1a = 1 the second body gets (3 * 2 - 2 * 1) / 1 = 4.
        if (unknown == V2a) return exactQuotient((e(M2) + e(M1)) * Vi - e(M1) * e(V1a), e(M2));
        break;
    }
    case 'D':
        if (unknown == A) return exactQuotient(e(F), e(M2));
        if (unknown == F) return e(M2) * e(A);
        if (unknown == M2) return exactQuotient(e(F), e(A));
        break;
    case 'E':
        if (unknown == P) return e(M2) * e(V1a);
        if (unknown == V1a) return exactQuotient(e(P), e(M2));
        if (unknown == M2) return exactQuotient(e(P), e(V1a));
        break;
    case 'F': {
        // The initial velocity is read from row V2 and the final one from V1a, so the order of the
        // rows is no guide here. For M = 4, Vi = 2 and Vf = 5 the impulse is 12, and solving back
        // for Vi gives 5 - 12 / 4 = 2.
        const mpq_class Vi = e(V2), Vf = e(V1a), M = e(M2);
        if (unknown == M2) return exactQuotient(e(I), Vf - Vi);
        if (unknown == V2) return Vf - exactQuotient(e(I), M);
        if (unknown == V1a) return exactQuotient(e(I), M) + Vi;
        if (unknown == I) return (Vf - Vi) * M;
        break;
    }
    case 'G':
        if (unknown == dT) return exactQuotient(e(I), e(F));
        if (unknown == I) return e(F) * e(dT);
        if (unknown == F) return exactQuotient(e(I), e(dT));
        break;
    }
    // Reached for a letter outside A to G, or for a row that the chosen equation doesn't contain.
    return std::nullopt;
}
