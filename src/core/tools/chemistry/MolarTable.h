#pragma once
// The molar masses the molecular-weight and formula tools compute with: 68 elements, 42
// polyatomic ions and the water of hydration, each with its symbol and name.
#include <QString>
#include <vector>

namespace chem {

struct MolarEntry {
    QString symbol;
    double mass;       // g/mol
    QString name;
    int anionCharge;   // the charge the compound naming gives it as an anion; 0 for none
};
using MolarTable = std::vector<MolarEntry>;

// Rows 0 to 67 are elements, 68 to 109 polyatomic ions, 110 the water of hydration.
inline constexpr int kFirstIonRow = 68;
inline constexpr int kLastIonRow = 109;
inline constexpr int kWaterRow = 110;

// The 111 rows of the molecular-weight tool.
MolarTable molecularWeightTable();
// The 68 element rows of the formula tool: as above, with carbon at 12.011.
MolarTable formulaElementTable();

// The 1-based position of the row whose symbol is exactly `symbol`; 0 when there is none.
int findPosition(const MolarTable& table, const QString& symbol);

} // namespace chem
