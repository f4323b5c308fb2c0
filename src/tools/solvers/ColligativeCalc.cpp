/*
 * Solves vapour pressure, boiling point, freezing point and osmotic pressure equations for one
 * unknown, and turns a result into text. The equation letter picks the formula and the row picks
 * the unknown, whose own entry in x is not read by the formula.
 */
#include "tools/solvers/ColligativeCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"

namespace colligative {

using rt::add;
using rt::div;
using rt::exp;
using rt::log;
using rt::mul;
using rt::pow;
using rt::sqrt;
using rt::sub;

namespace {

// The gas constant of the osmotic pressure, L atm / mol K.
constexpr double kR = 0.0821;

} // namespace

// x needs at least nine entries, since all are copied before the equation is looked at. Rows are
// shared: x[4] is To in C and E but the temperature in F. A row that the equation lacks, such as
// row 3 in A, gives nullopt.
std::optional<double> solve(QChar equation, int row, const std::vector<double>& x)
{
    const double x0 = x[0], x1 = x[1], x2 = x[2], x3 = x[3], x4 = x[4], x5 = x[5], x6 = x[6], x7 = x[7],
                 x8 = x[8];
    switch (equation.unicode()) {
    case 'A': // Pa = Xa Po
        switch (row) {
        case 0: return mul(x1, x2);
        case 1: return div(x0, x2);
        case 2: return div(x0, x1);
        }
        break;
    case 'B': // dT = K m i
    case 'D':
        switch (row) {
        case 3: return mul(mul(x6, x8), x7);
        case 6: return div(x3, mul(x8, x7));
        case 7: return div(x3, mul(x6, x8));
        case 8: return div(x3, mul(x6, x7));
        }
        break;
    case 'C': // Tb − To = Kb m i
        switch (row) {
        case 4: return sub(x5, mul(mul(x6, x8), x7));
        case 5: return add(mul(mul(x6, x8), x7), x4);
        case 6: return div(sub(x5, x4), mul(x8, x7));
        case 7: return div(sub(x5, x4), mul(x6, x8));
        case 8: return div(sub(x5, x4), mul(x6, x7));
        }
        break;
    // The difference is taken the other way round from C, as the freezing point falls. With x4 =
    // 0, x5 = -3, x7 = 3 and x8 = 0.5, row 6 gives 3 / 1.5 = 2.
    case 'E': // To − Tf = Kf m i
        switch (row) {
        case 4: return add(x5, mul(mul(x6, x8), x7));
        case 5: return sub(x4, mul(mul(x6, x8), x7));
        case 6: return div(sub(x4, x5), mul(x8, x7));
        case 7: return div(sub(x4, x5), mul(x6, x8));
        case 8: return div(sub(x4, x5), mul(x6, x7));
        }
        break;
    case 'F': // Po = M R T
        switch (row) {
        case 2: return mul(mul(x6, kR), x4);
        case 4: return div(x2, mul(x6, kR));
        case 6: return div(x2, mul(x4, kR));
        }
        break;
    }
    return std::nullopt;
}

// Rounds for display only, so 2/3 becomes 0.66667 while solve returns the unrounded value.
QString resultText(double x) { return rt::str(rt::round(x, 5)); }

} // namespace colligative
