// The radicals tool (module 15): the simplification on screen, the moving covers, the root
// warning, the errors, the key filters, clearing and the stored root.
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
        {"-", "2", "Type mismatch"},
        {"1-2", "2", "Type mismatch"},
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
