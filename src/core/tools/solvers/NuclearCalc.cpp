/*
 * Solves first-order decay for an amount, the decay constant, the half-life or the time.
 * makeNuclear lists the rows and equations, starts from the layout of circularTool and passes
 * solve to the shared calculation, which calls it with a letter and a row. Equations A and C need
 * logarithms, so they run in checked doubles; B is a plain quotient and stays exact. The row
 * numbers in solve, the row list and the rows of each equation have to agree.
 */
#include "tools/solvers/NuclearCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "tools/solvers/Mechanics.h"
#include "tools/solvers/SolverMath.h"

namespace nuclear {

namespace {

constexpr double kLn2 = 0.693;

// 0.693 as the decimal it is.
const mpq_class& exactLn2()
{
    // A ratio of integers, because the double 0.693 is only close to 693/1000 and would carry its
    // error into the exact quotients of equation B.
    static const mpq_class ln2 = mpq_class(693) / 1000;
    return ln2;
}

} // namespace

std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x)
{
    const double nt = x[0], n0 = x[1], k = x[2], th = x[3], t = x[4];
    switch (equation.unicode()) {
    case 'A': // ln(Nt / No) = −k t
        switch (row) {
        // Worked as exp(ln No - k t): No 100, k 0.1 and t 10 give exp(4.605 - 1), about 36.8. The
        // logarithm needs No above 0.
        case 0: return rt::exp(rt::sub(rt::log(n0), rt::mul(t, k)));
        case 1: return rt::exp(rt::add(rt::log(nt), rt::mul(t, k)));
        case 2: return rt::div(rt::log(rt::div(nt, n0)), rt::mul(t, -1.0));
        case 4: return rt::div(rt::log(rt::div(nt, n0)), rt::mul(k, -1.0));
        }
        break;
    case 'B': // Th = 0.693 / k, on the values as typed: k 0.1 gives 6.93
        switch (row) {
        case 3: return rt::exactQuotient(exactLn2(), x.exactOf(2));
        case 2: return rt::exactQuotient(exactLn2(), x.exactOf(3));
        }
        break;
    case 'C': // ln(Nt / No) = −0.693 t / Th
        switch (row) {
        case 0: return rt::exp(rt::add(rt::log(n0), rt::div(rt::mul(t, -kLn2), th)));
        case 1: return rt::exp(rt::add(rt::log(nt), rt::div(rt::mul(t, kLn2), th)));
        // Nt 25, No 100 and t 2 give -1.386 / -1.3863, just under 1, since 0.693 is a little below
        // ln 2. Nt equal to No makes the logarithm 0, and the zero divisor raises an error.
        case 3: return rt::div(rt::mul(t, -kLn2), rt::log(rt::div(nt, n0)));
        case 4: return rt::div(rt::mul(rt::log(rt::div(nt, n0)), th), -kLn2);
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
    solver::Tool t = solver::named("frmNuclear", 57, "Half-Life / Radioactive Decay",
                                   "   Half-Life / Nuclear Decay", "Nuclear");
    const QString consistent = QStringLiteral(" Can be any consistant unit ");
    t.rows = {{"Nt", "Amount at time t,  Nt", consistent},
              {"No", "Initial amount,  No", consistent},
              {"k", "Decay constant,  k"},
              {"Th", "Half-Life,  Th", " Must be compatable with time unit  "},
              {"t", "Current time,  t", " Must be compatable with Half-life unit "}};
    t.equations = {
        {"Constant        Ln(Nt/No)  = -k * t    ", {}, {0, 1, 2, 4}},
        {"Half-Life          Th = 0.693 / k     ", {}, {2, 3}},
        {"Combined    Ln(Nt/No) = -0.693 * t / Th", {}, {0, 1, 3, 4}},
    };
    t.optionColour = 0xC00000;
    t.sweep = solver::Sweep::KeepAnswer;
    t.countMessage = QStringLiteral("There must be three known values and one unknown");
    t.solve = solve;
    // The circular-motion window's look, one row shorter, with the captions of its two lowest
    // rows at their own heights.
    solver::Layout& l = t.layout = circularTool().layout;
    // These lines change this tool's copy of the layout, so the circular-motion window keeps its
    // own.
    l.height = 5715;
    l.labels.tops = {{2, 3015}, {3, 3555}, {4, 4080}};
    l.line = solver::Line{-7, 4725, 7703, 4725, 2, 0x800000};
    l.buttonTop = 4920;
    return t;
}

} // namespace

const solver::Tool& nuclearTool()
{
    static const solver::Tool tool = makeNuclear();
    return tool;
}

} // namespace nuclear
