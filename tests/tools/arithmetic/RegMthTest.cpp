// Whole-number and decimal arithmetic (module 22): results from tables, then the window's
// operation letters, colours, messages and the stored division mode.
#include "kit/Checks.h"
#include "kit/TextSigns.h"
#include "kit/ToolTest.h"

#include "platform/RuntimeError.h"
#include "tools/arithmetic/RegMthCalc.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

namespace {

using kit::kDiv;

// Tests the four basic operations from tables, then the window that runs them from buttons and
// letter keys. The operations are numbered 0 to 3 for add, subtract, multiply and divide, and a
// flag chooses between decimal results and a quotient with remainder. Refusals come back in the
// result, while overflow, a divisor that rounds to zero and text that is no number are raised as
// runtime errors. The window tests then check how both reach the user, and that the division mode
// survives a restart.
TEST(RegMthCalc, ComputesEachOperation)
{
    struct Case {
        int index;
        const char *a, *b;
        // False asks for quotient and remainder; the false rows here are all divisions.
        bool decimal;
        QString expression;
        const char* answer;
    };
    // Decimal quotients have eight decimals, and 1 / 3000 goes to the E form while 0.001 is still
    // written out. With a remainder, the quotient is cut towards zero and the remainder shown
    // without sign: -7 / 2 is -3 R 1. Decimals are first rounded, halves up: 2.5 and 2.4 become 3
    // and 2, which gives 1 R 1.
    const Case cases[] = {
        {0, "2.5", "4", true, "(2.5)  +  (4)  =", "6.5"},
        {1, "2", "5", true, QString::fromUtf8("(2)  \u2013  (5)  ="), "-3"},
        {2, "1.5", "-4", true, QString::fromUtf8("(1.5)  \u00D7  (-4)  ="), "-6"},
        {0, "1E15", "0", true, "(1E+15)  +  (0)  =", "1E+15"},
        {3, "1", "3", true, "(1)  " + kDiv + "  (3)  =", "0.33333333"},
        {3, "1", "3000", true, "(1)  " + kDiv + "  (3000)  =", "3.33333333E-4"},
        {3, "40000", "3", true, "(40000)  " + kDiv + "  (3)  =", "13333.33333333"},
        {3, "7", "2", false, "(7)  " + kDiv + "  (2)  =", "3  R 1"},
        {3, "-7", "2", false, "(-7)  " + kDiv + "  (2)  =", "-3  R 1"},
        {3, "-7", "-2", false, "(-7)  " + kDiv + "  (-2)  =", "3  R 1"},
        {3, "5", "5", false, "(5)  " + kDiv + "  (5)  =", "1  R 0"},
        {3, "7.6", "2.2", false, "Rounded!   (8)  " + kDiv + "  (2)  =", "4  R 0"},
        {3, "2.5", "2.4", false, "Rounded!   (3)  " + kDiv + "  (2)  =", "1  R 1"},
        {3, "2", "5", false, "To use Quotient w/ Remainder, #1 must be greater than or equal to #2", ""},
        // Sizes are compared before the numbers are rounded to 16 bits: not "too large".
        {3, "3", "40000", false, "To use Quotient w/ Remainder, #1 must be greater than or equal to #2", ""},
        // The decimals typed, exactly: no residue of the binary values, halves and the bounds of the
        // scientific form decided on the quotient itself.
        {1, "123456789012.345", "123456789012", true, QString::fromUtf8("(123456789012.345)  \u2013  (123456789012)  ="), "0.345"},
        {0, "-0.3", "0.1", true, "(-0.3)  +  (0.1)  =", "-0.2"},
        {3, "551.8", "512", true, "(551.8)  " + kDiv + "  (512)  =", "1.07773438"},
        {3, "0.0007748", "0.7748", true, "(0.0007748)  " + kDiv + "  (0.7748)  =", "0.001"},
        {3, "127710", "1.2771", true, "(127710)  " + kDiv + "  (1.2771)  =", "100000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " op" + std::to_string(c.index) + " " + c.b);
        const arith::RegMthResult r = arith::calculateRegMth(c.index, c.a, c.b, c.decimal);
        // The message stays empty even in the rows where #1 is smaller than #2: that text is
        // returned in place of the expression, with no answer.
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(r.expression, c.expression);
        EXPECT_EQ(r.answer, c.answer);
    }
}

TEST(RegMthCalc, RefusesAndRaises)
{
    EXPECT_EQ(arith::calculateRegMth(0, "", "1", true).message, "Need Two Numbers");
    // Zero by zero is refused before anything is divided, in both modes alike, and the focus index
    // 1 points at the second number.
    for (bool decimal : {true, false}) {
        const arith::RegMthResult r = arith::calculateRegMth(3, "0", "0", decimal);
        EXPECT_EQ(r.message, "Can't divide by zero");
        EXPECT_EQ(r.focus, 1);
    }
    // 40000 does not fit in 16 bits, which end at 32767. The same number divides without trouble
    // in decimal mode, as the table above shows.
    EXPECT_EQ(kit::errorOf([] { arith::calculateRegMth(3, "40000", "3", false); }), rt::ErrOverflow);
    // The typed 0.4 is not zero, so it passes the check for a zero divisor, but it rounds to 0 and
    // the division then fails.
    EXPECT_EQ(kit::errorOf([] { arith::calculateRegMth(3, "5", "0.4", false); }), rt::ErrDivisionByZero);
    // Each factor fits in a double but the product 1e400 does not; in the next line the operand
    // 1e309 is itself too large.
    EXPECT_EQ(kit::errorOf([] { arith::calculateRegMth(2, "1e200", "1e200", true); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::calculateRegMth(0, "1e309", "1", true); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::calculateRegMth(0, "-", "1", true); }), rt::ErrTypeMismatch);
}

class RegMthWindow : public kit::ToolTest {
protected:
    RegMthWindow() : ToolTest(22) {}
};

TEST_F(RegMthWindow, OpensInDecimalMode)
{
    EXPECT_EQ(w->windowTitle(), "   Regular Arithmatic");
    EXPECT_EQ(w->tag(), "Mod 22   (0001 0110)   Arithmatic With Whole Numbers and Decimals");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optDiv_0")->isChecked());
    EXPECT_EQ(kit::text(w, "cmdOper_2"), "&Multiply");
    // With red in the lowest byte, 0xFFFF is red plus green, that is yellow.
    EXPECT_EQ(kit::background(w, "cmdOper_1"), kit::bgr(0xFFFF));
}

TEST_F(RegMthWindow, LettersRunTheOperationsAndAreNotTyped)
{
    // The letter starts an addition at once, which is refused because both boxes are empty, and
    // the letter does not enter the box.
    kit::type(w, "txtN_0", "a");
    kit::expectMessage(dialogs(), "Need Two Numbers");
    EXPECT_EQ(kit::text(w, "txtN_0"), "");
    kit::type(w, "txtN_0", "2.5+");
    EXPECT_TRUE(kit::find(w, "txtN_1")->hasFocus());
    kit::type(w, "txtN_1", "4A");
    EXPECT_EQ(kit::text(w, "txtN_1"), "4");
    // The addition is started again from the second box, after the capital A has shown that it is
    // not typed either.
    kit::type(w, "txtN_1", "a");
    EXPECT_EQ(kit::text(w, "lblExp"), "(2.5)  +  (4)  =");
    EXPECT_EQ(kit::text(w, "lblAns"), "6.5");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF));
    // After a result the focus returns to the first box, so the next letter is typed from there.
    EXPECT_TRUE(kit::find(w, "txtN_0")->hasFocus());
    kit::type(w, "txtN_0", "m");
    EXPECT_EQ(kit::text(w, "lblAns"), "10");
    // The answer takes the colour of its operation: red for a sum, green for a product and, in the
    // next test, blue for a quotient.
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF00));
    // Enter in the first box adds, giving 2.5 + 4 = 6.5 again in place of the product.
    kit::type(w, "txtN_0", "{ENTER}");
    EXPECT_EQ(kit::text(w, "lblAns"), "6.5");
    // A small e is put in as a capital and the star also enters E, so four keys leave 2EE1. The
    // edit clears the old answer.
    kit::retype(w, "txtN_1", "2e*1");
    EXPECT_EQ(kit::text(w, "txtN_1"), "2EE1");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
}

TEST_F(RegMthWindow, RemainderDivisionAndItsMessages)
{
    kit::click(w, "optDiv_1");
    // Choosing the remainder mode moves the focus to the divide button, the one operation it
    // concerns.
    EXPECT_TRUE(kit::find(w, "cmdOper_3")->hasFocus());
    kit::type(w, "txtN_0", "7.6");
    kit::type(w, "txtN_1", "2.2d");
    EXPECT_EQ(kit::text(w, "lblExp"), "Rounded!   (8)  " + kDiv + "  (2)  =");
    EXPECT_EQ(kit::text(w, "lblAns"), "4  R 0");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF0000));
    kit::retype(w, "txtN_0", "40000");
    kit::click(w, "cmdOper_3");
    // The overflow raised for 40000 is shown in the window's own words, whereas the rounded zero
    // divisor below gets the standard description.
    kit::expectMessage(dialogs(), "Numbers are too large", "Error");
    kit::retype(w, "txtN_0", "5");
    kit::retype(w, "txtN_1", "0.4");
    kit::click(w, "cmdOper_3");
    kit::expectMessage(dialogs(), rt::RuntimeError::describe(rt::ErrDivisionByZero), 0);
    kit::retype(w, "txtN_1", "0");
    kit::click(w, "cmdOper_3");
    // A typed zero is caught by the calculation's own check, so the text differs from the one for
    // 0.4 and the second box gets the focus.
    kit::expectMessage(dialogs(), "Can't divide by zero");
    EXPECT_TRUE(kit::find(w, "txtN_1")->hasFocus());
    kit::click(w, "optDiv_0");
    // The old result belongs to the other mode, so changing the mode clears it.
    EXPECT_EQ(kit::text(w, "lblExp"), "");
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "txtN_0"), "");
    EXPECT_TRUE(kit::find(w, "txtN_0")->hasFocus());
}

// For a remainder, a decimal is rounded to a whole number of 16 bits: up to 32767.5 and from
// -32768.5, exclusive, the division goes on with the rounded numbers; beyond, it is too large.
TEST_F(RegMthWindow, RemainderDivisionRoundsWithinSixteenBits)
{
    struct Case {
        const char* a;
        QString expression;
        const char* answer;
        const char* message;
    };
    // 32767.3 rounds to 32767, the largest 16-bit number, and 32767 = 10922 * 3 + 1. 32767.5 would
    // round to 32768, so it is refused.
    const Case cases[] = {
        {"32767.3", "Rounded!   (32767)  " + kDiv + "  (3)  =", "10922  R 1", ""},
        {"32767.5", "", "", "Numbers are too large"},
        {"-32768.6", "", "", "Numbers are too large"},
    };
    kit::click(w, "optDiv_1");
    // The mode and the divisor are set once for all rows; the loop changes the first number only.
    kit::type(w, "txtN_1", "3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        kit::retype(w, "txtN_0", c.a);
        // Drops the messages of the row before, so each row is judged by its own.
        dialogs().clear();
        kit::click(w, "cmdOper_3");
        // The refused rows expect empty texts, so the result of the first row must be gone by
        // then.
        EXPECT_EQ(kit::text(w, "lblExp"), c.expression);
        EXPECT_EQ(kit::text(w, "lblAns"), c.answer);
        if (*c.message)
            kit::expectOnlyMessage(dialogs(), c.message, "Error");
        else
            EXPECT_TRUE(dialogs().messages.empty());
    }
}

TEST_F(RegMthWindow, RemembersTheDivisionMode)
{
    // The remainder mode is chosen because decimal is the default, and finding the default again
    // would not show that anything was stored.
    kit::click(w, "optDiv_1");
    app->exit();
    app = std::make_unique<kit::App>();
    w = app->open(22);
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optDiv_1")->isChecked());
}

} // namespace
