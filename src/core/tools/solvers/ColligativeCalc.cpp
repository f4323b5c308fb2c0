/*
 * Solves six equations for dilute solutions and describes the window that offers them.
 * makeColligative lists the equations in the order of the letters A to F and names the rows each
 * one uses; solve switches on the same letters and row numbers, so both must change together.
 * solve works in exact rationals, and resultText turns its answer into the rounded text shown.
 * Several rows change meaning with the equation, which is why the equations carry captions of
 * their own.
 */
#include "tools/solvers/ColligativeCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "tools/solvers/ChemLooks.h"
#include "tools/solvers/SolverMath.h"
#include "tools/solvers/SolverText.h"

namespace colligative {

namespace {

// The gas constant of the osmotic pressure, L atm / mol K: the decimal 0.0821 exactly.
const mpq_class& gasConstant()
{
    // Divided as integers because a double 0.0821 is only near that decimal, and its error would
    // pass into the osmotic answers.
    static const mpq_class r = mpq_class(821) / 10000;
    return r;
}

} // namespace

std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x)
{
    using rt::exactQuotient;
    // On the values as typed: a temperature change that cancels the temperature typed gives 0.
    const mpq_class x0 = x.exactOf(0), x1 = x.exactOf(1), x2 = x.exactOf(2), x3 = x.exactOf(3), x4 = x.exactOf(4),
                    x5 = x.exactOf(5), x6 = x.exactOf(6), x7 = x.exactOf(7), x8 = x.exactOf(8);
    const mpq_class& R = gasConstant();
    // Only products, so it can be formed before the equation is known without meeting a zero
    // divisor.
    const mpq_class dT = x6 * x8 * x7; // molality × constant × particles
    switch (equation.unicode()) {
    case 'A': // Pa = Xa Po
        switch (row) {
        case 0: return x1 * x2;
        case 1: return exactQuotient(x0, x2);
        case 2: return exactQuotient(x0, x1);
        }
        break;
    case 'B': // dT = K m i
    // B and D share their formulas; they differ only in whether row 8 is captioned Kb or Kf. With
    // K 2, m 1 and i 2, dT is 4, and m comes back as 4 / (2 * 2) = 1.
    case 'D':
        switch (row) {
        case 3: return dT;
        case 6: return exactQuotient(x3, x8 * x7);
        case 7: return exactQuotient(x3, x6 * x8);
        case 8: return exactQuotient(x3, x6 * x7);
        }
        break;
    // Boiling point rises, so the solution (row 5) lies above the solvent (row 4): To 100 and dT 4
    // give Tb 104.
    case 'C': // Tb − To = Kb m i
        switch (row) {
        case 4: return x5 - dT;
        case 5: return dT + x4;
        case 6: return exactQuotient(x5 - x4, x8 * x7);
        case 7: return exactQuotient(x5 - x4, x6 * x8);
        case 8: return exactQuotient(x5 - x4, x6 * x7);
        }
        break;
    // The mirror of C: freezing point falls, so each sign of dT and each difference is swapped. To
    // 0 and dT 4 give Tf -4, and 0 - (-4) = 4 is again the positive change.
    case 'E': // To − Tf = Kf m i
        switch (row) {
        case 4: return x5 + dT;
        case 5: return x4 - dT;
        case 6: return exactQuotient(x4 - x5, x8 * x7);
        case 7: return exactQuotient(x4 - x5, x6 * x8);
        case 8: return exactQuotient(x4 - x5, x6 * x7);
        }
        break;
    // Rows 2, 4 and 6 now hold osmotic pressure, kelvin temperature and molarity. The temperature
    // is a factor here, not a difference, so Celsius would give a wrong pressure. M 1 at T 300
    // gives 24.63.
    case 'F': // Po = M R T
        switch (row) {
        case 2: return x6 * R * x4;
        case 4: return exactQuotient(x2, x6 * R);
        case 6: return exactQuotient(x2, x4 * R);
        }
        break;
    }
    return std::nullopt;
}

QString resultText(const solver::Answer& x)
{
    // Rounding the exact value decides a half correctly; a double may lie just beside the half and
    // tip the other way. The double is used only when the answer has no exact value.
    return x.exact ? rt::shownRoundedText(*x.exact, 5) : rt::str(rt::round(x.value, 5));
}

} // namespace colligative

namespace colligative {

namespace {

// "text(°C)": the captions in degrees Celsius get their degree sign at run time.
QString celsius(const char* text)
{
    // Adds no blank before the bracket; the captions bring their own trailing blanks.
    return QString::fromLatin1(text) + QStringLiteral("(") + solver::degree() + QStringLiteral("C)");
}

solver::Tool makeColligative()
{
    solver::Tool t = solver::named("frmColligative", 62, "Colligative Properties of Solutions",
                                   "   Colligative Properties of Solutions", "Colligative");
    // The position in this list is the row number that solve and the row lists below use. These
    // captions are the general ones; an equation's own map replaces them for the rows it names.
    t.rows = {{"Pa", "Vapor Pressure of Solution, Pa"},
              {"Xa", "Mole Fraction of Solute, Xa"},
              {"Po", "Vapor Pressue of Solvent, Po"},
              {"dT", "Change in Temperature, Tb"},
              {"To", "Temperature of Pure Solvent, To"},
              {"Tb", "Temperature of Solution, Tb"},
              {"m", "Molality, m"},
              {"i", "Particles Per Mole Dissolved, i"},
              {"K", "Freezing Point Constant, Kf"}};
    const QString molality = QStringLiteral("Molality of Solution, m  (mol/kg)");
    const QString kb = QStringLiteral("BP Elevation Constant, Kb");
    const QString kf = QStringLiteral("FP Depression Constant, Kf");
    // Position sets the letter that solve expects, and usesConcentration counts from 0 in this
    // same order. A row listed here needs a case in solve, or asking for it yields no answer.
    t.equations = {
        {"Raoult's                     Pa = Xa * Po        ", " Vapor Pressure Lowering ", {0, 1, 2},
         {{2, QStringLiteral("Vapor Pressure of Solvent, Po")}}},
        {"BP Elevation                dTb = Kb * m * i     ", " Boiling Point Elevation ", {3, 6, 7, 8},
         {{3, celsius("Elevation of Boiling Pt, dTb  ")}, {6, molality}, {8, kb}}},
        {"BP Elevation            Tb - To = Kb * m * i     ", " Boiling Point Elevation ", {4, 5, 6, 7, 8},
         {{4, celsius("Boiling Pt of Pure Solvent, To  ")},
          {5, celsius("Boiling Pt of Solution, Tb  ")},
          {6, molality},
          {8, kb}}},
        {"FB Depression               dTf = Kf * m * i     ", " Freezing Point Depression ", {3, 6, 7, 8},
         {{3, celsius("Depression of Freezing Pt, dTf  ")}, {6, molality}, {8, kf}}},
        {"FP Depression           To - Tf = Kf * m * i     ", " Freezing Point Depression ", {4, 5, 6, 7, 8},
         {{4, celsius("Freezing Pt of Pure Solvent, To  ")},
          {5, celsius("Freezing Pt of Solution, Tf  ")},
          {6, molality},
          {8, kf}}},
        {"Osmosis                      Po = M * R * T      ", " Osmosis ", {2, 4, 6},
         {{2, QStringLiteral("Osmotic Pressure, Po  (ATM)")},
          {4, QStringLiteral("Temperature of Solution, T ") + QStringLiteral("(K)")},
          {6, QStringLiteral("Molarity of Solution, M  (mol/L)")}}},
    };
    t.optionColour = 0x800000;
    t.format = resultText;
    t.solve = solve;
    t.layout = solver::chemLook({8910, 7725, 2475, 370, 2625, 465, 3000, 405, 7080, 6990},
                                {0x80FF, 0x80C0FF, 0x800000, 0x80C0FF});
    return t;
}

} // namespace

const solver::Tool& colligativeTool()
{
    static const solver::Tool tool = makeColligative();
    return tool;
}

// Indexes 1 to 5 are equations B to F, the ones that list row 6. Raoult's law at 0 takes a mole
// fraction instead.
bool usesConcentration(int equation) { return equation >= 1 && equation <= 5; }

} // namespace colligative
