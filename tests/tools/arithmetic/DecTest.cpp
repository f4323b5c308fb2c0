// Decimal to fraction (module 20): the three kinds of decimal from tables, then the window's
// layouts, messages and the stored kind.
#include "kit/Checks.h"
#include "kit/ToolTest.h"

#include "platform/RuntimeError.h"
#include "platform/Twips.h"
#include "tools/arithmetic/DecimalFraction.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Checks the conversion at two levels. The table tests hand arith::decimalToFraction its four
// strings and compare the message, the decimal text and the fraction text it returns, with
// overflow and bad digits arriving as runtime errors that kit::errorOf catches. The window tests
// then drive module 20 by widget name and read the same results from its labels, where those
// errors have become dialogs. The last test restarts the application to see that the chosen kind
// survives.
TEST(DecimalFraction, EachKind)
{
    struct Case {
        const char *kind, *integer, *nonRepeat, *digits, *decimal, *fraction;
    };
    // In the NR and XX rows the nonRepeat field plays no part: "0" with digits "5" gives 0.5, not
    // 0.05. For XY it comes first: "08" then repeating "3" is (83 - 8)/900 = 75/900 = 1/12, and
    // "12345" then "6789" is (123456789 - 12345)/999900000, which 12 reduces to 10287037/83325000.
    const Case cases[] = {
        {"NR", "2", "0", "25", "2.25  = ", "2  1/4"},
        {"NR", "0", "0", "5", "0.5  = ", "1/2"},
        {"NR", "0", "0", "0", "0.0  = ", "0/10"},
        {"NR", "0", "", "125", "0.125  = ", "1/8"},
        {"NR", "0", "0", "999999999", "0.999999999  = ", "999999999/1000000000"},
        {"XX", "0", "0", "3", "0.33...  = ", "1/3"},
        {"XX", "0", "0", "142857", "0.142857142857...  = ", "1/7"},
        // All 0s keep the denominator they make; all 9s repeating are 1, shown as 1/1.
        {"NR", "0", "0", "00", "0.00  = ", "0/100"},
        {"XX", "0", "0", "0", "0.00...  = ", "0/9"},
        {"XX", "0", "0", "9", "0.99...  = ", "1/1"},
        {"XX", "2", "", "9", "2.99...  = ", "2  1/1"},
        {"XY", "0", "9", "9", "0.999...  = ", "1/1"},
        {"XX", "1", "", "6", "1.66...  = ", "1  2/3"},
        {"XY", "0", "1", "6", "0.166...  = ", "1/6"},
        {"XY", "0", "08", "3", "0.0833...  = ", "1/12"},
        {"XY", "0", "12345", "6789", "0.1234567896789...  = ", "10287037/83325000"},
        // A negative zero integer part is the zero it reads as.
        {"NR", "-0", "0", "5", "0.5  = ", "1/2"},
        {"XX", "-0", "0", "3", "0.33...  = ", "1/3"},
        {"XY", "-0", "1", "6", "0.166...  = ", "1/6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.integer + "." + c.nonRepeat + "|" + c.digits);
        const arith::DecimalFraction r = arith::decimalToFraction({c.kind, c.integer, c.nonRepeat, c.digits});
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(r.decimal, c.decimal);
        EXPECT_EQ(r.fraction, c.fraction);
    }
}

TEST(DecimalFraction, RefusalsAndOverflows)
{
    // A blank field is reported through the message and raises nothing. Which fields count depends
    // on the kind: the nonRepeat part is needed for XY alone.
    const QString all = "All fields must be filled in";
    EXPECT_EQ(arith::decimalToFraction({"NR", "0", "0", ""}).message, all);
    EXPECT_EQ(arith::decimalToFraction({"XX", "", "0", "3"}).message, all);
    EXPECT_EQ(arith::decimalToFraction({"XY", "0", "", "3"}).message, all);
    // 1234567890 itself fits a signed 32-bit integer, but its denominator of ten billion does not.
    // Leading zeros count as digits too, so 0000000001 fails, and for XY the two digit fields
    // count together: 6 + 4 digits are also one too many.
    EXPECT_EQ(kit::errorOf([] { arith::decimalToFraction({"NR", "0", "0", "1234567890"}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::decimalToFraction({"XX", "0", "0", "0000000001"}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::decimalToFraction({"XY", "0", "123456", "7890"}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::decimalToFraction({"NR", "9999999999", "0", "5"}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { arith::decimalToFraction({"XY", "0", "1a", "3"}); }), rt::ErrTypeMismatch);
}

TEST(DecimalFraction, NineDigitNumeratorsReduceAtOnce)
{
    // A large prime numerator: lowest terms without trying every divisor below it.
    QElapsedTimer timer;
    timer.start();
    const arith::DecimalFraction r = arith::decimalToFraction({"NR", "0", "0", "999999937"});
    EXPECT_EQ(r.fraction, "999999937/1000000000");
    // The limit is in milliseconds. Euclid's method needs fewer than fifty divisions for numbers
    // of this size, while counting down from the numerator would take close to a billion steps.
    EXPECT_LT(timer.elapsed(), 100);
}

class DecWindow : public kit::ToolTest {
protected:
    DecWindow() : ToolTest(20) {}
};

TEST_F(DecWindow, OpensForTerminatingDecimals)
{
    EXPECT_EQ(w->tag(), "Mod 20   (0001 0100)   Convert a Decimal to a Fraction");
    EXPECT_EQ(w->windowTitle(), "   Convert to Fraction");
    EXPECT_EQ(kit::text(w, "lblFract"), "A b/c");
    EXPECT_FALSE(kit::visible(w, "txtNR"));
    EXPECT_FALSE(kit::visible(w, "lblRep"));
    // The test accepts either box as the next one, but the focus must have left txtInt. The 2.25
    // read further down shows that only the 2 stayed behind.
    kit::type(w, "txtInt", "2.+");
    EXPECT_TRUE(kit::find(w, "txtNR")->hasFocus() || kit::find(w, "txtDec")->hasFocus());
    kit::type(w, "txtDec", "25{ENTER}");
    EXPECT_EQ(kit::text(w, "lblDec"), "2.25  = ");
    EXPECT_EQ(kit::text(w, "lblFract"), "2  1/4");
    EXPECT_EQ(kit::foreground(w, "lblFract"), kit::bgr(0xFFFF));
    // Ten digits raise the overflow seen in the table tests. The window must turn it into its own
    // message and put the placeholder back, so that the old 2  1/4 is not left beside the new
    // input.
    kit::retype(w, "txtDec", "1234567890");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Too many digits");
    EXPECT_EQ(kit::text(w, "lblFract"), "A b/c");
}

TEST_F(DecWindow, TheHiddenBoxIsNotRequired)
{
    kit::click(w, "optType_2");
    EXPECT_TRUE(kit::visible(w, "txtNR"));
    EXPECT_EQ(kit::find(w, "txtDec")->x(), rt::twipsToPixels(2700));
    // txtNR is emptied while it is shown and then hidden by the change of kind, so the next
    // calculation succeeds only if the blank hidden box is ignored.
    kit::retype(w, "txtNR", "");
    kit::click(w, "optType_0");
    EXPECT_EQ(kit::find(w, "txtDec")->x(), rt::twipsToPixels(2190));
    kit::type(w, "txtDec", "5");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblFract"), "1/2");
    kit::click(w, "optType_2");
    EXPECT_TRUE(kit::find(w, "txtNR")->hasFocus());
    // The answer 0.166... below also proves that the 5 typed earlier is gone by now: with 56 in
    // the box the decimal would be 0.15656...
    kit::type(w, "txtDec", "6");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "All fields must be filled in", "Error");
    kit::type(w, "txtNR", "1");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblDec"), "0.166...  = ");
    EXPECT_EQ(kit::text(w, "lblFract"), "1/6");
    kit::click(w, "cmdReset");
    // Reset fills the two leading boxes with 0 rather than emptying them, so typing the digits
    // alone is enough for the next calculation.
    EXPECT_EQ(kit::text(w, "txtInt"), "0");
    EXPECT_EQ(kit::text(w, "txtNR"), "0");
    EXPECT_EQ(kit::text(w, "txtDec"), "");
    EXPECT_TRUE(kit::find(w, "txtDec")->hasFocus());
    EXPECT_EQ(kit::text(w, "lblFract"), "A b/c");
}

// The whole-number part is read as a 32-bit integer: 2147483647 is the largest it takes.
TEST_F(DecWindow, LargestWholeNumberPart)
{
    struct Case {
        const char *integer, *decimal, *fraction, *message;
    };
    const Case cases[] = {
        {"2147483647", "2147483647.5  = ", "2147483647  1/2", ""},
        {"2147483648", "", "A b/c", "Too many digits"},
    };
    // Typed once for both rows, since changing the whole number leaves the digits in place.
    kit::type(w, "txtDec", "5");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.integer);
        kit::retype(w, "txtInt", c.integer);
        dialogs().clear();
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblDec"), c.decimal);
        EXPECT_EQ(kit::text(w, "lblFract"), c.fraction);
        // An empty expected message means that no dialog may appear at all.
        if (*c.message)
            kit::expectOnlyMessage(dialogs(), c.message);
        else
            EXPECT_TRUE(dialogs().messages.empty());
    }
}

TEST_F(DecWindow, RemembersTheKind)
{
    kit::click(w, "optType_2");
    // The first application must exit before its successor is built, because the assignment
    // constructs the new one while the old object still exists.
    app->exit();
    app = std::make_unique<kit::App>();
    // The window pointer belonged to the previous application and has to be fetched again before
    // any check.
    w = app->open(20);
    EXPECT_TRUE(kit::visible(w, "txtNR"));
    EXPECT_TRUE(kit::visible(w, "lblNR"));
    EXPECT_TRUE(kit::visible(w, "lblRep"));
    EXPECT_EQ(kit::find(w, "txtDec")->x(), rt::twipsToPixels(2700));
}

} // namespace
