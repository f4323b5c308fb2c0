// Ratio and proportion (module 65): the calculation from tables, then the window's layouts,
// messages, colours, the slash key and the stored mode.
#include "kit/BoxEntry.h"
#include "kit/Checks.h"
#include "kit/ToolTest.h"

#include "platform/RuntimeError.h"
#include "shell/NumericBox.h"
#include "tools/arithmetic/RatioCalc.h"

#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Tests the ratio and proportion calculations from tables of input and exact output text, then the
// window that shows them. The calculation reports a refusal as a message with the box to focus,
// but raises a division by zero or an overflow as a runtime error. The window tests check that
// both kinds end up as dialogs and leave no result behind. Boxes are numbered 0 to 3 for A to D
// throughout, in the tables as well as in the control names. The chosen mode outlives the window,
// so the last test restarts the application to read it back.
TEST(RatioCalc, StatesTheRatioBothWays)
{
    struct Case {
        double a, b;
        const char* line;
    };
    // The first bracket holds A / B to 1, the second 1 to B / A: for 3:4 that is 3 / 4 = 0.75 and
    // 4 / 3 = 1.33333, to five decimals. Large and small values switch to the E form, 1000000 as
    // 1.0E+6, while 100000 is still written out.
    const Case cases[] = {
        {3, 4, "A:B   =   (0.75 : 1)   =   (1 : 1.33333)"},
        {1, 1, "A:B   =   (1 : 1)   =   (1 : 1)"},
        {1000000, 1, "A:B   =   (1.0E+6 : 1)   =   (1 : 1.0E-6)"},
        {-2, 8, "A:B   =   (-0.25 : 1)   =   (1 : -4)"},
        // The quotients of the decimals typed: exactly 0.001 and 100000, halves at the sixth place
        // to the even neighbour.
        {0.0007748, 0.7748, "A:B   =   (0.001 : 1)   =   (1 : 1000)"},
        {127710, 1.2771, "A:B   =   (100000 : 1)   =   (1 : 1.0E-5)"},
    };
    for (const auto& c : cases) EXPECT_EQ(arith::ratioLine(c.a, c.b), c.line) << c.a << ":" << c.b;
    // Both quotients are always needed, so a zero on either side fails: 0:4 gives 0 for A / B but
    // divides by zero in B / A.
    EXPECT_EQ(kit::errorOf([] { arith::ratioLine(0, 4); }), rt::ErrDivisionByZero);
    EXPECT_EQ(kit::errorOf([] { arith::ratioLine(4, 0); }), rt::ErrDivisionByZero);
    // The quotient would be 1e600, far above the largest double of about 1.8e308.
    EXPECT_EQ(kit::errorOf([] { arith::ratioLine(1e300, 1e-300); }), rt::ErrOverflow);
}

TEST(RatioCalc, SolvesTheProportionOrSaysWhyNot)
{
    struct Case {
        // The four values are texts, not numbers, because an empty one marks what is to be solved.
        const char *a, *b, *c, *d;
        const char* message;
        // Both are box indexes, with -1 for none: focus is the box a refusal points at, unknown
        // the box the result belongs in, 2 for C and 3 for D.
        int focus, unknown;
        const char *value, *line;
    };
    // Solving 2:3 = 4:D gives 3 * 4 / 2 = 6, and 2:3 = C:9 gives 2 * 9 / 3 = 6. A zero A is
    // allowed when C is wanted, since only B divides there. The last two rows are exact halves at
    // the sixth decimal: 0.500025 becomes 0.50002 and 2.500075 becomes 2.50008, each to the even
    // digit.
    const Case cases[] = {
        {"2", "3", "4", "", "", -1, 3, "6", "D  =  (B * C / A)  =  6"},
        {"2", "3", "", "9", "", -1, 2, "6", "C  =  (A * D / B)  =  6"},
        {"0", "3", "", "9", "", -1, 2, "0", "C  =  (A * D / B)  =  0"},
        {"3", "7", "1", "", "", -1, 3, "2.33333", "D  =  (B * C / A)  =  2.33333"},
        {"", "3", "4", "", "You must have values for both 'A' and 'B' for known", -1, -1, "", ""},
        {"2", "", "4", "", "You must have values for both 'A' and 'B' for known", -1, -1, "", ""},
        {"2", "3", "", "", "Must have at least a value for 'C' or 'D'", -1, -1, "", ""},
        {"2", "3", "4", "6", "Can't have values for both 'C' and 'D'", -1, -1, "", ""},
        {"2", "0", "4", "", "B can not equal zero", 1, -1, "", ""},
        {"2", "3", "", "0", "D can not equal zero", 3, -1, "", ""},
        {"0.7748", "0.0007748", "1", "", "", -1, 3, "0.001", "D  =  (B * C / A)  =  0.001"},
        {"2", "1.00005", "1", "", "", -1, 3, "0.50002", "D  =  (B * C / A)  =  0.50002"},
        {"1.00003", "0.4", "", "1", "", -1, 2, "2.50008", "C  =  (A * D / B)  =  2.50008"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + ":" + c.b + " = " + c.c + ":" + c.d);
        const arith::ProportionResult r = arith::solveProportion({c.a, c.b, c.c, c.d});
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.focus, c.focus);
        EXPECT_EQ(r.unknown, c.unknown);
        EXPECT_EQ(r.value, c.value);
        EXPECT_EQ(r.line, c.line);
    }
    // When D is wanted, A is the divisor. A zero there has no message of its own, unlike a zero B,
    // and is raised as a runtime error.
    EXPECT_EQ(kit::errorOf([] { arith::solveProportion({"0", "3", "4", ""}); }), rt::ErrDivisionByZero);
}

class RaPWindow : public kit::ToolTest {
protected:
    RaPWindow() : ToolTest(65) {}
    // Types the four values into boxes A to D in order; an empty text empties its box.
    void fill(const QString& a, const QString& b, const QString& c, const QString& d)
    {
        const QString texts[] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) {
            // Ratio mode hides C and D, and a user could not type there, so hidden boxes are left
            // as they are.
            if (!kit::visible(w, QStringLiteral("txtN_%1").arg(i))) continue;
            kit::retype(w, QStringLiteral("txtN_%1").arg(i), texts[i]);
        }
    }
};

TEST_F(RaPWindow, OpensInProportionMode)
{
    EXPECT_EQ(w->windowTitle(), "   Ratio and Proportion");
    EXPECT_EQ(w->tag(), "Mod 65   (0100 0001)   Ratio and Proportion");
    // Proportion is the mode when none has been stored.
    EXPECT_EQ(kit::text(w, "lblType"), "Proportion   (A:B = C:D)");
    EXPECT_TRUE(kit::visible(w, "txtN_2"));
    EXPECT_TRUE(kit::visible(w, "lblUnknown"));
    // The hints go crosswise over the equals sign, A with C and B with D, because the solving
    // formulas rely on matching units in those pairs.
    EXPECT_EQ(kit::tooltip(w, "lblA"), " Should have same units as 'C' ");
    EXPECT_EQ(kit::tooltip(w, "lblD"), " Should have same units as 'B' ");
}

TEST_F(RaPWindow, SolvesForTheEmptyBoxAndColoursItRed)
{
    fill("2", "3", "4", "");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "txtN_3"), "6");
    // The colour value has red in its lowest byte, so 0xFF is pure red and marks the box that was
    // solved for.
    EXPECT_EQ(kit::foreground(w, "txtN_3"), kit::bgr(0xFF));
    EXPECT_EQ(kit::text(w, "lblOut"), "D  =  (B * C / A)  =  6");
    // Again at once: both boxes are filled now.
    kit::click(w, "cmdCalc");
    kit::expectMessage(app->dialogs(), "Can't have values for both 'C' and 'D'");
    // The refusal also takes the red away, since the value in D now counts as an entry and not as
    // a result.
    EXPECT_EQ(kit::foreground(w, "txtN_3"), kit::bgr(0));

    kit::click(w, "cmdReset");
    fill("2", "3", "", "9");
    // Enter pressed in a box calculates just as the button does.
    kit::type(w, "txtN_3", "{ENTER}");
    EXPECT_EQ(kit::text(w, "txtN_2"), "6");
    EXPECT_EQ(kit::text(w, "lblOut"), "C  =  (A * D / B)  =  6");
}

TEST_F(RaPWindow, RefusalsFocusTheOffendingBox)
{
    fill("2", "0", "4", "");
    kit::click(w, "cmdCalc");
    kit::expectMessage(app->dialogs(), "B can not equal zero", "Error", rt::vbExclamation);
    EXPECT_TRUE(kit::find(w, "txtN_1")->hasFocus());
    fill("0", "3", "4", "");
    kit::click(w, "cmdCalc");
    // The error raised for A = 0 is caught by the window and shown with its standard description.
    kit::expectMessage(app->dialogs(), rt::RuntimeError::describe(rt::ErrDivisionByZero));
    EXPECT_EQ(kit::text(w, "lblOut"), "");
}

// Text from code that is not a number is refused by the box's name in every box and in both
// modes, never read as 0 or as its leading digits.
TEST_F(RaPWindow, TextThatIsNotANumberIsRefusedByName)
{
    // "1/0" and "1\n2" start with a digit, so a conversion that stops at the first bad character
    // would quietly read 1.
    const QString bad[] = {"abc", "-inf", QString::fromUtf8("½"), "1\n2", "1/0", "-"};
    for (int mode = 1; mode >= 0; --mode) {
        kit::click(w, QStringLiteral("optType_%1").arg(mode));
        // Ratio mode uses A and B only. In proportion mode D is left out, because it stays empty
        // as the value to solve.
        for (int box = 0; box < (mode ? 3 : 2); ++box) {
            for (const QString& text : bad) {
                SCOPED_TRACE(QStringLiteral("mode %1, box %2: %3").arg(mode).arg(box).arg(text).toStdString());
                const QString texts[] = {"2", "3", "4", ""};
                // The texts are set directly, because typing would filter such characters and
                // fill() would skip the hidden boxes. In ratio mode C and D therefore hold text
                // too, and must not cause a message.
                for (int i = 0; i < 4; ++i)
                    kit::find<QLineEdit>(w, QStringLiteral("txtN_%1").arg(i))->setText(i == box ? text : texts[i]);
                app->dialogs().clear();
                kit::click(w, "cmdCalc");
                // The box index is turned into its letter, 0 to A and 2 to C. One message only is
                // allowed, so the run must stop at the bad box.
                kit::expectOnlyMessage(app->dialogs(), kit::notANumber(QString(QChar(u'A' + box))));
                EXPECT_EQ(kit::text(w, "lblOut"), "");
                EXPECT_EQ(kit::text(w, "txtN_3"), "");
                // The refused text stays in the box for the user to correct.
                EXPECT_EQ(kit::text(w, QStringLiteral("txtN_%1").arg(box)), text);
            }
        }
    }
}

// A paste that would leave a box holding no number ("-" alone, "1E", a number out of range) is
// refused as a paste with a character the box does not take is; the box keeps its number. Typed,
// such a text is refused by name at Calculate.
TEST_F(RaPWindow, APasteMustLeaveANumber)
{
    const struct {
        const char* pasted;
        const char* refused;  // what the message says the box does not take; empty when taken
    } cases[] = {
        {"-", "text that is not a number"}, {"1E", "text that is not a number"}, {"-E5", "text that is not a number"},
        {"1E400", "a number out of range"},  {"-1E400", "a number out of range"}, {"1E5", ""},
        {"-2.5", ""},                        {"2.5E-3", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pasted);
        kit::retype(w, "txtN_0", "7");
        // With the 7 selected, a paste replaces it, so the pasted text alone decides what the box
        // would hold. Without the selection, "-" would be judged together with the 7.
        kit::find<QLineEdit>(w, "txtN_0")->selectAll();
        app->dialogs().clear();
        kit::paste(w, "txtN_0", c.pasted);
        if (*c.refused) {
            kit::expectOnlyMessage(app->dialogs(),
                                   QStringLiteral("This box does not take %1. Nothing was pasted.").arg(c.refused),
                                   "Paste Error", rt::vbInformation);
            // A refused paste must leave the selected 7 in place, not delete it first.
            EXPECT_EQ(kit::text(w, "txtN_0"), "7");
        } else {
            EXPECT_TRUE(app->dialogs().messages.empty());
            EXPECT_EQ(kit::text(w, "txtN_0"), c.pasted);
        }
    }
    // A sign pasted in front of a number is taken: the box then holds a number.
    kit::retype(w, "txtN_0", "7");
    kit::find<QLineEdit>(w, "txtN_0")->setFocus();
    // The cursor goes in front of the 7 with nothing selected, so the sign is inserted and the
    // whole text "-7" is what gets judged.
    kit::find<QLineEdit>(w, "txtN_0")->setCursorPosition(0);
    kit::find<NumericBox>(w, "txtN_0")->pasteText("-");
    EXPECT_EQ(kit::text(w, "txtN_0"), "-7");
    // Typed, "-" alone gets in, and Calculate names the box.
    fill("-", "3", "4", "");
    app->dialogs().clear();
    kit::click(w, "cmdCalc");
    kit::expectOnlyMessage(app->dialogs(), kit::notANumber("A"));
    EXPECT_EQ(kit::text(w, "txtN_0"), "-");
}

TEST_F(RaPWindow, RatioModeAndTheSlashKey)
{
    kit::click(w, "optType_0");
    EXPECT_EQ(kit::text(w, "lblType"), "Ratio   (A:B)");
    EXPECT_FALSE(kit::visible(w, "txtN_2"));
    EXPECT_FALSE(kit::visible(w, "lblEql"));
    // The hint about matching units is removed, since a ratio has no C to match.
    EXPECT_EQ(kit::tooltip(w, "lblA"), "");
    // The slash is not typed but moves on to the next box, so the 3 lands in A and the 4 in B.
    kit::type(w, "txtN_0", "3/4");
    EXPECT_EQ(kit::text(w, "txtN_0"), "3");
    EXPECT_EQ(kit::text(w, "txtN_1"), "4");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "A:B   =   (0.75 : 1)   =   (1 : 1.33333)");
    // The star key stands for the exponent and enters E, while the x is dropped.
    kit::retype(w, "txtN_1", "x*");
    EXPECT_EQ(kit::text(w, "txtN_1"), "E");
    kit::retype(w, "txtN_1", "");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    kit::click(w, "cmdCalc");
    kit::expectMessage(app->dialogs(), "You must have values for both 'A' and 'B' for known");
    // 0:5 is refused although A / B is 0, because the second bracket needs 5 / 0.
    kit::retype(w, "txtN_0", "0");
    kit::retype(w, "txtN_1", "5");
    kit::click(w, "cmdCalc");
    kit::expectMessage(app->dialogs(), rt::RuntimeError::describe(rt::ErrDivisionByZero));
}

TEST_F(RaPWindow, ChoosingAModeClearsEverythingAndIsRemembered)
{
    fill("2", "3", "4", "");
    kit::click(w, "cmdCalc");
    kit::click(w, "optType_0");
    for (const char* box : {"txtN_0", "txtN_1", "txtN_2", "txtN_3"}) EXPECT_EQ(kit::text(w, box), "") << box;
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    // The first application is closed before a new one opens the module, so the mode can only come
    // from what was stored. w has to be set again, as it pointed to the window of the old
    // application.
    app->exit();
    app = std::make_unique<kit::App>();
    w = app->open(65);
    EXPECT_EQ(kit::text(w, "lblType"), "Ratio   (A:B)");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optType_0")->isChecked());
}

} // namespace
