// nPr, nCr and n! (module 40): the texts, including exponent form above 1E15, the checks and
// their messages, refused negative numbers, overflow, and the definitions.
#include "StatTestSupport.h"

#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "shell/Module1.h"
#include "tools/statistics/ProbCalc.h"

#include <QPlainTextEdit>

namespace {

TEST(ProbCalc, Texts)
{
    // One row serves both text functions, since a negative r can't be a real argument here and so
    // is free to mark the rows that want n! alone.
    struct Case {
        int n, r;  // r < 0: factorial only
        const char* text;
    };
    // The rows bracket the switch of notation: 17! is about 3.6E14 and keeps all its digits, 18!
    // is about 6.4E15 and takes the exponent form. The last row has both forms in one text, as 20
    // P 10 stays below 1E15 while 20! does not. 170! is the largest factorial a double can hold.
    const Case cases[] = {
        {5, 2, "\r\nTotal Permutations (5 P 2) = 20\r\n\r\nTotal Combinations (5 C 2) = 10\r\n\r\n5 Factorial (5!)  =  120"},
        {6, 0, "\r\nTotal Permutations (6 P 0) = 1\r\n\r\nTotal Combinations (6 C 0) = 1\r\n\r\n6 Factorial (6!)  =  720"},
        {4, 4, "\r\nTotal Permutations (4 P 4) = 24\r\n\r\nTotal Combinations (4 C 4) = 1\r\n\r\n4 Factorial (4!)  =  24"},
        {0, -1, "\r\n\r\n0 Factorial (0!)  =  1"},
        {1, -1, "\r\n\r\n1 Factorial (1!)  =  1"},
        {17, -1, "\r\n\r\n17 Factorial (17!)  =  355687428096000"},
        {18, -1, "\r\n\r\n18 Factorial (18!)  =  6.402373705728E+15"},
        {170, -1, "\r\n\r\n170 Factorial (170!)  =  7.25741561530799E+306"},
        {20, 10, "\r\nTotal Permutations (20 P 10) = 670442572800\r\n\r\nTotal Combinations (20 C 10) = 184756\r\n\r\n"
                 "20 Factorial (20!)  =  2.43290200817664E+18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The two texts differ at the start as well: the factorial alone begins with two line
        // breaks, the full text with one.
        EXPECT_EQ(c.r < 0 ? stats::factorialText(c.n) : stats::permutationsText(c.n, c.r), c.text);
    }
    EXPECT_EQ(kit::errorOf([] { stats::factorialText(171); }), rt::ErrOverflow);
    // 171 P 3 is only 171 * 170 * 169 = 4912830, but the text also ends with n!, so the overflow
    // of 171! refuses the whole result.
    EXPECT_EQ(kit::errorOf([] { stats::permutationsText(171, 3); }), rt::ErrOverflow);
    // The opposite case: 170 P 85 and 170 C 85 are large but fit a double, as does 170!, so
    // errorOf reports 0, meaning no error.
    EXPECT_EQ(kit::errorOf([] { stats::permutationsText(170, 85); }), 0);
}

class ProbWindow : public stattest::ToolTest {
protected:
    ProbWindow() : ToolTest(40) {}
    // Expected texts compared with this use "\n" alone, where the strings from
    // stats::permutationsText have "\r\n".
    QString out() { return kit::text(w, "txtOut"); }
};

TEST_F(ProbWindow, CalculatesFromTypedNumbers)
{
    EXPECT_EQ(w->windowTitle(), "   Probability");
    EXPECT_EQ(w->tag(), "Mod 40   (0010 1000)   Calculate nPr and nCr and n!");
    // "+" moves on, "." and letters are dropped; Enter calculates.
    kit::type(w, "txtN", "5.x+2{ENTER}");
    EXPECT_EQ(kit::text(w, "txtN"), "5");
    EXPECT_EQ(kit::text(w, "txtR"), "2");
    EXPECT_EQ(out(), "\nTotal Permutations (5 P 2) = 20\n\nTotal Combinations (5 C 2) = 10\n\n5 Factorial (5!)  =  120");
    // Editing r must empty the output at once, so that a result never stands beside numbers it was
    // not calculated from.
    kit::type(w, "txtR", "3");
    EXPECT_EQ(out(), "");
    // With r empty and n still 5, Calculate falls back to the factorial alone.
    kit::find<QLineEdit>(w, "txtR")->clear();
    kit::click(w, "cmdCalc");
    EXPECT_EQ(out(), "\n\n5 Factorial (5!)  =  120");
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, "txtN"), "");
    EXPECT_EQ(out(), "");
}

TEST_F(ProbWindow, MessagesAndErrors)
{
    struct Case {
        const char *n, *r, *message;
        int icon;
    };
    // The rows fix the order of the checks. A missing n is reported differently once r holds
    // anything, even "0", and for -5 and -6 the complaint is about n, not r. The rows with
    // vbOKOnly are runtime errors rather than messages of the form.
    const Case cases[] = {
        {"", "", "You need to enter at least a value for 'n'", rt::vbInformation},
        {"", "0", "If you enter value for 'r' then you need value for 'n' also", rt::vbInformation},
        {"3", "4", "r can not be larger than n", rt::vbInformation},
        {"-5", "", "n can not be less than zero", rt::vbInformation},
        {"-5", "-6", "n can not be less than zero", rt::vbInformation},
        {"5", "-2", "r can not be less than zero", rt::vbInformation},
        {"171", "", "Overflow", rt::vbOKOnly},
        {"171", "2", "Overflow", rt::vbOKOnly},
        {"40000", "", "Overflow", rt::vbOKOnly},
        {"abc", "", "Type mismatch", rt::vbOKOnly},
        {".", "2", "Type mismatch", rt::vbOKOnly},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // setText bypasses the key filter, so "abc" and "." reach the conversion, which typing
        // would not allow.
        kit::find<QLineEdit>(w, "txtN")->setText(c.n);
        kit::find<QLineEdit>(w, "txtR")->setText(c.r);
        dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectOnlyMessage(dialogs(), c.message, c.icon ? "Error" : rt::appTitle(), c.icon);
        EXPECT_EQ(out(), "");
        // The icon separates the form's own messages from runtime errors. After its own messages
        // focus goes to n, even when r is at fault.
        if (c.icon) {
            EXPECT_EQ(focused(), "txtN");
        }
    }
}

TEST_F(ProbWindow, PastedFractionsRoundHalvesToEven)
{
    // 5.5 becomes 6 and 4.5 becomes 4, giving 6 P 4 = 6 * 5 * 4 * 3 = 360. Rounding halves up
    // would give 6 P 5 = 720 instead.
    kit::find<QLineEdit>(w, "txtN")->setText("5.5");
    kit::find<QLineEdit>(w, "txtR")->setText("4.5");
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(out().contains("Total Permutations (6 P 4) = 360")) << out().toStdString();
}

TEST_F(ProbWindow, DefinitionsInMoreInfo)
{
    int size = 0;
    // The script runs while the modal window is open, the one time its font can be read. The size
    // starts at 0, so the check below fails if the script never ran.
    dialogs().modalScripts = {[&](QWidget* info) { size = kit::find(info, "txtInfo")->font().pointSize(); }};
    kit::click(w, "cmdDef");
    EXPECT_EQ(dialogs().modalWindows, std::vector<QString>{"frmMoreInfo"});
    EXPECT_EQ(size, 12);
    const QStringList lines = strMoreInfo.split("\r\n");
    // ASSERT rather than EXPECT, because the indexing up to lines[8] is out of range if the text
    // has fewer lines.
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines[1], "Calculates the number of ways 'n' items can be arranged 'r' at a time, where the order matters. ");
    EXPECT_EQ(lines[6], "nPr = n! / (n-r)!      nCr = n! / r! (n-r)!");
    EXPECT_EQ(lines[8], "Factorial. n! = n * (n - 1) * (n - 2) ... 1");
}

} // namespace
