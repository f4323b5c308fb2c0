// The radicals tool (module 15): the simplification on screen, the moving covers, the root
// warning, the errors, the key filters, clearing and the stored root.
#include "kit/BoxEntry.h"
#include "kit/ToolTest.h"

#include "platform/Settings.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

class RadWindow : public kit::ToolTest {
protected:
    RadWindow() : ToolTest(15) {}
    void simplify(const QString& x, const QString& root)
    {
        kit::retype(w, "txtRoot", root);
        kit::retype(w, "txtIn", x);
        dialogs().clear();
        kit::click(w, "cmdCalc");
    }
    // Whether the cover strip's left edge stands at the position in twips.
    bool coverAt(const char* name, int twips) { return kit::find(w, name)->x() == rt::twipsToPixels(twips); }
};

TEST_F(RadWindow, OpensWithTheSquareRoot)
{
    EXPECT_EQ(w->windowTitle(), "   Simplify Radicals");
    EXPECT_EQ(w->tag(), "Mod 15   (0000 1111)   Simplify Radicals for any root");
    EXPECT_EQ(kit::text(w, "txtRoot"), "2");
    EXPECT_EQ(kit::text(w, "lblRoot"), "2");
    EXPECT_EQ(kit::tooltip(w, "txtRoot"), " Enter root (n) ");
    EXPECT_TRUE(coverAt("lblCvr1", 2200));
    EXPECT_TRUE(coverAt("lblCvr2", 2200));
}

TEST_F(RadWindow, SimplifiesAndMovesTheOutputCover)
{
    simplify("72", "2");
    EXPECT_EQ(kit::text(w, "lblFactor"), "6");
    EXPECT_EQ(kit::text(w, "lblOut"), "2");
    EXPECT_EQ(kit::text(w, "lblActVal"), QString::fromUtf8("Actual Value =  ± 8.48528"));
    EXPECT_TRUE(coverAt("lblCvr2", 2600));
    EXPECT_TRUE(coverAt("lblCvr1", 2650)) << "two characters typed";

    simplify("-8", "2");
    EXPECT_EQ(kit::text(w, "lblFactor"), "2 i");
    EXPECT_TRUE(kit::find<QLabel>(w, "lblActVal")->font().italic());
    EXPECT_EQ(kit::tooltip(w, "lblActVal"), " Imaginary ");
    simplify("16", "2");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    EXPECT_EQ(kit::tooltip(w, "lblOut"), " Perfect Root ");
    EXPECT_FALSE(kit::find<QLabel>(w, "lblActVal")->font().italic());
    EXPECT_TRUE(coverAt("lblCvr2", 2200));
    simplify("-16", "3");
    EXPECT_EQ(kit::text(w, "lblFactor"), "-2");
    EXPECT_EQ(kit::text(w, "lblRoot"), "3");
    EXPECT_EQ(kit::text(w, "lblActVal"), "Actual Value =  -2.51984");
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(RadWindow, RootBelowTwoDefaultsToTheSquareRoot)
{
    for (const char* root : {"0", "1", "00", "01", ""}) {
        SCOPED_TRACE(root);
        simplify("72", root);
        kit::expectOnlyMessage(dialogs(), "Root must be >= 2. Defaulting to 2", "Root Error", rt::vbExclamation);
        EXPECT_EQ(kit::text(w, "txtRoot"), "2");
        EXPECT_EQ(kit::text(w, "lblFactor"), "6");
    }
}

TEST_F(RadWindow, MessagesAndErrors)
{
    simplify("", "2");
    kit::expectMessage(dialogs(), "You MUST have value", rt::appTitle(), 0);
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn"));
    struct Case {
        const char *x, *root, *message;
    };
    const Case cases[] = {
        {"-", "2", "The box \"Number under the radical (x)\" does not hold a number. Correct it."},
        {"1-2", "2", "The box \"Number under the radical (x)\" does not hold a number. Correct it."},
        {"9999999999", "2", "Overflow"},
        {"8", "99999999999", "Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        simplify(c.x, c.root);
        kit::expectOnlyMessage(dialogs(), c.message, rt::appTitle());
        EXPECT_EQ(kit::text(w, "lblActVal"), "");
    }
}

// A root set whole by a screen reader is read whole: text that is more than a number is refused
// by the box's name and stays, never read by its leading number (which made "1-2" a root of 1,
// replaced by 2 with the root warning).
TEST_F(RadWindow, RootIsReadWhole)
{
    for (const char* root : {"1-2", "1abc", "3abc", "2.5.1", "-"}) {
        SCOPED_TRACE(root);
        kit::retype(w, "txtIn", "72");
        kit::setAccessibly(w, "txtRoot", root);
        dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectOnlyMessage(dialogs(), kit::notANumber("Root (n)"), rt::appTitle());
        EXPECT_EQ(kit::text(w, "txtRoot"), root);
        EXPECT_EQ(kit::text(w, "lblFactor"), "");
        EXPECT_EQ(kit::text(w, "lblActVal"), "");
    }
    // A whole number set so is read as typed.
    kit::setAccessibly(w, "txtRoot", " 3 ");
    dialogs().clear();
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "lblFactor"), "2");
    EXPECT_EQ(kit::text(w, "lblOut"), "9");
}

// The box under the radical takes ten characters: a longer paste is refused whole, naming the
// length, rather than cut to its first ten (1234567890123 simplified as 1234567890).
TEST_F(RadWindow, PastePastTheBoxsLengthIsRefusedWhole)
{
    for (const char* locale : {"en_US", "de_DE"}) {
        SCOPED_TRACE(locale);
        kit::setLocale(QString::fromLatin1(locale));
        kit::retype(w, "txtRoot", "2");
        kit::retype(w, "txtIn", "72");
        kit::find<QLineEdit>(w, "txtIn")->selectAll();
        dialogs().clear();
        kit::paste(w, "txtIn", "1234567890123");
        kit::expectOnlyMessage(dialogs(), "This box takes at most 10 characters. Nothing was pasted.", "Paste Error",
                               rt::vbInformation);
        EXPECT_EQ(kit::text(w, "txtIn"), "72");
        dialogs().clear();
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblFactor"), "6");
        EXPECT_EQ(kit::text(w, "lblOut"), "2");
        kit::find<QLineEdit>(w, "txtIn")->selectAll();
        kit::paste(w, "txtIn", "-123456789");
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_EQ(kit::text(w, "txtIn"), "-123456789");
    }
}

// Text from code is not filtered: a root past the range of a double is trapped as Overflow.
TEST_F(RadWindow, RootPastTheRangeOfADoubleFromCode)
{
    for (const QString& root : {QStringLiteral("1e999"), QStringLiteral("-1e999"), QString(5000, QLatin1Char('9'))}) {
        SCOPED_TRACE(root.left(10).toStdString());
        kit::find<QLineEdit>(w, "txtRoot")->setText(root);
        kit::retype(w, "txtIn", "8");
        dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectOnlyMessage(dialogs(), "Overflow");
    }
}

TEST_F(RadWindow, KeysCoversAndClear)
{
    kit::type(w, "txtIn", "1.2-3a45678901");
    EXPECT_EQ(kit::text(w, "txtIn"), "12-3456789");
    EXPECT_TRUE(coverAt("lblCvr1", 4100));
    kit::type(w, "txtIn", "{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}{BS}");
    EXPECT_TRUE(coverAt("lblCvr1", 2500));
    kit::type(w, "txtRoot", "{END}-.3");
    EXPECT_EQ(kit::text(w, "txtRoot"), "23");
    EXPECT_EQ(kit::text(w, "lblRoot"), "23");
    simplify("72", "2");
    kit::click(w, "cmdClear");
    for (const char* name : {"txtIn", "lblFactor", "lblOut", "lblActVal"}) EXPECT_EQ(kit::text(w, name), "") << name;
    EXPECT_EQ(kit::text(w, "txtRoot"), "2");
    EXPECT_TRUE(coverAt("lblCvr1", 2200));
    EXPECT_TRUE(coverAt("lblCvr2", 2200));
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn"));
    // Changing the root empties the results.
    simplify("72", "2");
    kit::type(w, "txtRoot", "{END}{BS}3");
    EXPECT_EQ(kit::text(w, "lblFactor"), "");
    EXPECT_EQ(kit::text(w, "lblActVal"), "");
}

TEST_F(RadWindow, RootSurvivesClosingAsTyped)
{
    kit::retype(w, "txtRoot", "5");
    app->exit();
    EXPECT_EQ(rt::GetSetting("rad", "root", ""), "5");
    app = std::make_unique<kit::App>();
    w = app->open(15);
    EXPECT_EQ(kit::text(w, "txtRoot"), "5");
    EXPECT_EQ(kit::text(w, "lblRoot"), "5");
    kit::retype(w, "txtRoot", "");
    app->exit();
    EXPECT_EQ(rt::GetSetting("rad", "root", "x"), "");
}

} // namespace
