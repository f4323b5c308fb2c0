// The periodic table (module 58): the grid, the panel an element fills, the highlight, the reset,
// the full text of the chosen element and the seventeen property lists.
#include "kit/Checks.h"
#include "kit/Keyboard.h"
#include "kit/TextSigns.h"
#include "kit/ToolTest.h"

#include "shell/Module1.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using kit::kDeg;
// Built from the code unit 0xC5 rather than typed as a letter, so the expected texts do not depend
// on how the source is encoded. QString compares code units, so a look-alike sign with another
// code would not match.
const QString kAngstrom = QString(QChar(0xC5));

// Drives module 58 through its controls and checks what they then show. The helpers click an
// element button, a panel label or the bare window, and the tests read the result from label
// texts, button backgrounds, the recorded dialogs or the window's moreInfo(). Choosing an element
// fills the panel, and the window keeps that choice apart from the panel, so the full text can
// still be asked for after a reset. Each test gets its own fixture, but the steps inside a test
// build on one another through the chosen element and the recorded dialogs.
class PeriodWindow : public kit::ToolTest {
protected:
    PeriodWindow() : ToolTest(58) {}
    void element(int z) { kit::click(w, QStringLiteral("cmdE_%1").arg(z)); }
    // Clicks a label and returns the text the More Info window showed.
    QString shownBy(const QString& label)
    {
        // Stays empty when the click opens no modal window, which is how a caller can tell that
        // nothing was shown.
        QString shown;
        // The script has to be in place before the click, because it reads txtInfo while the modal
        // window is up. The assignment replaces the whole list, so a script left from an earlier
        // click that opened no window cannot run here as well.
        dialogs().modalScripts = {[&](QWidget* info) { shown = kit::text(info, "txtInfo"); }};
        kit::click(w, label);
        return shown;
    }
    void moveOver(const QString& name)
    {
        // The point (3, 3) is local to the target, and the global position is computed from it so
        // that both describe the same spot.
        QWidget* target = kit::find(w, name);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), target->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers before it returns, so a colour can be checked on the next line, and
        // the event may live on the stack because Qt does not take ownership of it.
        QApplication::sendEvent(target, &move);
    }
    // A click on the bare window, away from every control (its centre is a group header).
    void clickBackground()
    {
        // Without an explicit point QTest would click the centre. Two pixels in from the left and
        // bottom edges is still inside the window.
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, w->height() - 2));
        kit::settle();
    }
    // Reads the background as it is now, so the result is the class colour or the highlight,
    // depending on where the pointer was last.
    QColor colourOf(int z) { return kit::background(w, QStringLiteral("cmdE_%1").arg(z)); }
};

TEST_F(PeriodWindow, OpensWithTheGridInClassColours)
{
    EXPECT_EQ(w->windowTitle(), "   Periodic Table of the Elements");
    EXPECT_EQ(w->tag(), "Mod 58   (0011 1010)   Periodic Table of the Elements");
    EXPECT_EQ(kit::background(w, "frmPeriod"), kit::bgr(0xC0FFC0));
    // Every button from 1 to 118 is measured against hydrogen's, so one cell with a different
    // width fails under its own comparison.
    for (int z = 1; z <= 118; ++z) {
        const QString name = QStringLiteral("cmdE_%1").arg(z);
        EXPECT_EQ(kit::find(w, name)->width(), kit::find(w, "cmdE_1")->width());
    }
    EXPECT_EQ(kit::text(w, "cmdE_1"), "H");
    EXPECT_EQ(kit::text(w, "cmdE_118"), "Og");
    EXPECT_EQ(kit::tooltip(w, "cmdE_1"), " Hydrogen (1)  click for full info ");
    EXPECT_EQ(kit::tooltip(w, "cmdE_99"), " Einsteintium (99)  click for full info ");
    // Carbon, silicon and iron have three different backgrounds, so these checks would catch a
    // grid painted in a single colour.
    EXPECT_EQ(colourOf(6), kit::bgr(0xC0C000));
    EXPECT_EQ(colourOf(14), kit::bgr(0xC000));
    EXPECT_EQ(colourOf(26), kit::bgr(0x80FF));
    EXPECT_EQ(kit::tooltip(w, "lblGrp_0"), " Group 1 ");
    // Groups 8, 9 and 10 share one header, so the header index and the group number drift apart:
    // index 0 is group 1, index 7 covers three groups, and index 15 is group 18.
    EXPECT_EQ(kit::tooltip(w, "lblGrp_7"), " Groups 8, 9, 10 ");
    EXPECT_EQ(kit::tooltip(w, "lblGrp_15"), " Group 18 ");
    EXPECT_EQ(kit::text(w, "lblMetaloid"), "Metalaoids");
    // Before a choice the panel shows bare captions, the same "Z" and empty symbol that a reset
    // brings back.
    EXPECT_EQ(kit::text(w, "lblANum"), "Z");
    EXPECT_EQ(kit::text(w, "lblSymbol"), "");
    // Periods 6 and 7 leave their third column for the two series rows below.
    auto* la = kit::find(w, "cmdE_57");
    auto* hf = kit::find(w, "cmdE_72");
    auto* ba = kit::find(w, "cmdE_56");
    EXPECT_GT(la->y(), kit::find(w, "cmdE_104")->y());
    // Barium is one column right of caesium. Hafnium must be two column steps right of barium,
    // which leaves exactly one empty column between them.
    EXPECT_EQ(hf->x() - ba->x(), 2 * (ba->x() - kit::find(w, "cmdE_55")->x()));
    EXPECT_EQ(kit::find(w, "cmdE_89")->x(), la->x());
}

TEST_F(PeriodWindow, AnElementFillsThePanel)
{
    element(1);
    // The texts are compared whole, so blanks count, such as the two before the units of lblFIE.
    // An element without an alternative name leaves lblLatin empty here, while the full text
    // writes " n/a " for it.
    const std::vector<std::pair<const char*, QString>> hydrogen = {
        {"lblSymbol", "H"},
        {"lblANum", "Z = 1"},
        {"lblEName", "Hydrogen"},
        {"lblLatin", ""},
        {"lblAM", "Atomic Mass = 1.00794 amu"},
        {"lblOx", "Ox States = +1,-1"},
        {"lblFIE", "1312.00 (13.598)  kJ/mol (eV)"},
        {"lblYD", "Year of Discovery = 1776"},
        {"lblCS", "Hexagonal"},
        {"lblMP", "-259.14 = Melting Pt (" + kDeg + "C)"},
        {"lblBP", "-252.87 = Boiling Pt (" + kDeg + "C)"},
        {"lblDensity", "0.0899 = Density (g/L)"},
        {"lblCp", "14.304 = Cp (J/g" + kDeg + "C)"},
        {"lblHF", "0.117 = Hf  (kJ/mol)"},
        {"lblHV", "0.904 = Hv  (kJ/mol)"},
        {"lblEN", "2.1 = E-negativity"},
        {"lblAR", "0.38 = A-Radius (" + kAngstrom + ")"},
        {"lblKind", "Gas"},
        {"lblEConfig", "1s1"},
    };
    // All rows share this one line, so the label is added to the message to tell which of them
    // failed.
    for (const auto& [label, text] : hydrogen) EXPECT_EQ(kit::text(w, label), text) << label;

    struct Case {
        int z;
        const char* label;
        QString text;
    };
    // These rows pick the branches hydrogen does not reach. The density unit follows the state:
    // chlorine, a gas, gets g/L, while iron and liquid bromine get g/cc. Sodium's single +1 reads
    // "Ox State", yet helium's 0 keeps the plural. A missing value keeps its blanks, and a missing
    // ionization energy gives one "( n/a )" instead of two numbers.
    const Case cases[] = {
        {17, "lblDensity", "3.214 = Density (g/L)"},
        {26, "lblDensity", "7.87 = Density (g/cc)"},
        {35, "lblDensity", "3.119 = Density (g/cc)"},  // a liquid
        {2, "lblOx", "Ox States = 0"},
        {11, "lblOx", "Ox State = +1"},
        {11, "lblLatin", "(Natrium)"},
        {80, "lblLatin", "(Hydragyrum)"},
        {118, "lblFIE", "( n/a )  kJ/mol (eV)"},
        {118, "lblYD", "Year of Discovery = 1999"},
        {118, "lblMP", " n/a  = Melting Pt (" + kDeg + "C)"},
        {43, "lblAM", "Atomic Mass = 98 amu"},
        {17, "lblCS", "Orthorhombic "},
    };
    for (const Case& c : cases) {
        element(c.z);
        EXPECT_EQ(kit::text(w, c.label), c.text) << c.z;
    }
    // Clicking all the buttons proves that each one selects its own atomic number and that none of
    // them fails on incomplete data.
    for (int z = 1; z <= 118; ++z) {
        element(z);
        ASSERT_EQ(kit::text(w, "lblANum"), QStringLiteral("Z = %1").arg(z));
    }
    kit::expectNothingBroken(w, "after every element");
}

TEST_F(PeriodWindow, ThePointerHighlightsOneButton)
{
    moveOver("cmdE_6");
    EXPECT_EQ(colourOf(6), kit::bgr(0xFFFF));
    // One move has to do two things: give carbon its class colour back and highlight nitrogen.
    // Without the first, highlighted buttons would pile up along the pointer's path.
    moveOver("cmdE_7");
    EXPECT_EQ(colourOf(6), kit::bgr(0xC0C000));
    EXPECT_EQ(colourOf(7), kit::bgr(0xFFFF));
    // Labels and the panel keep the highlight; the bare window removes it.
    moveOver("lblAM");
    EXPECT_EQ(colourOf(7), kit::bgr(0xFFFF));
    // Built by hand because moveOver looks up a named child, while this event goes to the window
    // itself, at the same bare spot clickBackground uses.
    QMouseEvent move(QEvent::MouseMove, QPointF(2, w->height() - 2), w->mapToGlobal(QPointF(2, w->height() - 2)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    for (int z : {6, 7, 26}) EXPECT_NE(colourOf(z), kit::bgr(0xFFFF)) << z;
    // Not being highlighted is not enough: nitrogen must return to exactly the colour carbon was
    // checked for.
    EXPECT_EQ(colourOf(7), kit::bgr(0xC0C000));
}

TEST_F(PeriodWindow, ResetKeepsTheChosenElementAndBothHeats)
{
    element(1);
    kit::click(w, "Label1");
    // The two heats are the exception to the reset. They keep hydrogen's values while the other
    // labels checked here go back to their captions or to empty.
    EXPECT_EQ(kit::text(w, "lblHF"), "0.117 = Hf  (kJ/mol)");
    EXPECT_EQ(kit::text(w, "lblHV"), "0.904 = Hv  (kJ/mol)");
    EXPECT_EQ(kit::text(w, "lblSymbol"), "");
    EXPECT_EQ(kit::text(w, "lblEName"), "Name");
    EXPECT_EQ(kit::text(w, "lblMP"), "Melting Pt");
    EXPECT_EQ(kit::text(w, "lblEConfig"), "Electronic Config");
    // The panel no longer names hydrogen, yet the full text does, so the choice outlives the
    // reset.
    EXPECT_TRUE(shownBy("lblSymbol").contains("Symbol = H\n"));

    element(11);
    // An entry with no characters stands for the bare window, which has no name to click.
    for (const char* reset : {"Label4", "Label5", "lblMetaloid", ""}) {
        // Chosen again on each pass, since the reset before it has already cleared the panel and
        // the next one would otherwise have nothing to clear.
        element(26);
        if (*reset)
            kit::click(w, reset);
        else
            clickBackground();
        EXPECT_EQ(kit::text(w, "lblANum"), "Z") << reset;
        EXPECT_EQ(kit::text(w, "lblLatin"), "") << reset;
    }
    element(11);
    clickBackground();
    const QString text = shownBy("lblSymbol");
    EXPECT_TRUE(text.contains("\nSymbol = Na\n"));
    // The alternative name does not survive the reset: sodium gives "(Natrium)" when asked
    // directly, but " n/a " once the panel has been cleared.
    EXPECT_TRUE(text.contains("\nAlt Name =  n/a \n"));
}

TEST_F(PeriodWindow, NumbersInTheLocalesForm)
{
    // The table keeps its numbers with "."; the panel, the full text and the lists show them as
    // every other number of the program, and a missing value stays " n/a ".
    struct Case {
        const char* locale;
        QStringList panel;
        QString fullText;
        QString listed;
    };
    // Both rows describe iron and differ in the decimal sign alone. The last zero of 7.870 stays
    // in 7,870, and the comma between the oxidation states "+2, +3" is a separator that must not
    // change.
    const Case cases[] = {
        {"en_US",
         {"Atomic Mass = 55.847 amu", "759.34 (7.870)  kJ/mol (eV)", "7.87 = Density (g/cc)", "0.449 = Cp (J/g" + kDeg + "C)",
          "1.25 = A-Radius (" + kAngstrom + ")", "1535 = Melting Pt (" + kDeg + "C)", "Ox States = +2, +3"},
         "\nFirst Ionization Energy = 759.34 (7.870) (kJ/mol, eV)\nYear of Discovery = Ancient\n", "\r\nIron (Fe)  =   0.449\r\n"},
        {"de_DE",
         {"Atomic Mass = 55,847 amu", "759,34 (7,870)  kJ/mol (eV)", "7,87 = Density (g/cc)", "0,449 = Cp (J/g" + kDeg + "C)",
          "1,25 = A-Radius (" + kAngstrom + ")", "1535 = Melting Pt (" + kDeg + "C)", "Ox States = +2, +3"},
         "\nFirst Ionization Energy = 759,34 (7,870) (kJ/mol, eV)\nYear of Discovery = Ancient\n", "\r\nIron (Fe)  =   0,449\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale is set before the element is chosen, so the panel is filled under it.
        kit::setLocale(QString::fromLatin1(c.locale));
        element(26);
        QStringList panel;
        // The order of these labels must match the order of the panel texts in the cases, because
        // the two lists are compared by position.
        for (const char* label : {"lblAM", "lblFIE", "lblDensity", "lblCp", "lblAR", "lblMP", "lblOx"}) panel << kit::text(w, label);
        // Joined into one string so that a failure prints both panels in readable form.
        EXPECT_EQ(panel.join('|').toStdString(), c.panel.join('|').toStdString());
        EXPECT_TRUE(shownBy("lblSymbol").contains(c.fullText));
        shownBy("lblCp");
        // The list is looked up in moreInfo(), whose lines end in "\r\n", unlike the text read
        // from txtInfo.
        EXPECT_TRUE(w->moreInfo().contains(c.listed));
        element(118);
        EXPECT_EQ(kit::text(w, "lblFIE"), "( n/a )  kJ/mol (eV)");
        // With no density to show, element 118 takes the g/cc caption.
        EXPECT_EQ(kit::text(w, "lblDensity"), " n/a  = Density (g/cc)");
    }
}

TEST_F(PeriodWindow, FullTextOfTheChosenElement)
{
    // With nothing chosen the click ends in a message and no window opens, so the script never
    // runs and the text stays empty.
    EXPECT_EQ(shownBy("lblSymbol"), "");
    kit::expectMessage(dialogs(), "Must first choose an element", "No element", rt::vbExclamation);
    EXPECT_TRUE(dialogs().modalWindows.empty());

    element(11);
    const QString na = shownBy("lblSymbol");
    EXPECT_EQ(dialogs().modalWindows, std::vector<QString>{"frmMoreInfo2"});
    // The window holds the same text twice: txtInfo yields "\n" line ends and moreInfo() keeps
    // "\r\n".
    EXPECT_EQ(w->moreInfo(), QString(na).replace("\n", "\r\n"));
    const QStringList lines = na.split('\n');
    // Asserted, not just expected, because the indices below would run past the end of a shorter
    // list. The nineteen lines are the title, an empty line and seventeen properties, with no line
    // break after the last.
    ASSERT_EQ(lines.size(), 19);
    EXPECT_EQ(lines[0], "List of properties of chosen element");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[4], "Alt Name = (Natrium)");
    EXPECT_EQ(lines[5], "Atomic Number = 11");
    EXPECT_EQ(lines[11], "Melting Point = 97.85 " + kDeg + "C");
    EXPECT_EQ(lines[13], "Density = 0.971 g/cc");
    // The radius has no blank before its unit, unlike the melting point and the density above.
    EXPECT_EQ(lines[16], "Atomic Radius = 1.54" + kAngstrom);
    EXPECT_EQ(lines[18], "Electronic Configuration = [Ne] 3s1");
    // The full text leaves out the heat of fusion, which is found in the panel and in its own
    // list.
    EXPECT_FALSE(na.contains("Fusion"));

    // A gas is weighed per litre in the full text too.
    element(17);
    EXPECT_TRUE(shownBy("lblSymbol").contains("\nDensity = 3.214 g/L\n"));
    element(1);
    const QString h = shownBy("lblSymbol");
    EXPECT_TRUE(h.contains("\nDensity = 0.0899 g/L\n"));
    EXPECT_TRUE(h.contains("\nAlt Name =  n/a \n"));
    EXPECT_TRUE(h.contains("\nFirst Ionization Energy = 1312.00 (13.598) (kJ/mol, eV)\n"));
}

TEST_F(PeriodWindow, PropertyListsForEveryElement)
{
    struct Case {
        const char* label;
        QString title;
        QString firstLine;
    };
    // One row per label that opens a list. The unit is part of the title, except for the atomic
    // mass, which carries "amu" and a closing blank on each line. The list of names has no value
    // part at all.
    const Case cases[] = {
        {"lblAM", "List of elements with Atomic Mass", "Hydrogen (H)  =   1.00794 amu "},
        {"lblANum", "List of elements with Atomic Number", "Hydrogen (H)  =   1"},
        {"lblAR", "List of elements with Atomic Radius  (" + kAngstrom + ")", "Hydrogen (H)  =   0.38"},
        {"lblBP", "List of elements with Boiling Point  (" + kDeg + "C)", "Hydrogen (H)  =   -252.87"},
        {"lblCp", "List of elements with Heat Capacity  (J/g" + kDeg + "C)", "Hydrogen (H)  =   14.304"},
        {"lblCS", "List of elements with Crystal Structure", "Hydrogen (H)  =   Hexagonal"},
        {"lblDensity", "List of elements with Density  (g/cc or g/L for gases)", "Hydrogen (H)  =   0.0899"},
        {"lblEConfig", "List of elements with Electronic Configuration", "Hydrogen (H)  =   1s1"},
        {"lblEN", "List of elements with Electronegativity", "Hydrogen (H)  =   2.1"},
        {"lblEName", "List of elements with Names", "Hydrogen (H)"},
        {"lblFIE", "List of elements with 1st Ionization Energy  (kJ/mol, eV)", "Hydrogen (H)  =   1312.00 (13.598)"},
        {"lblHF", "List of elements with Heat of Fusion  (kJ/mol)", "Hydrogen (H)  =   0.117"},
        {"lblHV", "List of elements with Heat of Vaporization  (kJ/mol)", "Hydrogen (H)  =   0.904"},
        {"lblKind", "List of elements with State", "Hydrogen (H)  =   Gas"},
        {"lblMP", "List of elements with Melting Point (" + kDeg + "C)", "Hydrogen (H)  =   -259.14"},
        {"lblOx", "List of elements with Selected Oxidation States", "Hydrogen (H)  =   +1,-1"},
        {"lblYD", "List of elements with Year of Discovery", "Hydrogen (H)  =   1776"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The returned text is dropped, because the checks below need the "\r\n" form in
        // moreInfo().
        shownBy(c.label);
        const QStringList lines = w->moreInfo().split("\r\n");
        ASSERT_EQ(lines.size(), 121);  // title, empty line, 118 elements, and the final line break
        EXPECT_EQ(lines[0], c.title);
        EXPECT_EQ(lines[1], "");
        // The elements follow the two heading lines in order, so hydrogen is at index 2 and
        // element 118 at index 119.
        EXPECT_EQ(lines[2], c.firstLine);
        EXPECT_EQ(lines[120], "");
    }
    // Nothing clears the record inside the loop, so it must hold one window per label. The check
    // has to come before the further clicks below, which add to it.
    EXPECT_EQ(dialogs().modalWindows.size(), std::size(cases));

    auto listed = [this](const char* label) {
        shownBy(label);
        return w->moreInfo();
    };
    EXPECT_TRUE(listed("lblDensity").contains("\r\nChlorine (Cl)  =   3.214\r\n"));
    EXPECT_TRUE(listed("lblDensity").contains("\r\nIron (Fe)  =   7.87\r\n"));
    EXPECT_TRUE(listed("lblCS").contains("\r\nSulfur (S)  =   Orthorhombic \r\n"));
    // Three blanks follow the equals sign and the missing value brings its own, which makes four
    // in front of "n/a".
    EXPECT_TRUE(listed("lblMP").endsWith("\r\nOganesson (Og)  =    n/a \r\n"));
    EXPECT_TRUE(listed("lblFIE").endsWith("\r\nOganesson (Og)  =   ( n/a )\r\n"));
    const QString names = listed("lblEName");
    EXPECT_TRUE(names.contains("\r\nLutertium (Lu)\r\n"));
    EXPECT_TRUE(names.contains("\r\nEinsteintium (Es)\r\n"));
    // From the keyboard as well.
    dialogs().modalWindows.clear();
    // The record was emptied just above, so the count of one belongs to this key press alone.
    kit::type(w, "lblKind", "{ENTER}");
    EXPECT_EQ(dialogs().modalWindows.size(), 1u);
}

// After the last element Tab reads the panel as the eye does: the atomic number, the symbol and
// the name at the top, the left half down, then the right half down; then back to hydrogen.
TEST_F(PeriodWindow, TabReadsThePanelAfterTheElements)
{
    // Yields an empty name when nothing has the focus, so a lost focus shows up as a failed
    // comparison and not as a crash.
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    ASSERT_EQ(focused(), "cmdE_1");
    // Stepping back from the first button must reach the last stop of the panel, which shows that
    // the tab order is a closed ring.
    kit::pressKeys(QStringLiteral("{SHIFT+TAB}"));
    EXPECT_EQ(focused(), "lblEConfig");
    kit::type(w, "cmdE_118", QStringLiteral("{TAB}"));
    QStringList visited{focused()};
    // The first stop is already in the list, so eighteen more presses follow: eighteen panel
    // labels and then hydrogen make nineteen. The fixed count also ends the loop if the order
    // never gets back to hydrogen.
    while (visited.size() < 19) {
        kit::pressKeys(QStringLiteral("{TAB}"));
        visited << focused();
    }
    EXPECT_EQ(visited, QStringList({"lblANum", "lblSymbol", "lblEName", "lblAM", "lblOx", "lblFIE", "lblYD", "lblCS",
                                    "lblMP", "lblBP", "lblDensity", "lblCp", "lblHF", "lblHV", "lblEN", "lblAR", "lblKind",
                                    "lblEConfig", "cmdE_1"}));
}

} // namespace
