/*
 * Solves the heat equations for one unknown. The letter picks the equation, the row is both the
 * unknown and its index in x, and a pair without a formula yields nullopt. The first eight values
 * are read for each equation, so x needs them even when the equation ignores some.
 */
#include "tools/solvers/HeatCalc.h"

#include "platform/CheckedMath.h"

namespace heat {

using rt::add;
using rt::div;
using rt::exp;
using rt::log;
using rt::mul;
using rt::pow;
using rt::sqrt;
using rt::sub;

std::optional<double> solve(QChar equation, int row, const std::vector<double>& x)
{
    const double q = x[0], m1 = x[1], c1 = x[2], t1 = x[3], tf = x[4], m2 = x[5], c2 = x[6], t2 = x[7];
    switch (equation.unicode()) {
    case 'A':
    case 'B': { // Q = M H, with H the heat of fusion or of vaporisation
        const double h = equation == QLatin1Char('A') ? x[8] : x[9];
        // A uses the heat in row 8 and B the one in row 9; asking either for the other's row gives
        // nullopt.
        const int hRow = equation == QLatin1Char('A') ? 8 : 9;
        if (row == 0) return mul(m1, h);
        if (row == 1) return div(q, h);
        if (row == hRow) return div(q, m1);
        break;
    }
    case 'C': // Q = M C (Tf − Ti)
        switch (row) {
        case 0: return mul(sub(tf, t1), mul(c1, m1));
        case 1: return div(q, mul(sub(tf, t1), c1));
        case 2: return div(q, mul(sub(tf, t1), m1));
        case 3: return sub(tf, div(q, mul(c1, m1)));
        case 4: return add(t1, div(q, mul(c1, m1)));
        }
        break;
    case 'D': // M1 C1 (Tf − T1i) + M2 C2 (Tf − T2i) = 0
        switch (row) {
        case 1: return div(mul(mul(-m2, c2), sub(tf, t2)), mul(sub(tf, t1), c1));
        case 2: return div(mul(mul(-m2, c2), sub(tf, t2)), mul(sub(tf, t1), m1));
        case 3: return add(tf, div(mul(sub(tf, t2), mul(m2, c2)), mul(m1, c1)));
        // The mean of both starting temperatures weighted by M C: with M1 C1 = 2 at 20 and M2 C2 =
        // 1 at 50, (50 + 40) / (1 + 2) = 30.
        case 4: return div(add(mul(t2, mul(m2, c2)), mul(t1, mul(m1, c1))), add(mul(m2, c2), mul(m1, c1)));
        case 5: return div(mul(mul(-m1, c1), sub(tf, t1)), mul(c2, sub(tf, t2)));
        case 6: return div(mul(mul(-m1, c1), sub(tf, t1)), mul(m2, sub(tf, t2)));
        case 7: return add(tf, div(mul(sub(tf, t1), mul(m1, c1)), mul(m2, c2)));
        }
        break;
    }
    return std::nullopt;
}

} // namespace heat
