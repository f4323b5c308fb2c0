// Percents (module 24): the four questions from tables, then the window's kinds and their look,
// the currency toggle, the resets and the stored choices.
#include "kit/Checks.h"
#include "kit/Looks.h"
#include "kit/ToolTest.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "tools/arithmetic/PercentCalc.h"

#include <QAbstractButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Tests the four percentage questions, first as plain calls and then through the window of module
// 24. arith::solvePercent takes the kind, two typed strings and the currency choice, and returns
// an answer or a message, with the number of the box to return to where one is at fault. In the
// window each kind owns two neighbouring txtN_ boxes, so kind k uses boxes 2k and 2k + 1, and only
// the chosen kind's pair is enabled. Choosing a kind also recolours the captions and can start a
// calculation, and both the kind and the currency choice outlive a restart.
TEST(PercentCalc, AnswersEachKind)
{
    struct Case {
        int kind;
        const char *first, *second;
        bool currency;
        const char *answer, *message;
        // Number of the txtN_ box that holds the offending zero, or -1 when no single box is
        // singled out, as with blank input.
        int focus;
    };
    // Ties are settled on the exact decimal value. 61.455 % of 63410 is 38968.6155 and goes up to
    // the even 38968.616, while 3067.5 % of 41.74 is 1280.3745 and goes down to the even 1280.374.
    // Money differs: 762.9 % of 85 is 648.465 and becomes $648.47, where the even rule would give
    // 648.46. Binary rounding errors in the product could tip such rows either way.
    const Case cases[] = {
        {arith::PercentPart, "25", "80", false, "20", "", -1},
        {arith::PercentPart, "25", "80", true, "$20.00", "", -1},
        {arith::PercentPart, "0", "80", false, "0", "", -1},
        {arith::PercentPart, "1", "1", false, "0.01", "", -1},
        {arith::PercentPart, "12.5", "8", false, "1", "", -1},
        {arith::PercentPart, "1", "0.0625", false, "0.001", "", -1},
        {arith::PercentWhole, "30", "25", false, "120", "", -1},
        {arith::PercentWhole, "30", "0", false, "", "Percentage can't equal zero", 3},
        {arith::PercentOf, "30", "120", false, "25 %", "", -1},
        {arith::PercentOf, "1", "3", false, "33.33 %", "", -1},
        {arith::PercentOf, "0", "3", false, "0 %", "", -1},
        {arith::PercentOf, "1", "0", false, "", "Whole can't equal zero", 5},
        {arith::PercentChange, "80", "60", false, "-25 %", "", -1},
        {arith::PercentChange, "80", "100", false, "25 %", "", -1},
        {arith::PercentChange, "0", "100", false, "", "'From' value can't equal zero", 6},
        {arith::PercentPart, "", "80", false, "", "Must have a value for Whole and Percent", -1},
        {arith::PercentWhole, "3", "", false, "", "Must have a value for Part and Percent", -1},
        {arith::PercentOf, "", "", false, "", "Must have a value for Part and Whole", -1},
        {arith::PercentChange, "", "1", false, "", "Must have a value for both numbers", -1},
        // Halves at the last place shown, as the decimals typed make them: to the even neighbour, and
        // money away from 0.
        {arith::PercentPart, "61.455", "63410", false, "38968.616", "", -1},
        {arith::PercentPart, "3067.5", "41.74", false, "1280.374", "", -1},
        {arith::PercentWhole, "1816.1", "14.08", false, "12898.438", "", -1},
        {arith::PercentOf, "149.38", "560", false, "26.68 %", "", -1},
        {arith::PercentOf, "91.18", "752", false, "12.12 %", "", -1},
        {arith::PercentChange, "160", "85123", false, "53101.88 %", "", -1},
        {arith::PercentPart, "50", "0.01", true, "$0.01", "", -1},
        {arith::PercentPart, "762.9", "85", true, "$648.47", "", -1},
        {arith::PercentChange, "0.1", "0.3", false, "200 %", "", -1},
        {arith::PercentChange, "0.3", "0.3", false, "0 %", "", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + c.first + " " + c.second);
        const arith::PercentResult r = arith::solvePercent(c.kind, c.first, c.second, c.currency);
        EXPECT_EQ(r.answer, c.answer);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.focus, c.focus);
    }
    // A lone point is not blank, so it gets past the missing-value check and fails only when read
    // as a number. In the next case both numbers are readable, but their quotient lies far beyond
    // the range of a double.
    EXPECT_EQ(kit::errorOf([] { arith::solvePercent(arith::PercentPart, ".", "1", false); }), rt::ErrTypeMismatch);
    EXPECT_EQ(kit::errorOf([] { arith::solvePercent(arith::PercentWhole, "1e300", "1e-300", false); }), rt::ErrOverflow);
}

class PercentWindow : public kit::ToolTest {
protected:
    PercentWindow() : ToolTest(24) {}
};

TEST_F(PercentWindow, OpensWithThePartKindActive)
{
    EXPECT_EQ(w->windowTitle(), "   Percents");
    EXPECT_EQ(w->tag(), "Mod 24   (0001 1000)   Solve Percentage Problems");
    EXPECT_TRUE(kit::enabled(w, "txtN_0"));
    // Box 2 belongs to another kind, so it must refuse input until that kind is chosen.
    EXPECT_FALSE(kit::enabled(w, "txtN_2"));
    EXPECT_EQ(kit::background(w, "txtN_1"), kit::bgr(0xFFFFC0));
    EXPECT_EQ(kit::background(w, "txtN_7"), kit::bgr(0xC0C0C0));
    EXPECT_EQ(kit::foreground(w, "lblPart_1"), kit::bgr(0xC00000));
    EXPECT_NE(kit::foreground(w, "lblPerInc_0"), kit::bgr(0xC00000));
    EXPECT_EQ(kit::tooltip(w, "lblPerInc_0"), " + for increase, - for decrease ");
    EXPECT_EQ(kit::text(w, "lblwhole_1"), "percent of what ?");
}

// The captions of the kinds not being solved read as greyed text does everywhere, at about 3:1 on
// the face as drawn; those of the kind being solved read fully. Under any desktop theme, from the
// window as opened (the Part kind chosen) through each kind chosen in turn.
TEST_F(PercentWindow, CaptionsOfOtherKindsAreGreyedAsDisabledText)
{
    // The order has to match the optSF_ numbers, because the position in this list is compared
    // with the chosen kind.
    const char* const arrays[] = {"lblPart", "lblwhole", "lblPer", "lblPerInc"};
    for (bool dark : {false, true}) {
        // Holds the dark theme for one pass of the loop only. It is created before anything is
        // drawn and ends with the pass, so the usual desktop is left untouched.
        std::optional<kit::DarkDesktop> theme;
        if (dark) theme.emplace();
        for (int chosen = 0; chosen < 4; ++chosen) {
            kit::click(w, QStringLiteral("optSF_%1").arg(chosen));
            // Drawn once per choice, after the click, and shared by all the captions checked
            // below.
            const QImage picture = kit::drawn(w);
            for (int kind = 0; kind < 4; ++kind) {
                for (int i = 0; i < 3; ++i) {
                    QWidget* caption = kit::find(w, QStringLiteral("%1_%2").arg(QLatin1String(arrays[kind])).arg(i));
                    // The placeholders completing the arrays show nothing.
                    if (kit::text(w, caption->objectName()).isEmpty()) continue;
                    // The picture covers the whole window, so the caption's rectangle is first
                    // mapped from its own coordinates to the window's. The strongest stroke is
                    // measured because the softened edges of letters would understate the
                    // contrast.
                    const kit::Ink ink =
                        kit::strokesIn(picture, QRect(caption->mapTo(w, QPoint()), caption->size())).strongest;
                    SCOPED_TRACE(QStringLiteral("%1 chosen %2, %3: %4 on %5 %6:1")
                                     .arg(dark ? "dark desktop" : "usual desktop")
                                     .arg(chosen)
                                     .arg(caption->objectName(), QColor(ink.ink).name(), QColor(ink.back).name())
                                     .arg(ink.ratio(), 0, 'f', 2)
                                     .toStdString());
                    if (kind == chosen) {
                        EXPECT_GE(ink.ratio(), 4.5);
                    } else {
                        // Greyed captions are bounded on both sides: below the lower limit they
                        // could not be read, and above the upper one they would pass for the
                        // active kind.
                        EXPECT_GE(ink.ratio(), kit::kGreyedLeast);
                        EXPECT_LE(ink.ratio(), kit::kGreyedMost);
                    }
                }
            }
        }
    }
}

TEST_F(PercentWindow, CalculatesWithEnterAndRefusesSignsAndSecondPoints)
{
    // The minus and the second point are dropped as they are typed, leaving 2.5.
    kit::type(w, "txtN_0", "-2.5.");
    EXPECT_EQ(kit::text(w, "txtN_0"), "2.5");
    // A plus is not entered either, but it moves the focus to the second box of the pair.
    kit::retype(w, "txtN_0", "25+");
    EXPECT_TRUE(kit::find(w, "txtN_1")->hasFocus());
    kit::type(w, "txtN_1", "80{ENTER}");
    EXPECT_EQ(kit::text(w, "lblAns"), "20");
    // Switching the currency does not recalculate. It clears the answer, whose format no longer
    // applies, and puts the focus on the button that brings it back.
    kit::click(w, "chkCurr");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    EXPECT_TRUE(kit::find(w, "cmdCalc")->hasFocus());
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblAns"), rt::format(20, "Currency"));
}

TEST_F(PercentWindow, ChangingKindRecomputesWhenBothBoxesHoldText)
{
    kit::click(w, "optSF_2");
    kit::type(w, "txtN_4", "1");
    kit::type(w, "txtN_5", "3");
    // Boxes 6 and 7 are empty, so this change of kind calculates nothing and must not complain
    // about missing values. The 1 and 3 stay in their disabled boxes, ready for the return.
    kit::click(w, "optSF_3");
    EXPECT_EQ(kit::text(w, "lblAns"), "");
    EXPECT_FALSE(kit::enabled(w, "txtN_4"));
    EXPECT_EQ(kit::text(w, "txtN_4"), "1");
    EXPECT_TRUE(kit::find(w, "txtN_6")->hasFocus());
    // A click on a sentence word chooses its kind; the calculation runs once.
    kit::click(w, "lblPer_0");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optSF_2")->isChecked());
    EXPECT_EQ(kit::text(w, "lblAns"), "33.33 %");
    EXPECT_EQ(kit::foreground(w, "lblPer_1"), kit::bgr(0xC00000));

    // Prepares a pair that is filled but cannot be solved, then moves away, so that coming back
    // starts a calculation that ends in a message.
    kit::click(w, "optSF_1");
    kit::type(w, "txtN_2", "30");
    kit::type(w, "txtN_3", "0");
    kit::click(w, "optSF_0");
    dialogs().clear();
    kit::click(w, "lblwhole_0");
    // Comparing the whole list proves the single run: a second calculation would add the same
    // message again.
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Percentage can't equal zero"});
    EXPECT_EQ(dialogs().lastMessage().title, "Error");
}

TEST_F(PercentWindow, ResetsAndRefusals)
{
    kit::click(w, "optSF_3");
    kit::type(w, "txtN_6", "0");
    kit::type(w, "txtN_7", "5");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "'From' value can't equal zero");
    // The box number returned with the refusal becomes the focus, so the zero can be corrected at
    // once.
    EXPECT_TRUE(kit::find(w, "txtN_6")->hasFocus());
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "txtN_6"), "");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Must have a value for both numbers");
    kit::click(w, "optSF_0");
    // The key filter lets a first point through, so a box can hold text that is no number. The
    // failure then appears as the general type mismatch text and not as a message of this window.
    kit::type(w, "txtN_0", ".");
    kit::type(w, "txtN_1", "5");
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), rt::RuntimeError::describe(rt::ErrTypeMismatch), 0);
    kit::click(w, "cmdRstAll");
    // All four pairs must be empty, including those of kinds that are disabled at this moment.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(kit::text(w, QStringLiteral("txtN_%1").arg(i)), "");
    EXPECT_TRUE(kit::find(w, "txtN_0")->hasFocus());
}

TEST_F(PercentWindow, RemembersKindAndCurrency)
{
    kit::click(w, "optSF_1");
    kit::click(w, "chkCurr");
    app->exit();
    app = std::make_unique<kit::App>();
    // The old window pointer is no use after the restart, so every later check goes through the
    // newly opened window.
    w = app->open(24);
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optSF_1")->isChecked());
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "chkCurr")->isChecked());
    // The restored kind must also have been applied: a checked button with the Part boxes still
    // enabled would mean that only the button was restored.
    EXPECT_TRUE(kit::enabled(w, "txtN_2"));
    EXPECT_FALSE(kit::enabled(w, "txtN_0"));
}

} // namespace
