/*
 * Solves eleven concentration equations and describes the window for them. The five rows have no
 * fixed meaning beyond row 0, which holds the concentration; makeConcentration gives each equation
 * its captions, and solve reads the same row numbers by equation letter. Equations of the same
 * algebraic shape share a case, so a change to one formula reaches its companions too. The
 * arithmetic is done in exact rationals, and a letter or row without a formula yields nothing.
 */
#include "tools/solvers/ConcentrationCalc.h"

#include "platform/ExactQuantities.h"
#include "tools/solvers/ChemLooks.h"
#include "tools/solvers/SolverMath.h"

namespace concentration {

std::optional<solver::Answer> solve(QChar equation, int row, const solver::Values& x)
{
    using rt::exactQuotient;
    // On the values as typed: 0.3 / 0.1 is 3, not 2.9999999999999996.
    const mpq_class x0 = x.exactOf(0), x1 = x.exactOf(1), x2 = x.exactOf(2), x3 = x.exactOf(3), x4 = x.exactOf(4);
    switch (equation.unicode()) {
    // Row 0 is in percent, so it is divided by 100 before use: 5 in 50 gives 10, and back, 10 /
    // 100 * 50 = 5. The units of part and whole cancel if they are the same.
    case 'A': // percent = part / whole × 100
    case 'B':
        switch (row) {
        case 0: return exactQuotient(x1, x2) * 100;
        case 1: return x0 / 100 * x2;
        case 2: return exactQuotient(x1, x0 / 100);
        }
        break;
    // Mole fraction, molarity and molality differ only in what row 2 measures: total moles, liters
    // of solution or kilograms of solvent.
    case 'C': // concentration = moles / amount
    case 'E':
    case 'G':
        switch (row) {
        case 0: return exactQuotient(x1, x2);
        case 1: return x2 * x0;
        case 2: return exactQuotient(x1, x0);
        }
        break;
    // The same three concentrations from a mass: grams over MW stand in for the moles, which moves
    // the amount from row 2 to row 3. 20 g of MW 40 in 0.5 L is 0.5 mol, so row 0 is 1.
    case 'D': // concentration = grams / MW / amount
    case 'F':
    case 'H':
        switch (row) {
        case 0: return exactQuotient(exactQuotient(x1, x2), x3);
        case 1: return x3 * x2 * x0;
        // The divisor is a product, so a zero in either factor is a zero divisor.
        case 2: return exactQuotient(x1, x3 * x0);
        case 3: return exactQuotient(exactQuotient(x1, x2), x0);
        }
        break;
    // Starts from a molarity already known, so neither mass nor volume appears: molarity 2 with 3
    // eq/mol gives N 6.
    case 'I': // N = molarity × eq/mol
        switch (row) {
        case 0: return x2 * x1;
        case 1: return exactQuotient(x0, x2);
        case 2: return exactQuotient(x0, x1);
        }
        break;
    // F's molarity times the equivalents per mole in row 4. 98 g of MW 98 in 2 L with 2 eq/mol
    // gives 1 / 2 * 2 = 1; solving back for grams gives 98 * 1 * 2 / 2 = 98.
    case 'J': // N = grams / MW / litres × eq/mol
        switch (row) {
        case 0: return exactQuotient(exactQuotient(x1, x2), x3) * x4;
        case 1: return exactQuotient(x2 * x0 * x3, x4);
        case 2: return exactQuotient(x4 * x1, x3 * x0);
        case 3: return exactQuotient(x4 * x1, x2 * x0);
        case 4: return exactQuotient(x2 * x0 * x3, x1);
        }
        break;
    // Rows 0 and 1 are one side, rows 2 and 3 the other; an unknown is the full product of the
    // other side over its own partner. M1 12, M2 0.5 and V2 600 give V1 = 300 / 12 = 25, in the
    // unit of V2.
    case 'K': // M1 V1 = M2 V2
        switch (row) {
        case 0: return exactQuotient(x3 * x2, x1);
        case 1: return exactQuotient(x3 * x2, x0);
        case 2: return exactQuotient(x1 * x0, x3);
        case 3: return exactQuotient(x1 * x0, x2);
        }
        break;
    }
    return std::nullopt;
}

} // namespace concentration

namespace concentration {

namespace {

solver::Tool makeConcentration()
{
    solver::Tool t = solver::named("frmConcentration", 59, "Chemical Concentrations",
                                   "   Concentration", "Concentration");
    // Neutral names, since no caption would suit all the equations; each equation below supplies
    // captions for the rows it lists.
    t.rows = {{"x0", "var 1"}, {"x1", "var 2"}, {"x2", "var 3"}, {"x3", "var 4"}, {"x4", "var 5"}};
    // Numbers the texts from row 0 upward. This fits only because each row list below starts at 0
    // and has no gaps; a list such as {0, 2} would need its map written out.
    const auto captions = [](std::initializer_list<const char*> texts) {
        std::map<int, QString> map;
        int row = 0;
        for (const char* text : texts) map[row++] = QString::fromLatin1(text);
        return map;
    };
    // Position gives the letter A to K. usesMolecularWeight names positions 3, 5, 7 and 9, which
    // are D, F, H and J, so inserting an equation shifts its numbers as well as the cases in
    // solve.
    t.equations = {
        {"% mass         %m = mass solute / mass solution  ", " Can be any consistant mass unit ", {0, 1, 2},
         captions({"% by mass", "Mass of SOLUTE", "Mass of SOLUTION"})},
        {"% vol           %v = vol solute / vol solution    ", " Can be any consistant volume unit ", {0, 1, 2},
         captions({"% by volume", "Volume of SOLUTE", "Volume of SOLUTION"})},
        {"mole fraction     X = mol solute / tot moles     ", " Must be moles ", {0, 1, 2},
         captions({"Mole Fraction, X", "Moles of SOLUTE", "Total Moles"})},
        {"mole fraction     X = g/MW solute / tot moles    ", " Must be g, g/mol, mol ", {0, 1, 2, 3},
         captions({"Mole Fraction, X", "Mass of SOLUTE", "MW of SOLUTE", "Total Moles"})},
        {"Molarity          M = mol solute / L solution     ", " Must be mols, Liters ", {0, 1, 2},
         captions({"Molarity, M  (mol/L)", "Moles of SOLUTE", "Liters of SOLUTION"})},
        {"Molarity          M = g/MW solute / L solution   ", " Must be g, g/mol, Liters ", {0, 1, 2, 3},
         captions({"Molarity, M  (mol/L)", "Mass of SOLUTE", "MW of SOLUTE", "Liters of SOLUTION"})},
        {"Molality        m = mol solute / kg of solvent   ", " Must be mols, kg ", {0, 1, 2},
         captions({"Molality, m  (mol/kg)", "Moles of SOLUTE", "kg of SOLVENT"})},
        {"Molality        m = g/MW solute / kg of solvent  ", " Must be g, g/mol, kg ", {0, 1, 2, 3},
         captions({"Molality, m  (mol/kg)", "Mass of SOLUTE", "MW of SOLUTE", "kg of SOLVENT"})},
        {"Normality            N = molarity * eq/mol       ", {}, {0, 1, 2},
         captions({"Normality, N  (eq/L)", "Molarity", "Equivalents/mole"})},
        {"Normality       N = g/MW solute/L soln * eq/mol  ", " Must be g, g/mol, Liters, eq/mol ", {0, 1, 2, 3, 4},
         captions({"Normality, N  (eq/L)", "Mass of SOLUTE", "MW of SOLUTE", "Liters of SOLUTION", "Equivalents per mole"})},
        {"Dilution               M1 * V1 = M2 * V2         ", " Can be Normality, any consistant volume unit ",
         {0, 1, 2, 3}, captions({"Molarity 1, M1", "Volume 1, V1", "Molarity 2, M2", "Volume 2, V2"})},
    };
    t.optionColour = 0x800000;
    t.solve = solve;
    t.layout = solver::chemLook({8910, 7515, 4290, 370, 4425, 465, 3000, 405, 6900, 6800},
                                {0xC000, 0xC0FFC0, 0x800000, 0xFF00});
    return t;
}

} // namespace

const solver::Tool& concentrationTool()
{
    // Made once, on first use, and shared by later callers.
    static const solver::Tool tool = makeConcentration();
    return tool;
}

// The equations that work from grams and molecular weight.
bool usesMolecularWeight(int equation) { return equation == 3 || equation == 5 || equation == 7 || equation == 9; }

} // namespace concentration
