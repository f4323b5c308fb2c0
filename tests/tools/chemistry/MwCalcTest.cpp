// Molecular weights: the table, the capital fixes, the compound names and the breakdown.
#include "tools/chemistry/MwCalc.h"

#include "kit/Checks.h"
#include "platform/RuntimeError.h"

#include <gtest/gtest.h>

using namespace chem;

namespace {

// Checks the molecular-weight calculation without a window, from the table rows up to the finished
// report. A symbol is looked up in the table to give a position, two positions with their counts
// give a compound name, and calculateMw joins weight, name and percent shares into a label and a
// breakdown. The tests share one table, built on first use. Errors raised on bad counts reach the
// caller from the naming and weighing functions, but a naming error inside calculateMw only costs
// the name.
const MolarTable& table()
{
    static const MolarTable t = molecularWeightTable();
    return t;
}

// Positions count from 1 and 0 means not found, so a row is read as table()[pos - 1].
int pos(const char* symbol) { return findPosition(table(), QString::fromLatin1(symbol)); }

// Entries fill the input from the first slot on; slots not given stay as MwInput sets them up.
MwResult calc(std::vector<std::pair<const char*, const char*>> entries)
{
    MwInput in;
    for (size_t i = 0; i < entries.size(); ++i) {
        in.symbols[i] = QString::fromLatin1(entries[i].first);
        in.counts[i] = QString::fromLatin1(entries[i].second);
    }
    return calculateMw(table(), in);
}

} // namespace

TEST(MolarTable, RowsAndLookups)
{
    ASSERT_EQ(table().size(), 111u);
    EXPECT_EQ(pos("Cl"), 17);
    EXPECT_EQ(table()[16].mass, 35.453);
    // The lookup is exact: wrong capitals or a trailing space miss, just as a symbol absent from
    // the table does.
    for (const char* missing : {"CL", "cl", "Cl ", "Pr", "Pt", "Pu", ""}) EXPECT_EQ(pos(missing), 0) << missing;
    EXPECT_EQ(pos("Co"), 27);
    EXPECT_EQ(pos("CO3"), 81);
    EXPECT_EQ(pos("W"), 59);
    EXPECT_EQ(pos("U"), 68);
    EXPECT_EQ(pos("H2O"), 111);
    // Every ion name ends in "ion", and every ion weighs what its elements do.
    for (int r = kFirstIonRow; r <= kLastIonRow; ++r) EXPECT_TRUE(table()[r].name.endsWith("ion")) << r;
    // The tolerance allows for rounding when the decimal masses are added in binary.
    EXPECT_NEAR(table()[pos("SO4") - 1].mass, 32.065 + 4 * 15.999, 1e-9);
    EXPECT_NEAR(table()[pos("C2H3O2") - 1].mass, 2 * 12.0107 + 3 * 1.008 + 2 * 15.999, 1e-9);

    const MolarTable ef = formulaElementTable();
    ASSERT_EQ(ef.size(), 68u);
    // The formula table has 12.011 for carbon, while the ion sum above uses 12.0107, so swapping
    // the two tables would change results.
    EXPECT_EQ(ef[5].mass, 12.011);
    EXPECT_EQ(ef[67].symbol, "U");
    EXPECT_EQ(ef[42].mass, 98);
}

TEST(MwNaming, CapitalFixes)
{
    const std::pair<const char*, const char*> cases[] = {
        {"h", "H"},     {"cl", "Cl"},   {"CL", "Cl"},   {"h2", "H2"},    {"oh", "OH"},     {"Oh", "OH"},
        {"OH", "Oh"},   {"CN", "Cn"},   {"cn", "CN"},   {"n3", "N3"},    {"o2", "O2"},     {"Co3", "CO3"},
        {"co", "Co"},   {"BrO", "BrO"}, {"BRO", "BRO"}, {"h2o", "h2o"},  {"cr207", "Cr2O7"}, {"c2h3o2", "C2H3O2"},
        {"", ""},       {"mno4", "MnO4"}, {"MNO4", "MnO4"}, {"cnS", "CNS"},
    };
    // The fix is not stable when repeated: "oh" gives "OH", but "OH" gives "Oh". Running it twice
    // over a symbol can undo it.
    for (const auto& [typed, fixed] : cases) EXPECT_EQ(fixCapitals(typed), fixed) << typed;
    EXPECT_EQ(fixIonPairs("Oh"), "OH");
    EXPECT_EQ(fixIonPairs("Cl"), "Cl");
    // fixCapitals turns "CN" into "Cn", and fixIonPairs brings the ion back. This is why the pair
    // fix has to come second.
    EXPECT_EQ(fixIonPairs(fixCapitals("CN")), "CN");
}

TEST(MwNaming, NamesOfTwoEntries)
{
    struct Case {
        const char *first, *count1, *second, *count2, *name;
    };
    // For a metal of variable charge the numeral is the second part's charge times its count,
    // divided by the metal's count. Fe2O3 gives 2 x 3 / 2 = 3, so (III); Fe3O4 gives 8 / 3, not
    // whole, so (unk). An empty count stands for 1, so Cu2O gives 2 x 1 / 2 = 1. A whole result
    // can also be out of range, as the 9 of UF9 is.
    const Case cases[] = {
        {"Fe", "2", "O", "3", "Iron (III) Oxide"},
        {"Fe", "3", "O", "4", "Iron (unk) Oxide"},
        {"Cu", "2", "O", "", "Copper (I) Oxide"},
        {"Cu", "", "SO4", "", "Copper (II) Sulfate"},
        {"Fe", "", "N3", "", "Iron (III) Azide"},
        {"Mg", "", "N3", "", "Magnesium Azide"},
        {"NH4", "", "NO3", "", "Ammonium Nitrate"},
        {"NO3", "", "NH4", "", "other"},
        {"H", "", "Cl", "", "Hydrochloric Acid"},
        {"H", "", "Br", "", "Hydrobromic Acid"},
        {"H", "", "C2H3O2", "", "Acetic Acid"},
        {"H", "", "NO2", "", "Nitrous Acid"},
        {"H", "", "CN", "", "Cyanic Acid"},
        {"H", "", "ClO", "", "Hypochlorous Acid"},
        {"H", "", "ClO4", "", "Perchloric Acid"},
        {"K", "", "ClO4", "", "Potassium Perchlorate"},
        {"H", "", "SO4", "", "Sulfuric acid"},
        {"H", "", "PO3", "", "Phosphorous Acid"},
        {"H", "", "O", "", "Hydrogen Oxide"},
        {"H", "", "O2", "", "Hydrogen Oxide"},
        {"H", "", "OH", "", "Hydrogen Hydroxide"},
        {"H", "", "Kr", "", "other"},
        {"Na", "", "Ne", "", "other"},
        {"C", "", "O", "", "other"},
        {"Fe", "", "As", "", "other"},
        {"Fe", "", "Te", "", "other"},
        {"Fe", "", "", "", "other"},
        {"H", "", "", "", "other"},
        {"Na", "", "FO", "", "Sodium Hypofluorite "},
        {"H", "", "FO", "", "Hydrogen Hypofluorite "},
        {"Na", "", "Cl", "", "Sodium Chloride"},
        {"Pb", "", "Cl", "4", "Lead (IV) Chloride"},
        {"U", "", "F", "9", "Uranium (unk) Fluoride"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetName(table(), pos(c.first), pos(c.second), "", c.count1, c.count2), c.name)
            << c.first << " " << c.second;
    // A third symbol rules out a two-part name, even though Na and Cl alone would have one.
    EXPECT_EQ(GetName(table(), pos("Na"), pos("Cl"), "H2O", "", ""), "other");
    // Errors pass to the caller.
    EXPECT_EQ(kit::errorOf([] { GetName(table(), pos("Fe"), pos("O"), "", "0", "3"); }), rt::ErrDivisionByZero);
    // 8192 times a carbon charge of 4 is 32768, one more than a 16-bit integer holds.
    EXPECT_EQ(kit::errorOf([] { GetName(table(), pos("Fe"), pos("C"), "", "1", "8192"); }), rt::ErrOverflow);
    // The count is converted before the missing second position leads to "other", so the bad text
    // still raises.
    EXPECT_EQ(kit::errorOf([] { GetName(table(), pos("Fe"), 0, "", "1", "abc"); }), rt::ErrTypeMismatch);
    // Sodium has a fixed charge, so its name needs no counts and the unreadable ones raise
    // nothing.
    EXPECT_EQ(kit::errorOf([] { GetName(table(), pos("Na"), pos("Cl"), "", "abc", "abc"); }), 0);
}

TEST(MwCalc, WeightsFormulasAndShares)
{
    const MwResult water = calc({{"H", "2"}, {"O", ""}});
    EXPECT_EQ(water.label, "Molecular Weight  =  18.015 g/mol");
    EXPECT_EQ(water.breakdown, "\r\n Break Down and Percent Composition\r\n\r\n"
                               " Molec Wt of H2O , Hydrogen Oxide  =  18.015 g/mol\r\n\r\n"
                               " 2  x  H  (Hydrogen)   @ [1.008]  =  2.016  =  11.19067 %\r\n"
                               " 1  x  O  (Oxygen)   @ [15.999]  =  15.999  =  88.80933 %\r\n");

    // A null weight or an empty list of shares means that part is not checked for the case.
    struct Case {
        std::vector<std::pair<const char*, const char*>> entries;
        const char* heading;
        const char* weight;
        std::vector<const char*> shares;
    };
    // An ion with a count above 1 is put in brackets, as in Ca(OH)2, and water in third place
    // follows a period, as in CuSO4.5(H2O).
    const Case cases[] = {
        {{{"Na", ""}, {"Cl", ""}}, " Molec Wt of NaCl , Sodium Chloride", "58.4428", {"39.33727", "60.66273"}},
        {{{"Fe", "2"}, {"SO4", "3"}}, " Molec Wt of Fe2(SO4)3 , Iron (III) Sulfate", "399.873", {"27.93137", "72.06863"}},
        {{{"Ca", ""}, {"OH", "2"}}, " Molec Wt of Ca(OH)2 , Calcium Hydroxide", "74.092", {"54.09221", "45.90779"}},
        {{{"Cu", ""}, {"SO4", ""}, {"H2O", "5"}}, " Molecular Weight of CuSO4.5(H2O)", "249.682",
         {"25.45077", "38.47334", "36.07589"}},
        {{{"Na", ""}, {"CNS", "2"}}, " Molec Wt of Na(CNS)2 , Sodium Thiocyanate", "139.1546", {}},
        {{{"H2O", "1"}, {"Na", "1"}}, " Molecular Weight of H2ONa", nullptr, {}},
        {{{"H", "0"}, {"Cl", ""}}, " Molec Wt of H0Cl , Hydrochloric Acid", "35.453", {"0", "100"}},
        {{}, " Molecular Weight of   =  0 g/mol", nullptr, {}},
        // Shares that are halves at the sixth place, as the masses are, go to the even neighbour.
        {{{"Fe", "6"}, {"Cu", "5"}}, " Molecular Weight of Fe6Cu5", "652.8", {"51.32812", "48.67188"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        const MwResult r = calc(c.entries);
        const QStringList lines = r.breakdown.split("\r\n");
        ASSERT_GE(lines.size(), 4);
        EXPECT_TRUE(lines[3].startsWith(c.heading)) << lines[3].toStdString();
        if (c.weight) {
            EXPECT_EQ(r.label, QStringLiteral("Molecular Weight  =  %1 g/mol").arg(c.weight));
        }
        for (size_t i = 0; i < c.shares.size(); ++i)
            EXPECT_TRUE(lines[5 + i].endsWith(QStringLiteral("  =  %1 %").arg(c.shares[i]))) << lines[5 + i].toStdString();
    }
    // Entries after an empty symbol are not read.
    MwInput gap;
    gap.symbols = {"Na", "", "Cl", "", "", ""};
    EXPECT_EQ(calculateMw(table(), gap).label, "Molecular Weight  =  22.9898 g/mol");
    // A count of 1 and an empty count write the same formula.
    EXPECT_EQ(calc({{"Na", "1"}, {"Cl", "1"}}).breakdown, calc({{"Na", ""}, {"Cl", ""}}).breakdown);
}

TEST(MwCalc, NotFoundAndErrors)
{
    // notFound is the index of the entry counted from 0, not a table position, so 0 here means
    // that the first symbol failed.
    EXPECT_EQ(calc({{"Na", ""}, {"Pt", ""}}).notFound, 1);
    EXPECT_EQ(calc({{"h2o", ""}}).notFound, 0);
    EXPECT_EQ(kit::errorOf([] { calc({{"Na", "abc"}}); }), rt::ErrTypeMismatch);
    // Counts are held to the 16-bit range, whose upper end is 32767.
    EXPECT_EQ(kit::errorOf([] { calc({{"Na", "40000"}}); }), rt::ErrOverflow);
    // A total of 0 has no shares.
    EXPECT_EQ(kit::errorOf([] { calc({{"Na", "0"}}); }), rt::ErrOverflow);
}

TEST(MwCalc, ANameThatCannotBeFormedKeepsTheWeight)
{
    // Iron with a count of 0 has no charge to name; the weight of the oxygen still shows.
    const MwResult r = calc({{"Fe", "0"}, {"O", "3"}});
    EXPECT_EQ(r.label, "Molecular Weight  =  47.997 g/mol");
    EXPECT_TRUE(r.breakdown.contains("\r\n Molecular Weight of Fe0O3  =  47.997 g/mol\r\n"));
    EXPECT_TRUE(r.breakdown.contains(" 0  x  Fe  (Iron)   @ [55.845]  =  0  =  0 %"));
    // Here the naming overflows, as 9000 x 4 = 36000, while 9000 is still a valid count for the
    // weight.
    const MwResult big = calc({{"Fe", ""}, {"C", "9000"}});
    EXPECT_TRUE(big.breakdown.contains(" Molecular Weight of FeC9000  =  "));
    MwInput unreadable;
    unreadable.symbols = {"Fe", "", "", "", "", ""};
    // The weighing stops at the empty second symbol and does not read "abc". Only the naming tries
    // to convert it, and that failure is absorbed.
    unreadable.counts = {"", "abc", "", "", "", ""};
    EXPECT_EQ(calculateMw(table(), unreadable).label, "Molecular Weight  =  55.845 g/mol");
}

TEST(MwCalc, InfoListsEveryRow)
{
    const QString text = tableListing(table(), "The following elements/polyatomic ions are supported");
    const QStringList lines = text.split("\r\n");
    // A heading, an empty line, 111 rows and the empty piece after the last line break make 114,
    // so table row r is on line r + 2.
    ASSERT_EQ(lines.size(), 114);
    EXPECT_EQ(lines[2], "H   (Hydrogen)   =   1.008 g/mol");
    EXPECT_EQ(lines[44], "Tc   (Technetium)   =   98 g/mol");
    EXPECT_EQ(lines[112], "H2O   (Hydration Water)   =   18.015 g/mol");
    EXPECT_EQ(lines[113], "");
}
