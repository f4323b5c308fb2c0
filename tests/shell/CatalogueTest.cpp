// The catalogue of the 67 tools: what every row holds, a few rows in full, the lookups, and the
// saved choice of the three variant pairs.
#include "kit/Kit.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"

#include <QList>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Expected values stay plain literals until a test converts them with QString::fromUtf8. The two
// vectors run in parallel: tags[i] is the tag of windows[i], so a variant pair needs two entries
// in both, in the same order as the catalogue row.
struct ExpectedRow {
    int number;
    const char* menu;
    const char* item;
    const char* control;
    std::vector<const char*> windows;
    const char* toolbar;
    const char* key;
    const char* picture;
    const char* tooltip;
    std::vector<const char*> tags;
};

// A few rows in full: the first and the last, the three variant pairs (one with a tag of single
// blanks), a tooltip without its closing blank and captions with a literal "&".
const ExpectedRow kSpotRows[] = {
    {1, "&Triangles", "&Pythagorean", "mnuOpenPyth", {"frmPyth"}, "Toolbar2", "pyt", "pyt", " Pythagorean ",
     {"Mod 1   (0000 0001)   Pythagorean Theorem"}},
    {6, "&Math", "&Polynomial Mult/Div", "mnuMathSynDiv", {"frmSynDiv", "frmPMult"}, "Toolbar2", "SynDiv", "div",
     " Polynomial Mult/Div  ",
     {"Mod 6   (0000 0110)   Synthetic Division ", "Mod 6 (0000 0110)   Multiplication of Polynomials"}},
    {8, "&Equations", "&Roots", "mnuOpenRoots", {"frmRoots", "frmCubicEqn"}, "Toolbar2", "quad", "IMG47",
     " Roots of Quadratic Equation ",
     {"Mod 8   (0000 1000)   Calculate Roots of a Quadratic Equation",
      "Mod 8   (0000 1000)   Solving Cubic Polynomials  (ax^3 + bx^2 + cx + d = 0)"}},
    {9, "&Equations", "&Factoring", "mnuEqnFactoring", {"frmTriNom", "frmCubic"}, "Toolbar2", "factoring", "trinom",
     " Factoring Trinomials ",
     {"Mod 9   (0000 1001)   Factoring Binomials (ax^2 + bx), (ax^2 - c), and Trinomials (ax^2 + bx + c)",
      "Mod 9   (0000 1001)   Factoring Cubic Polynomials  (ax^3 + bx^2 + cx + d)"}},
    {14, "&Math", "&Logarithms", "mnuMathLogs", {"frmLogs"}, "Toolbar1", "logs", "BICYCLE", " Calculate Logarithms",
     {"Mod 14   (0000 1110)   Calculate logrithms"}},
    {44, "Chem&istry", "Heat && Calorimetry", "mnuPhysicsHeat", {"frmHeat"}, "Toolbar1", "Heat", "Heat",
     " Heat && Calorimetry ", {"Mod 44   (0010 1100)   Heat and Calorimetry"}},
    {67, "&Equations", "Complete the Square", "mnuEqnCTS", {"frmCTSq"}, "Toolbar2", "cts", "cts", " Complete the Square ",
     {"Mod 67   (0100 0011)   Solving Quadratic Equations by Completing the Square"}},
};

// Turns a literal list into the catalogue's own list type, so that one EXPECT_EQ covers length,
// order and text together.
QStringList strings(const std::vector<const char*>& list)
{
    QStringList out;
    for (const char* s : list) out << QString::fromUtf8(s);
    return out;
}

// "(0000 0001)": the module number as two groups of four binary digits.
QString binaryOf(int number)
{
    // Base 2, padded with zeros to a width of eight: 6 gives "00000110" and so "(0000 0110)", 67
    // gives "(0100 0011)". The width is only a minimum, so a number above 255 would make the
    // second group longer than four digits.
    const QString bits = QStringLiteral("%1").arg(number, 8, 2, QLatin1Char('0'));
    return QStringLiteral("(%1 %2)").arg(bits.left(4), bits.mid(4));
}

} // namespace

// Walks the table by index, because the position itself is checked against the row number. Sizes
// are asserted fatally before anything is indexed by them; the remaining checks let the walk go
// on, so that one run reports all faulty rows.
TEST(Catalogue, EveryRowIsComplete)
{
    ASSERT_EQ(ModuleTable().size(), 67u);
    // Declared outside the loop, so a window class is refused when it turns up again in another
    // row as well as within its own pair.
    QSet<QString> windows;
    for (size_t i = 0; i < ModuleTable().size(); ++i) {
        const ModuleRow& row = ModuleTable()[i];
        SCOPED_TRACE(row.number);
        EXPECT_EQ(row.number, int(i) + 1);  // numbers 1 to 67 in order, so each once
        // Compares addresses, not contents: the lookup has to hand out the table's own row, so a
        // lookup returning a copy would fail here.
        EXPECT_EQ(findModule(row.number), &row);
        EXPECT_FALSE(row.menu.isEmpty());
        EXPECT_FALSE(row.item.isEmpty());
        EXPECT_TRUE(row.itemControl.startsWith("mnu")) << row.itemControl.toStdString();
        EXPECT_TRUE(row.toolbar == "Toolbar1" || row.toolbar == "Toolbar2") << row.toolbar.toStdString();
        EXPECT_FALSE(row.key.isEmpty());
        EXPECT_FALSE(row.picture.isEmpty());
        EXPECT_TRUE(row.tooltip.startsWith(' ') && row.tooltip.trimmed().size() > 0) << row.tooltip.toStdString();
        // One window, or a variant pair with its saved choice.
        ASSERT_TRUE(row.windows.size() == 1 || row.windows.size() == 2);
        // Holds in both directions: a row with two windows must have a variant entry, and a row
        // with one window must not have one.
        EXPECT_EQ(row.windows.size() == 2, findVariant(row.number) != nullptr);
        // Fatal, since the loop below reads tagTitles with the index of windows.
        ASSERT_EQ(row.tagTitles.size(), row.windows.size());
        for (qsizetype w = 0; w < row.windows.size(); ++w) {
            const QString& window = row.windows[w];
            EXPECT_TRUE(window.startsWith("frm")) << window.toStdString();
            EXPECT_FALSE(windows.contains(window)) << window.toStdString() << " in two rows";
            windows << window;
            EXPECT_FALSE(row.tagTitles[w].trimmed().isEmpty());
            EXPECT_EQ(tagTitleOf(window), row.tagTitles[w]);
            const QString tag = tagOf(window);
            // The blank after the number matters: without it "Mod 6" would also accept the tag of
            // module 67.
            EXPECT_TRUE(tag.startsWith(QStringLiteral("Mod %1 ").arg(row.number))) << tag.toStdString();
            EXPECT_TRUE(tag.contains(binaryOf(row.number))) << tag.toStdString();
            // Only the gap before the title is fixed at three blanks. The gap before the binary
            // group varies (the second window of module 6 has a single blank there), which is why
            // the tag is checked in three pieces and not as one string.
            EXPECT_TRUE(tag.endsWith("   " + row.tagTitles[w])) << tag.toStdString();
        }
    }
}

// Collects the numbers from all menus and compares them, sorted, with 1 to 67. A missing module,
// one listed twice and a number outside the range each make the two lists differ. The caption
// check ties the menu a module is listed under to the menu its row names.
TEST(Catalogue, EveryModuleIsOnceInTheMenuOfItsRow)
{
    QList<int> listed;
    for (const ToolMenu& menu : ToolMenus()) {
        SCOPED_TRACE(menu.name);
        for (int number : menu.modules) {
            if (number == 0) continue;  // a separator
            listed << number;
            const ModuleRow* row = findModule(number);
            // Fatal, because the next line dereferences the row.
            ASSERT_NE(row, nullptr) << number;
            EXPECT_EQ(row->menu, QString::fromUtf8(menu.caption)) << number;
        }
    }
    std::sort(listed.begin(), listed.end());
    QList<int> all;
    for (int n = 1; n <= 67; ++n) all << n;
    EXPECT_EQ(listed, all);
}

TEST(Catalogue, SpotRowsAsPublished)
{
    for (const ExpectedRow& e : kSpotRows) {
        SCOPED_TRACE(e.number);
        const ModuleRow* row = findModule(e.number);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->number, e.number);
        EXPECT_EQ(row->menu, QString::fromUtf8(e.menu));
        EXPECT_EQ(row->item, QString::fromUtf8(e.item));
        EXPECT_EQ(row->itemControl, QString::fromUtf8(e.control));
        EXPECT_EQ(row->windows, strings(e.windows));
        EXPECT_EQ(row->toolbar, QString::fromUtf8(e.toolbar));
        EXPECT_EQ(row->key, QString::fromUtf8(e.key));
        EXPECT_EQ(row->picture, QString::fromUtf8(e.picture));
        EXPECT_EQ(row->tooltip, QString::fromUtf8(e.tooltip));
        QStringList tags;
        // The tags come from tagOf in the order of the row's windows, so this also checks that
        // each window of a pair gets its own tag and not its partner's.
        for (const QString& window : row->windows) tags << tagOf(window);
        EXPECT_EQ(tags, strings(e.tags));
    }
}

TEST(Catalogue, LookupsAndButtonCounts)
{
    // Sets drop duplicates, so a size of 67 after the walk proves that no two rows share a key or
    // a menu control.
    QSet<QString> keys, controls;
    int onToolbar1 = 0, onToolbar2 = 0;
    for (const ModuleRow& row : ModuleTable()) {
        keys << row.key;
        controls << row.itemControl;
        (row.toolbar == "Toolbar1" ? onToolbar1 : onToolbar2)++;
        EXPECT_EQ(findModuleByKey(row.key), &row);
        // Both windows of a variant pair must lead back to the same row.
        for (const QString& window : row.windows) EXPECT_EQ(findModuleByWindow(window), &row);
    }
    EXPECT_EQ(keys.size(), 67);
    EXPECT_EQ(controls.size(), 67);
    // 38 and 29 add up to the 67 rows. The count for the second toolbar takes in whatever is not
    // "Toolbar1"; EveryRowIsComplete is what rules out a third name.
    EXPECT_EQ(onToolbar1, 38);
    EXPECT_EQ(onToolbar2, 29);
    // Keys are compared exactly.
    EXPECT_EQ(findModuleByKey("logic"), nullptr);
    // The nearest numbers outside the valid range 1 to 67; the lookup answers them with null.
    EXPECT_EQ(findModule(0), nullptr);
    EXPECT_EQ(findModule(68), nullptr);
}

// The pairs do not share one rule. For module 6 the first window opens on "D" or when nothing is
// saved, and the other values tried open the second. For modules 8 and 9 only "C" opens the second
// window, and the other values tried fall back to the first. Module 1 has a single window, which
// opens whatever is saved.
TEST(Catalogue, VariantItemsOpenTheSavedChoice)
{
    struct Case {
        int module;
        const char* section;
        const char* saved; // null: nothing saved
        const char* opens;
    };
    const Case cases[] = {
        {6, "MultDiv", nullptr, "frmSynDiv"},
        {6, "MultDiv", "D", "frmSynDiv"},
        {6, "MultDiv", "M", "frmPMult"},
        {6, "MultDiv", "d", "frmPMult"},  // the comparison is case-sensitive
        {8, "Cubic", nullptr, "frmRoots"},
        {8, "Cubic", "C", "frmCubicEqn"},
        {8, "Cubic", "c", "frmRoots"},
        {8, "Cubic", "Q", "frmRoots"},
        {9, "TriNom", nullptr, "frmTriNom"},
        {9, "TriNom", "C", "frmCubic"},
        {9, "TriNom", "T", "frmTriNom"},
        {9, "TriNom", "", "frmTriNom"},
        {1, "Unused", "C", "frmPyth"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.module << " " << (c.saved ? c.saved : "(none)"));
        // Cleared before each case, so that a choice saved by an earlier case or test cannot
        // decide this one; the cases with nothing saved depend on it.
        kit::clearSettings();
        if (c.saved) rt::SaveSetting(c.section, "Type", c.saved);
        EXPECT_EQ(windowClassToOpen(c.module), c.opens);
    }
    // The last case leaves a value behind, which must not reach the tests that run later.
    kit::clearSettings();
}
