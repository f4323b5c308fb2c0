// The cipher window (module 39): typing, the checks and their messages, the refused keys,
// Clear, the printed report, the key boxes' leave messages and the stored keys.
#include "StatTestSupport.h"

#include "kit/Checks.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Opens the cipher window as module 39 through its base class. setIn replaces the whole input at
// once and so goes past the key filter, which lets the tests put in lower case, blanks and line
// breaks that typing would change.
class CryptoWindow : public stattest::ToolTest {
protected:
    CryptoWindow() : ToolTest(39) {}
    void setIn(const QString& text) { kit::find<QPlainTextEdit>(w, "txtIn")->setPlainText(text); }
};

TEST_F(CryptoWindow, OpensWithTheStoredKeys)
{
    EXPECT_EQ(w->windowTitle(), "   Mod 41 Cryptography");
    // The tag gives the module number in binary too: 32 + 4 + 2 + 1 = 39. The 41 in the title is
    // the size of the alphabet.
    EXPECT_EQ(w->tag(), "Mod 39   (0010 0111)   Cryptography");
    EXPECT_EQ(kit::text(w, "txtMD"), "2");
    EXPECT_EQ(kit::text(w, "txtAS"), "1");
    EXPECT_EQ(kit::tooltip(w, "lblAlpha"), " Characters ( 1 - 41 ) are in the following order ");
    EXPECT_EQ(kit::tooltip(w, "cmdClear"), " click 1x for OUT , 2x for IN  ");
}

TEST_F(CryptoWindow, TheAlphabetShowsWholeOnOneLine)
{
    auto* alphabet = kit::find<QLabel>(w, "lblAlpha");
    // Text wrapped over several lines could also fit, so the width of the text on a single line is
    // measured as well.
    EXPECT_TRUE(kit::textFits(w, "lblAlpha"));
    // Drawn at the size it fits to, the whole alphabet is one line wide.
    EXPECT_LE(QFontMetricsF(alphabet->font()).horizontalAdvance(alphabet->text()), alphabet->contentsRect().width());
}

TEST_F(CryptoWindow, TypingCapitalisesAndWritesBlanksAsUnderscores)
{
    // Small letters and the blank are changed as they are typed; the semicolon and the exclamation
    // mark are dropped.
    kit::type(w, "txtIn", "a b;c!.9");
    EXPECT_EQ(kit::text(w, "txtIn"), "A_BC.9");
    kit::type(w, "txtMD", "1x.2");
    EXPECT_EQ(kit::text(w, "txtMD"), "12");
}

TEST_F(CryptoWindow, EncodeAndDecode)
{
    // Characters count from 1, and each becomes position * 2 + 1 modulo 41: C is 3 and gives 7, G;
    // A is 1 and gives 3, C; T is 20 and gives 41, the last character, 9.
    kit::type(w, "txtIn", "cat");
    kit::click(w, "cmdEncode");
    EXPECT_EQ(kit::text(w, "txtOut"), "GC9");
    setIn("GC9");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    kit::click(w, "cmdDecode");
    EXPECT_EQ(kit::text(w, "txtOut"), "CAT");
    // Enter in a key box encodes.
    setIn("A B");
    kit::type(w, "txtAS", "{END}{ENTER}");
    // The blank counts as the underscore, position 29: 2 * 29 + 1 = 59, less 41 is 18, R.
    EXPECT_EQ(kit::text(w, "txtOut"), "CRE");
    // Any change of a key empties the output.
    kit::type(w, "txtMD", "3");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(CryptoWindow, ChecksInOrder)
{
    struct Case {
        const char *in, *md, *as, *message, *title, *focus;
    };
    // The multiplier runs from 1 to 40 because the arithmetic is modulo 41: 0 or 41 would send
    // each character to the same place, and no decoding could undo that. As 41 is prime, the
    // values between can be undone. A text that is no number gets the range message, an empty box
    // its own.
    const Case cases[] = {
        {"", "2", "1", "You must enter at least 1 character", "Input Error", "txtIn"},
        {"ABC", "", "1", "You must enter an integer", "Error", "txtMD"},
        {"ABC", "0", "1", "The multiplier must be a whole number from 1 to 40", "Error", "txtMD"},
        {"ABC", "41", "1", "The multiplier must be a whole number from 1 to 40", "Error", "txtMD"},
        {"ABC", "-3", "1", "The multiplier must be a whole number from 1 to 40", "Error", "txtMD"},
        {"ABC", "abc", "1", "The multiplier must be a whole number from 1 to 40", "Error", "txtMD"},
        {"ABC", "2", "", "You must enter an integer", "Error", "txtAS"},
        {"ABC", "2", "41", "The addend must be a whole number from 0 to 40", "Error", "txtAS"},
        {"ABC", "2", "99999", "The addend must be a whole number from 0 to 40", "Error", "txtAS"},
        {"AbC", "2", "1", "Invalid Character. must be A-Z 0-9 ? : , . _ space only", "Invalid", "txtIn"},
        {"A\nB", "2", "1", "Invalid Character. must be A-Z 0-9 ? : , . _ space only", "Invalid", "txtIn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        for (const char* decode : {"cmdEncode", "cmdDecode"}) {
            // The focus leaves the key boxes while they hold a key, then the case's texts are
            // pasted: no key filter sees them.
            kit::find<QLineEdit>(w, "txtMD")->setText("2");
            kit::find<QLineEdit>(w, "txtAS")->setText("1");
            kit::type(w, "txtIn", "");
            kit::find<QLineEdit>(w, "txtMD")->setText(c.md);
            kit::find<QLineEdit>(w, "txtAS")->setText(c.as);
            setIn(c.in);
            // Set last, because a change to the input or a key empties the output. The text must
            // survive the refused run, so a failed check may not touch the output.
            kit::find<QPlainTextEdit>(w, "txtOut")->setPlainText("KEPT");
            dialogs().clear();
            kit::click(w, decode);
            kit::expectOnlyMessage(dialogs(), c.message, c.title, rt::vbExclamation);
            EXPECT_EQ(focused(), c.focus);
            EXPECT_EQ(kit::text(w, "txtOut"), "KEPT");
        }
    }
}

TEST_F(CryptoWindow, ClearEmptiesTheOutputThenTheInput)
{
    kit::type(w, "txtIn", "ABC");
    kit::click(w, "cmdEncode");
    // The first click finds an output and empties just that; the second finds none and goes on to
    // the input.
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
    EXPECT_EQ(kit::text(w, "txtIn"), "ABC");
    EXPECT_EQ(focused(), "txtMD");
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, "txtIn"), "");
    EXPECT_EQ(focused(), "txtIn");
}

TEST_F(CryptoWindow, PrintsTheReport)
{
    kit::click(w, "cmdPrint");
    kit::expectMessage(dialogs(), "There is nothing to print", "Input error");
    EXPECT_EQ(focused(), "txtIn");
    // Input without an output: Print gives no report and moves the focus to the output box.
    setIn("ABC");
    kit::click(w, "cmdPrint");
    EXPECT_EQ(focused(), "txtOut");
    EXPECT_TRUE(dialogs().printedReports.empty());

    // 61 characters are one more than a report line takes, so both strings break into 60 and 1.
    setIn(QString(61, 'A'));
    kit::click(w, "cmdEncode");
    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    const rt::Report& report = dialogs().printedReports.front();
    EXPECT_EQ(report.font.family(), "Times New Roman");
    EXPECT_EQ(report.font.pointSize(), 12);
    const QStringList expected = {"", "", "Cryptography", "", "", "Using Encoding of:  Multiply by 2 then add 1", "", "", "",
                                  "", "Input String", "", "", QString(60, 'A'), "A", "", "", "", "Output String", "", "",
                                  QString(60, 'C'), "C"};
    EXPECT_EQ(report.lines, expected);
}

TEST_F(CryptoWindow, LeavingAnEmptyKeyBoxBringsTheFocusBack)
{
    kit::find<QLineEdit>(w, "txtMD")->clear();
    kit::type(w, "txtMD", "{TAB}");
    kit::expectMessage(dialogs(), "Must have a value");
    EXPECT_EQ(focused(), "txtMD");
    dialogs().clear();
    // The multiplier is filled again first, so that just the empty addend can raise a message.
    kit::find<QLineEdit>(w, "txtMD")->setText("2");
    kit::find<QLineEdit>(w, "txtAS")->clear();
    kit::type(w, "txtAS", "{TAB}");
    kit::expectMessage(dialogs(), "Must have value");
    EXPECT_EQ(focused(), "txtAS");
    // Both empty: one message, no endless hand-over of the focus.
    dialogs().clear();
    kit::find<QLineEdit>(w, "txtMD")->clear();
    kit::type(w, "txtMD", "");
    EXPECT_LE(dialogs().messages.size(), 2u);
}

TEST_F(CryptoWindow, KeysAreStoredAsTyped)
{
    kit::retype(w, "txtMD", "7");
    kit::find<QLineEdit>(w, "txtAS")->clear();
    app->exit();
    // The default "x" tells a missing entry from one stored empty, which matters for AS on the
    // next line.
    EXPECT_EQ(rt::GetSetting("Crypto", "MD", "x"), "7");
    EXPECT_EQ(rt::GetSetting("Crypto", "AS", "x"), "");
}

} // namespace
