// Roman numerals (module 13): writing and reading, the refused forms, the window's messages, its
// key filter and its stored direction.
#include "kit/BoxEntry.h"
#include "kit/Checks.h"
#include "kit/ToolTest.h"
#include "platform/Dialogs.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "tools/conversions/RomanNumerals.h"

#include <QAbstractButton>
#include <QApplication>
#include <gtest/gtest.h>

using conversions::ConvertFromRomanNumerals;
using conversions::ConvertToRomanNumerals;

TEST(RomanNumerals, WritesNumbers)
{
    // Nothing stands above M, so thousands are repeated: 4000 is MMMM, and 10239 is ten M's
    // followed by CCXXXIX for 239. Zero has no numeral and gives an empty text.
    const std::pair<int, const char*> cases[] = {
        {0, ""}, {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {90, "XC"}, {400, "CD"}, {900, "CM"},
        {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"}, {10239, "MMMMMMMMMMCCXXXIX"}, {888, "DCCCLXXXVIII"},
    };
    for (const auto& [n, text] : cases) EXPECT_EQ(ConvertToRomanNumerals(n), text) << n;
    EXPECT_EQ(kit::errorOf([] { ConvertToRomanNumerals(-5); }), rt::ErrInvalidCall);
}

TEST(RomanNumerals, ReadsEveryWrittenNumberBack)
{
    // 10239 is the largest number the window accepts. Zero is left out because it is written as an
    // empty text. The loop stops at the first mismatch, so a fault does not print thousands of
    // lines.
    for (int n = 1; n <= 10239; ++n) ASSERT_EQ(ConvertFromRomanNumerals(ConvertToRomanNumerals(n)), n) << n;
}

TEST(RomanNumerals, AcceptedAndRefusedForms)
{
    // Subtracted pairs are read as units and added up, so some unusual forms pass: IIV is 1 + 4,
    // XXC is 10 + 90, VIV is 5 + 4 and CMD is 900 + 500. The value -1 marks a refusal. V, L and D
    // may not repeat, and I, X and C may not stand four in a row, though M may.
    const std::pair<const char*, int> cases[] = {
        {"MCMXCIV", 1994}, {"MMMM", 4000}, {"IIV", 5}, {"IIX", 10}, {"XXC", 100}, {"VIV", 9}, {"IXV", 14},
        {"CMD", 1400}, {"XIIII", -1}, {"IIII", -1}, {"VV", -1}, {"LL", -1}, {"DD", -1}, {"XXXX", -1}, {"CCCC", -1},
        {"IC", -1}, {"IL", -1}, {"XM", -1}, {"VX", -1}, {"LC", -1}, {"DM", -1}, {"VL", -1}, {"LD", -1},
        {"CMM", -1}, {"IVI", -1}, {"MXVV", -1},
        // Only the seven capitals are numerals.
        {"mcm", -1}, {"M5", -1}, {"X I", -1}, {"5", -1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(ConvertFromRomanNumerals(text), value) << text;
    // 2,200,000 times 1000 is above 2147483647, so a well-formed numeral that is too long raises
    // an error where a malformed one returns -1.
    EXPECT_EQ(kit::errorOf([] { ConvertFromRomanNumerals(QString(2200000, 'M')); }), rt::ErrOverflow);
}

namespace {

class RomanWindow : public kit::ToolTest {
protected:
    RomanWindow() : ToolTest(13) {}
    // Goes through the box and the button as a user does, so the key filter applies to what is
    // typed.
    void convert(const QString& typed)
    {
        kit::retype(w, "txtIn", typed);
        kit::click(w, "cmdCalc");
    }
};

TEST_F(RomanWindow, ArabicToRoman)
{
    EXPECT_EQ(w->windowTitle(), "   Convert between Arabic and Roman Numerals");
    EXPECT_EQ(w->tag(), "Mod 13   (0000 1101)   Convert between Arabic and Roman numerals");
    EXPECT_EQ(kit::text(w, "lblOld"), "Arabic");
    EXPECT_EQ(kit::text(w, "lblNew"), "Roman");
    EXPECT_EQ(kit::tooltip(w, "txtIn"), " Enter '0 - 9' Only ");
    convert("1994");
    EXPECT_EQ(kit::text(w, "txtOut"), "MCMXCIV");
    // Deleting the last digit leaves 199 in the box and empties the result at once, before any new
    // conversion.
    kit::type(w, "txtIn", "{END}{BS}");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    // Enter converts (the default button).
    kit::type(w, "txtIn", "{ENTER}");
    // 199 is C, XC and IX: 100 + 90 + 9.
    EXPECT_EQ(kit::text(w, "txtOut"), "CXCIX");
    // Zero is accepted in silence with an empty result, unlike an empty box, which brings a
    // message.
    convert("0");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    EXPECT_TRUE(app->dialogs().messages.empty());
}

TEST_F(RomanWindow, ArabicMessages)
{
    struct Case {
        const char* typed;
        const char* message;
    };
    // 10240 is the first number refused. "/" and ":" get through the key filter, so texts such as
    // "1/2" reach the conversion and are refused there.
    const Case cases[] = {
        {"10240", "Number must be less than 10,240"},
        {"", "You need to enter an Arabic Numerial first!"},
        {"1/2", "You have entered an invalid number"},
        {"12:30", "You have entered an invalid number"},
        // Read whole: no number is judged by its first digits.
        {"10240/", "You have entered an invalid number"},
        {"99999:1", "You have entered an invalid number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Without this the message of an earlier row could be taken for this one's.
        app->dialogs().clear();
        convert(c.typed);
        const kit::Message m = app->dialogs().lastMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon(), rt::vbExclamation);
        EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn"));
        EXPECT_EQ(kit::text(w, "txtOut"), "");
    }
}

TEST_F(RomanWindow, RomanToArabic)
{
    kit::click(w, "optDir_1");
    EXPECT_EQ(kit::text(w, "lblOld"), "Roman");
    EXPECT_EQ(kit::text(w, "lblNew"), "Arabic");
    EXPECT_EQ(kit::tooltip(w, "txtIn"), " Enter 'M, D, L, C, X, V, I' Only ");
    // Small letters are turned into capitals as they are typed, and the 9, the point and the A are
    // dropped, which leaves the seven letters of 1994.
    kit::type(w, "txtIn", "mcmx9.ciAv");
    EXPECT_EQ(kit::text(w, "txtIn"), "MCMXCIV");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "txtOut"), "1994");

    // Each letter passes the filter, so the order of the letters is judged only on conversion.
    convert("IC");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    const kit::Message m = app->dialogs().lastMessage();
    EXPECT_EQ(m.text, "You have entered an invalid Roman numeral");
    EXPECT_EQ(m.flags, rt::vbOKOnly);
    // This message carries the application's title and no icon flag, where an empty box is
    // reported under "Error".
    EXPECT_EQ(m.title, rt::appTitle());

    convert("");
    kit::expectMessage(app->dialogs(), "You need to enter a Roman Numerial first!", "Error");
}

// The box holds 32,767 letters at most, so the largest numeral it takes, all M's, is 32,767,000:
// no numeral a student can enter overflows.
TEST_F(RomanWindow, TheLongestNumeralTheBoxHoldsConverts)
{
    kit::click(w, "optDir_1");
    // Text set this way is cut at the box's limit too: 40000 letters go in and 32767 stay.
    kit::setAccessibly(w, "txtIn", QString(40000, 'M'));
    EXPECT_EQ(kit::text(w, "txtIn"), QString(32767, 'M'));
    app->dialogs().clear();
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(app->dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "txtOut"), "32767000");
}

TEST_F(RomanWindow, DirectionSwitchEmptiesAndIsStored)
{
    // Puts a number and its numeral on show, so the switch has both boxes to empty.
    convert("12");
    kit::click(w, "optDir_1");
    EXPECT_EQ(kit::text(w, "txtIn"), "");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    // In the Arabic direction "/" and ":" pass the filter, letters and "." do not.
    kit::click(w, "optDir_0");
    kit::type(w, "txtIn", "1a.2/:");
    EXPECT_EQ(kit::text(w, "txtIn"), "12/:");
    kit::click(w, "optDir_1");
    app->exit();
    // The direction is stored by the exit, and the reopened window must take it up again together
    // with its captions.
    EXPECT_EQ(rt::GetSetting("Roman", "Direction", ""), "RTA");
    reopen();
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optDir_1")->isChecked());
    EXPECT_EQ(kit::text(w, "lblOld"), "Roman");
}

} // namespace
