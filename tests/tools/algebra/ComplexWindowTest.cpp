// The complex-number tool (module 23): typing, the five buttons, the blank-part warnings, the
// trapped errors and what clears the results.
#include "kit/ToolTest.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

// The tests work the window through its controls: they fill the four part boxes, press one of the
// cmdOper buttons and read back the expression, the answer, the message boxes and the focus.
// cmdOper_2 multiplies, cmdOper_3 divides and cmdOper_4 takes the absolute value. The cases of a
// table share one window and one record of dialogs, so numbers() replaces the text of all four
// boxes and expectMessage() empties the record before it clicks.
class ComplexWindow : public kit::ToolTest {
protected:
    ComplexWindow() : ToolTest(23) {}
    void numbers(const QString& a1, const QString& b1, const QString& a2, const QString& b2)
    {
        kit::retype(w, "txtA1", a1);
        kit::retype(w, "txtB1", b1);
        kit::retype(w, "txtA2", a2);
        kit::retype(w, "txtB2", b2);
    }
    // Clicks the button and expects exactly one message with this text and title (empty: the
    // application's title, no icon; else the exclamation icon).
    void expectMessage(int button, const QString& text, const QString& title)
    {
        // Messages of earlier cases would otherwise be counted, and the check below accepts
        // exactly one.
        dialogs().clear();
        kit::click(w, QStringLiteral("cmdOper_%1").arg(button));
        kit::expectOnlyMessage(dialogs(), text, title.isEmpty() ? rt::appTitle() : title,
                               title.isEmpty() ? 0 : int(rt::vbExclamation));
    }
};

TEST_F(ComplexWindow, OpensEmptyWithItsTagAndCaptions)
{
    EXPECT_EQ(w->windowTitle(), "   Complex Numbers");
    // The bits in the tag are the module number: 0001 0111 is 16 + 4 + 2 + 1 = 23.
    EXPECT_EQ(w->tag(), "Mod 23   (0001 0111)   Complex Number Calculations");
    for (const char* name : {"txtA1", "txtB1", "txtA2", "txtB2", "lblExp", "lblAns"}) EXPECT_EQ(kit::text(w, name), "");
    EXPECT_EQ(kit::text(w, "cmdOper_4"), "Absolute &Value");
    EXPECT_EQ(kit::tooltip(w, "cmdOper_4"), " sqrt(a^2 + b^2) ");
    EXPECT_EQ(kit::tooltip(w, "txtB2"), " Imaginary part (b) ");
    // The button has the colour its answer is written in; the next test finds the same 0xFF00 on
    // the product.
    EXPECT_EQ(kit::background(w, "cmdOper_2"), kit::bgr(0xFF00));
}

TEST_F(ComplexWindow, ButtonsWriteTheExpressionAndColouredAnswer)
{
    numbers("3", "4", "1", "-2");
    kit::click(w, "cmdOper_2");
    EXPECT_EQ(kit::text(w, "lblExp"), QString::fromUtf8("( 3 + 4 i )  ×  ( 1 – 2 i )"));
    // (3 + 4i)(1 – 2i) = 3 – 6i + 4i + 8 = 11 – 2i. The minus before the imaginary part is an en
    // dash, hence fromUtf8.
    EXPECT_EQ(kit::text(w, "lblAns"), QString::fromUtf8("( 11 – 2 i )"));
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF00));
    kit::click(w, "cmdOper_3");
    // Multiplying by the conjugate gives (3 + 4i)(1 + 2i) / 5 = (-5 + 10i) / 5. The minus of a
    // real part is a plain hyphen.
    EXPECT_EQ(kit::text(w, "lblAns"), "( -1 + 2 i )");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF0000));
    // Enter in any box adds.
    kit::type(w, "txtB2", "{END}{ENTER}");
    EXPECT_EQ(kit::text(w, "lblAns"), "( 4 + 2 i )");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF));
}

// Decimal parts whose product or quotient has an imaginary part of exactly 0: "+ 0 i", as for
// whole numbers, never "– 0 i".
TEST_F(ComplexWindow, ExactZeroPartsShowPlusZero)
{
    // In the first row the imaginary part is 0.1 × -0.9 + 0.3 × 0.3 = -0.09 + 0.09. Binary doubles
    // hold none of these decimals exactly, so a sum in doubles can leave a tiny remainder, and a
    // negative one would turn the sign. The row of whole numbers is there for comparison.
    const struct {
        const char *a1, *b1, *a2, *b2;
        int button;
        const char* answer;
    } cases[] = {
        {"0.1", "0.3", "0.3", "-0.9", 2, "( 0.3 + 0 i )"},
        {"0.9", "0.3", "0.3", "-0.1", 2, "( 0.3 + 0 i )"},
        {"0.2", "0.6", "0.3", "-0.9", 2, "( 0.6 + 0 i )"},
        {"3", "1", "3", "-1", 2, "( 10 + 0 i )"},
        {"0.3", "0.9", "0.1", "0.3", 3, "( 3 + 0 i )"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        numbers(c.a1, c.b1, c.a2, c.b2);
        kit::click(w, QStringLiteral("cmdOper_%1").arg(c.button));
        EXPECT_EQ(kit::text(w, "lblAns"), c.answer);
    }
}

TEST_F(ComplexWindow, AbsoluteValueIgnoresNumberTwo)
{
    kit::retype(w, "txtA1", "3");
    kit::retype(w, "txtB1", "4");
    kit::click(w, "cmdOper_4");
    // txtA2 and txtB2 are still blank here, which the other operations refuse with a warning.
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "lblExp"), "| 3 + 4 i |");
    EXPECT_EQ(kit::text(w, "lblAns"), "5");
    EXPECT_EQ(kit::foreground(w, "lblAns"), kit::bgr(0xFF00FF));
}

TEST_F(ComplexWindow, BlankPartsAreRefusedInOrder)
{
    struct Case {
        const char *a1, *b1, *a2, *b2;
        int button;
        const char* message;
        const char* focus;
    };
    // The parts are checked in the order a1, b1, a2, b2 and the first blank one is reported, so
    // four blanks name a1 alone. The last row shows that the absolute value still needs its own
    // two parts.
    const Case cases[] = {
        {"", "", "", "", 0, "a1 can not be blank", "txtA1"},
        {"1", "", "", "", 1, "b1 can not be blank", "txtB1"},
        {"1", "2", "", "", 2, "a2 can not be blank", "txtA2"},
        {"1", "2", "3", "", 3, "b2 can not be blank", "txtB2"},
        {"", "2", "3", "4", 4, "a1 can not be blank", "txtA1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        numbers(c.a1, c.b1, c.a2, c.b2);
        expectMessage(c.button, c.message, "Error");
        // The focus lands in the refused box, ready for the missing part to be typed.
        EXPECT_EQ(QApplication::focusWidget(), kit::find(w, c.focus));
    }
}

TEST_F(ComplexWindow, TrappedErrorsLeaveTheLabelsAsTheyWere)
{
    struct Case {
        const char *a1, *b1, *a2, *b2;
        int failing;
        const char* message;
        const char* title;
    };
    // 1E200 is a valid double, but its square, 1E400, is not, so the product and the modulus
    // overflow. Division by 0 + 0 i is reported the same way because the calculation raises an
    // overflow for it. A lone "/" or "-" can be typed but is no number, and that message carries
    // the application's title.
    const Case cases[] = {
        {"3", "4", "0", "0", 3, "Numbers are too large", "Error"},
        {"1E200", "1E200", "1E200", "1", 2, "Numbers are too large", "Error"},
        {"1E200", "1", "1", "1", 4, "Numbers are too large", "Error"},
        {"3", "4", "/", "1", 0, "Type mismatch", ""},
        {"-", "4", "1", "1", 4, "Type mismatch", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        numbers(c.a1, c.b1, c.a2, c.b2);
        // An answer on screen first (Subtract works on these when the numbers are numbers).
        const bool numeric = QString(c.a1) != "-" && QString(c.a2) != "/";
        // Left out for "/" and "-", where Subtract would fail as well and leave no answer to keep.
        if (numeric) kit::click(w, "cmdOper_1");
        // Read before the failing click, so a tool that wrote the expression first and calculated
        // afterwards would be caught.
        const QString expression = kit::text(w, "lblExp");
        const QString answer = kit::text(w, "lblAns");
        expectMessage(c.failing, c.message, c.title);
        EXPECT_EQ(kit::text(w, "lblExp"), expression);
        EXPECT_EQ(kit::text(w, "lblAns"), answer);
    }
}

TEST_F(ComplexWindow, KeysAndClearing)
{
    kit::type(w, "txtA1", "1.2.3+4");
    // The second point is dropped, and the "+" is not written but moves the typing on to the next
    // box.
    EXPECT_EQ(kit::text(w, "txtA1"), "1.23");
    kit::settle();
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtB1"));
    // The "4" after the "+" arrived in the next box.
    kit::type(w, "txtB1", "/x");
    // The slash is accepted and the letter is not.
    EXPECT_EQ(kit::text(w, "txtB1"), "4/");
    numbers("3", "4", "1", "2");
    kit::click(w, "cmdOper_0");
    EXPECT_NE(kit::text(w, "lblAns"), "");
    // Makes the 1 into 15. A single changed character must empty both labels, or the old answer
    // would stand beside new numbers.
    kit::type(w, "txtA2", "{END}5");
    EXPECT_EQ(kit::text(w, "lblExp"), "");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    // Puts results back on screen, so that the reset has labels to clear as well as boxes.
    kit::click(w, "cmdOper_0");
    kit::click(w, "cmdReset");
    for (const char* name : {"txtA1", "txtB1", "txtA2", "txtB2", "lblExp", "lblAns"}) EXPECT_EQ(kit::text(w, name), "");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtA1"));
}

} // namespace
