// Fraction arithmetic (module 21): answers from tables, then the window's keys, colours and
// messages.
#include "kit/Checks.h"
#include "kit/TextSigns.h"
#include "kit/ToolTest.h"

#include "platform/RuntimeError.h"
#include "tools/arithmetic/FractionMath.h"

#include <gtest/gtest.h>

namespace {

// Tests fraction arithmetic in the two steps the window also goes through. arith::setUpFractions
// turns the typed strings into an expression text, a sign flag and an unreduced numerator and
// denominator, or a refusal message; arith::properText then reduces that pair to the answer.
// Keeping the steps apart matters because the second can fail after the first has succeeded, which
// leaves the expression on display without an answer. The window tests type into the numbered
// boxes and press the operator buttons to see this from outside.
const QString kTimes = QString(QChar(0x00D7));
using kit::kDiv;

// One operand as typed. A blank whole part is accepted and left out of the expression, whereas a
// typed 0 is shown.
struct Typed {
    const char *whole, *num, *den;
};

TEST(FractionMath, AnswersInLowestTerms)
{
    struct Case {
        // Selects the operation: 0 adds, 1 subtracts, 2 multiplies and 3 divides. The cmdOper_
        // buttons carry the same numbers.
        int index;
        Typed a, b;
        QString expression;
        const char* answer;
        bool negative;
    };
    // The mixed number 2  1/2 is worked as 5/2, so times 1/3 it gives 5/6. A zero result keeps its
    // unreduced denominator: 1/2 less 1/2 stays over 2, while 1/2 less 2/4 is put over 2 x 4 and
    // reads 0/8. Leading zeros vanish from the expression, as 007 shows.
    const Case cases[] = {
        {0, {"", "1", "2"}, {"", "1", "3"}, "(1/2)  +  (1/3)  =", "5/6", false},
        {0, {"", "3", "4"}, {"", "1", "4"}, "(3/4)  +  (1/4)  =", "1", false},
        {0, {"", "7", "3"}, {"", "0", "1"}, "(7/3)  +  (0/1)  =", "2  1/3", false},
        {2, {"2", "1", "2"}, {"", "1", "3"}, "(2  1/2)  " + kTimes + "  (1/3)  =", "5/6", false},
        {1, {"", "1", "4"}, {"", "3", "4"}, QString::fromUtf8("(1/4)  \u2013  (3/4)  ="), "1/2", true},
        {1, {"", "1", "2"}, {"", "1", "2"}, QString::fromUtf8("(1/2)  \u2013  (1/2)  ="), "0/2", false},
        {1, {"", "1", "2"}, {"", "2", "4"}, QString::fromUtf8("(1/2)  \u2013  (2/4)  ="), "0/8", false},
        {3, {"", "3", "4"}, {"", "1", "2"}, "(3/4)  " + kDiv + "  (1/2)  =", "1  1/2", false},
        {0, {"0", "007", "4"}, {"", "1", "4"}, "(0  7/4)  +  (1/4)  =", "2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression.toStdString());
        const arith::FractionProblem p = arith::setUpFractions(c.index, {c.a.whole, c.a.num, c.a.den},
                                                               {c.b.whole, c.b.num, c.b.den});
        EXPECT_EQ(p.message, "");
        EXPECT_EQ(p.expression, c.expression);
        // The sign travels only in this flag. For 1/4 less 3/4 the answer text is a plain 1/2, and
        // the caller has to write the minus.
        EXPECT_EQ(p.negative, c.negative);
        EXPECT_EQ(arith::properText(p.num, p.den), c.answer);
    }
}

TEST(FractionMath, RefusalsAndOverflows)
{
    const QString blank = "Numerators and denominators can't be blank nor denominators be zero";
    EXPECT_EQ(arith::setUpFractions(0, {"", "", "2"}, {"", "1", "2"}).message, blank);
    // A denominator is judged by its value, so 00 is refused just as 0 would be.
    EXPECT_EQ(arith::setUpFractions(0, {"", "1", "00"}, {"", "1", "2"}).message, blank);
    EXPECT_EQ(arith::setUpFractions(0, {"", "1", "2"}, {"", "1", ""}).message, blank);
    // Dividing by a fraction worth zero leaves a zero denominator for the window to refuse.
    EXPECT_EQ(arith::setUpFractions(3, {"", "3", "4"}, {"", "0", "5"}).den, 0);
    // Both parts above 32,767 at the reduction.
    const arith::FractionProblem big = arith::setUpFractions(0, {"", "40000", "50001"}, {"", "0", "1"});
    EXPECT_EQ(kit::errorOf([&] { arith::properText(big.num, big.den); }), rt::ErrOverflow);
    // 50000 x 50000 is 2,500,000,000, above the signed 32-bit limit of 2,147,483,647. The next two
    // cases pass it in other ways: a numerator too long to read, and a whole part of 70000
    // multiplied by a denominator of 70000.
    EXPECT_EQ(kit::errorOf([] { arith::setUpFractions(2, {"", "50000", "1"}, {"", "50000", "1"}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::setUpFractions(0, {"", "99999999999", "1"}, {"", "1", "1"}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::setUpFractions(0, {"70000", "1", "70000"}, {"", "1", "1"}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::setUpFractions(0, {"", "1x", "2"}, {"", "1", "1"}); }), rt::ErrTypeMismatch);
}

class FctMthWindow : public kit::ToolTest {
protected:
    FctMthWindow() : ToolTest(21) {}
};

TEST_F(FctMthWindow, TypesMixedNumbersAndShowsTheAnswerInColour)
{
    EXPECT_EQ(w->tag(), "Mod 21   (0001 0101)   Arithmatic with Fractions");
    EXPECT_EQ(w->windowTitle(), "   Fraction Math");
    // Both + and / move on to the next box, and the point leaves no trace. The doubled + steps
    // over box 3, leaving the second operand without a whole part.
    kit::type(w, "txtN_0", "2+1./2++1/3");
    const char* typed[] = {"2", "1", "2", "", "1", "3"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(kit::text(w, QStringLiteral("txtN_%1").arg(i)), typed[i]);
    kit::click(w, "cmdOper_2");
    EXPECT_EQ(kit::text(w, "lblExp"), "(2  1/2)  " + kTimes + "  (1/3)  =");
    EXPECT_EQ(kit::text(w, "lblAns"), "5/6");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF00));
    // Any answer on show belongs to the old operands, so emptying a box must clear it.
    kit::retype(w, "txtN_0", "");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    // Enter adds, whatever button was pressed last: 1/2 + 1/3 is 5/6, while repeating the
    // multiplication would give 1/6. The answer equals the earlier one but its colour differs, so
    // the colour follows the operation and not the value.
    kit::retype(w, "txtN_5", "3{ENTER}");
    EXPECT_EQ(kit::text(w, "lblAns"), "5/6");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF));
    kit::retype(w, "txtN_1", "1");
    kit::retype(w, "txtN_2", "4");
    kit::retype(w, "txtN_4", "3");
    kit::retype(w, "txtN_5", "4");
    kit::click(w, "cmdOper_1");
    EXPECT_EQ(kit::text(w, "lblAns"), "- 1/2");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFFFF));
}

TEST_F(FctMthWindow, MessagesKeepWhatWasAlreadyWritten)
{
    kit::type(w, "txtN_1", "3");
    kit::type(w, "txtN_2", "4");
    // Box 5 is still blank here, so the refusal comes before any expression is written.
    kit::type(w, "txtN_4", "0");
    kit::click(w, "cmdOper_3");
    kit::expectMessage(dialogs(), "Numerators and denominators can't be blank nor denominators be zero");
    EXPECT_EQ(kit::text(w, "lblExp"), "");
    // With 0/5 the input is complete and the expression appears. Only then is the zero denominator
    // that the division produces refused, with a different message.
    kit::type(w, "txtN_5", "5");
    kit::click(w, "cmdOper_3");
    kit::expectMessage(dialogs(), "Denominator can't be zero", "Error");
    EXPECT_EQ(kit::text(w, "lblExp"), "(3/4)  " + kDiv + "  (0/5)  =");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    // The sum can be set up, but its parts are too large to reduce. The label must therefore show
    // the new expression and no answer.
    kit::retype(w, "txtN_1", "40000");
    kit::retype(w, "txtN_2", "50001");
    kit::click(w, "cmdOper_0");
    kit::expectMessage(dialogs(), "Numbers are too large");
    EXPECT_EQ(kit::text(w, "lblExp"), "(40000/50001)  +  (0/5)  =");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "txtN_1"), "");
    EXPECT_TRUE(kit::find(w, "txtN_0")->hasFocus());
}

} // namespace
