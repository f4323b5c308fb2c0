// The financial tool (module 33): captions per calculation, the required boxes, the type box,
// trapped errors, what clears the result, and the stored choices.
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "ToolFixture.h"

#include "platform/Dialogs.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// Drives the tool's window through its controls and reads the outcome back from labels, colours,
// focus and recorded dialogs. Tests usually pick a calculation first, then fill the boxes and
// calculate, because switching the calculation empties what was typed. The same box means
// different things per calculation: box 0 is the APR for a payment but the years for a rate.
// Settings outlive a window, so the storage test exits and reopens to see them read back.
class FinanceWindow : public ToolFixture {
protected:
    FinanceWindow() : ToolFixture(33) {}
    // Fills from box 0 upwards, one text per box. A shorter list leaves the later boxes as they
    // are, so three texts don't reset the future value or the type.
    void fill(std::initializer_list<const char*> texts)
    {
        int k = 0;
        for (const char* t : texts) kit::retype(w, QStringLiteral("txtVal_%1").arg(k++), t);
    }
    QStringList captions()
    {
        QStringList out;
        for (int k = 0; k < 5; ++k) out << kit::text(w, QStringLiteral("lblVal_%1").arg(k));
        return out;
    }
};

TEST_F(FinanceWindow, OpensOnThePayment)
{
    EXPECT_EQ(w->windowTitle(), "   Financial Calculations");
    EXPECT_EQ(w->tag(), "Mod 33   (0010 0001)   Various Financial Calculations");
    EXPECT_EQ(kit::background(w, "frmFinance"), kit::bgr(0xFFC0C0));
    EXPECT_EQ(captions(), QStringList({"APR", "# Years", "Principal Val", "Future Val", "Type (0,1)"}));
    // Red marks the selected calculation on both the option and its description; 0xC00000 marks an
    // unselected one.
    EXPECT_EQ(kit::foreground(w, "optVal_0"), kit::bgr(0xFF));
    EXPECT_EQ(kit::foreground(w, "lblType_0"), kit::bgr(0xFF));
    EXPECT_EQ(kit::foreground(w, "lblType_1"), kit::bgr(0xC00000));
    EXPECT_EQ(kit::text(w, "cmbNP"), "12");
    EXPECT_EQ(kit::find<QComboBox>(w, "cmbNP")->count(), 6);
    EXPECT_EQ(kit::text(w, "Label9"), "Optiional");
    EXPECT_EQ(kit::tooltip(w, "txtVal_3"), " For a loan, leave empty ");
    EXPECT_EQ(kit::tooltip(w, "lblVal_3"), " Leave at 0 for a loan ");
    EXPECT_EQ(kit::find(w, "txtVal_1")->accessibleName(), "# Years");
}

TEST_F(FinanceWindow, EachCalculationRelabelsAndClears)
{
    const QStringList expected[] = {
        {"APR", "# Years", "Principal Val", "Future Val", "Type (0,1)"},
        {"APR", "# Years", "Payment Val", "Principal Val", "Type (0,1)"},
        {"APR", "Payment Val", "Principal Val", "Future Val", "Type (0,1)"},
        {"# Years", "Payment Val", "Principal Val", "Future Val", "Type (0,1)"},
        {"APR", "# Years", "Payment Val", "Future Val", "Type (0,1)"},
    };
    // The window opens on calculation 0, so counting down from 4 makes every step a real change
    // and ends by restoring the opening captions.
    for (int i = 4; i >= 0; --i) {
        fill({"1", "2", "3"});
        kit::click(w, "cmdCalc");
        // Through the option, or through its description.
        kit::click(w, QString(i % 2 ? "optVal_%1" : "lblType_%1").arg(i));
        EXPECT_EQ(captions(), expected[i]) << i;
        EXPECT_EQ(kit::text(w, "txtVal_0"), "");
        EXPECT_EQ(kit::text(w, "lblOut"), "");
        EXPECT_EQ(kit::foreground(w, QStringLiteral("optVal_%1").arg(i)), kit::bgr(0xFF));
        // Counting down, the neighbour (i + 1) % 5 is the calculation selected just before: 0 when
        // i is 4, then 4 when i is 3. This checks that the old selection loses its red.
        EXPECT_EQ(kit::foreground(w, QStringLiteral("lblType_%1").arg((i + 1) % 5)), kit::bgr(0xC00000));
    }
}

TEST_F(FinanceWindow, LoanPaymentCountAndRateAgree)
{
    fill({"6", "30", "100000"});
    // Enter in a box calculates just as the button does.
    kit::type(w, "txtVal_2", "{ENTER}");
    EXPECT_EQ(kit::text(w, "lblOut"), "The monthly payments will be $599.55\r\nTotal amount paid will be $215,838.19");
    kit::click(w, "optVal_2");
    // The payment is now rounded to cents, so slightly more than 360 payments are needed. The
    // count shows as 360, but the total uses the unrounded count: 360 × 599.55 would give only
    // 215,838.00.
    fill({"6", "599.55", "100000"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "There will be 360 monthly payments (30 years)\r\nTotal amount paid will be $215,838.53");
    kit::click(w, "optVal_3");
    fill({"30", "599.55", "100000"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "The Annual Percentage rate is 6%\r\nTotal amount paid will be $215,838.00");
    // Quarterly payments still read "monthly".
    kit::choose(w, "cmbNP", "4");
    // Another number of payments per year makes the shown result stale, so choosing one clears it.
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    kit::click(w, "optVal_0");
    // Five years of quarterly payments are 20 at 2 % each. The total comes from the unrounded
    // payment; 20 × 611.57 would be 12,231.40.
    fill({"8", "5", "10000"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "The monthly payments will be $611.57\r\nTotal amount paid will be $12,231.34");
}

TEST_F(FinanceWindow, APaymentCountWithoutInterestIsRoundedFromItsValue)
{
    // 18.99 / 2 is exactly 9.495: the half goes to the even 9.5.
    kit::click(w, "optVal_2");
    // The total also keeps the exact count: 9.495 × 2 is 18.99, where the displayed 9.5 would give
    // 19.00.
    fill({"0", "2", "18.99"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut").toStdString(),
              "There will be 9.5 monthly payments (0.79 years)\r\nTotal amount paid will be $18.99");
}

TEST_F(FinanceWindow, RequiredBoxesAndTheTypeBox)
{
    // Box 1 stays empty, and the focus must land there after the message.
    kit::retype(w, "txtVal_0", "6");
    kit::retype(w, "txtVal_2", "1000");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Missing Required Data", "Error", rt::vbExclamation);
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtVal_1"));

    // The type box's key filter lets 0 and 1 through in any number, so "10" can be typed and has
    // to be caught when calculating.
    fill({"6", "1", "1000", "", "10"});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Must be a single digit, either 0 or 1");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtVal_4"));
    EXPECT_EQ(kit::text(w, "lblOut"), "");

    // A box that is not a number is reported before the type box is looked at.
    dialogs().clear();
    // A lone "-" passes the key filter and isn't empty, so it gets past the required-box check and
    // fails only on conversion.
    fill({"6", "-", "1000", "", "10"});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Type mismatch", rt::appTitle(), 0);
}

TEST_F(FinanceWindow, KeyFilters)
{
    // Letters and the second point are dropped, while a minus is accepted even at the end.
    kit::type(w, "txtVal_0", "1a2.3.4-e");
    EXPECT_EQ(kit::text(w, "txtVal_0"), "12.34-");
    kit::type(w, "txtVal_4", "2310");
    EXPECT_EQ(kit::text(w, "txtVal_4"), "10");
    // "+" moves on to the next box and never reaches the text.
    kit::type(w, "txtVal_1", "5+7");
    EXPECT_EQ(kit::text(w, "txtVal_1"), "5");
    EXPECT_EQ(kit::text(w, "txtVal_2"), "7");
}

TEST_F(FinanceWindow, NoAnswerIsReported)
{
    kit::click(w, "optVal_2");
    // At 1 % a month, 1000 costs 10 in interest, so payments of 5 never reduce the debt.
    fill({"12", "5", "1000"});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Invalid procedure call or argument");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    kit::click(w, "optVal_3");
    fill({"1", "10", "1000"});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Invalid procedure call or argument");
}

TEST_F(FinanceWindow, EditsClearTheResultButClearKeepsCaptions)
{
    kit::click(w, "optVal_1");
    fill({"0", "1", "10"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblOut"), "The Future Value will be $120.00\r\nTotal interest will be $0.00");
    kit::type(w, "txtVal_3", "5");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    // Calculates again so that the Clear button has a result to remove.
    kit::click(w, "cmdCalc");
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    EXPECT_EQ(kit::text(w, "txtVal_3"), "");
    // "Payment Val" belongs to the future value calculation; the opening one would show "Principal
    // Val" here.
    EXPECT_EQ(captions()[2], "Payment Val");
}

TEST_F(FinanceWindow, ChoicesAreStoredAndCorruptOnesReadAsDefaults)
{
    kit::click(w, "optVal_4");
    kit::choose(w, "cmbNP", "3");
    // The choices are read from the settings only after the exit.
    app->exit();
    EXPECT_EQ(rt::GetSetting("Finance", "Type", ""), "PV");
    EXPECT_EQ(rt::GetSetting("Finance", "PPM", ""), "3");
    reopen();
    EXPECT_EQ(captions()[2], "Payment Val");
    // Future and present value share the caption in box 2, so the colour tells which one was
    // restored.
    EXPECT_EQ(kit::foreground(w, "optVal_4"), kit::bgr(0xFF));
    EXPECT_EQ(kit::text(w, "cmbNP"), "3");

    for (const char* ppm : {"x", "9", "-1", "1e9"}) {
        // The old window goes before the bad values are written, so nothing it stores on closing
        // can replace them.
        app.reset();
        rt::SaveSetting("Finance", "Type", "bogus");
        rt::SaveSetting("Finance", "PPM", ppm);
        reopen();
        EXPECT_EQ(kit::text(w, "cmbNP"), "12") << ppm;
        EXPECT_EQ(captions()[2], "Principal Val");
        // 120 without interest gives 10.00 only over 12 payments, so the default is used in the
        // calculation and not merely displayed.
        fill({"0", "1", "120"});
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblOut"), "The monthly payments will be $10.00\r\nTotal amount paid will be $120.00");
    }
}

} // namespace
