#pragma once
// The properties of the 118 chemical elements as the periodic table shows them: one row of
// eighteen display texts per element, in atomic-number order.
#include <array>

namespace chem {

inline constexpr int kElementCount = 118;

// The columns of a row.
enum PropColumn {
    colSymbol,
    colNumber,
    colName,
    colMass,           // amu
    colOxidation,
    colMelting,        // degrees Celsius
    colBoiling,        // degrees Celsius
    colDensity,        // g/cc, g/L for the gases
    colElectronegativity,
    colRadius,         // Angstrom
    colState,          // "Solid", "Liquid", "Gas" or "Artificial"
    colSpecificHeat,   // J/g degree C
    colConfiguration,
    colHeatFusion,     // kJ/mol
    colHeatVaporization, // kJ/mol
    colYear,
    colCrystal,
    colIonization,     // "kJ/mol (eV)"
    kPropColumns
};

// A missing value; the ionization column writes it "( n/a )".
inline constexpr const char* kMissing = " n/a ";
inline constexpr const char* kMissingIonization = "( n/a )";

using ElementRow = std::array<const char*, kPropColumns>;

// Row z - 1 describes the element with atomic number z.
const std::array<ElementRow, kElementCount>& elementProperties();

} // namespace chem
