/*
 * Solves the gas laws for one unknown and supplies the constants they need in atm or kPa. The
 * caller gets R and the van der Waals pair for its unit and passes them to solve, which converts
 * nothing itself. Pressures, R and a must therefore belong to the same unit. The ideal pressure
 * can be worked out from the same values and shown for comparison.
 */
#include "tools/solvers/GasLaws.h"

#include "platform/CheckedMath.h"
#include "shell/Module1.h"

namespace gases {

using rt::add;
using rt::div;
using rt::exp;
using rt::log;
using rt::mul;
using rt::pow;
using rt::sqrt;
using rt::sub;

namespace {

// One atmosphere in kilopascals.
constexpr double kKPaPerAtm = 101.325;

} // namespace

// solve widens this float to a double, which keeps the float's rounding, so a double constant here
// would shift the last digits of results.
float gasConstant(Unit unit) { return unit == Unit::Atm ? 0.08205746f : 8.314472f; }

VdW listedConstants(int index, Unit unit)
{
    const Gas& gas = gasTable().at(size_t(index));
    VdW vdw{gas.a, gas.b};
    // Only a contains a pressure; b is a volume per mole and is the same in both units. A listed a
    // of 2 becomes 202.65 for kPa.
    if (unit == Unit::KPa) vdw.a = mul(vdw.a, kKPaPerAtm);
    return vdw;
}

VdW typedConstants(double a, double b, Unit unit)
{
    // a typed per kPa is brought to atm and back like a listed one, so both take one path.
    VdW vdw{a, b};
    // The two steps cancel except for rounding: 202.65 goes to 2 and back to 202.65.
    if (unit == Unit::KPa) vdw.a = mul(div(a, kKPaPerAtm), kKPaPerAtm);
    return vdw;
}

// x needs at least seven entries, and its rows change meaning with the equation: row 3 is n in E
// and F but the second molar mass in G. Temperatures must be absolute, because they are used as
// plain ratios and factors.
std::optional<double> solve(QChar equation, int row, const std::vector<double>& x, float r, VdW vdw)
{
    const double R = double(r);
    const double p1 = x[0], v1 = x[1], t1 = x[2], n = x[3], p2 = x[4], v2 = x[5], t2 = x[6];
    switch (equation.unicode()) {
    case 'A': // P1 V1 = P2 V2
        switch (row) {
        case 0: return div(mul(p2, v2), v1);
        case 1: return div(mul(p2, v2), p1);
        case 4: return div(mul(p1, v1), v2);
        case 5: return div(mul(p1, v1), p2);
        }
        break;
    case 'B': // V1 / T1 = V2 / T2
        switch (row) {
        case 1: return div(mul(t1, v2), t2);
        case 2: return div(mul(t2, v1), v2);
        case 5: return div(mul(t2, v1), t1);
        case 6: return div(mul(t1, v2), v1);
        }
        break;
    case 'C': // P1 / T1 = P2 / T2
        switch (row) {
        case 0: return div(mul(t1, p2), t2);
        case 2: return div(mul(t2, p1), p2);
        case 4: return div(mul(t2, p1), t1);
        case 6: return div(mul(t1, p2), p1);
        }
        break;
    // With P1 = 1, V1 = 2, T1 = 300, P2 = 2 and T2 = 600, row 5 gives 1 * 2 * 600 / (300 * 2) = 2.
    case 'D': // P1 V1 / T1 = P2 V2 / T2
        switch (row) {
        case 0: return div(mul(mul(p2, v2), t1), mul(t2, v1));
        case 1: return div(mul(mul(p2, v2), t1), mul(t2, p1));
        case 2: return div(mul(mul(p1, v1), t2), mul(p2, v2));
        case 4: return div(mul(mul(p1, v1), t2), mul(t1, v2));
        case 5: return div(mul(mul(p1, v1), t2), mul(t1, p2));
        case 6: return div(mul(mul(p2, v2), t1), mul(p1, v1));
        }
        break;
    case 'E': { // P V = n R T
        const double p = x[0], v = x[1], t = x[2];
        switch (row) {
        case 0: return div(mul(mul(R, n), t), v);
        case 1: return div(mul(mul(R, n), t), p);
        case 2: return div(mul(p, v), mul(R, n));
        case 3: return div(mul(p, v), mul(R, t));
        }
        break;
    }
    case 'F': { // (P + n² a / V²)(V − n b) = n R T, for P only
        // Other rows leave the switch and give nullopt; V or n would need the root of a cubic. V
        // must differ from n b, which is subtracted from it in the divisor.
        if (row != 0) break;
        const double v = x[1], t = x[2];
        return sub(div(mul(mul(R, n), t), sub(v, mul(n, vdw.b))), div(mul(pow(n, 2), vdw.a), pow(v, 2)));
    }
    // With MW1 = 4, MW2 = 16 and a second rate of 1, row 0 gives sqrt(16 / 4) * 1 = 2. Rows 1 and
    // 3 square the result to undo the root.
    case 'G': { // R1 / R2 = (MW2 / MW1)^1/2
        const double rate1 = x[0], mw1 = x[1], rate2 = x[2], mw2 = x[3];
        switch (row) {
        case 0: return mul(sqrt(div(mw2, mw1)), rate2);
        case 1: return pow(div(mul(sqrt(mw2), rate2), rate1), 2);
        case 2: return mul(sqrt(div(mw1, mw2)), rate1);
        case 3: return pow(div(mul(sqrt(mw1), rate1), rate2), 2);
        }
        break;
    }
    }
    return std::nullopt;
}

// Same formula as row 0 of equation E, so x must hold V, T and n in rows 1 to 3.
double idealPressure(const std::vector<double>& x, float r) { return div(mul(mul(double(r), x[3]), x[2]), x[1]); }

// The unit only picks the suffix, so pressure must have been computed with the R of that unit.
QString idealText(double pressure, Unit unit)
{
    return QStringLiteral("If ideal = ") + FormatNum(pressure, 5)
           + (unit == Unit::Atm ? QStringLiteral(" Atm") : QStringLiteral(" kPa"));
}

} // namespace gases
