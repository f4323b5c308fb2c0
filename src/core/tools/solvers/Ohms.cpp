/*
 * Solves current, voltage, power and two parallel resistors for whichever quantity is missing.
 * makeOhms describes the window on top of the shared wide layout, and solveOhms picks a formula by
 * equation letter and row. Products and quotients stay rational throughout; a double enters only
 * where a square root is irrational. A letter and row without a formula fall out of the switch and
 * give an empty result.
 */
#include "tools/solvers/Ohms.h"

#include "platform/ExactQuantities.h"
#include "tools/solvers/SolverLooks.h"
#include "tools/solvers/SolverMath.h"
#include "tools/solvers/SolverText.h"

using solver::padded;

namespace {

// Numbers the rows in the order makeOhms lists them; the equations and solveOhms both index by it.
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
    // The blank counts bring every option caption to 49 characters, for example 7 + 20 + 9 + 13
    // for Current, and put the formulas of the first five at the same column. This relies on the
    // fixed-pitch option font that Layout has by default.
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
    // The colours and printLeft come after wideLook because assigning its result replaces the
    // whole layout.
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

std::optional<solver::Answer> solveOhms(QChar letter, int unknown, const solver::Values& v)
{
    using rt::exactQuotient;
    // On the values as typed: a rational answer shows as its nearest double.
    const auto e = [&v](int row) { return v.exactOf(row); };
    // A GMP product refers to its operands, and e returns temporaries. Each formula is therefore
    // turned into a value within its own statement; an intermediate product kept with auto would
    // outlive them.
    switch (letter.unicode()) {
    case 'A':
        if (unknown == T) return exactQuotient(e(Q), e(I));
        if (unknown == Q) return e(T) * e(I);
        if (unknown == I) return exactQuotient(e(Q), e(T));
        break;
    case 'B':
        if (unknown == R) return exactQuotient(e(V), e(I));
        if (unknown == V) return e(R) * e(I);
        if (unknown == I) return exactQuotient(e(V), e(R));
        break;
    case 'C':
        if (unknown == P) return e(V) * e(I);
        if (unknown == V) return exactQuotient(e(P), e(I));
        if (unknown == I) return exactQuotient(e(P), e(V));
        break;
    case 'D':
        if (unknown == P) return e(I) * e(I) * e(R);
        if (unknown == R) return exactQuotient(e(P), e(I) * e(I));
        // The quotient is exact before the root is taken: P 18 and R 2 give 9 and so exactly 3. A
        // negative quotient raises an error in root.
        if (unknown == I) return solver::root(exactQuotient(e(P), e(R)));
        break;
    case 'E':
        if (unknown == P) return exactQuotient(e(V) * e(V), e(R));
        if (unknown == R) return exactQuotient(e(V) * e(V), e(P));
        if (unknown == V) return solver::root(e(R) * e(P));
        break;
    case 'F':
        // The reciprocals are brought to a single quotient: R1 6 and R2 3 give 18 / 9 = 2. Solved
        // back for R2, Rt 2 and R1 6 give 12 / 4 = 3, and R1 equal to Rt leaves a zero divisor.
        if (unknown == Rt) return exactQuotient(e(R2) * e(R1), e(R2) + e(R1));
        if (unknown == R2) return exactQuotient(e(Rt) * e(R1), e(R1) - e(Rt));
        if (unknown == R1) return exactQuotient(e(Rt) * e(R2), e(R2) - e(Rt));
        break;
    }
    return std::nullopt;
}
