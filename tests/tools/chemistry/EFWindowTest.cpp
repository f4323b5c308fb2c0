// The formula tool (module 56): the five layouts, the stored kind and nitrogen compound, the key
// filters, the symbol fixes and nitrogen check, Calculate's messages, Reset and Info.
#include "kit/Checks.h"
#include "kit/Kit.h"

#include "platform/Settings.h"
#include "shell/Module1.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Drives the formula window through its five kinds: percent composition and four forms of
// combustion analysis, which fix the product names and use masses. open() builds a fresh
// application with the module shown, and the helpers type into and read the rows txtE (symbol or
// product) and txtS (percentage or mass). The kind and the nitrogen compound are stored outside
// the window, so some tests exit, reopen and look at the settings. Several checks run when the
// focus leaves a box, and the tests trigger them by typing nothing into another one.
class EFWindow : public ::testing::Test {
protected:
    void open()
    {
        // The old application is destroyed before the next is built, so two never exist at once;
        // assigning the new one directly would build it first.
        app.reset();
        app = std::make_unique<kit::App>();
        w = app->open(56);
        ASSERT_TRUE(w);
        // Messages shown while opening are dropped, so each test sees only those it causes.
        app->dialogs().clear();
    }
    void SetUp() override { open(); }
    kit::ScriptedDialogs& dialogs() { return app->dialogs(); }
    QString box(const char* prefix, int i) { return kit::text(w, QStringLiteral("%1_%2").arg(prefix).arg(i)); }
    // Tells whether the Tab key stops at the control, which is how the window separates boxes to
    // fill in from fixed product names.
    bool tabStop(const QString& name) { return kit::find(w, name)->focusPolicy() & Qt::TabFocus; }
    // Kind A: element symbols with their percentages, from the first box on.
    void elements(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        int i = 0;
        for (const auto& [symbol, percent] : rows) {
            // The index goes up only in the second call, so symbol and percentage land in the same
            // row.
            kit::retype(w, QStringLiteral("txtE_%1").arg(i), symbol);
            kit::retype(w, QStringLiteral("txtS_%1").arg(i++), percent);
        }
    }
    // Fills the percentage or mass boxes from the first on; rows beyond the list keep what they
    // held.
    void values(std::initializer_list<const char*> masses)
    {
        int i = 0;
        for (const char* m : masses) kit::retype(w, QStringLiteral("txtS_%1").arg(i++), m);
    }

    std::unique_ptr<kit::App> app;
    // Points to the window of the current application, so it is set anew by every open() and must
    // not be kept across one.
    ModuleWindow* w = nullptr;
};

TEST_F(EFWindow, OpensInPercentComposition)
{
    EXPECT_EQ(w->windowTitle(), "   Empirical/Molecular Formula");
    EXPECT_EQ(w->tag(), "Mod 56   (0011 1000)   Empirical/Molecular Formula, Combustion Analysis");
    EXPECT_EQ(kit::text(w, "optType_0"), " Percent Composition");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_0")->isChecked());
    EXPECT_EQ(kit::text(w, "lblElem"), "Element");
    EXPECT_EQ(kit::text(w, "lblPercent"), "Percent");
    EXPECT_EQ(kit::tooltip(w, "optType_2"), " Combustion Analysis ");
    EXPECT_EQ(kit::tooltip(w, "txtMW"), " Molecular Mass ");
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(tabStop(QStringLiteral("txtE_%1").arg(i)));
        EXPECT_TRUE(tabStop(QStringLiteral("txtS_%1").arg(i)));
    }
    // The accessible name joins the column heading and the row counted from one, so it has to
    // change with the kind: row index 2 is "Percent 3" here and "Mass 3" below.
    EXPECT_EQ(kit::find(w, "txtS_2")->accessibleName(), "Percent 3");
    kit::click(w, "optType_3");
    EXPECT_EQ(kit::find(w, "txtS_2")->accessibleName(), "Mass 3");
    EXPECT_EQ(kit::find(w, "txtE_3")->accessibleName(), "Product 4");
}

TEST_F(EFWindow, LayoutsOfTheFiveKinds)
{
    // Every row is filled first, so the test can tell which rows a change of kind overwrites,
    // empties or leaves.
    for (int i = 0; i < 6; ++i) kit::retype(w, QStringLiteral("txtE_%1").arg(i), "Na");
    values({"1", "2"});
    kit::retype(w, "txtMW", "58");
    kit::click(w, "optType_1");
    EXPECT_EQ(kit::text(w, "lblElem"), "Product");
    EXPECT_EQ(kit::text(w, "lblPercent"), "Mass");
    // The first three rows get the product names and the next two are emptied, but the last row
    // keeps its Na.
    const QStringList b = {"Smpl", "CO2", "H2O", "", "", "Na"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(box("txtE", i), b[i]) << i;
        EXPECT_EQ(box("txtS", i), "") << i;
        EXPECT_FALSE(tabStop(QStringLiteral("txtE_%1").arg(i)));
        // Only the three masses this kind needs can be reached with Tab.
        EXPECT_EQ(tabStop(QStringLiteral("txtS_%1").arg(i)), i < 3) << i;
    }
    // Coming from percentages, the molecular mass is cleared along with the values.
    EXPECT_EQ(kit::text(w, "txtMW"), "");
    // Between combustion kinds the masses stay.
    values({"1", "2", "0.5", "0.3"});
    kit::retype(w, "txtMW", "60");
    kit::click(w, "optType_2");
    EXPECT_EQ(box("txtE", 3), "OXY");
    // The 0.3 was entered while row 3 was not in use, and it must still be there when that row
    // becomes the oxygen row.
    EXPECT_EQ(box("txtS", 3), "0.3");
    EXPECT_EQ(kit::text(w, "txtMW"), "60");
    EXPECT_TRUE(tabStop("txtS_3"));
    EXPECT_FALSE(tabStop("txtS_4"));
    kit::click(w, "optType_3");
    EXPECT_EQ(box("txtE", 3), "N2");
    EXPECT_EQ(box("txtE", 4), "");
    kit::click(w, "optType_4");
    // With nitrogen in row 3, oxygen moves down to row 4, and one more mass box joins the tab
    // order.
    EXPECT_EQ(box("txtE", 4), "OXY");
    EXPECT_TRUE(tabStop("txtS_4"));
    EXPECT_FALSE(tabStop("txtS_5"));
    // "+" moves on to the next tab stop, skipping the product names.
    kit::type(w, "txtS_0", "+");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtS_1"));
    kit::click(w, "optType_0");
    // The joined text is empty only if both boxes of the row are.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(box("txtE", i) + box("txtS", i), "") << i;
    // Going back to percentages clears the rows but keeps the molecular mass, unlike the change in
    // the other direction above.
    EXPECT_EQ(kit::text(w, "txtMW"), "60");
}

TEST_F(EFWindow, KindAndCompoundAreStored)
{
    kit::click(w, "optType_3");
    kit::retype(w, "txtE_3", "no2");
    // Typing nothing only moves the focus here, which makes the compound box check its text and
    // turn it into capitals.
    kit::type(w, "txtS_0", "");
    EXPECT_EQ(box("txtE", 3), "NO2");
    app->exit();
    // The kind is stored as a letter counted from A, so option 3 is D.
    EXPECT_EQ(rt::GetSetting("Chem", "strType", ""), "D");
    EXPECT_EQ(rt::GetSetting("Chem", "strNType", ""), "NO2");
    open();
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_3")->isChecked());
    EXPECT_EQ(box("txtE", 3), "NO2");
    EXPECT_EQ(kit::text(w, "lblPercent"), "Mass");

    // A letter that names no kind leaves the window as designed and is saved back.
    app->exit();
    // The setting is written after the exit, because closing stores the window's own kind and
    // would overwrite it.
    rt::SaveSetting("Chem", "strType", "Q");
    open();
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_0")->isChecked());
    EXPECT_EQ(kit::text(w, "lblElem"), "Element");
    kit::click(w, "cmdCalc");
    // The text starts with the line break because no error description stands in front of it,
    // unlike the type mismatch in a later test.
    kit::expectMessage(dialogs(), "\r\nCheck for missing values");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Chem", "strType", ""), "Q");
}

TEST_F(EFWindow, KeysAndSymbolFixes)
{
    kit::type(w, "txtE_0", "n.a-");
    EXPECT_EQ(box("txtE", 0), "na");
    // Only the first point is taken, and the e and the minus are dropped, so these boxes hold
    // plain decimals without sign or exponent.
    kit::type(w, "txtS_0", "4.0.5e-");
    EXPECT_EQ(box("txtS", 0), "4.05");
    // The symbol is put right only when the focus leaves its box; right after typing it was still
    // "na".
    EXPECT_EQ(box("txtE", 0), "Na");
    kit::type(w, "txtMW", "1.2.3+");
    EXPECT_EQ(kit::text(w, "txtMW"), "1.23");
    // The molecular mass is the last entry, so plus leads from there to the Calculate button.
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "cmdCalc"));
    // A symbol gets one capital followed by a small letter, so CO is read as cobalt and not as
    // carbon and oxygen. "Smpl" is a label of the window and passes unchanged.
    for (auto [typed, fixed] : {std::pair{"o", "O"}, std::pair{"CO", "Co"}, std::pair{"cl", "Cl"}, std::pair{"Smpl", "Smpl"}}) {
        kit::retype(w, "txtE_1", typed);
        kit::type(w, "txtS_1", "");
        EXPECT_EQ(box("txtE", 1), fixed) << typed;
    }
}

TEST_F(EFWindow, NitrogenCheckOnLeavingTheBox)
{
    kit::click(w, "optType_3");
    kit::retype(w, "txtE_3", "nh3");
    kit::type(w, "txtS_0", "");
    EXPECT_EQ(box("txtE", 3), "NH3");
    EXPECT_TRUE(dialogs().messages.empty());
    kit::retype(w, "txtE_3", "n2");
    kit::type(w, "txtS_0", "");
    EXPECT_EQ(box("txtE", 3), "N2");
    // An empty box is refused like a wrong compound, since the calculation needs one of the four.
    for (const char* bad : {"NH4", ""}) {
        kit::retype(w, "txtE_3", bad);
        kit::type(w, "txtS_0", "");
        kit::expectMessage(dialogs(), "Not valid compound for Nitrogen determination. N2, NH3, NO2, N2O5", "Nitrogen");
        // The focus is sent back, so the user cannot leave the box with a compound that is not
        // accepted.
        EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtE_3"));
    }
}

TEST_F(EFWindow, ARejectedCompoundIsNeverStored)
{
    kit::click(w, "optType_4");
    values({"1", "1.1725", "0.6", "0.1866"});
    // Setting the text from code goes past the keyboard, so the bad compound is still in the box
    // when Calculate is clicked.
    kit::find<QLineEdit>(w, "txtE_3")->setText("NH4");
    dialogs().clear();
    kit::click(w, "cmdCalc");
    // Two checks answer in turn: the one on leaving the box, then the one in Calculate with its
    // own wording.
    EXPECT_EQ(dialogs().messageTexts(),
              QStringList({"Not valid compound for Nitrogen determination. N2, NH3, NO2, N2O5",
                           "Not proper compound for Nitrogen analysis. N2, NH3, NO2 or N2O5"}));
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtE_3"));
    app->exit();
    // What is stored is the last accepted compound, here the N2 that the kind started with.
    EXPECT_EQ(rt::GetSetting("Chem", "strNType", ""), "N2");
}

TEST_F(EFWindow, CalculateWritesTheReport)
{
    elements({{"c", "40"}, {"h", "6.71"}, {"o", "53.29"}});
    kit::retype(w, "txtMW", "180");
    kit::click(w, "cmdCalc");
    // Dividing by the atomic masses gives about 3.33 C, 6.66 H and 3.33 O, so 1:2:1 and CH2O. Its
    // weight is 30.026, and 180 / 30.026 is about 5.99, taken as 6.
    EXPECT_EQ(kit::text(w, "lblMW"), "Emp =  CH2O , Mol = C6H12O6");
    EXPECT_TRUE(kit::text(w, "txtOut").endsWith("\nMolecular/Empirical Ratio = 6, Molecular Formula = C6H12O6"));
    // Adding one digit to the molecular mass is enough to clear the label and the report, so
    // neither can be read against a changed input.
    kit::type(w, "txtMW", "{END}1");
    EXPECT_EQ(kit::text(w, "lblMW"), "");
    EXPECT_EQ(kit::text(w, "txtOut"), "");

    // Combustion with oxygen: the oxygen found shows in its row.
    kit::click(w, "optType_2");
    values({"0.2", "0.2933", "0.12"});
    kit::click(w, "cmdCalc");
    // Oxygen is what remains of the sample: 0.2 less about 0.080 carbon and 0.013 hydrogen leaves
    // 0.107. The brackets set the calculated value apart from an entered mass.
    EXPECT_EQ(box("txtS", 3), "(0.107)");
    // The change of kind has cleared the molecular mass, so only the empirical formula is given
    // and the report has no ratio line.
    EXPECT_EQ(kit::text(w, "lblMW"), "Empirical Formula  =  CH2O");
    EXPECT_FALSE(kit::text(w, "txtOut").contains("Molecular/"));
}

// Molecular masses 1.09 and 2.91 times the empirical weight 30.026: exactly 0.09 from a whole
// number, which counts as whole.
TEST_F(EFWindow, MolecularRatioAtTheTolerance)
{
    elements({{"C", "40"}, {"H", "6.71"}, {"O", "53.29"}});
    const struct {
        const char *mw, *label, *ratio;
    } cases[] = {
        {"32.72834", "Emp =  CH2O , Mol = CH2O", "Molecular/Empirical Ratio = 1, Molecular Formula = CH2O"},
        {"87.37566", "Emp =  CH2O , Mol = C3H6O3", "Molecular/Empirical Ratio = 3, Molecular Formula = C3H6O3"},
    };
    // The two rows approach a whole number from either side: 1.09 goes down to 1 and 2.91 up to 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mw);
        kit::retype(w, "txtMW", c.mw);
        kit::click(w, "cmdCalc");
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_EQ(kit::text(w, "lblMW"), c.label);
        EXPECT_TRUE(kit::text(w, "txtOut").endsWith(QString::fromLatin1(c.ratio)));
    }
    // A hair further, 2.9099 times, is refused.
    kit::retype(w, "txtMW", "87.3726574");
    kit::click(w, "cmdCalc");
    // The distance from 3 is now 0.0901, just over the limit, and the report of the previous row
    // must be gone as well.
    kit::expectMessage(dialogs(), "Molecuar/Empirical ratios do not match up to integral values");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
}

TEST_F(EFWindow, MessagesOfARun)
{
    elements({{"C", "33.3"}, {"H", "33.3"}, {"O", "33.2"}});
    kit::click(w, "cmdCalc");
    // The percentages add up to 99.8, and this much short of 100 already stops the run, with the
    // focus on the first percentage.
    kit::expectMessage(dialogs(), "Total Percentage = 99.8%. Please check values");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtS_0"));
    // The third row keeps its symbol O but loses its percentage, so converting the empty text
    // fails with a type mismatch.
    kit::retype(w, "txtS_2", "");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Type mismatch\r\nCheck for missing values", 0);
    EXPECT_EQ(kit::text(w, "txtOut"), "");

    // No whole-number ratio: said so, and nothing of an earlier run is shown.
    kit::click(w, "cmdClear");
    // These add up to exactly 100, so the run passes the check of the total and gets as far as the
    // search for a whole-number ratio.
    elements({{"N", "12"}, {"P", "36"}, {"C", "33"}, {"F", "19"}});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "No whole-number ratio with a multiplier up to 99 was found");
    EXPECT_EQ(kit::text(w, "lblMW"), "");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    kit::expectNothingBroken(w, "after the messages");
}

TEST_F(EFWindow, ResetAndInfo)
{
    elements({{"Na", "100"}});
    kit::retype(w, "txtMW", "23");
    kit::click(w, "cmdClear");
    EXPECT_EQ(box("txtE", 0), "");
    EXPECT_EQ(box("txtS", 0), "");
    EXPECT_EQ(kit::text(w, "txtMW"), "");
    // After a reset the focus goes to the first box the user fills in: a symbol for percentages,
    // but the first mass for combustion, where the product names are given.
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtE_0"));
    kit::click(w, "optType_1");
    values({"1", "2", "3"});
    kit::click(w, "cmdClear");
    // Reset empties the masses but has to leave the product names, because they belong to the kind
    // and not to the entry.
    EXPECT_EQ(box("txtE", 0), "Smpl");
    EXPECT_EQ(box("txtE", 2), "H2O");
    EXPECT_EQ(box("txtS", 1), "");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtS_0"));

    QString shown;
    dialogs().modalScripts = {[&](QWidget* info) { shown = kit::text(info, "txtInfo"); }};
    kit::click(w, "cmdInfo");
    EXPECT_EQ(dialogs().modalWindows, std::vector<QString>{"frmMoreInfo2"});
    const QStringList lines = w->moreInfo().split("\r\n");
    // This is an ASSERT because the checks below go up to index 70. The last line is empty, as the
    // text ends with a line break.
    ASSERT_EQ(lines.size(), 71);
    EXPECT_EQ(lines[0], "The following elements are supported");
    EXPECT_EQ(lines[7], "C   (Carbon)   =   12.011 g/mol");
    EXPECT_EQ(lines[44], "Tc   (Technetium)   =   98 g/mol");
    EXPECT_EQ(lines[69], "U   (Uranium)   =   238.028 g/mol");
    EXPECT_EQ(lines[70], "");
}

} // namespace
