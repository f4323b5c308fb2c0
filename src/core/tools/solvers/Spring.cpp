/*
 * Describes a ten-quantity pendulum and spring tool and works out whichever quantity of the chosen
 * equation is unknown. The Row values tie the two halves together: they index the table of
 * quantities, name the members of each equation, and pick the inputs and the unknown while
 * solving. Their order must therefore match the order of the rows. The tool record carries
 * solveSpring as its solve function, and the letters A to E there follow the order of the equation
 * table.
 */
#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/NumberRoutines.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverMath.h"

#include <cmath>

namespace {

enum Row { T, L, g, F, k, x, w, m, fq, PE };

constexpr double kTwoPi = 6.28318530717958;
// The reciprocal of kTwoPi up to rounding; the frequency formulas multiply by it, or by its
// square, where the written equation divides by 2 * Pi.
constexpr double kOneOverTwoPi = 0.1591549430918955;

solver::Tool makeSpring()
{
    solver::Tool t = solver::named(QStringLiteral("frmSpring"), 60, QStringLiteral("Pendulum / Springs "),
                                   QStringLiteral("   Pendulum / Spring  Hooke's Law"), QStringLiteral("Spring"));
    t.rows = {{"T", "Period,  T  (sec)"},
              {"L", "Length of Pendulum,  L  (m)"},
              {"g", "Acceleration of Gravity,  g  (m/s/s)"},
              {"F", "Force,  F  (N)"},
              {"k", "Spring Constant,  k"},
              {"x", "Displacement,  x  (m)"},
              {"w", "Angular Frequency,  w"},
              {"m", "Mass,  m  (kg)"},
              {"fq", "Frequency,  fq"},
              {"PE", "Energy,  PE  (J)"}};
    t.equations = {
        {"Pendulum            T = 2 * Pi * sqrt(L / |g|)   ", {}, {T, L, g}},
        {"Hooke's Law                 F = - k * x          ", {}, {F, k, x}},
        {"Angular Freq               w = sqrt(k / m)       ", {}, {k, w, m}},
        {"Natural Freq         fq = 1/(2*Pi) * sqrt(k/m)   ", {}, {k, m, fq}},
        {"Energy                   PE = 1/2 * k * x^2      ", {}, {k, x, PE}},
    };
    t.optionColour = 0x800000;
    t.solve = solveSpring;
    // The preset replaces the whole layout and l then refers to t.layout itself, so the changes
    // below must come after it; made earlier, they would be overwritten.
    solver::Layout& l = t.layout = solver::wideLook(7770, 2200, 975, 2400, 6795);
    l.back = 0x80FF;
    l.boxBack = 0x80C0FF;
    l.labelFont = {QStringLiteral("MS Sans Serif"), 9.75, true};
    l.labelColour = 0x800000;
    l.clearBack = 0x80FF;
    l.buttonBack = 0x80C0FF;
    return t;
}

} // namespace

const solver::Tool& springTool()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const solver::Tool tool = makeSpring();
    return tool;
}

std::optional<solver::Answer> solveSpring(QChar letter, int unknown, const solver::Values& v)
{
    using namespace rt;
    using rt::exactQuotient;
    // Hooke's law and the spring's energy on the values as typed; the formulas with pi in doubles.
    const auto e = [&v](int row) { return v.exactOf(row); };
    const double piSquared = rt::pow(kPi, 2);
    switch (letter.unicode()) {
    case 'A':
        if (unknown == T) return mul(rt::sqrt(rt::div(v[L], std::fabs(v[g]))), kTwoPi);
        // Squaring the pendulum equation gives L = T^2 * |g| / (4 * Pi^2). Only the size of g
        // counts, so -9.8 and 9.8 give the same length.
        if (unknown == L) return rt::div(mul(rt::pow(v[T], 2), std::fabs(v[g])), mul(piSquared, 4));
        if (unknown == g) return rt::div(mul(mul(piSquared, 4), v[L]), rt::pow(v[T], 2));
        break;
    case 'B':
        if (unknown == F) return -e(k) * e(x);
        if (unknown == k) return exactQuotient(-e(F), e(x));
        if (unknown == x) return exactQuotient(-e(F), e(k));
        break;
    case 'C':
        if (unknown == w) return solver::root(exactQuotient(e(k), e(m)));
        // From w^2 = k / m: k = 8 and w = 2 give m = 8 / 4 = 2.
        if (unknown == m) return exactQuotient(e(k), e(w) * e(w));
        if (unknown == k) return e(w) * e(w) * e(m);
        break;
    case 'D':
        if (unknown == fq) return mul(rt::sqrt(rt::div(v[k], v[m])), kOneOverTwoPi);
        if (unknown == m) return rt::div(mul(rt::pow(kOneOverTwoPi, 2), v[k]), rt::pow(v[fq], 2));
        if (unknown == k) return rt::div(mul(rt::pow(v[fq], 2), v[m]), rt::pow(kOneOverTwoPi, 2));
        break;
    case 'E':
        if (unknown == PE) return e(x) * e(x) * e(k) / 2;
        // From x^2 = 2 * PE / k: PE = 8 and k = 4 give 16 / 4 = 4, so x is 2. The energy doesn't
        // tell on which side of rest the spring lies.
        if (unknown == x) return solver::root(exactQuotient(2 * e(PE), e(k)));
        if (unknown == k) return exactQuotient(2 * e(PE), e(x) * e(x));
        break;
    }
    // Reached when the letter has no case or the unknown isn't a quantity of that equation.
    return std::nullopt;
}
