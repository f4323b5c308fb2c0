/*
 * Solves seven gas equations for one unknown and supplies the texts their window shows. solve
 * takes the gas constant and the van der Waals constants as arguments, so the caller picks the
 * pressure unit; gasConstant and listedConstants must be asked for the same Unit, or the real gas
 * law mixes atm with kPa. idealPressure and idealText give the ideal figure to set beside a real
 * one. gasesTool holds the fixed description, while gasCaptions and pressureCaption give the texts
 * that depend on equation and unit. Row numbers 0 to 6 are shared throughout, and Graham's law
 * reuses the first four for rates and molecular weights.
 */
#include "tools/solvers/GasLaws.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberRoutines.h"
#include "platform/RuntimeError.h"
#include "tools/solvers/ChemLooks.h"
#include "tools/solvers/SolverMath.h"

namespace gases {

namespace {

// One atmosphere in kilopascals, exactly.
const mpq_class& kiloPascalsPerAtm()
{
    // Kept as a rational, so scaling by 101.325 and dividing by it again returns the starting
    // value exactly.
    static const mpq_class k = mpq_class(101325) / 1000;
    return k;
}

// The gas constant in use at the exact value of its float.
mpq_class exactR(float r) { return mpq_class(double(r)); }

// (√x)², which is x, for x >= 0; the root of x < 0 raises Invalid procedure call.
const mpq_class& squareOfRoot(const mpq_class& x)
{
    // Zero passes; only a negative value is refused, as a real root would refuse it.
    if (sgn(x) < 0) throw rt::RuntimeError(rt::ErrInvalidCall);
    // Hands back the caller's own object, so the argument must outlive the use of the result; a
    // temporary kept by reference would dangle.
    return x;
}

// A root times a typed value: exact when the root is.
solver::Answer times(const solver::Answer& root, const mpq_class& factor)
{
    // A ratio of 16 has the exact root 4, and times 5 stays exactly 20. A ratio of 2 has no
    // rational root, so the product is taken in doubles, with the factor rounded first.
    if (root.exact) return *root.exact * factor;
    return rt::mul(root.value, rt::nearestDouble(factor));
}

} // namespace

// The f suffix matters: solve works with the value of the float, which is near the written decimal
// but not equal to it, so widening these to double would change the answers.
float gasConstant(Unit unit) { return unit == Unit::Atm ? 0.08205746f : 8.314472f; }

// An index outside the table, negative ones included, makes at() throw std::out_of_range.
VdW listedConstants(int index, Unit unit)
{
    // The table's literals are short decimals: each double reads back as the decimal it spells.
    const Gas& gas = gasTable().at(size_t(index));
    VdW vdw{rt::shortestDecimal(gas.a), rt::shortestDecimal(gas.b)};
    // Only a contains a pressure; b is a volume per mole and is the same in both units. An a of
    // 1.36 becomes 1.36 * 101.325 = 137.802.
    if (unit == Unit::KPa) vdw.a *= kiloPascalsPerAtm();
    return vdw;
}

std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x, float r, const VdW& vdw)
{
    using rt::exactQuotient;
    // On the values as typed (and R at its float's value): 0.3 / 0.1 is 3, V equal to n b is a
    // zero divisor.
    const mpq_class R = exactR(r);
    // Named for the two-state laws A to D; E, F and G rename the first four rows where they use
    // them.
    const mpq_class p1 = x.exactOf(0), v1 = x.exactOf(1), t1 = x.exactOf(2), n = x.exactOf(3), p2 = x.exactOf(4),
                    v2 = x.exactOf(5), t2 = x.exactOf(6);
    switch (equation.unicode()) {
    case 'A': // P1 V1 = P2 V2
        switch (row) {
        case 0: return exactQuotient(p2 * v2, v1);
        case 1: return exactQuotient(p2 * v2, p1);
        case 4: return exactQuotient(p1 * v1, v2);
        case 5: return exactQuotient(p1 * v1, p2);
        }
        break;
    // Ratios of temperatures need kelvin: V1 2 at T1 300 becomes 2 * 600 / 300 = 4 at T2 600,
    // which Celsius figures would not give.
    case 'B': // V1 / T1 = V2 / T2
        switch (row) {
        case 1: return exactQuotient(t1 * v2, t2);
        case 2: return exactQuotient(t2 * v1, v2);
        case 5: return exactQuotient(t2 * v1, t1);
        case 6: return exactQuotient(t1 * v2, v1);
        }
        break;
    case 'C': // P1 / T1 = P2 / T2
        switch (row) {
        case 0: return exactQuotient(t1 * p2, t2);
        case 2: return exactQuotient(t2 * p1, p2);
        case 4: return exactQuotient(t2 * p1, t1);
        case 6: return exactQuotient(t1 * p2, p1);
        }
        break;
    // Holds A, B and C as special cases, when the quantity they leave out is equal on both sides.
    // P1 1, V1 2, T1 300, V2 1 and T2 600 give P2 = 1 * 2 * 600 / (300 * 1) = 4.
    case 'D': // P1 V1 / T1 = P2 V2 / T2
        switch (row) {
        case 0: return exactQuotient(p2 * v2 * t1, t2 * v1);
        case 1: return exactQuotient(p2 * v2 * t1, t2 * p1);
        case 2: return exactQuotient(p1 * v1 * t2, p2 * v2);
        case 4: return exactQuotient(p1 * v1 * t2, t1 * v2);
        case 5: return exactQuotient(p1 * v1 * t2, t1 * p2);
        case 6: return exactQuotient(p2 * v2 * t1, p1 * v1);
        }
        break;
    case 'E': { // P V = n R T
        const mpq_class &p = p1, &v = v1, &t = t1;
        switch (row) {
        case 0: return exactQuotient(R * n * t, v);
        case 1: return exactQuotient(R * n * t, p);
        case 2: return exactQuotient(p * v, R * n);
        case 3: return exactQuotient(p * v, R * t);
        }
        break;
    }
    case 'F': { // (P + n² a / V²)(V − n b) = n R T, for P only
        // A request for V, T or n ends in no answer, although the equation lists those rows.
        if (row != 0) break;
        const mpq_class &v = v1, &t = t1;
        // Comes first, so V = 0 raises its error here before the other quotient is tried.
        const mpq_class attraction = exactQuotient(n * n * vdw.a, v * v);
        // With R n T 30, n 1, V 2, b 0.5 and a 4 this is 30 / 1.5 - 4 / 4 = 19. With a and b both
        // 0 it falls back to the ideal law.
        return exactQuotient(R * n * t, v - n * vdw.b) - attraction;
    }
    case 'G': { // R1 / R2 = (MW2 / MW1)^1/2
        // Rates sit in rows 0 and 2, weights in rows 1 and 3, so the rows of one gas are
        // neighbours.
        const mpq_class &rate1 = p1, &mw1 = v1, &rate2 = t1, &mw2 = n;
        switch (row) {
        // The lighter gas is the faster: MW2 32 and MW1 2 give a root of 4, so R2 5 means R1 20.
        case 0: return times(solver::root(exactQuotient(mw2, mw1)), rate2);
        // Squaring both sides removes the root, so the weight stays exact: 32 * 25 / 400 = 2. A
        // negative weight is refused before the quotient checks its divisor, so that error wins
        // over a zero rate.
        case 1: return exactQuotient(squareOfRoot(mw2) * rate2 * rate2, rate1 * rate1);
        case 2: return times(solver::root(exactQuotient(mw1, mw2)), rate1);
        case 3: return exactQuotient(squareOfRoot(mw1) * rate1 * rate1, rate2 * rate2);
        }
        break;
    }
    }
    return std::nullopt;
}

mpq_class idealPressure(const solver::Values& x, float r)
{
    // The same formula as row 0 of equation E, so a zero volume raises the same error.
    return rt::exactQuotient(exactR(r) * x.exactOf(3) * x.exactOf(2), x.exactOf(1));
}

QString idealText(const mpq_class& pressure, Unit unit)
{
    // The unit only picks the suffix. Nothing is converted, so the pressure must have been worked
    // out with the R of that unit.
    return QStringLiteral("If ideal = ") + rt::shownFormatNum(pressure, 5)
           + (unit == Unit::Atm ? QStringLiteral(" Atm") : QStringLiteral(" kPa"));
}

} // namespace gases

namespace gases {

namespace {

// The same numbers as the cases in solve and the positions in t.rows; all three must keep one
// order.
enum Row { P1, V1, T1, N, P2, V2, T2 };

const QString kAnyPressure = QStringLiteral(" Can be any Pressure unit ");
const QString kAnyVolume = QStringLiteral(" Can be any Volume unit ");
const QString kKelvin = QStringLiteral(" MUST be Kelvin ");

solver::Tool makeGases()
{
    solver::Tool t = solver::named("frmGases", 42, "Gas Laws", "   Gas Laws", "Gases");
    t.rows = {{"P1", "Pressure 1, P1"},
              {"V1", "Volume 1, V1"},
              {"T1", "Temperature 1, T1 ( K )", kKelvin},
              {"n", "Moles, n ( mol )", " 1mol = 6.022E23 "},
              {"P2", "Pressure 2, P2"},
              {"V2", "Volume 2, V2"},
              {"T2", "Temperature 2, T2 ( K )", kKelvin}};
    // The position is both the letter A to G for solve and the index 0 to 6 for gasCaptions.
    t.equations = {
        {"Boyle              P1 * V1 = P2 * V2", " P & V  ", {P1, V1, P2, V2}},
        {"Charles            V1 / T1 = V2 / T2", " V & T", {V1, T1, V2, T2}},
        {"Gay Lussac         P1 / T1 = P2 / T2", " P & T ", {P1, T1, P2, T2}},
        {"Combined      P1 * V1 / T1 = P2 * V2 / T2", " P & V & T ", {P1, V1, T1, P2, V2, T2}},
        {"Ideal Gas           P * V  =  n * R * T", " P & V & n &  T ", {P1, V1, T1, N}},
        {"Real Gas      (P+n^2a/V^2)*(V-nb) = n*R*T", " P, V, n, T, a, b ", {P1, V1, T1, N}},
        {"Grahams        R1 / R2 = (MW2 / MW1)^1/2 ", " Rates R1, R2 and molecular weights MW1, MW2 ", {P1, V1, T1, N}},
    };
    t.optionColour = 0xC00000;
    t.sentinel = 7;
    // Fits the five-argument solve to the three arguments of the hook. The empty constants are
    // zeros, so equation F gives the ideal pressure through this route.
    t.solve = [](QChar letter, int unknown, const solver::Values& v) {
        return solve(letter, unknown, v, gasConstant(Unit::Atm), {});
    };
    solver::Layout& l = t.layout =
        solver::chemLook({7905, 8385, 2950, 375, 4080, 510, 2700, 450, 7725}, {0xC0C000, 0xFFFFC0, 0xC00000, 0xFFFF80});
    l.boxFont = {QStringLiteral("Arial"), 14.25, false};
    // Four buttons share the narrower window.
    l.clearLeft = 150;
    l.calcLeft = 1800;
    l.calcWidth = 2300;
    l.printLeft = 6255;
    return t;
}

} // namespace

const solver::Tool& gasesTool()
{
    static const solver::Tool tool = makeGases();
    return tool;
}

// Writes blanks inside the brackets, "( Atm )", where gasCaptions writes "(Atm)"; using one for
// both would change the text shown.
RowCaption pressureCaption(Unit unit)
{
    return unit == Unit::Atm ? RowCaption{P1, QStringLiteral("Pressure, P ( Atm )"), QStringLiteral(" MUST be Atm ")}
                             : RowCaption{P1, QStringLiteral("Pressure, P ( kPa )"), QStringLiteral(" MUST be kPa ")};
}

// The order of the result is not the row order, so a caller must go by the row number each caption
// carries.
std::vector<RowCaption> gasCaptions(int equation, Unit unit)
{
    const RowCaption p1{P1, QStringLiteral("Pressure 1, P1"), kAnyPressure};
    const RowCaption v1{V1, QStringLiteral("Volume 1, V1"), kAnyVolume};
    const RowCaption p2{P2, QStringLiteral("Pressure 2, P2"), kAnyPressure};
    const RowCaption v2{V2, QStringLiteral("Volume 2, V2"), kAnyVolume};
    const RowCaption t1{T1, QStringLiteral("Temperature 1, T1 (K)"), kKelvin};
    // Row 6 keeps its tooltip, which always reads " MUST be Kelvin ".
    const RowCaption t2{T2, QStringLiteral("Temperature 2, T2 (K)"), kKelvin};
    switch (equation) {
    case 0: return {p1, v1, p2, v2};
    case 1: return {v1, v2, t1, t2};
    case 2: return {p1, p2, t1, t2};
    case 3: return {p1, v1, p2, v2, t1, t2};
    case 4:
    case 5:
        // The volume is in liters for either unit, because both gas constants are per liter; only
        // the pressure text changes.
        return {unit == Unit::Atm ? RowCaption{P1, QStringLiteral("Pressure, P (Atm)"), QStringLiteral(" MUST be Atm ")}
                                  : RowCaption{P1, QStringLiteral("Pressure, P (kPa)"), QStringLiteral(" MUST be kPa ")},
                {V1, QStringLiteral("Volume, V (L)"), QStringLiteral(" MUST be L ")},
                {T1, QStringLiteral("Temperature, T (K)"), kKelvin},
                {N, QStringLiteral("Moles, n  (mol)"), QStringLiteral(" MUST be Mol ")}};
    case 6:
        // Only the ratio of the rates counts, so any unit will do if both use the same one.
        return {{P1, QStringLiteral("Rate 1, R1"), QStringLiteral(" Can be any Rate unit ")},
                {V1, QStringLiteral("Molecular Wt 1,  MW1"), QStringLiteral(" Must be grams/mole ")},
                {T1, QStringLiteral("Rate 2,  R2"), QStringLiteral(" Can be any Rate unit ")},
                {N, QStringLiteral("Molecular Wt 2,  MW2"), QStringLiteral(" Must be grams/mole ")}};
    }
    // An index outside 0 to 6 gives no captions.
    return {};
}

QStringList gasUnits()
{
    // Rounded figures for reading only; the scaling of a uses 101.325 kPa, not the 101.3 shown
    // here.
    return {QStringLiteral("Some convenient unit conversions:"),
            QString(),
            QStringLiteral("Pressure"),
            QStringLiteral("1 Atm = 101.3 kPa = 760 Torr (mmHg)"),
            QStringLiteral("= 29.92 inHg = 14.696 PSI"),
            QString(),
            QStringLiteral("Volume"),
            QStringLiteral("1 L = 1000 cc (mL) = 61.024 in^3 "),
            QStringLiteral("= 0.0353 ft^3 = 33.814 fl oz")};
}

} // namespace gases
