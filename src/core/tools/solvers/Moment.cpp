#include "platform/CheckedMath.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverLooks.h"

namespace {

enum Row { M1, V1, M2, V2, V1a, V2a, F, P, A, I, dT };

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

std::optional<double> solveMoment(QChar letter, int unknown, const solver::Values& v)
{
    using namespace rt;
    // Equations B to G name some rows differently: Vf, Vi, M and V.
    switch (letter.unicode()) {
    case 'A':
        if (unknown == M1) return rt::div(mul(sub(v[V2a], v[V2]), v[M2]), sub(v[V1], v[V1a]));
        if (unknown == V1) return rt::div(add(mul(sub(v[V2a], v[V2]), v[M2]), mul(v[M1], v[V1a])), v[M1]);
        if (unknown == M2) return rt::div(mul(sub(v[V1a], v[V1]), v[M1]), sub(v[V2], v[V2a]));
        if (unknown == V2) return rt::div(add(mul(sub(v[V1a], v[V1]), v[M1]), mul(v[M2], v[V2a])), v[M2]);
        if (unknown == V1a) return rt::div(add(mul(sub(v[V2], v[V2a]), v[M2]), mul(v[M1], v[V1])), v[M1]);
        if (unknown == V2a) return rt::div(add(mul(sub(v[V1], v[V1a]), v[M1]), mul(v[M2], v[V2])), v[M2]);
        break;
    case 'B': {
        const double Vf = v[V1a];
        if (unknown == M1) return rt::div(mul(sub(Vf, v[V2]), v[M2]), sub(v[V1], Vf));
        if (unknown == V1) return rt::div(sub(mul(add(v[M2], v[M1]), Vf), mul(v[M2], v[V2])), v[M1]);
        if (unknown == M2) return rt::div(mul(sub(v[V1], Vf), v[M1]), sub(Vf, v[V2]));
        if (unknown == V2) return rt::div(sub(mul(add(v[M2], v[M1]), Vf), mul(v[M1], v[V1])), v[M2]);
        if (unknown == V1a) return rt::div(add(mul(v[M2], v[V2]), mul(v[M1], v[V1])), add(v[M2], v[M1]));
        break;
    }
    case 'C': {
        const double Vi = v[V1];
        if (unknown == M1) return rt::div(mul(sub(v[V2a], Vi), v[M2]), sub(Vi, v[V1a]));
        if (unknown == V1) return rt::div(add(mul(v[M2], v[V2a]), mul(v[M1], v[V1a])), add(v[M2], v[M1]));
        if (unknown == M2) return rt::div(mul(sub(Vi, v[V1a]), v[M1]), sub(v[V2a], Vi));
        if (unknown == V1a) return rt::div(sub(mul(add(v[M2], v[M1]), Vi), mul(v[M2], v[V2a])), v[M1]);
        if (unknown == V2a) return rt::div(sub(mul(add(v[M2], v[M1]), Vi), mul(v[M1], v[V1a])), v[M2]);
        break;
    }
    case 'D':
        if (unknown == A) return rt::div(v[F], v[M2]);
        if (unknown == F) return mul(v[M2], v[A]);
        if (unknown == M2) return rt::div(v[F], v[A]);
        break;
    case 'E':
        if (unknown == P) return mul(v[M2], v[V1a]);
        if (unknown == V1a) return rt::div(v[P], v[M2]);
        if (unknown == M2) return rt::div(v[P], v[V1a]);
        break;
    case 'F': {
        const double Vi = v[V2], Vf = v[V1a], M = v[M2];
        if (unknown == M2) return rt::div(v[I], sub(Vf, Vi));
        if (unknown == V2) return sub(Vf, rt::div(v[I], M));
        if (unknown == V1a) return add(rt::div(v[I], M), Vi);
        if (unknown == I) return mul(sub(Vf, Vi), M);
        break;
    }
    case 'G':
        if (unknown == dT) return rt::div(v[I], v[F]);
        if (unknown == I) return mul(v[F], v[dT]);
        if (unknown == F) return rt::div(v[I], v[dT]);
        break;
    }
    return std::nullopt;
}
