// The base converter (module 11): the four bases, the grouping, the key filter, the messages
// and the stored choices.
#include "kit/BoxEntry.h"
#include "kit/Checks.h"
#include "kit/ToolTest.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// Runs module 11 as a user would: pick a base, fill the number box, convert, and read the four
// result labels. The chosen base governs which keys the box accepts and how many characters it
// holds, and changing the base empties both the box and the results. Tests that need text the key
// filter would drop put it into the box directly or paste it. Refusals are checked through the
// recorded messages, which several tests clear between steps so that a message can be tied to its
// cause.
class ConvWindow : public kit::ToolTest {
protected:
    ConvWindow() : ToolTest(11) {}
    void convert(const QString& base, const QString& number)
    {
        // The base comes first, since switching to another one empties the box and would discard a
        // number typed before it.
        kit::click(w, "optBase_" + base);
        kit::retype(w, "txtNum", number);
        kit::click(w, "cmdConv");
    }
    QStringList results()
    {
        // The order is binary, octal, decimal, hexadecimal, and the expected lists in the tests
        // follow it.
        return {kit::text(w, "lblOut_2"), kit::text(w, "lblOut_8"), kit::text(w, "lblOut_10"), kit::text(w, "lblOut_16")};
    }
};

TEST_F(ConvWindow, OpensOnDecimalGroupedByFour)
{
    EXPECT_EQ(w->windowTitle(), "   Base Conversions");
    EXPECT_EQ(w->tag(), "Mod 11   (0000 1011)   Convert a Number Between Bases");
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optBase_10")->isChecked());
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optGBy_0")->isChecked());
    // Ten digits are what 2147483647, the largest number accepted, needs in decimal.
    EXPECT_EQ(kit::find<QLineEdit>(w, "txtNum")->maxLength(), 10);
    EXPECT_EQ(results(), QStringList({"", "", "", ""}));
    EXPECT_EQ(kit::background(w, "frmConv"), kit::bgr(0x80));
    EXPECT_EQ(kit::tooltip(w, "txtNum"), " Number to Convert ");
}

// The three captions under the results read at one size, the window's own, each whole.
TEST_F(ConvWindow, ResultCaptionsShareTheWindowsFont)
{
    for (const char* caption : {"Label3", "Label1", "Label2", "Label4"}) {
        SCOPED_TRACE(caption);
        EXPECT_TRUE(kit::textFits(w, caption));
        EXPECT_EQ(kit::find(w, caption)->font().pointSizeF(), w->font().pointSizeF());
    }
    EXPECT_EQ(kit::text(w, "Label2"), "Hexadecimal (base 16)");
}

TEST_F(ConvWindow, ConvertsInEveryBase)
{
    struct Case {
        const char *base, *typed, *bin4, *bin3, *oct, *dec, *hex;
    };
    // The largest value is entered in several bases and must give the same results from each.
    // Lower-case "ff" comes back as "FF", and the typed zeros of "0001" vanish from the other
    // bases.
    const Case cases[] = {
        {"10", "255", "1111 1111", "011 111 111", "377", "255", "FF"},
        {"10", "10", "1010", "001 010", "12", "10", "A"},
        {"2", "0001", "0001", "001", "1", "1", "1"},
        {"10", "2147483647", "0111 1111 1111 1111 1111 1111 1111 1111", "001 111 111 111 111 111 111 111 111 111 111",
         "17777777777", "2147483647", "7FFFFFFF"},
        {"8", "17777777777", "0111 1111 1111 1111 1111 1111 1111 1111", "001 111 111 111 111 111 111 111 111 111 111",
         "17777777777", "2147483647", "7FFFFFFF"},
        {"16", "ff", "1111 1111", "011 111 111", "377", "255", "FF"},
        {"16", "FFFF", "1111 1111 1111 1111", "001 111 111 111 111 111", "177777", "65535", "FFFF"},
        {"2", "1111111111111111111111111111111", "0111 1111 1111 1111 1111 1111 1111 1111",
         "001 111 111 111 111 111 111 111 111 111 111", "17777777777", "2147483647", "7FFFFFFF"},
        // Zero has a binary text too.
        {"10", "0", "0000", "000", "0", "0", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " " + c.typed);
        // The pass before this one ended with groups of three, so the grouping is set back before
        // converting.
        kit::click(w, "optGBy_0");
        convert(c.base, c.typed);
        EXPECT_EQ(results(), QStringList({c.bin4, c.oct, c.dec, c.hex}));
        kit::click(w, "optGBy_1");
        // A new grouping does not rewrite the result but empties all four labels, so the number
        // must be converted again.
        EXPECT_EQ(results(), QStringList({"", "", "", ""}));
        kit::click(w, "cmdConv");
        EXPECT_EQ(kit::text(w, "lblOut_2"), c.bin3);
    }
    EXPECT_TRUE(app->dialogs().messages.empty());
}

TEST_F(ConvWindow, NumbersTooLargeAndEmptyBox)
{
    // There is no binary row because the box stops at 31 digits, and 31 ones still fit. The other
    // bases can exceed the limit within their box length.
    const std::pair<const char*, const char*> tooLarge[] = {
        {"10", "2147483648"}, {"10", "9999999999"}, {"8", "20000000000"}, {"16", "80000000"}, {"16", "FFFFFFFF"},
    };
    for (const auto& [base, typed] : tooLarge) {
        SCOPED_TRACE(typed);
        // Cleared on each pass, so the last message cannot be one left by the previous number.
        app->dialogs().clear();
        convert(base, typed);
        const kit::Message m = app->dialogs().lastMessage();
        EXPECT_EQ(m.text, "The number must be less than 2,147,483,648 (dec)");
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon(), rt::vbExclamation);
        EXPECT_EQ(results(), QStringList({"", "", "", ""}));
        // The focus goes back to the box, ready for a smaller number.
        EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtNum"));
    }
    app->dialogs().clear();
    kit::click(w, "cmdReset");
    EXPECT_EQ(kit::text(w, "txtNum"), "");
    kit::click(w, "cmdConv");
    kit::expectMessage(app->dialogs(), "You must first choose a number and base", "Error");
}

TEST_F(ConvWindow, KeyFilterFollowsTheBase)
{
    const std::pair<const char*, const char*> typed[] = {
        {"2", "0120.1"}, {"8", "7890.1"}, {"10", "12a.3-4"}, {"16", "ffg.9Z"},
    };
    // Matched to the typed texts by index. In base 2 the "2" and the point of "0120.1" are
    // dropped, leaving "0101", while base 16 also raises letters, so "ffg.9Z" becomes "FF9".
    const char* kept[] = {"0101", "701", "1234", "FF9"};
    for (size_t i = 0; i < std::size(typed); ++i) {
        kit::click(w, QString("optBase_") + typed[i].first);
        kit::type(w, "txtNum", typed[i].second);
        EXPECT_EQ(kit::text(w, "txtNum"), kept[i]);
    }
    kit::click(w, "optBase_2");
    // Each length is the number of digits 2147483647 has in that base: 31 in binary, 11 in octal
    // and 8 in hexadecimal.
    EXPECT_EQ(kit::find<QLineEdit>(w, "txtNum")->maxLength(), 31);
    kit::click(w, "optBase_8");
    EXPECT_EQ(kit::find<QLineEdit>(w, "txtNum")->maxLength(), 11);
    kit::click(w, "optBase_16");
    EXPECT_EQ(kit::find<QLineEdit>(w, "txtNum")->maxLength(), 8);
}

TEST_F(ConvWindow, EnterConvertsAndSelectsTheText)
{
    kit::type(w, "txtNum", "255{ENTER}");
    EXPECT_EQ(kit::text(w, "txtNum"), "255");
    EXPECT_EQ(kit::text(w, "lblOut_16"), "FF");
    // The number stays in the box but is selected, so the next typed digit replaces it.
    EXPECT_EQ(kit::find<QLineEdit>(w, "txtNum")->selectedText(), "255");
}

TEST_F(ConvWindow, ChangesEmptyTheResults)
{
    convert("10", "255");
    // {END} puts the cursor behind the digits, so the 1 is appended and 255 becomes 2551.
    kit::type(w, "txtNum", "{END}1");
    EXPECT_EQ(results(), QStringList({"", "", "", ""}));
    kit::click(w, "cmdConv");
    EXPECT_EQ(kit::text(w, "lblOut_10"), "2551");
    kit::click(w, "optBase_16");
    // Changing the base discards the number as well as the results, as its digits might not be
    // valid in the new base.
    EXPECT_EQ(kit::text(w, "txtNum"), "");
    EXPECT_EQ(results(), QStringList({"", "", "", ""}));
}

TEST_F(ConvWindow, PastedTextIsReadSafely)
{
    // setText sends no key events, so the minus sign gets past the key filter. The text reads as a
    // decimal number, and the refusal comes as a different message from the one for text that is
    // no number.
    kit::find<QLineEdit>(w, "txtNum")->setText("-5");
    kit::click(w, "cmdConv");
    kit::expectMessage(app->dialogs(), "Invalid procedure call or argument");
    EXPECT_EQ(results(), QStringList({"", "", "", ""}));
    kit::click(w, "optBase_16");
    kit::find<QLineEdit>(w, "txtNum")->setText("1.5");
    kit::click(w, "cmdConv");
    kit::expectMessage(app->dialogs(), kit::notANumber("Number"));
}

// The binary box is read whole: a text with anything but binary digits is refused by the box's
// name, never counted character by character ("1e999" was 79, "NaN" 0).
TEST_F(ConvWindow, TextThatIsMoreThanDigitsIsRefusedByName)
{
    // Each row holds something its base does not allow, including an inner blank, a sign between
    // digits and a leading "#".
    const struct {
        const char* base;
        const char* text;
    } cases[] = {{"2", "1e999"}, {"2", "NaN"}, {"2", "1 0"}, {"2", "-1"}, {"8", "1-2"}, {"10", "12abc"}, {"16", "#ff"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.base) + " " + c.text);
        kit::click(w, QStringLiteral("optBase_") + c.base);
        kit::setAccessibly(w, "txtNum", c.text);
        // Cleared after the text is set, so that the one message expected comes from the
        // conversion.
        app->dialogs().clear();
        kit::click(w, "cmdConv");
        kit::expectOnlyMessage(app->dialogs(), kit::notANumber("Number"));
        // The refused text is left in the box for the user to correct.
        EXPECT_EQ(kit::text(w, "txtNum"), c.text);
        EXPECT_EQ(results(), QStringList({"", "", "", ""}));
    }
    // Blanks around the digits are no part of them.
    kit::click(w, "optBase_2");
    kit::setAccessibly(w, "txtNum", " 101 ");
    app->dialogs().clear();
    kit::click(w, "cmdConv");
    EXPECT_TRUE(app->dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "lblOut_10"), "5");
}

// The box's length would cut a paste silently (1234567890123 kept as 1234567890, converted to
// 499602D2): a paste past it is refused whole, naming the length, and the box keeps its number.
TEST_F(ConvWindow, PastesPastTheBoxsLengthAreRefusedWhole)
{
    // The held number is given in its own base and in decimal, so the later conversion can prove
    // it survived: FF must still convert to 255. Each pasted text is longer than its box allows,
    // for example 13 characters against 10.
    const struct {
        const char *base, *held, *heldInDecimal;
        QString pasted;
        int length;
    } cases[] = {
        {"10", "255", "255", QStringLiteral("1234567890123"), 10},
        {"16", "FF", "255", QStringLiteral("123456789AB"), 8},
        {"2", "101", "5", QString(37, u'1'), 31},
        {"8", "17", "15", QStringLiteral("123456701234"), 11},
    };
    for (const char* locale : {"en_US", "de_DE"}) {
        kit::setLocale(QString::fromLatin1(locale));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + " base " + c.base);
            kit::click(w, QStringLiteral("optBase_") + c.base);
            kit::retype(w, "txtNum", c.held);
            // With everything selected the paste would replace the whole content, so it is refused
            // for its own length and not for what is already there.
            kit::find<QLineEdit>(w, "txtNum")->selectAll();
            app->dialogs().clear();
            kit::paste(w, "txtNum", c.pasted);
            kit::expectOnlyMessage(app->dialogs(),
                                   QStringLiteral("This box takes at most %1 characters. Nothing was pasted.").arg(c.length),
                                   "Paste Error", rt::vbInformation);
            EXPECT_EQ(kit::text(w, "txtNum"), c.held);
            kit::click(w, "cmdConv");
            EXPECT_EQ(kit::text(w, "lblOut_10"), c.heldInDecimal);
            // What stays in the box counts: the same number of digits as the box holds fits over
            // them, not after them.
            const QString fits = c.pasted.left(c.length);
            // Moves the cursor to the end and drops the selection, so the paste would add to the
            // number: 3 digits and 10 more exceed 10.
            kit::find<QLineEdit>(w, "txtNum")->end(false);
            app->dialogs().clear();
            kit::paste(w, "txtNum", fits);
            EXPECT_EQ(app->dialogs().messages.size(), 1u);
            EXPECT_EQ(kit::text(w, "txtNum"), c.held);
            // Now the held digits would be replaced, so the same text fits exactly.
            kit::find<QLineEdit>(w, "txtNum")->selectAll();
            app->dialogs().clear();
            kit::paste(w, "txtNum", fits);
            EXPECT_TRUE(app->dialogs().messages.empty());
            EXPECT_EQ(kit::text(w, "txtNum"), fits);
        }
    }
    kit::click(w, "optBase_10");
    // The base was octal before this, so the switch to decimal has emptied the box and a
    // full-length paste fits.
    kit::paste(w, "txtNum", "1234567890");
    kit::click(w, "cmdConv");
    EXPECT_EQ(kit::text(w, "lblOut_16"), "499602D2");
}

TEST_F(ConvWindow, StoresBaseAndGrouping)
{
    kit::click(w, "optBase_16");
    kit::click(w, "optGBy_1");
    // Leaving the program is what writes the choices, so the settings are read after it.
    app->exit();
    EXPECT_EQ(rt::GetSetting("Conv", "Base", ""), "16");
    // The grouping is stored as a yes or no for groups of four, so the second option is saved as
    // "False".
    EXPECT_EQ(rt::GetSetting("Conv", "GBy", ""), "False");
    reopen();
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optBase_16")->isChecked());
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optGBy_1")->isChecked());
    // The restored base must bring its box length along, not just its checked button.
    EXPECT_EQ(kit::find<QLineEdit>(w, "txtNum")->maxLength(), 8);
    // A stored value that means nothing falls back to the defaults.
    app->exit();
    // Written after the exit, because leaving the program stores the current choices and would
    // overwrite them.
    rt::SaveSetting("Conv", "Base", "7");
    rt::SaveSetting("Conv", "GBy", "maybe");
    reopen();
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optBase_10")->isChecked());
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optGBy_0")->isChecked());
}

} // namespace
