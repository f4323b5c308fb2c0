// The molecular-weight tool (module 55): typing entries, the capital fixes on leaving a box,
// Calculate with its messages, Info, Reset, and what a change of a box clears.
#include "kit/Checks.h"
#include "kit/ToolTest.h"

#include "shell/Module1.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// Drives the molecular-weight window through its widgets and checks the text, focus and messages
// that result. The fixture opens tool 55; the tests reach the window as w and the recorded
// messages through dialogs(). A symbol goes into txtE_i and its count into txtS_i, with i from 0
// to 5, and Calculate turns the pairs into lblMW and txtOut. Leaving a symbol box already corrects
// its capitals, so the order of typing, focus moves and clicks is part of what is tested.
class MWWindow : public kit::ToolTest {
protected:
    MWWindow() : ToolTest(55) {}
    // The count is retyped even when it is left out, so an entry made over an earlier one does not
    // keep the old count.
    void entry(int i, const QString& symbol, const QString& count = {})
    {
        kit::retype(w, QStringLiteral("txtE_%1").arg(i), symbol);
        kit::retype(w, QStringLiteral("txtS_%1").arg(i), count);
    }
    QString out() { return kit::text(w, "txtOut"); }
};

TEST_F(MWWindow, Opens)
{
    EXPECT_EQ(w->windowTitle(), "   Molecular Weight");
    // The tag carries the module number in binary: 0011 0111 is 32 + 16 + 4 + 2 + 1 = 55.
    EXPECT_EQ(w->tag(), "Mod 55   (0011 0111)   Calculate Molecuar Weights");
    EXPECT_EQ(kit::text(w, "cmdCalc"), "&Calculate\nMW");
    // Box names count from 0 and the texts shown to the user from 1, so txtE_0 is element 1 and
    // txtS_5 is subscript 6.
    EXPECT_EQ(kit::tooltip(w, "txtE_0"), " element/ion 1 ");
    EXPECT_EQ(kit::tooltip(w, "txtS_5"), " subscript 6 ");
    EXPECT_EQ(kit::tooltip(w, "cmdInfo"), " List of elements/ions ");
    EXPECT_EQ(kit::find(w, "txtE_2")->accessibleName(), "element/ion 3");
    EXPECT_EQ(kit::text(w, "lblMW"), "");
    EXPECT_TRUE(kit::visible(w, "Image1"));
}

TEST_F(MWWindow, WaterWithItsBreakdown)
{
    entry(0, "h", "2");
    entry(1, "o");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblMW"), "Molecular Weight  =  18.015 g/mol");
    // The box gives back single newlines, where the calculation's own text has a carriage return
    // before each.
    EXPECT_EQ(out(), "\n Break Down and Percent Composition\n\n"
                     " Molec Wt of H2O , Hydrogen Oxide  =  18.015 g/mol\n\n"
                     " 2  x  H  (Hydrogen)   @ [1.008]  =  2.016  =  11.19067 %\n"
                     " 1  x  O  (Oxygen)   @ [15.999]  =  15.999  =  88.80933 %\n");
    EXPECT_EQ(kit::text(w, "txtE_0"), "H");
    // Any change of a box clears both results.
    kit::type(w, "txtS_1", "1");
    EXPECT_EQ(kit::text(w, "lblMW"), "");
    EXPECT_EQ(out(), "");
}

TEST_F(MWWindow, KeysAndCapitalFixes)
{
    // A symbol box drops the period and the minus sign as they are typed.
    kit::type(w, "txtE_0", "c.l-");
    EXPECT_EQ(kit::text(w, "txtE_0"), "cl");
    // Plus is not entered but moves on to the next box, and leaving the symbol box is what turns
    // "cl" into "Cl".
    kit::type(w, "txtE_0", "{END}+");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtS_0"));
    EXPECT_EQ(kit::text(w, "txtE_0"), "Cl");
    // A count box keeps digits only, so "1.5a-" leaves 15, and plus again moves on.
    kit::type(w, "txtS_0", "1.5a-+");
    EXPECT_EQ(kit::text(w, "txtS_0"), "15");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtE_1"));

    struct Case {
        const char *typed, *shown;
    };
    for (const Case& c : {Case{"oh", "OH"}, Case{"OH", "Oh"}, Case{"Co3", "CO3"}, Case{"co", "Co"}, Case{"h2o", "h2o"}}) {
        kit::retype(w, "txtE_1", c.typed);
        // Typing nothing into the count box serves to take the focus away from the symbol box,
        // which sets off the capital fix.
        kit::type(w, "txtS_1", "");
        EXPECT_EQ(kit::text(w, "txtE_1"), c.shown) << c.typed;
    }
    // Calculate turns "Oh" back into the hydroxide ion.
    entry(0, "Ca");
    entry(1, "OH", "2");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "txtE_1"), "OH");
    EXPECT_EQ(kit::text(w, "lblMW"), "Molecular Weight  =  74.092 g/mol");
    EXPECT_TRUE(out().contains(" Molec Wt of Ca(OH)2 , Calcium Hydroxide  =  74.092 g/mol"));
}

TEST_F(MWWindow, NotFoundAndErrors)
{
    entry(0, "Na");
    entry(1, "h2o");
    kit::click(w, "cmdCalc");
    // The unknown symbol is the second entry, so the focus goes to txtE_1 for it to be corrected.
    kit::expectMessage(dialogs(), "Element not found. Check Capitalization.", "Not Found", rt::vbExclamation);
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtE_1"));
    EXPECT_EQ(out(), "");
    EXPECT_EQ(kit::text(w, "lblMW"), "");

    // A pasted count that is no number: the error's own description, no result.
    kit::retype(w, "txtE_1", "Cl");
    // setText goes past the key filter, which would have dropped the letters, and so stands in for
    // a paste.
    kit::find<QLineEdit>(w, "txtS_1")->setText("abc");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Type mismatch", rt::appTitle(), 0);
    EXPECT_EQ(kit::text(w, "lblMW"), "");
    EXPECT_EQ(out(), "");
    kit::expectNothingBroken(w, "after a type mismatch");
}

TEST_F(MWWindow, ACountOfZeroForAVariableChargeStillWeighs)
{
    // The charge of iron is worked out by dividing by its count, so 0 leaves no name. The heading
    // then falls back to the bare formula, and the weight is 3 x 15.999 = 47.997.
    entry(0, "Fe", "0");
    entry(1, "O", "3");
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "lblMW"), "Molecular Weight  =  47.997 g/mol");
    EXPECT_TRUE(out().contains("\n Molecular Weight of Fe0O3  =  47.997 g/mol\n"));
}

TEST_F(MWWindow, InfoAndReset)
{
    QString shown;
    // The script runs while the Info window is open, so its text is copied out for the checks that
    // follow.
    dialogs().modalScripts = {[&](QWidget* info) { shown = kit::text(info, "txtInfo"); }};
    kit::click(w, "cmdInfo");
    EXPECT_EQ(dialogs().modalWindows, std::vector<QString>{"frmMoreInfo2"});
    EXPECT_TRUE(shown.startsWith("The following elements/polyatomic ions are supported\n\nH   (Hydrogen)   =   1.008 g/mol\n"));
    EXPECT_TRUE(shown.contains("\nTc   (Technetium)   =   98 g/mol\n"));
    EXPECT_TRUE(shown.contains("\nClO4   (Perchlorate ion)   =   99.449 g/mol\n"));

    entry(0, "Na");
    entry(1, "Cl", "1");
    kit::click(w, "cmdCalc");
    ASSERT_NE(out(), "");
    kit::click(w, "cmdClear");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(kit::text(w, QStringLiteral("txtE_%1").arg(i)), "");
        EXPECT_EQ(kit::text(w, QStringLiteral("txtS_%1").arg(i)), "");
    }
    EXPECT_EQ(out(), "");
    EXPECT_EQ(kit::text(w, "lblMW"), "");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtE_0"));
    // All boxes empty: a weight of 0 and a heading without a formula.
    kit::click(w, "cmdCalc");
    // With no entries there are no share lines, so nothing is divided by the total of 0.
    EXPECT_EQ(kit::text(w, "lblMW"), "Molecular Weight  =  0 g/mol");
    EXPECT_EQ(out(), "\n Break Down and Percent Composition\n\n Molecular Weight of   =  0 g/mol\n\n");
}

} // namespace
