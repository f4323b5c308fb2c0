// The logic tool (module 43): the operations in decimal and binary, the label sizes, the
// messages, the key filter and the stored input kind.
#include "kit/BoxEntry.h"
#include "kit/Checks.h"
#include "kit/ToolTest.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "tools/conversions/LogicCalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

using conversions::LogicOp;
using conversions::logicOperation;

// Binary text comes out in groups of four digits, padded on the left: 12 is 1100 and 5 is 0101.
// Both forms of each number are shown whichever base the input was typed in.
TEST(LogicCalc, OperationsInDecimalAndBinary)
{
    // The flag says how a and b are read, not how the result is written: "00101" with binary set
    // is 5, and the expression still shows 5 beside its digits.
    struct Case {
        LogicOp op;
        bool binary;
        const char *a, *b, *expression, *answer;
        uint32_t colour;
    };
    // NOT flips the sign bit too, so 5 gives -6, written 1111 1010, and 0 gives -1, written with a
    // single group, 1111. Typed leading zeros count towards the width: the five digits 00101 fill
    // two groups, 0000 0101, while decimal 5 needs one.
    const Case cases[] = {
        {LogicOp::And, false, "12", "10", "1100 (12)  AND  (10) 1010", "(8) 1000", 0xFF},
        {LogicOp::Or, false, "12", "10", "1100 (12)  OR  (10) 1010", "(14) 1110", 0xFFFF},
        {LogicOp::Xor, false, "12", "10", "1100 (12)  XOR  (10) 1010", "(6) 0110", 0xFF0000},
        {LogicOp::Not, false, "5", "", "NOT (5) 0101", "(-6) 1111 1010", 0xFF00},
        {LogicOp::Not, false, "0", "", "NOT (0) 0000", "(-1) 1111", 0xFF00},
        {LogicOp::Not, true, "00101", "", "NOT (5) 0000 0101", "(-6) 1111 1010", 0xFF00},
        {LogicOp::And, true, "00101", "011", "0101 (5)  AND  (3) 0011", "(1) 0001", 0xFF},
        // A zero result and a zero operand have their group of zeros.
        {LogicOp::And, false, "5", "2", "0101 (5)  AND  (2) 0010", "(0) 0000", 0xFF},
        {LogicOp::Or, false, "0", "0", "0000 (0)  OR  (0) 0000", "(0) 0000", 0xFFFF},
        {LogicOp::Or, true, "111111111111111", "1", "0111 1111 1111 1111 (32767)  OR  (1) 0001",
         "(32767) 0111 1111 1111 1111", 0xFFFF},
    };
    // The expression differs from row to row, so it names the row in a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        const auto r = logicOperation(c.op, c.binary, c.a, c.b);
        EXPECT_EQ(r.expression, c.expression);
        EXPECT_EQ(r.answer, c.answer);
        EXPECT_EQ(r.colour, c.colour);
    }
}

TEST(LogicCalc, RefusedNumbers)
{
    // Binary input stops at fifteen ones, 32767, which the table above accepts; a sixteenth
    // overflows. Decimal input reaches further, to 2147483647, and the next number up is refused.
    EXPECT_EQ(kit::errorOf([] { logicOperation(LogicOp::And, true, "1111111111111111", "1"); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { logicOperation(LogicOp::And, false, "2147483648", "1"); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { logicOperation(LogicOp::Not, false, "1.5.", ""); }), rt::ErrTypeMismatch);
    // A negative number is readable but not allowed, so it raises a different error from "1.5.",
    // which is no number at all.
    EXPECT_EQ(kit::errorOf([] { logicOperation(LogicOp::Not, false, "-5", ""); }), rt::ErrInvalidCall);
    // NOT never reads the second number.
    EXPECT_EQ(kit::errorOf([] { logicOperation(LogicOp::Not, false, "5", "junk"); }), 0);
}

TEST(LogicCalc, LabelSizesByLength)
{
    // The expression keeps 12 points up to 40 characters and drops to 8 from 41, so the two rows
    // sit on either side of the step.
    const std::pair<int, int> expression[] = {{40, 12}, {41, 8}};
    for (const auto& [length, points] : expression) EXPECT_EQ(conversions::expressionPointsFor(length), points);
    // The answer's size does not simply fall with length: 28 points at 29, 18 from 30 to 43, 28
    // again at 44 and 45, then 14 at 46. A rule that only steps down would fail the rows for 44
    // and 45.
    const std::pair<int, int> answer[] = {{29, 28}, {30, 18}, {43, 18}, {44, 28}, {45, 28}, {46, 14}};
    for (const auto& [length, points] : answer) EXPECT_EQ(conversions::answerPointsFor(length), points) << length;
}

namespace {

class LogicWindow : public kit::ToolTest {
protected:
    LogicWindow() : ToolTest(43) {}
    // Fills both boxes, so a test that carries on in the same window knows its two operands
    // whatever came before.
    void enter(const QString& a, const QString& b)
    {
        kit::retype(w, "txtN_0", a);
        kit::retype(w, "txtN_1", b);
    }
};

TEST_F(LogicWindow, OperationsShowExpressionAndColouredAnswer)
{
    EXPECT_EQ(w->windowTitle(), "   Logic Operations");
    EXPECT_EQ(w->tag(), "Mod 43   (0010 1011)   Logic Operations Decimal/Binary");
    EXPECT_EQ(kit::text(w, "Label1"), "Number 1 (Dec)");
    EXPECT_EQ(kit::text(w, "Label2"), "Number 2 (Dec)");
    enter("12", "10");
    // The buttons are told apart by index: 0 is AND, 2 is NOT and 3 is XOR, as the results in
    // these tests show.
    kit::click(w, "cmdOper_0");
    EXPECT_EQ(kit::text(w, "lblExp"), "1100 (12)  AND  (10) 1010");
    EXPECT_EQ(kit::text(w, "lblAns"), "(8) 1000");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF));
    // "(8) 1000" has 8 characters and the expression 25, so both take the largest size of their
    // tables.
    EXPECT_EQ(kit::find<QLabel>(w, "lblAns")->font().pointSize(), 28);
    EXPECT_EQ(kit::find<QLabel>(w, "lblExp")->font().pointSize(), 12);
    kit::click(w, "cmdOper_3");
    EXPECT_EQ(kit::text(w, "lblAns"), "(6) 0110");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF0000));
    // A change of a box clears the results; Enter runs AND.
    kit::type(w, "txtN_1", "{END}{BS}{ENTER}");
    // The backspace turns the second number from 10 into 1, and 1100 AND 0001 leaves nothing.
    EXPECT_EQ(kit::text(w, "lblAns"), "(0) 0000");
    enter("2147483647", "2147483647");
    kit::click(w, "cmdOper_1");
    // Each number takes 39 characters of binary and 13 more for its decimal form. The expression
    // is therefore well past 40 characters and the answer, at 52, is past 45, which selects the
    // smallest size for each.
    EXPECT_EQ(kit::find<QLabel>(w, "lblExp")->font().pointSize(), 8);
    EXPECT_EQ(kit::find<QLabel>(w, "lblAns")->font().pointSize(), 14);
}

TEST_F(LogicWindow, Messages)
{
    // Both boxes are empty here, and the first is the one asked for, even by NOT, which needs no
    // other.
    kit::click(w, "cmdOper_2");
    kit::expectMessage(app->dialogs(), "Need First Number", "Error");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtN_0"));
    kit::retype(w, "txtN_0", "5");
    kit::click(w, "cmdOper_2");
    EXPECT_EQ(kit::text(w, "lblAns"), "(-6) 1111 1010");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF00));
    // The second box is still empty from the start of the test: NOT ran without it, AND does not.
    kit::click(w, "cmdOper_0");
    kit::expectMessage(app->dialogs(), "Need Two Numbers");
    enter("2147483648", "1");
    kit::click(w, "cmdOper_0");
    kit::expectMessage(app->dialogs(), "Numbers are too large", rt::vbExclamation);
}

// A box that holds more than a number is refused by its name; the junk is never echoed into the
// result nor read as its first digits.
TEST_F(LogicWindow, ABoxThatIsMoreThanANumberIsRefusedByName)
{
    const struct {
        const char* base;  // the option: 0 decimal, 1 binary
        const char *a, *b, *button, *caption;
    } cases[] = {
        {"1", "NaN", "", "cmdOper_2", "Number 1 (Bin)"},   // was "NOT (0) 0NaN"
        {"1", "12abc", "1", "cmdOper_0", "Number 1 (Bin)"}, // was read as 32
        {"1", "1", "1,5", "cmdOper_1", "Number 2 (Bin)"},   // was read as 9
        {"1", "1 1", "1", "cmdOper_3", "Number 1 (Bin)"},
        {"0", "12abc", "1", "cmdOper_0", "Number 1 (Dec)"},
        {"0", "1", "1-2", "cmdOper_3", "Number 2 (Dec)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        kit::click(w, QStringLiteral("optBase_") + c.base);
        // Typed keys would pass the filter, which drops letters and signs. Setting the text as an
        // accessibility tool does puts the whole string in the box, so the check behind the button
        // has to refuse it.
        kit::setAccessibly(w, "txtN_0", c.a);
        kit::setAccessibly(w, "txtN_1", c.b);
        // The window is shared by all rows, so earlier messages are dropped before the click that
        // must raise exactly one.
        app->dialogs().clear();
        kit::click(w, c.button);
        kit::expectOnlyMessage(app->dialogs(), kit::notANumber(c.caption));
        EXPECT_EQ(kit::text(w, "lblAns"), "");
        EXPECT_EQ(kit::text(w, "lblExp"), "");
        // The refused text stays in its box for the user to correct.
        EXPECT_EQ(kit::text(w, "txtN_0"), c.a);
        EXPECT_EQ(kit::text(w, "txtN_1"), c.b);
    }
    // Blanks around a binary number are no part of it.
    kit::click(w, "optBase_1");
    kit::setAccessibly(w, "txtN_0", " 101 ");
    kit::click(w, "cmdOper_2");
    EXPECT_EQ(kit::text(w, "lblExp"), "NOT (5) 0101");
}

TEST_F(LogicWindow, BinaryModeFilterAndSwitch)
{
    // Leaves numbers and a result on show, so that the change of base has something to clear.
    enter("12", "10");
    kit::click(w, "cmdOper_0");
    kit::click(w, "optBase_1");
    EXPECT_EQ(kit::text(w, "Label1"), "Number 1 (Bin)");
    EXPECT_EQ(kit::text(w, "txtN_0"), "");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    EXPECT_EQ(kit::text(w, "lblExp"), "");
    // The 2, the point and the minus are dropped one by one, and the digits around them still
    // arrive: 1, 0, 1, 1.
    kit::type(w, "txtN_0", "1021.-1");
    EXPECT_EQ(kit::text(w, "txtN_0"), "1011");
    // "+" moves to the next box.
    kit::type(w, "txtN_0", "{END}1+1");
    // The first 1 is added to 1011, the "+" is not entered, and the last 1 lands in the second
    // box.
    EXPECT_EQ(kit::text(w, "txtN_0"), "10111");
    EXPECT_EQ(kit::text(w, "txtN_1"), "1");
    // Sixteen ones pass the filter, since each key is valid, and are refused only when the
    // operation reads them.
    kit::retype(w, "txtN_0", "1111111111111111");
    kit::click(w, "cmdOper_2");
    kit::expectMessage(app->dialogs(), "Numbers are too large");
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "txtN_0"), "");
    EXPECT_EQ(kit::text(w, "txtN_1"), "");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtN_0"));
    // The chosen base is read back after the exit, and the reopened window must then start from
    // it, captions included.
    app->exit();
    EXPECT_EQ(rt::GetSetting("Logic", "NType", ""), "B");
    reopen();
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optBase_1")->isChecked());
    EXPECT_EQ(kit::text(w, "Label2"), "Number 2 (Bin)");
}

} // namespace
