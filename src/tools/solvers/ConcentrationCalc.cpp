/*
 * Solves percentage, concentration, normality and dilution equations for one unknown. The letter
 * picks a group of equations with the same arithmetic, and the row names the value to find from
 * the others.
 */
#include "tools/solvers/ConcentrationCalc.h"

#include "platform/CheckedMath.h"

namespace concentration {

using rt::add;
using rt::div;
using rt::exp;
using rt::log;
using rt::mul;
using rt::pow;
using rt::sqrt;
using rt::sub;

// x needs at least five entries even for equations that use three. An unknown letter, or a row the
// equation lacks, gives nullopt.
std::optional<double> solve(QChar equation, int row, const std::vector<double>& x)
{
    const double x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3], x4 = x[4];
    switch (equation.unicode()) {
    // Row 0 is a percentage and not a fraction: a part of 5 in a whole of 20 gives 25, and row 1
    // turns it back with 25 / 100 * 20 = 5.
    case 'A': // percent = part / whole × 100
    case 'B':
        switch (row) {
        case 0: return mul(div(x1, x2), 100);
        case 1: return mul(div(x0, 100), x2);
        case 2: return div(x1, div(x0, 100));
        }
        break;
    case 'C': // concentration = moles / amount
    case 'E':
    case 'G':
        switch (row) {
        case 0: return div(x1, x2);
        case 1: return mul(x2, x0);
        case 2: return div(x1, x0);
        }
        break;
    case 'D': // concentration = grams / MW / amount
    case 'F':
    case 'H':
        switch (row) {
        case 0: return div(div(x1, x2), x3);
        case 1: return mul(mul(x3, x2), x0);
        case 2: return div(x1, mul(x3, x0));
        case 3: return div(div(x1, x2), x0);
        }
        break;
    case 'I': // N = molarity × eq/mol
        switch (row) {
        case 0: return mul(x2, x1);
        case 1: return div(x0, x2);
        case 2: return div(x0, x1);
        }
        break;
    // With 98 grams, MW 98, 0.5 litres and 2 eq/mol, row 0 gives 1 / 0.5 * 2 = 4, and row 1
    // returns 98 * 4 * 0.5 / 2 = 98.
    case 'J': // N = grams / MW / litres × eq/mol
        switch (row) {
        case 0: return mul(div(div(x1, x2), x3), x4);
        case 1: return div(mul(mul(x2, x0), x3), x4);
        case 2: return div(mul(x4, x1), mul(x3, x0));
        case 3: return div(mul(x4, x1), mul(x2, x0));
        case 4: return div(mul(mul(x2, x0), x3), x1);
        }
        break;
    case 'K': // M1 V1 = M2 V2
        switch (row) {
        case 0: return div(mul(x3, x2), x1);
        case 1: return div(mul(x3, x2), x0);
        case 2: return div(mul(x1, x0), x3);
        case 3: return div(mul(x1, x0), x2);
        }
        break;
    }
    return std::nullopt;
}

} // namespace concentration
