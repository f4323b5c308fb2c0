/*
 * Describes the radioactive decay solver and supplies its formulas. nuclearTool hands out one
 * description, whose solve member points at the function here. Row numbers tie the two together:
 * the order of t.rows is the order in which solve unpacks x, and the equation letters A, B and C
 * follow the order of t.equations.
 */
#include "tools/solvers/NuclearCalc.h"

#include "platform/CheckedMath.h"

namespace nuclear {

using rt::add;
using rt::div;
using rt::exp;
using rt::log;
using rt::mul;
using rt::pow;
using rt::sqrt;
using rt::sub;

namespace {

// Kept to the three digits that the captions show, so after one half-life equation C gives Nt / No
// = exp(-0.693), about 0.50007.
constexpr double kLn2 = 0.693;

} // namespace

std::optional<double> solve(QChar equation, int row, const std::vector<double>& x)
{
    const double nt = x[0], n0 = x[1], k = x[2], th = x[3], t = x[4];
    switch (equation.unicode()) {
    case 'A': // ln(Nt / No) = −k t
        switch (row) {
        // Works on logarithms, so the amount must be positive: No = 100, k = 0.1 and t = 10 give
        // exp(4.605 - 1), about 36.8.
        case 0: return exp(sub(log(n0), mul(t, k)));
        case 1: return exp(add(log(nt), mul(t, k)));
        case 2: return div(log(div(nt, n0)), mul(t, -1.0));
        case 4: return div(log(div(nt, n0)), mul(k, -1.0));
        }
        break;
    case 'B': // Th = 0.693 / k
        switch (row) {
        case 3: return div(kLn2, k);
        case 2: return div(kLn2, th);
        }
        break;
    case 'C': // ln(Nt / No) = −0.693 t / Th
        switch (row) {
        case 0: return exp(add(log(n0), div(mul(t, -kLn2), th)));
        case 1: return exp(add(log(nt), div(mul(t, kLn2), th)));
        case 3: return div(mul(t, -kLn2), log(div(nt, n0)));
        case 4: return div(mul(log(div(nt, n0)), th), -kLn2);
        }
        break;
    }
    return std::nullopt;
}

} // namespace nuclear

namespace nuclear {

namespace {

solver::Tool makeNuclear()
{
    solver::Tool t;
    t.windowClass = QStringLiteral("frmNuclear");
    t.module = 57;
    t.tagTitle = QStringLiteral("Half-Life / Radioactive Decay");
    t.caption = QStringLiteral("   Half-Life / Nuclear Decay");
    t.section = QStringLiteral("Nuclear");
    const QString consistent = QStringLiteral(" Can be any consistant unit ");
    t.rows = {{"Nt", "Amount at time t,  Nt", consistent},
              {"No", "Initial amount,  No", consistent},
              {"k", "Decay constant,  k"},
              {"Th", "Half-Life,  Th", " Must be compatable with time unit  "},
              {"t", "Current time,  t", " Must be compatable with Half-life unit "}};
    // Each row list matches the cases of solve for that letter; a row added here without a case
    // there would end in nullopt.
    t.equations = {
        {"Constant        Ln(Nt/No)  = -k * t    ", {}, {0, 1, 2, 4}},
        {"Half-Life          Th = 0.693 / k     ", {}, {2, 3}},
        {"Combined    Ln(Nt/No) = -0.693 * t / Th", {}, {0, 1, 3, 4}},
    };
    t.optionColour = 0xC00000;
    // With this setting a key typed after a calculation leaves the answer's number in its box, and
    // SolverWindow::keySweep drops just the tooltips and the red.
    t.sweep = solver::Sweep::KeepAnswer;
    t.countMessage = QStringLiteral("There must be three known values and one unknown");
    t.solve = solve;
    solver::Layout& l = t.layout;
    l.width = 7710;
    l.height = 5715;
    l.back = 0xC0C000;
    l.frame = {548, 75, 6615, 1575};
    l.options = {150, 300, 375, 6300, 375};
    l.boxes = {1035, 1845, 525, 3600, 525};
    l.boxFont = {QStringLiteral("Arial"), 18, false};
    l.boxBack = 0xFFFFC0;
    l.labels = {4755, 1980, 525, 2805, 240, {{2, 3015}, {3, 3555}, {4, 4080}}};
    l.labelColour = 0xC00000;
    l.clears = {585, 1920, 525, 400, 375};
    l.clearBack = 0xC0C000;
    l.line = solver::Line{-7, 4725, 7703, 4725, 2, 0x800000};
    l.buttonTop = 4920;
    l.buttonBack = 0xFFFF80;
    l.clearLeft = 548;
    l.calcLeft = 2648;
    l.printLeft = 5648;
    return t;
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid;
// SolverWindow::open takes its own copy.
const solver::Tool& nuclearTool()
{
    static const solver::Tool tool = makeNuclear();
    return tool;
}

} // namespace nuclear
