#include "tools/chemistry/MolarTable.h"

namespace chem {

namespace {

struct Row {
    const char* symbol;
    double mass;
    const char* name;
    int charge;
};

// Element masses: standard atomic weights, rounded as chemistry courses use them; every ion's
// mass (and the water's) is the sum of its elements' masses in this table. The charge is the
// one the compound naming gives the row as the second part of a name.
// clang-format off
const Row kRows[] = {
    {"H", 1.008, "Hydrogen", 1},        {"He", 4.003, "Helium", 0},       {"Li", 6.941, "Lithium", 0},
    {"Be", 9.012, "Beryllium", 0},      {"B", 10.811, "Boron", 0},        {"C", 12.0107, "Carbon", 4},
    {"N", 14.0067, "Nitrogen", 3},      {"O", 15.999, "Oxygen", 2},       {"F", 18.998, "Fluorine", 1},
    {"Ne", 20.1797, "Neon", 0},         {"Na", 22.9898, "Sodium", 0},     {"Mg", 24.305, "Magnesium", 0},
    {"Al", 26.9815, "Aluminum", 0},     {"Si", 28.086, "Silicon", 0},     {"P", 30.9738, "Phosphorous", 3},
    {"S", 32.065, "Sulfur", 2},         {"Cl", 35.453, "Chlorine", 1},    {"Ar", 39.948, "Argon", 0},
    {"K", 39.0983, "Potassium", 0},     {"Ca", 40.078, "Calcium", 0},     {"Sc", 44.956, "Scandium", 0},
    {"Ti", 47.867, "Titanium", 0},      {"V", 50.9415, "Vanadium", 0},    {"Cr", 51.9961, "Chromium", 0},
    {"Mn", 54.938, "Manganese", 0},     {"Fe", 55.845, "Iron", 0},        {"Co", 58.933, "Cobalt", 0},
    {"Ni", 58.6934, "Nickel", 0},       {"Cu", 63.546, "Copper", 0},      {"Zn", 65.409, "Zinc", 0},
    {"Ga", 69.723, "Gallium", 0},       {"Ge", 72.64, "Germanium", 0},    {"As", 74.922, "Arsenic", 3},
    {"Se", 78.96, "Selenium", 2},       {"Br", 79.904, "Bromine", 1},     {"Kr", 83.798, "Krypton", 0},
    {"Rb", 85.4678, "Rubidium", 0},     {"Sr", 87.62, "Strontium", 0},    {"Y", 88.90585, "Yttrium", 0},
    {"Zr", 91.224, "Zirconium", 0},     {"Nb", 92.90638, "Niobium", 0},   {"Mo", 95.94, "Molybdenum", 0},
    {"Tc", 98, "Technetium", 0},        {"Ru", 101.07, "Ruthenium", 0},   {"Rh", 102.905, "Rhodium", 0},
    {"Pd", 106.42, "Palladium", 0},     {"Ag", 107.8682, "Silver", 0},    {"Cd", 112.411, "Cadmium", 0},
    {"In", 114.818, "Indium", 0},       {"Sn", 118.71, "Tin", 0},         {"Sb", 121.76, "Antimony", 3},
    {"Te", 127.6, "Tellurium", 2},      {"I", 126.9045, "Iodine", 1},     {"Xe", 131.293, "Xenon", 0},
    {"Cs", 132.9055, "Cesium", 0},      {"Ba", 137.327, "Barium", 0},     {"La", 138.905, "Lanthanum", 0},
    {"Ce", 140.116, "Cerium", 0},       {"W", 183.84, "Tungsten", 0},     {"Au", 196.967, "Gold", 0},
    {"Hg", 200.59, "Mercury", 0},       {"Tl", 204.382, "Thallium", 0},   {"Pb", 207.2, "Lead", 0},
    {"Bi", 208.98, "Bismuth", 0},       {"Rn", 222, "Radon", 0},          {"Fr", 223, "Francium", 0},
    {"Ra", 226, "Radium", 0},           {"U", 238.028, "Uranium", 0},
    {"BO3", 58.808, "Borate ion", 3},
    {"BrO", 95.903, "Hypobromite ion", 1},
    {"BrO2", 111.902, "Bromite ion", 1},
    {"BrO3", 127.901, "Bromate ion", 1},
    {"BrO4", 143.9, "Perbromate ion", 1},
    {"C2H3O2", 59.0434, "Acetate ion", 1},
    {"C2O4", 88.0174, "Oxalate ion", 2},
    {"ClO", 51.452, "Hypochlorite ion", 1},
    {"ClO2", 67.451, "Chlorite ion", 1},
    {"ClO3", 83.45, "Chlorate ion", 1},
    {"ClO4", 99.449, "Perchlorate ion", 1},
    {"CN", 26.0174, "Cyanide ion", 1},
    {"CO3", 60.0077, "Carbonate ion", 2},
    {"Cr2O7", 215.9852, "Dichromate ion", 2},
    {"CrO4", 115.9921, "Chromate ion", 2},
    {"FO", 34.997, "Hypofluorite iion", 1},
    {"FO2", 50.996, "Fluorite ion", 1},
    {"FO3", 66.995, "Fluorate ion", 1},
    {"FO4", 82.994, "Perfluorate ion", 1},
    {"H2PO4", 96.9858, "Dihydrogen Phosphate ion", 1},
    {"HCO3", 61.0157, "Hydrogen Carbonate ion", 1},
    {"HPO4", 95.9778, "Hydrogen Phosphate ion", 2},
    {"HSO3", 81.07, "Hydrogen Sulfite ion", 1},
    {"HSO4", 97.069, "Hydrogen Sulfate ion", 1},
    {"IO", 142.9035, "Hypoiodite ion", 1},
    {"IO2", 158.9025, "Iodite ion", 1},
    {"IO3", 174.9015, "Iodate ion", 1},
    {"IO4", 190.9005, "Periodate ion", 1},
    {"MnO4", 118.934, "Permanganate ion", 1},
    {"N3", 42.0201, "Azide ion", 3},
    {"CNS", 58.0824, "Thiocyanate ion", 1},
    {"NH4", 18.0387, "Ammonium ion", 0},
    {"NO2", 46.0047, "Nitrite ion", 1},
    {"NO3", 62.0037, "Nitrate ion", 1},
    {"O2", 31.998, "Oxide ion", 2},
    {"CNO", 42.0164, "Cyanate ion", 1},
    {"OH", 17.007, "Hydroxide ion", 1},
    {"PO3", 78.9708, "Phosphite ion", 3},
    {"PO4", 94.9698, "Phosphate ion", 3},
    {"S2O3", 112.127, "Thiosulfate ion", 2},
    {"SO3", 80.062, "Sulfite ion", 2},
    {"SO4", 96.061, "Sulfate ion", 2},
    {"H2O", 18.015, "Hydration Water", 0},
};
// clang-format on

} // namespace

MolarTable molecularWeightTable()
{
    MolarTable table;
    table.reserve(std::size(kRows));
    for (const Row& r : kRows)
        table.push_back({QString::fromLatin1(r.symbol), r.mass, QString::fromLatin1(r.name), r.charge});
    return table;
}

MolarTable formulaElementTable()
{
    MolarTable table = molecularWeightTable();
    table.resize(kFirstIonRow);
    // The formula tool computes carbon with the mass its combustion constants use.
    table[5].mass = 12.011;
    return table;
}

int findPosition(const MolarTable& table, const QString& symbol)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].symbol == symbol) return int(i) + 1;
    return 0;
}

} // namespace chem
