// Equivalent fractions (module 19): Auto, Calculate and Manual from tables, then the window's
// boxes, labels, the Manual prompt and what a change of a box clears.
#include "kit/BoxEntry.h"
#include "kit/Checks.h"
#include "kit/TextSigns.h"
#include "kit/ToolTest.h"

#include "platform/RuntimeError.h"
#include "tools/arithmetic/EquivalentFractions.h"

#include <gtest/gtest.h>

namespace {

using kit::kDiv;

TEST(EquivalentFractions, LowestTerms)
{
    struct Case {
        const char *a, *b;
        int c, d;
        const char *decimal, *mixed;
        int factor;
    };
    const Case cases[] = {
        {"6", "8", 3, 4, "0.75", "", 2},      {"12", "18", 2, 3, "0.66666667", "", 6},
        {"7", "2", 7, 2, "3.5", "3   1/2", 1}, {"6", "3", 2, 1, "2", "", 3},
        {"0", "5", 0, 5, "0", "", 1},          {"32767", "32766", 32767, 32766, "1.00003052", "1   1/32766", 1},
        // A decimal that is a half at the ninth place goes to the even neighbour.
        {"23", "2560", 23, 2560, "0.00898438", "", 1}, {"98", "5120", 49, 2560, "0.01914062", "", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b);
        const arith::EquivalentResult r = arith::lowestTerms({c.a, c.b, "", ""});
        EXPECT_EQ(r.message, "");
        EXPECT_EQ(r.c, c.c);
        EXPECT_EQ(r.d, c.d);
        EXPECT_EQ(r.decimal, c.decimal);
        EXPECT_EQ(r.mixed, c.mixed);
        EXPECT_EQ(r.factor, kDiv + " " + QString::number(c.factor) + "  -->");
    }
    EXPECT_EQ(arith::lowestTerms({"", "4", "", ""}).message, "You need a known fraction to start");
    EXPECT_EQ(arith::lowestTerms({"3", "0", "", ""}).message, "Denominator can't be zero");
    EXPECT_EQ(kit::errorOf([] { arith::lowestTerms({"40000", "3", "", ""}); }), rt::ErrOverflow);
}

TEST(EquivalentFractions, ToAGivenDenominator)
{
    struct Case {
        const char *a, *b, *c, *d;
        const char* message;
        int result;
        const char* decimal;
    };
    const Case cases[] = {
        {"3", "4", "", "12", "", 9, "0.75"},
        {"6", "8", "", "4", "", 3, "0.75"},
        {"2", "3", "", "3", "", 2, "0.666667"},
        // 1 in the numerator is refused only where lowering would need it.
        {"1", "4", "", "4", "", 1, "0.25"},
        {"1", "4", "", "8", "", 2, "0.25"},
        {"1", "4", "", "2", "No equivalent fraction possible with 1 in the numerator", 0, ""},
        // A/B is taken in lowest terms first: 6/9 = 2/3 = 4/6.
        {"6", "9", "", "6", "", 4, "0.666667"},
        {"0", "9", "", "6", "", 0, "0"},
        {"6", "-9", "", "6", "", -4, "-0.666667"},
        {"161", "640", "", "1280", "", 322, "0.251562"},
        {"323", "640", "", "1280", "", 646, "0.504688"},
        {"2", "8", "", "2", "No equivalent fraction possible", 0, ""},
        {"3", "8", "", "4", "No equivalent fraction possible", 0, ""},
        {"3", "4", "", "6", "No equivalent fraction possible", 0, ""},
        {"", "4", "", "6", "You must have both numerator and denominator for known", 0, ""},
        {"3", "4", "1", "6", "Unknown Numerator must be blank", 0, ""},
        {"3", "4", "", "", "Unknown Denominator must not be black", 0, ""},
        {"3", "4", "", "0", "Denominator can't be zero", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b + " to " + c.d);
        const arith::EquivalentResult r = arith::toDenominator({c.a, c.b, c.c, c.d});
        EXPECT_EQ(r.message, c.message);
        if (r.message.isEmpty()) {
            EXPECT_EQ(r.c, c.result);
            EXPECT_EQ(r.decimal, c.decimal);
        }
    }
    EXPECT_EQ(kit::errorOf([] { arith::toDenominator({"20000", "1", "", "2"}); }), rt::ErrOverflow);
}

TEST(EquivalentFractions, DividingByAFactor)
{
    arith::EquivalentResult r = arith::divideByFactor({"6", "8", "", ""}, 2);
    EXPECT_EQ(r.c, 3);
    EXPECT_EQ(r.d, 4);
    EXPECT_EQ(r.decimal, "0.75");
    // 23/320 is 0.071875, a half at the sixth place.
    EXPECT_EQ(arith::divideByFactor({"46", "640", "", ""}, 2).decimal, "0.07188");
    EXPECT_EQ(arith::divideByFactor({"46", "640", "98", "640"}, 2).decimal, "0.15312");
    r = arith::divideByFactor({"6", "8", "3", "4"}, 2);
    EXPECT_EQ(r.message, "Both Num and Demom not divisible by 2");
    EXPECT_TRUE(r.plainBox);
    r = arith::divideByFactor({"6", "8", "", ""}, 3);
    EXPECT_EQ(r.message, "Both Num and Denom not divisible by 3");
    EXPECT_FALSE(r.plainBox);
    EXPECT_EQ(arith::divideByFactor({"6", "8", "3", ""}, 2).message, "Num and Denom must be blank");
    EXPECT_EQ(kit::errorOf([] { arith::divideByFactor({"6", "8", "", ""}, 0); }), rt::ErrDivisionByZero);
    EXPECT_EQ(arith::manualRefusal({"6", "", "", ""}), "You need a known fraction to start");
    EXPECT_EQ(arith::manualRefusal({"6", "0", "", ""}), "Denominator can't be zero");
    // C/D is the fraction divided when both are filled: its 0 is refused before a factor is asked.
    EXPECT_EQ(arith::manualRefusal({"6", "8", "6", "0"}), "Denominator can't be zero");
    EXPECT_EQ(arith::manualRefusal({"6", "8", "", "0"}), "");
}

class FractWindow : public kit::ToolTest {
protected:
    FractWindow() : ToolTest(19) {}
    void manual(const std::optional<QString>& answer)
    {
        dialogs().inputAnswers.push_back(answer);
        kit::click(w, "cmdManual");
    }
};

TEST_F(FractWindow, AutoShowsLowestTermsAndTheMixedNumber)
{
    EXPECT_EQ(w->tag(), "Mod 19   (0001 0011)   Work With Equivalent Fractions");
    EXPECT_EQ(w->windowTitle(), "   Equivalent Fractions");
    EXPECT_FALSE(kit::visible(w, "lblDec"));
    kit::type(w, "txtN_0", "7./2");
    EXPECT_EQ(kit::text(w, "txtN_0"), "7");
    EXPECT_EQ(kit::text(w, "txtN_1"), "2");
    kit::click(w, "cmdAuto");
    EXPECT_EQ(kit::text(w, "txtN_2"), "7");
    EXPECT_EQ(kit::text(w, "txtN_3"), "2");
    EXPECT_EQ(kit::text(w, "lblMixed"), "3   1/2");
    EXPECT_TRUE(kit::visible(w, "lblMN"));
    EXPECT_EQ(kit::text(w, "lblDec"), "3.5");
    EXPECT_EQ(kit::text(w, "lblFacN"), kDiv + " 1  -->");
    kit::retype(w, "txtN_0", "6");
    EXPECT_EQ(kit::text(w, "txtN_2"), "");
    EXPECT_FALSE(kit::visible(w, "lblMixed"));
    EXPECT_EQ(kit::text(w, "lblFacD"), "");
    kit::click(w, "cmdAuto");
    EXPECT_EQ(kit::text(w, "txtN_2"), "3");
    EXPECT_EQ(kit::text(w, "txtN_3"), "1");
    EXPECT_FALSE(kit::visible(w, "lblMixed"));
    // A fraction already in lowest terms is divided by 1 and written again.
    kit::retype(w, "txtN_0", "3");
    kit::retype(w, "txtN_1", "4");
    kit::click(w, "cmdAuto");
    EXPECT_EQ(kit::text(w, "lblFacN"), kDiv + " 1  -->");
    EXPECT_EQ(kit::text(w, "lblFacD"), kDiv + " 1  -->");
    EXPECT_EQ(kit::text(w, "txtN_2"), "3");
    EXPECT_EQ(kit::text(w, "txtN_3"), "4");
}

TEST_F(FractWindow, CalculateRaisesToTheGivenDenominator)
{
    kit::type(w, "txtN_0", "3/4");
    kit::type(w, "txtN_3", "12{ENTER}");
    EXPECT_EQ(kit::text(w, "txtN_2"), "9");
    EXPECT_EQ(kit::text(w, "lblDec"), "0.75");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Unknown Numerator must be blank", "Error");
    kit::retype(w, "txtN_0", "40000");
    kit::type(w, "txtN_3", "8");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), rt::RuntimeError::describe(rt::ErrOverflow), 0);
}

// D must be a multiple of the denominator of A/B in lowest terms; D equal to B gives A again.
TEST_F(FractWindow, CalculateFindsCOrSaysNoFractionFits)
{
    struct Case {
        const char *a, *b, *d, *c, *message;
    };
    const Case cases[] = {
        {"3", "4", "4", "3", ""},
        {"6", "8", "6", "", "No equivalent fraction possible"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b + " to " + c.d);
        kit::retype(w, "txtN_0", c.a);
        kit::retype(w, "txtN_1", c.b);
        kit::retype(w, "txtN_3", c.d);
        dialogs().clear();
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "txtN_2"), c.c);
        if (*c.message)
            kit::expectOnlyMessage(dialogs(), c.message);
        else
            EXPECT_TRUE(dialogs().messages.empty());
    }
}

TEST_F(FractWindow, ManualDividesStepByStepAndMovesTheOfferOn)
{
    kit::type(w, "txtN_0", "6/8");
    manual(QString("2"));
    EXPECT_EQ(dialogs().inputPrompts.back(), "Enter factor to divide by");
    EXPECT_EQ(kit::text(w, "txtN_2"), "3");
    EXPECT_EQ(kit::text(w, "txtN_3"), "4");
    EXPECT_EQ(kit::text(w, "lblDec"), "0.75");
    EXPECT_EQ(kit::text(w, "lblFacN"), "");
    manual(std::nullopt);  // cancelled: nothing changes, nothing said
    EXPECT_EQ(dialogs().messages.size(), 0u);
    manual(QString("2"));
    kit::expectMessage(dialogs(), "Both Num and Demom not divisible by 2", rt::appTitle(), 0);
    kit::retype(w, "txtN_0", "6");
    manual(QString("3.9"));
    kit::expectMessage(dialogs(), "Both Num and Denom not divisible by 3", rt::vbExclamation);
}

// A box that holds more than a whole number is refused by its name before anything is worked
// out: never read as 0, nor reported as a zero denominator, nor rounded (3/2.5 became 3/2).
TEST_F(FractWindow, ABoxThatIsNotAWholeNumberIsRefusedByName)
{
    const struct {
        const char *a, *b, *c, *d;
        const char* button;
        const char* caption;
    } cases[] = {
        {"abc", "4", "2", "2", "cmdCalc", "Known Numerator A"},  // C became 0
        {"abc", "4", "", "", "cmdAuto", "Known Numerator A"},     // was "Denominator can't be zero"
        {"3", "abc", "", "", "cmdAuto", "Known Denominator B"},
        {"3", "1-2", "", "", "cmdManual", "Known Denominator B"},
        {"3", "4", "", "2x", "cmdCalc", "Unknown Denominator D"},
        {"3", "2.5", "", "", "cmdAuto", "Known Denominator B"},
        {"2.5", "4", "", "", "cmdManual", "Known Numerator A"},
        {"3", "4", "", "8.5", "cmdCalc", "Unknown Denominator D"},
        {"6", "8", "1.5", "2", "cmdManual", "Unknown Numerator C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b + " " + c.button);
        const char* texts[] = {c.a, c.b, c.c, c.d};
        // D before C: a change of D empties C.
        for (int i : {0, 1, 3, 2}) kit::setAccessibly(w, QStringLiteral("txtN_%1").arg(i), texts[i]);
        dialogs().clear();
        kit::click(w, c.button);
        kit::expectOnlyMessage(dialogs(), kit::notANumber(c.caption));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(kit::text(w, QStringLiteral("txtN_%1").arg(i)), texts[i]);
        EXPECT_TRUE(dialogs().inputPrompts.empty());
    }
    // A whole number written with a point or an exponent is that number.
    kit::setAccessibly(w, "txtN_0", "3.0");
    kit::setAccessibly(w, "txtN_1", "4E0");
    dialogs().clear();
    kit::click(w, "cmdAuto");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "txtN_2") + "/" + kit::text(w, "txtN_3"), "3/4");
}

// With C and D both filled, Manual divides C/D: a D of 0 is refused as a B of 0 is, before a
// factor is asked for (a factor of 3 ended in "Division by zero", or, for a C it does not divide,
// in a message about that factor).
TEST_F(FractWindow, ManualRefusesAZeroDenominatorInCD)
{
    kit::type(w, "txtN_0", "6/8");
    kit::type(w, "txtN_3", "0");
    for (const char* c : {"6", "5"}) {
        SCOPED_TRACE(c);
        kit::retype(w, "txtN_2", c);
        dialogs().clear();
        manual(QString("3"));
        dialogs().inputAnswers.clear();
        kit::expectOnlyMessage(dialogs(), "Denominator can't be zero", "Error");
        EXPECT_TRUE(dialogs().inputPrompts.empty());
        EXPECT_EQ(kit::text(w, "txtN_2"), c);
        EXPECT_EQ(kit::text(w, "txtN_3"), "0");
        EXPECT_FALSE(kit::visible(w, "lblDec"));
    }
}

// Manual with only one of C and D divides neither pair; Calculate cannot lower a fraction with 1
// on top. Both say so in the window's words.
TEST_F(FractWindow, RefusesAHalfFilledUnknownAndLoweringAOneOnTop)
{
    kit::type(w, "txtN_0", "6/8");
    kit::type(w, "txtN_2", "3");
    manual(QString("2"));
    kit::expectOnlyMessage(dialogs(), "Num and Denom must be blank", "Error");
    EXPECT_EQ(kit::text(w, "txtN_2"), "3");
    EXPECT_EQ(kit::text(w, "txtN_3"), "");
    kit::retype(w, "txtN_0", "1");
    kit::retype(w, "txtN_1", "4");
    kit::retype(w, "txtN_3", "2");
    kit::retype(w, "txtN_2", "");
    dialogs().clear();
    kit::click(w, "cmdCalc");
    kit::expectOnlyMessage(dialogs(), "No equivalent fraction possible with 1 in the numerator", "Error");
    EXPECT_EQ(kit::text(w, "txtN_2"), "");
}

TEST_F(FractWindow, ManualWarnsAboutABadFactor)
{
    kit::type(w, "txtN_0", "6/8");
    struct Case {
        const char* answer;
        int error;
    };
    for (const Case& c : {Case{"x", rt::ErrTypeMismatch}, Case{"0", rt::ErrDivisionByZero},
                          Case{"40000", rt::ErrOverflow}}) {
        dialogs().clear();
        manual(QString(c.answer));
        ASSERT_EQ(dialogs().messages.size(), 1u) << c.answer;
        kit::expectMessage(dialogs(), rt::RuntimeError::describe(c.error));
        EXPECT_EQ(kit::text(w, "txtN_2"), "");
    }
}

} // namespace
