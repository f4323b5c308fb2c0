/*
 * Solves four thermodynamic equations for whichever quantity is unknown, puts the result into
 * words and describes the window that asks for the values. The tool table lists the rows an
 * equation uses, and solve() switches on the equation letter and then on the row number, so the
 * two must change together. Formulas without a logarithm are worked in exact rationals, while
 * those with one go through the checked double routines of rt. verdict() reads signs from the
 * values, so it has to run after the result has been stored among them.
 */
#include "tools/solvers/GibbsCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "tools/solvers/SolverMath.h"
#include "tools/solvers/Ohms.h"

namespace gibbs {

namespace {

// The Faraday constant as the exact decimal kFaraday stands for.
const mpq_class& exactFaraday()
{
    // Both numbers are whole, so the quotient is exactly 96485.33212, whereas a double would bring
    // in its binary rounding error. With n = 2 and E = 1.1 equation C then gives exactly
    // -212267.730664.
    static const mpq_class f = mpq_class(9648533212) / 100000;
    return f;
}

} // namespace

std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x)
{
    const double dG = x[0], T = x[2], K = x[4], n = x[5], E = x[6], Eo = x[7], Q = x[8];
    const double R = kR, F = kFaraday;
    using rt::exactQuotient;
    // The letters follow the order of t.equations in makeGibbs(), A being the first. A row without
    // a case leaves the inner switch and ends at the nullopt below.
    switch (equation.unicode()) {
    case 'A': { // dG = dH − T dS
        const mpq_class eG = x.exactOf(0), eH = x.exactOf(1), eT = x.exactOf(2), eS = x.exactOf(3);
        switch (row) {
        case 0: return eH - eS * eT;
        case 1: return eS * eT + eG;
        case 2: return exactQuotient(eH - eG, eS);
        case 3: return exactQuotient(eH - eG, eT);
        }
        break;
    }
    case 'B': // dG = −R T ln K
        switch (row) {
        case 0:
            // ln 1 is exactly 0: a K typed as 1 is equilibrium whatever its digits.
            if (x.exactOf(4) == 1) return mpq_class(0);
            return rt::mul(rt::mul(T, -R), rt::log(K));
        // With K = 1 the logarithm is 0 and so is the divisor: at equilibrium any temperature
        // fits, so T can't be found from K.
        case 2: return rt::div(-dG, rt::mul(rt::log(K), R));
        case 4: return rt::exp(rt::div(-dG, rt::mul(R, T)));
        }
        break;
    case 'C': // dG = −n F E
        switch (row) {
        case 0: return -x.exactOf(5) * exactFaraday() * x.exactOf(6);
        case 5: return exactQuotient(-x.exactOf(0), x.exactOf(6) * exactFaraday());
        case 6: return exactQuotient(-x.exactOf(0), x.exactOf(5) * exactFaraday());
        }
        break;
    case 'D': { // E = Eo − (R T / n F) ln Q
        // The difference of the two potentials typed, taken exactly: 1.1 - 1 is 0.1.
        const double drop = rt::nearestDouble(x.exactOf(7) - x.exactOf(6));
        switch (row) {
        // The remaining cases rearrange E = Eo - (R T / n F) ln Q with drop standing for Eo - E.
        // Rows 6 and 7 leave drop alone, since one of its two potentials is then the unknown.
        case 2: return rt::div(rt::mul(drop, rt::mul(n, F)), rt::mul(rt::log(Q), R));
        case 5: return rt::div(rt::mul(rt::log(Q), rt::mul(T, R)), rt::mul(drop, F));
        case 6: return rt::sub(Eo, rt::div(rt::mul(rt::mul(T, R), rt::log(Q)), rt::mul(n, F)));
        case 7: return rt::add(E, rt::div(rt::mul(rt::mul(T, R), rt::log(Q)), rt::mul(n, F)));
        case 8: return rt::exp(rt::div(rt::mul(rt::mul(drop, n), F), rt::mul(T, R)));
        }
        break;
    }
    }
    return std::nullopt;
}

QString verdict(QChar equation, const solver::Values& x)
{
    // The sign comes from the exact value, so a dG that cancels to 0 reads as equilibrium and
    // isn't tipped either way by a rounding remainder.
    const int dG = sgn(x.exactOf(0));
    const char* state = dG < 0 ? "Spontaneous" : dG == 0 ? "in Equilibrium" : "NOT Spontaneous";
    // Joins the heat word to the state in equation A, as in "Process is Exothermic but NOT
    // Spontaneous".
    const char* link = dG < 0 ? "and " : dG == 0 ? "and " : "but ";
    switch (equation.unicode()) {
    case 'A': {
        const QString heat = sgn(x.exactOf(1)) < 0 ? QStringLiteral("Exothermic ") : QStringLiteral("Endothermic ");
        return QStringLiteral("Process is ") + heat + QLatin1String(link) + QLatin1String(state);
    }
    case 'B':
    case 'C':
        return QStringLiteral("Process is ") + QLatin1String(state);
    }
    return {};
}

} // namespace gibbs

namespace gibbs {

namespace {

solver::Tool makeGibbs()
{
    solver::Tool t = solver::named("frmGibbs", 54, "Gibbs Free Energy, Nernst Equation",
                                   "   Gibbs Free Energy, Nernst Equation", "Gibbs");
    t.rows = {{"dG", "Gibbs Free Energy,  dG  (J)"},
              {"dH", "Enthalpy,  dH  (J)"},
              {"T", "Temperature,  T  (K)"},
              {"dS", "Entropy,  dS  (J/K)"},
              {"K", "Equilibrium Constant,  K"},
              {"n", "Electrons per Mole,  n  (e/mol)"},
              {"E", "Electrode Potential,  E  (V)"},
              {"Eo", "Standard Electrode Potential,  Eo  (V)"},
              {"Q", "Reaction Quotient,  Q"}};
    // The number lists are row indexes into t.rows and match the cases in solve(): {0, 5, 6} are
    // dG, n and E, the rows equation C can solve for.
    t.equations = {
        {"Gibbs Free Energy      dG = dH - T * dS          ", {}, {0, 1, 2, 3}},
        {"Gibbs Free Energy      dG = - R * T * ln K       ", {}, {0, 2, 4}},
        {"Gibbs Free Energy      dG = - n * F * E          ", {}, {0, 5, 6}},
        {"Nernst Equation         E = Eo - R*T/n*F * ln Q  ", {}, {2, 5, 6, 7, 8}},
    };
    t.optionColour = 0xC0C000;
    t.solve = solve;
    // The Ohm's-law window's look, its frame shorter for the four equations so that the verdict
    // fits between the frame and the rows.
    t.layout = ohmsTool().layout;
    t.layout.frame.height = 1800;
    return t;
}

} // namespace

const solver::Tool& gibbsTool()
{
    static const solver::Tool tool = makeGibbs();
    return tool;
}

} // namespace gibbs
