// The element property table: its shape, the stored form of every column, the counts of missing
// values and the rows whose every cell is fixed.
#include "tools/chemistry/ElementTable.h"
#include "tools/chemistry/PeriodicTexts.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using namespace chem;

namespace {

// Holds the table from loadElemProps to fixed facts: row order, missing values, the written form
// of cells, groups of symbols and some complete rows. The tests read one shared table that is
// loaded on first use and is const, so they can run in any order. Rows are indexed by atomic
// number less one, which is why loops over z read row z - 1. Groups are collected by symbolsWhere
// in row order and compared with lists that split makes from one string. The last test checks
// classColour, which takes the atomic number itself.
const PropTable& table()
{
    // A local static is built once, at the first call, and lives to the end of the run, so the
    // returned reference stays valid.
    static const PropTable t = loadElemProps();
    return t;
}

QStringList symbolsWhere(int column, const QString& value)
{
    // The whole cell must be equal, blanks included: "Orthorhombic " is found only with its
    // trailing blank. Symbols come out in row order, so comparing with a list checks the order as
    // well as the members.
    QStringList out;
    for (const PropRow& row : table())
        if (row[column] == value) out << row[colSymbol];
    return out;
}

// Exactly one blank goes between symbols, since a second one would give an empty entry and the
// comparison would fail.
QStringList split(const char* symbols) { return QString::fromLatin1(symbols).split(' '); }

} // namespace

TEST(ElementTable, RowsRunInAtomicNumberOrderWithEveryCellFilled)
{
    // An assertion that ends the test, because the loop below indexes rows up to 117.
    ASSERT_EQ(table().size(), 118u);
    const QStringList names = {"Hydrogen", "Helium", "Lithium"};
    for (int r = 0; r < 118; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(table()[r][colNumber], QString::number(r + 1));
        // A missing value is written out as a text such as " n/a ", so even those cells are not
        // empty.
        for (int c = 0; c < kPropColumns; ++c) EXPECT_FALSE(table()[r][c].isEmpty()) << c;
        EXPECT_TRUE(QRegularExpression("^[A-Z][a-z]?$").match(table()[r][colSymbol]).hasMatch());
    }
    // Index 70 is element 71, and likewise 98 is 99, 12 is 13 and 116 is 117.
    EXPECT_EQ(table()[70][colName], "Lutertium");
    EXPECT_EQ(table()[98][colName], "Einsteintium");
    EXPECT_EQ(table()[12][colName], "Aluminum");
    EXPECT_EQ(table()[116][colSymbol], "Ts");
}

TEST(ElementTable, MissingValuesPerColumn)
{
    // Columns not listed must hold no " n/a " at all. Ionization is not listed because it marks a
    // missing value as "( n/a )", which an exact comparison does not count.
    const std::map<int, int> missing = {{colOxidation, 13},  {colMelting, 22},     {colBoiling, 24},
                                        {colDensity, 29},    {colElectronegativity, 32}, {colRadius, 32},
                                        {colSpecificHeat, 33}, {colHeatFusion, 23}, {colHeatVaporization, 24},
                                        {colCrystal, 23}};
    for (int c = 0; c < kPropColumns; ++c) {
        const auto it = missing.find(c);
        EXPECT_EQ(symbolsWhere(c, " n/a ").size(), it == missing.end() ? 0 : it->second) << "column " << c;
    }
    // Comparing the two conditions checks both directions: the marked cells are missing and the
    // others are not. The ranges agree with the counts above: oxidation has 9 from 105 to 113 and
    // 4 from 115 to 118, together 13; crystal has element 61 and 22 from 97 on, together 23.
    for (int z = 1; z <= 118; ++z) {
        const bool oxMissing = (z >= 105 && z <= 113) || z >= 115;
        EXPECT_EQ(table()[z - 1][colOxidation] == " n/a ", oxMissing) << z;
        EXPECT_EQ(table()[z - 1][colIonization] == "( n/a )", z >= 103) << z;
        EXPECT_EQ(table()[z - 1][colCrystal] == " n/a ", z == 61 || z >= 97) << z;
    }
}

TEST(ElementTable, EveryColumnHoldsItsStoredForm)
{
    struct Form {
        int column;
        const char* pattern;
    };
    // Each pattern is anchored at both ends, so stray blanks fail. Besides the general form it
    // spells out the single cells that depart from it: masses 98 and 262 with neither decimals nor
    // brackets, hydrogen's "+1,-1" without a blank, and francium's (27) and (677). A new cell of
    // unusual form needs its own alternative here.
    const Form forms[] = {
        {colMass, R"(^(\d+\.\d{1,5}|\(\d+\)|98|262)$)"},
        {colOxidation, R"(^(0|[+-]\d(, [+-]\d)*| n/a |\+1,-1|\+1, \+3, \+5 , \+7, -1)$)"},
        {colMelting, R"(^(-?\d+(\.\d{1,2})?|\(27\)| n/a )$)"},
        {colBoiling, R"(^(-?\d+(\.\d{1,2})?|\(677\)| n/a )$)"},
        {colDensity, R"(^(\d+(\.\d{1,4})?| n/a )$)"},
        {colElectronegativity, R"(^(\d\.\d|1\.17|1\.62| n/a )$)"},
        {colRadius, R"(^(\d\.\d\d| n/a )$)"},
        {colSpecificHeat, R"(^(\d+\.\d{3}| n/a )$)"},
        {colConfiguration, R"(^(\[(Ne|Ar|Kr|Xe|Rn)\] )?\d[spdf]\d{1,2}( \d[spdf]\d{1,2})*$)"},
        {colHeatFusion, R"(^(\d+(\.\d+)?| n/a )$)"},
        {colHeatVaporization, R"(^(\d+(\.\d+)?| n/a )$)"},
        {colYear, R"(^(\d{4}|Ancient|Unknown)$)"},
        {colIonization, R"(^(\d+\.\d\d \(\d+\.\d{3}\)|\( n/a \))$)"},
    };
    // The expression is built once per column and then used on all the rows; a failure names the
    // symbol, the column and the cell in quotes, which makes blanks visible.
    for (const Form& f : forms) {
        const QRegularExpression re(QString::fromLatin1(f.pattern));
        for (const PropRow& row : table())
            EXPECT_TRUE(re.match(row[f.column]).hasMatch())
                << row[colSymbol].toStdString() << " column " << f.column << ": '" << row[f.column].toStdString() << "'";
    }
    // The core in brackets starts at sodium.
    for (int z = 1; z <= 118; ++z) EXPECT_EQ(table()[z - 1][colConfiguration].startsWith('['), z >= 11) << z;
    // The two electronegativities with a second decimal occur in two cells altogether.
    EXPECT_EQ(symbolsWhere(colElectronegativity, "1.17").size() + symbolsWhere(colElectronegativity, "1.62").size(), 2);
    EXPECT_EQ(table()[52][colOxidation], "+1, +3, +5 , +7, -1");
}

TEST(ElementTable, StatesYearsMassesAndStructures)
{
    // The four states account for the whole table: 11 gases, 5 liquids, 16 artificial and 86 solid
    // make 118. Moving an element to another state therefore changes two of these checks.
    EXPECT_EQ(symbolsWhere(colState, "Gas"), split("H He N O F Ne Cl Ar Kr Xe Rn"));
    EXPECT_EQ(symbolsWhere(colState, "Liquid"), split("Ga Br Cs Hg Fr"));
    EXPECT_EQ(symbolsWhere(colState, "Artificial"), split("Tc Pm Rf Db Sg Bh Hs Mt Ds Rg Cn Fl Mc Lv Ts Og"));
    EXPECT_EQ(symbolsWhere(colState, "Solid").size(), 86);
    EXPECT_EQ(symbolsWhere(colYear, "Ancient"), split("C S Fe Cu Zn As Ag Sn Sb Au Hg Pb"));
    EXPECT_EQ(symbolsWhere(colYear, "Unknown"), split("Ts"));
    EXPECT_EQ(table()[82][colYear], "1400");

    // Collected by the opening bracket, as the number inside differs from row to row. Tc and Bh
    // are not in the list because their masses, 98 and 262, are stored bare.
    QStringList bracketed;
    for (const PropRow& row : table())
        if (row[colMass].startsWith('(')) bracketed << row[colSymbol];
    EXPECT_EQ(bracketed, split("Pm Po At Rn Fr Pu Am Cm Bk Cf Es Fm Md No Lr Rf Db Sg Hs Mt Ds Rg Cn Nh Fl Mc Lv Ts Og"));
    EXPECT_EQ(table()[60][colMass], "(145)");

    // The counts add up to 118, the missing ones included, so no row can hold a structure name
    // outside this map.
    const std::map<QString, int> structures = {
        {"Hexagonal", 33}, {"Face Centered Cubic", 21}, {"Body Centered Cubic", 16}, {"Orthorhombic ", 7},
        {"Rhombohedral", 5}, {"Tetragonal", 4}, {"Diamond", 3}, {"Cubic", 3}, {"Monoclinic", 2},
        {"Simple Cubic", 1}, {" n/a ", 23}};
    for (const auto& [name, count] : structures) EXPECT_EQ(symbolsWhere(colCrystal, name).size(), count) << name.toStdString();
    EXPECT_EQ(symbolsWhere(colCrystal, "Orthorhombic "), split("S Cl Ga Br I U Np"));
    EXPECT_EQ(symbolsWhere(colCrystal, "Simple Cubic"), split("Po"));
    // The gases' densities are per litre.
    EXPECT_EQ(table()[85][colDensity], "9.73");
    // Density may be a whole number, with no decimal point.
    EXPECT_EQ(table()[87][colDensity], "5");
}

TEST(ElementTable, RowsGivenInFull)
{
    // The key is the atomic number and the cells follow the column order, so inserting or moving a
    // column means changing every row here.
    const std::map<int, QStringList> rows = {
        {1, {"H", "1", "Hydrogen", "1.00794", "+1,-1", "-259.14", "-252.87", "0.0899", "2.1", "0.38", "Gas", "14.304",
             "1s1", "0.117", "0.904", "1776", "Hexagonal", "1312.00 (13.598)"}},
        {6, {"C", "6", "Carbon", "12.011", "+2, +4, -4", "3550", "4827", "3.52", "2.5", "0.77", "Solid", "0.709",
             "1s2 2s2 2p2", "117", "710.9", "Ancient", "Diamond", "1086.42 (11.260)"}},
        {17, {"Cl", "17", "Chlorine", "35.4527", "+1, +3, +5, +7, -1", "-100.9", "-34.6", "3.214", "3.0", "0.99", "Gas",
              "0.479", "[Ne] 3s2 3p5", "6.406", "20.41", "1774", "Orthorhombic ", "1251.12 (12.967)"}},
        {26, {"Fe", "26", "Iron", "55.847", "+2, +3", "1535", "2750", "7.87", "1.8", "1.25", "Solid", "0.449",
              "[Ar] 3d6 4s2", "13.81", "340", "Ancient", "Body Centered Cubic", "759.34 (7.870)"}},
        {43, {"Tc", "43", "Technetium", "98", "+4, +6, +7", "2172", "4877", " n/a ", "1.9", "1.56", "Artificial", " n/a ",
              "[Kr] 4d5 5s2", "33.29", "585.2", "1937", "Hexagonal", "702.41 (7.280)"}},
        {87, {"Fr", "87", "Francium", "(223)", "+1", "(27)", "(677)", "2.4", "0.7", " n/a ", "Liquid", " n/a ", "[Rn] 7s1",
              "2", "65", "1939", "Body Centered Cubic", "369.54 (3.830)"}},
        {107, {"Bh", "107", "Bohrium", "262", " n/a ", " n/a ", " n/a ", " n/a ", " n/a ", " n/a ", "Artificial", " n/a ",
               "[Rn] 5f14 6d5 7s2", " n/a ", " n/a ", "1981", " n/a ", "( n/a )"}},
        {113, {"Nh", "113", "Nihonium", "(284)", " n/a ", " n/a ", " n/a ", " n/a ", " n/a ", " n/a ", "Solid", " n/a ",
               "[Rn] 5f14 6d10 7s2 7p1", " n/a ", " n/a ", "1998", " n/a ", "( n/a )"}},
        {118, {"Og", "118", "Oganesson", "(293)", " n/a ", " n/a ", " n/a ", " n/a ", " n/a ", " n/a ", "Artificial",
               " n/a ", "[Rn] 5f14 6d10 7s2 7p6", " n/a ", " n/a ", "1999", " n/a ", "( n/a )"}},
    };
    for (const auto& [z, cells] : rows) {
        // Guards the indexing of cells below; a row of the wrong length ends the test before the
        // rows after it are compared.
        ASSERT_EQ(cells.size(), kPropColumns);
        for (int c = 0; c < kPropColumns; ++c) EXPECT_EQ(table()[z - 1][c], cells[c]) << z << " column " << c;
    }
}

TEST(ElementTable, ClassColoursCoverEveryElementOnce)
{
    // Each comparison adds 1 when true and 0 when false.
    int nonMetals = 0, metalloids = 0;
    for (int z = 1; z <= 118; ++z) {
        nonMetals += classColour(z) == kNonMetalColour;
        metalloids += classColour(z) == kMetalloidColour;
    }
    // 17 and 7 leave 94 elements with some other colour; of those only 87 is checked to have the
    // metal colour.
    EXPECT_EQ(nonMetals, 17);
    EXPECT_EQ(metalloids, 7);
    // Three neighbours in three classes, so a boundary shifted by one shows up here even if the
    // counts still agree.
    EXPECT_EQ(classColour(85), kMetalloidColour);
    EXPECT_EQ(classColour(86), kNonMetalColour);
    EXPECT_EQ(classColour(87), kMetalColour);
}
