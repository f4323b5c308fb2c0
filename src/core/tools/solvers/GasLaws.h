#pragma once
// The gas laws: Boyle, Charles, Gay-Lussac, combined, ideal and van der Waals real gas, and
// Graham's law of effusion, solved for one unknown row.
#include "tools/solvers/RowCaption.h"
#include "tools/solvers/SolverTool.h"

#include <QChar>
#include <QString>
#include <optional>
#include <vector>

namespace gases {

// Rows: 0 P1 / P / R1, 1 V1 / V / MW1, 2 T1 / T / R2, 3 n / MW2, 4 P2, 5 V2, 6 T2.
inline constexpr int kRows = 7;
// The list row whose constants the user types.
inline constexpr int kOtherGas = 34;
// The pressure unit of the ideal and real gas laws follows the gas constant in use.
enum class Unit { Atm, KPa };

struct Gas {
    QString listText;
    double a; // L² atm / mol²
    double b; // L / mol
};
// The gas list in its list order (42 rows; the OTHER row holds zeros).
const std::vector<Gas>& gasTable();

// The gas constant in single precision: L atm / mol K or L kPa / mol K.
float gasConstant(Unit unit);

// The van der Waals constants as the exact decimals listed or typed (a typed in the pressure
// unit's own L² unit: brought to atm and back exactly, it stays as typed).
struct VdW {
    mpq_class a = 0;
    mpq_class b = 0;
};
// The constants of a listed gas in the pressure unit: a scaled to L² kPa / mol² for kPa.
VdW listedConstants(int index, Unit unit);

// The unknown of equation "A" to "G"; nothing when the equation has no formula for the row.
// Worked out on the exact values typed and R at its float's exact value, so the answer is the
// double nearest the exact one (Graham's roots aside, exact only for perfect squares). Run-time
// errors (a zero divisor decided exactly, a root of a negative ratio, an overflow) are raised.
std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x, float r, const VdW& vdw);

// The pressure an ideal gas of the same n, T and V would have, exactly (R at its float's value).
mpq_class idealPressure(const solver::Values& x, float r);
// "If ideal = ..." with the unit, the pressure written to five places from its exact value.
QString idealText(const mpq_class& pressure, Unit unit);

// The tool's description; its formulas use R in atm and no gas (the window supplies both).
const solver::Tool& gasesTool();
// The captions and caption tooltips an equation writes.
std::vector<RowCaption> gasCaptions(int equation, Unit unit);
// The pressure caption the choice of R writes while the ideal or real gas law is chosen.
RowCaption pressureCaption(Unit unit);
// The text of the Units button.
QStringList gasUnits();

} // namespace gases
