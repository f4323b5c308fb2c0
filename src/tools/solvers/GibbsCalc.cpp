/*
 * Solves the Gibbs energy and Nernst equations for one unknown, words a verdict on the process,
 * and describes the tool's window. The description ties the parts together: its rows give the
 * order of the values in x, its equations list the rows that take part, and it carries solve as
 * the function to call. Adding or moving a row therefore means changing solve and verdict too.
 */
#include "tools/solvers/GibbsCalc.h"

#include "platform/CheckedMath.h"

namespace gibbs {

using rt::add;
using rt::div;
using rt::exp;
using rt::log;
using rt::mul;
using rt::pow;
using rt::sqrt;
using rt::sub;

// x needs all nine entries, in the order of the rows in makeGibbs. An unknown letter, or a row the
// equation does not use, gives nullopt.
std::optional<double> solve(QChar equation, int row, const std::vector<double>& x)
{
    const double dG = x[0], dH = x[1], T = x[2], dS = x[3], K = x[4], n = x[5], E = x[6], Eo = x[7], Q = x[8];
    const double R = kR, F = kFaraday;
    switch (equation.unicode()) {
    // Energies are in J and entropy in J/K, so no factor of 1000 appears. With dH = -1000, T = 300
    // and dS = 2, row 0 gives -1000 - 600 = -1600.
    case 'A': // dG = dH − T dS
        switch (row) {
        case 0: return sub(dH, mul(dS, T));
        case 1: return add(mul(dS, T), dG);
        case 2: return div(sub(dH, dG), dS);
        case 3: return div(sub(dH, dG), T);
        }
        break;
    // K = 1 makes log(K) zero, so dG is 0, and in row 2 the divisor is zero. In the other
    // direction, dG = 0 gives K = exp(0) = 1.
    case 'B': // dG = −R T ln K
        switch (row) {
        case 0: return mul(mul(T, -R), log(K));
        case 2: return div(-dG, mul(log(K), R));
        case 4: return exp(div(-dG, mul(R, T)));
        }
        break;
    case 'C': // dG = −n F E
        switch (row) {
        case 0: return mul(mul(mul(n, -1.0), F), E);
        case 5: return div(-dG, mul(E, F));
        case 6: return div(-dG, mul(n, F));
        }
        break;
    // n F as a whole is the divisor of R T. Row 2 divides by ln Q and row 5 by Eo - E, so Q = 1 or
    // equal potentials leave them a zero divisor.
    case 'D': // E = Eo − (R T / n F) ln Q
        switch (row) {
        case 2: return div(mul(sub(Eo, E), mul(n, F)), mul(log(Q), R));
        case 5: return div(mul(log(Q), mul(T, R)), mul(sub(Eo, E), F));
        case 6: return sub(Eo, div(mul(mul(T, R), log(Q)), mul(n, F)));
        case 7: return add(E, div(mul(mul(T, R), log(Q)), mul(n, F)));
        case 8: return exp(div(mul(mul(sub(Eo, E), n), F), mul(T, R)));
        }
        break;
    }
    return std::nullopt;
}

// Reads dG from x[0], so a dG that was just solved for has to be stored there first. The Nernst
// equation gets an empty text.
QString verdict(QChar equation, const std::vector<double>& x)
{
    const double dG = x[0];
    // Equilibrium needs a dG of exactly 0; a tiny remainder from rounding counts as one of the
    // other two states.
    const char* state = dG < 0 ? "Spontaneous" : dG == 0 ? "in Equilibrium" : "NOT Spontaneous";
    const char* link = dG < 0 ? "and " : dG == 0 ? "and " : "but ";
    switch (equation.unicode()) {
    case 'A': {
        // dH = 0 is worded as endothermic. With dH = -1000 and dG = -1600 the text is "Process is
        // Exothermic and Spontaneous".
        const QString heat = x[1] < 0 ? QStringLiteral("Exothermic ") : QStringLiteral("Endothermic ");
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
    solver::Tool t;
    t.windowClass = QStringLiteral("frmGibbs");
    t.module = 54;
    t.tagTitle = QStringLiteral("Gibbs Free Energy, Nernst Equation");
    t.caption = QStringLiteral("   Gibbs Free Energy, Nernst Equation");
    t.section = QStringLiteral("Gibbs");
    // The position in this list is the row number used by solve, verdict and the equation lists
    // below.
    t.rows = {{"dG", "Gibbs Free Energy,  dG  (J)"},
              {"dH", "Enthalpy,  dH  (J)"},
              {"T", "Temperature,  T  (K)"},
              {"dS", "Entropy,  dS  (J/K)"},
              {"K", "Equilibrium Constant,  K"},
              {"n", "Electrons per Mole,  n  (e/mol)"},
              {"E", "Electrode Potential,  E  (V)"},
              {"Eo", "Standard Electrode Potential,  Eo  (V)"},
              {"Q", "Reaction Quotient,  Q"}};
    // The equations stand in the order of cases A to D in solve, and each list names exactly the
    // rows that its case can solve for.
    t.equations = {
        {"Gibbs Free Energy      dG = dH - T * dS          ", {}, {0, 1, 2, 3}},
        {"Gibbs Free Energy      dG = - R * T * ln K       ", {}, {0, 2, 4}},
        {"Gibbs Free Energy      dG = - n * F * E          ", {}, {0, 5, 6}},
        {"Nernst Equation         E = Eo - R*T/n*F * ln Q  ", {}, {2, 5, 6, 7, 8}},
    };
    t.optionColour = 0xC0C000;
    t.solve = solve;
    // l refers to the layout inside t, so these settings become part of the returned tool.
    solver::Layout& l = t.layout;
    l.width = 8910;
    l.height = 7860;
    l.back = 0x404000;
    l.frame = {150, 60, 8610, 1680};
    l.options = {195, 210, 360, 8250, 360};
    l.boxes = {900, 2265, 480, 3300, 405};
    l.boxBack = 0xFFFF80;
    l.labels = {4365, 2340, 480, 4400, 240};
    l.labelFont = {QStringLiteral("Arial"), 9.75, true};
    l.labelColour = 0xC0C000;
    l.clears = {465, 2295, 480, 400, 345};
    l.clearBack = 0x808000;
    l.line = solver::Line{0, 6720, 8900, 6720, 2, 0x400000};
    l.buttonTop = 6945;
    l.buttonBack = 0x808000;
    l.clearLeft = 540;
    l.calcLeft = 2505;
    l.calcWidth = 3600;
    l.printLeft = 6540;
    return t;
}

} // namespace

const solver::Tool& gibbsTool()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid for
    // the rest of the program's normal run.
    static const solver::Tool tool = makeGibbs();
    return tool;
}

} // namespace gibbs
