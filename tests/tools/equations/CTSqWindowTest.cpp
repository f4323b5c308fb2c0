// The completing-the-square tool (module 67): the seventeen steps of each path compared line by
// line with their colours and weights, the empty boxes, the messages, the keys and the report.
#include "EquationTestUtil.h"

#include "platform/Colour.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Drives the window through its boxes and buttons, then checks what the output box holds, in two
// ways. Tests that care about colour and weight read the text document back as a list of lines
// with looks and compare it with a table of expected steps; the others split the plain text at the
// blank lines and check single steps by number. A separate test prints the report and expects the
// same steps in it. Messages and printed reports collect in the shared dialogs object, so a test
// that provokes several messages clears it in between.
enum Look { Plain, Bold, Blue, BoldBlue, Red, BoldRed };

// One step as it stands in the output, leading spaces included, since they are compared too. The
// expected tables and the lines read back from the window both use it.
struct Line {
    QString text;
    Look look;
};

// a = 2, b = 8, c = 6: a not 1, real roots.
const QList<Line> kRealSteps = {
    {"   Solving 2x^2 + (8x) + (6) = 0 by completing the square", Bold},
    {"   2x^2 + (8x) + (6) - (6) = 0 - (6)   :subtract 6 from both sides", Plain},
    {"        2x^2 + (8x) = -6", Bold},
    {"   [ 2x^2 + (8x ) ] / 2 = -6 / 2   :divide both sides by 2", Plain},
    {"        x^2 + (4x)       = -3", Bold},
    {"   x^2 + (4x) + (4) = -3 + (4)   :add  (1/2 middle term)^2  to both sides", Plain},
    {"        x^2 + (4x) + 4 = 1", Bold},
    {"   [ x + (2) ]^2 = 1   :LHS is now perfect square polynomial", Plain},
    {"   RHS is positive, therefore roots are real", BoldBlue},
    {"   sqrt [ ( x + (2) ) ^ 2 ] = sqrt [1 ]   :take square root of both sides", Blue},
    {"        x + (2) = \u00B1 1", BoldBlue},
    {"   x1 + (2) = 1   :solve for x1 using positive root", Blue},
    {"   x1 + (2) - (2) = 1 - (2)   :subtract 2 from both sides", Blue},
    {"        x1 = -1", BoldBlue},
    {"   x2 + (2) = -1   :solve for x2 using negative root", Blue},
    {"   x2 + (2) - (2) = -1 - (2)   :subtract 2 from both sides", Blue},
    {"        x2 = -3", BoldBlue},
};

// a = 1, b = 2, c = 5: a = 1, imaginary roots. The output starts with an empty line.
const QList<Line> kImaginarySteps = {
    {"", Bold},
    {"   Solving  x^2 + (2x) + (5) = 0  by completing the square", Bold},
    {"   x^2 + (2x) + (5) - (5) = 0 - (5)   :subtract 5 from both sides", Plain},
    {"        x^2 + (2x) = -5", Bold},
    {"   [ x^2 + (2x ) ] = -5   :since 'a' already = 1, no need to divide through", Plain},
    {"        x^2 + (2x)       = -5", Bold},
    {"   x^2 + (2x) + (1) = -5 + (1)   :add  (1/2 middle term)^2  to both sides", Plain},
    {"        x^2 + (2x) + 1 = -4", Bold},
    {"   [ x + (1) ]^2 = -4   :LHS is now perfect square polynomial", Plain},
    {"   RHS is negative, therefore roots are imaginary", BoldRed},
    {"   sqrt [ ( x + (1) ) ^ 2 ] = sqrt [-4 ]   :take square root of both sides", Red},
    {"        x + (1) = \u00B1 2 i", BoldRed},
    {"   x1 + (1) = 2 i   :solve for x1 using positive root", Red},
    {"   x1 + (1) - (1) = 2 i - (1)   :subtract 1 from both sides", Red},
    {"        x1 = -1 + 2 i", BoldRed},
    {"   x2 + (1) = -2 i   :solve for x2 using negative root", Red},
    {"   x2 + (1) - (1) = -2 i - (1)   :subtract 1 from both sides", Red},
    {"        x2 = -1 - 2 i", BoldRed},
};

class CTSqWindow : public eqtest::WindowTest {
protected:
    CTSqWindow() : WindowTest(67) {}
    // Replaces all three boxes and then solves. Editing a box empties the output, so what is read
    // afterwards comes from this run and not from the one before.
    void run(const QString& a, const QString& b, const QString& c)
    {
        kit::retype(w, "txtIn_0", a);
        kit::retype(w, "txtIn_1", b);
        kit::retype(w, "txtIn_2", c);
        kit::click(w, "cmdFactor");
    }
    QString output() { return kit::text(w, "txtOut"); }
    // The lines of the output with their looks; the blank line after each step is left out.
    QList<Line> lines()
    {
        QList<Line> out;
        const QTextDocument* doc = kit::find<QTextEdit>(w, "txtOut")->document();
        // Steps and blank lines alternate, and this flag says which is due. The empty line that
        // opens the output when a is 1 counts as an entry of its own and sets no flag, so the
        // block after it is read as a step.
        bool blankExpected = false;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            if (blankExpected) {
                // Does not stop the test: the block is skipped even if it holds text, so one
                // missing blank line can make later entries differ too.
                EXPECT_EQ(block.text(), "") << "no blank line after " << out.last().text.toStdString();
                blankExpected = false;
                continue;
            }
            // A step "s" with its two line breaks gives three blocks: "s", the blank one taken
            // above, and a last empty one that must not count as a step. An empty output has just
            // that last block and yields an empty list.
            if (!block.next().isValid()) break;  // the empty block after the last line break
            // An empty block has no fragment to ask, so its look comes from the block's own
            // character format. The opening empty line of the imaginary table gets its Bold this
            // way.
            const QTextCharFormat f = block.begin().fragment().isValid() ? block.begin().fragment().charFormat()
                                                                         : block.charFormat();
            const bool bold = f.fontWeight() == QFont::Bold;
            Look look = bold ? Bold : Plain;
            // Text without a foreground of its own is in the normal colour and stays Plain or
            // Bold.
            if (f.hasProperty(QTextFormat::ForegroundBrush)) {
                const QColor c = f.foreground().color();
                // The numbers are in blue-green-red order, so 0xFF0000 is blue and 0xFF is red.
                if (c == rt::fromBgr(0xFF0000)) look = bold ? BoldBlue : Blue;
                else if (c == rt::fromBgr(0xFF)) look = bold ? BoldRed : Red;
                else ADD_FAILURE() << "unexpected colour " << c.name().toStdString();
            }
            // Every step but the leading empty line is followed by a blank line.
            blankExpected = !block.text().isEmpty();
            out.push_back({block.text(), look});
        }
        return out;
    }
    void expectLines(const QList<Line>& expected)
    {
        const QList<Line> got = lines();
        // Equal sizes must be certain before the loop indexes both lists. A failure here leaves
        // only this helper; the calling test goes on.
        ASSERT_EQ(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].text, expected[i].text) << "line " << i;
            EXPECT_EQ(got[i].look, expected[i].look) << "line " << i << ": " << got[i].text.toStdString();
        }
    }
};

TEST_F(CTSqWindow, OpensEmpty)
{
    EXPECT_EQ(w->windowTitle(), "   Solving Quadratic Equations by Completing the Square");
    EXPECT_EQ(w->tag(), "Mod 67   (0100 0011)   Solving Quadratic Equations by Completing the Square");
    EXPECT_EQ(output(), "");
    EXPECT_EQ(kit::tooltip(w, "cmdFactor"), " Solve by Completing the Square ");
    EXPECT_EQ(kit::text(w, "cmdPrint"), "&Print Report");
    EXPECT_TRUE(kit::enabled(w, "cmdPrint"));
    EXPECT_EQ(kit::find(w, "txtIn_1")->accessibleName(), "b");
}

TEST_F(CTSqWindow, RealRootsWhenAIsNotOne)
{
    run("2", "8", "6");
    expectLines(kRealSteps);
    // Checks the raw text as well, because reading the blocks drops the blank lines and the final
    // line breaks.
    QString expected;
    for (const Line& l : kRealSteps) expected += l.text + "\n\n";
    EXPECT_EQ(output(), expected);
}

TEST_F(CTSqWindow, ImaginaryRootsWhenAIsOne)
{
    run("1", "2", "5");
    expectLines(kImaginarySteps);
}

TEST_F(CTSqWindow, EachRunStartsInTheNormalColour)
{
    // This run ends in bold red, so a colour or weight carried over would show in the first steps
    // of the next one.
    run("1", "2", "5");
    run("2", "8", "6");
    expectLines(kRealSteps);
    kit::click(w, "cmdClear");
    EXPECT_EQ(output(), "");
    run("2", "8", "6");
    expectLines(kRealSteps);
}

TEST_F(CTSqWindow, OtherPaths)
{
    struct Case {
        const char *a, *b, *c;
        int step;  // 1-based step number
        const char* text;
    };
    // For 1, 6, 5 half of 6 is 3, so 9 is added: -5 + 9 = 4, the root is 2, and x is -3 + 2 = -1
    // or -3 - 2 = -5. A right side of 0, as with 1, 2, 1, is reported as positive. With c =
    // 0.123456 the equation shows five decimals while the note beside it shows the number in full.
    const Case cases[] = {
        {"1", "6", "5", 4, "   [ x^2 + (6x ) ] = -5   :since 'a' already = 1, no need to divide through"},
        {"1", "6", "5", 9, "   RHS is positive, therefore roots are real"},
        {"1", "6", "5", 14, "        x1 = -1"},
        {"1", "6", "5", 17, "        x2 = -5"},
        {"1", "2", "1", 9, "   RHS is positive, therefore roots are real"},
        {"1", "2", "1", 14, "        x1 = -1"},
        {"1", "2", "1", 17, "        x2 = -1"},
        {"1", "0", "-4", 11, "        x + (0) = \u00B1 2"},
        {"1", "0", "-4", 14, "        x1 = 2"},
        {"1", "0", "-4", 17, "        x2 = -2"},
        {"1", "0", "0", 11, "        x + (0) = \u00B1 0"},
        {"1", "0", "0", 15, "   x2 + (0) = 0   :solve for x2 using negative root"},
        {"1", "1", "0.123456", 1, "   Solving  x^2 + (1x) + (0.12346) = 0  by completing the square"},
        {"1", "1", "0.123456", 2,
         "   x^2 + (1x) + (0.12346) - (0.12346) = 0 - (0.12346)   :subtract 0.123456 from both sides"},
        {"-1", "0", "4", 4, "   [ -1x^2 + (0x ) ] / -1 = -4 / -1   :divide both sides by -1"},
        {"-1", "0", "4", 14, "        x1 = 2"},
        {"4", "0", "1", 14, "        x1 = 0 + 0.5 i"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        run(c.a, c.b, c.c);
        QString text = output();
        // With a = 1 the output opens with a line break, which would otherwise stick to the text
        // of step 1.
        if (text.startsWith('\n')) text.remove(0, 1);
        const QStringList steps = text.split("\n\n");
        ASSERT_GE(steps.size(), c.step);
        EXPECT_EQ(steps[c.step - 1], c.text);
        EXPECT_EQ(steps.size(), 18);  // seventeen steps and the empty text after the last
        kit::expectNothingBroken(w, c.text);
    }
}

// Perfect squares typed as short decimals: the right side is exactly 0, so the roots are real
// and each is the exact decimal.
TEST_F(CTSqWindow, DecimalPerfectSquaresHaveRealRoots)
{
    struct Case {
        const char *a, *b, *c, *root;
    };
    // For 1, -0.7, 0.1225 half of -0.7 is -0.35 and its square 0.1225, so the right side is
    // -0.1225 + 0.1225 = 0. These decimals have no exact binary form, and a tiny negative
    // remainder would turn the roots imaginary.
    const Case cases[] = {
        {"1", "-0.7", "0.1225", "0.35"},
        {"1", "-0.3", "0.0225", "0.15"},
        {"4", "-1.2", "0.09", "0.15"},
        {"2.5", "-1.5", "0.225", "0.3"},
        {"1", "0.5", "0.0625", "-0.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        run(c.a, c.b, c.c);
        QString text = output();
        if (text.startsWith('\n')) text.remove(0, 1);
        const QStringList steps = text.split("\n\n");
        ASSERT_EQ(steps.size(), 18);
        EXPECT_TRUE(steps[7].endsWith(" = 0   :LHS is now perfect square polynomial")) << steps[7].toStdString();
        EXPECT_EQ(steps[8], "   RHS is positive, therefore roots are real");
        // The bracket holds half the middle term, which is the root with its sign turned: root
        // 0.35 shows as x + (-0.35).
        EXPECT_EQ(steps[10], "        x + (" + QString::number(-QString(c.root).toDouble()) + ") = \u00B1 0");
        EXPECT_EQ(steps[13], QString("        x1 = ") + c.root);
        EXPECT_EQ(steps[16], QString("        x2 = ") + c.root);
    }
}

TEST_F(CTSqWindow, EmptyBoxesAndMessages)
{
    // An empty a counts as 1, an empty b or c as 0, and the value used is written back into the
    // box.
    run("", "2", "1");
    EXPECT_EQ(kit::text(w, "txtIn_0"), "1");
    EXPECT_TRUE(output().startsWith("\n   Solving  x^2 + (2x) + (1) = 0"));
    run("1", "", "");
    EXPECT_EQ(kit::text(w, "txtIn_1"), "0");
    EXPECT_EQ(kit::text(w, "txtIn_2"), "0");
    EXPECT_TRUE(output().contains("   RHS is positive, therefore roots are real"));
    EXPECT_TRUE(dialogs().messages.empty());

    run("0", "1", "1");
    kit::Message m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Coefficient A can not be zero");
    EXPECT_EQ(m.title, "Zero value");
    EXPECT_EQ(m.flags, rt::vbOKOnly);
    EXPECT_TRUE(hasFocus("txtIn_0"));
    EXPECT_EQ(output(), "");

    // The key filter lets digits, points, slashes and minus signs through, so these texts reach
    // the box whole and fail only when they are read as numbers.
    for (const char* typed : {"1/2", "1.2.3", "-"}) {
        SCOPED_TRACE(typed);
        dialogs().clear();
        run("1", typed, "1");
        m = dialogs().lastMessage();
        EXPECT_EQ(m.text, "Type mismatch");
        EXPECT_EQ(m.title, rt::appTitle());
        EXPECT_EQ(output(), "");
    }

    // An overflow keeps the steps written before it (a tiny a shows rounded to 0).
    dialogs().clear();
    // Here a is 1E-300 and c is 1E+300. The first three steps only subtract c; the fourth divides
    // by a, and -1E+600 is beyond a double.
    kit::find<QLineEdit>(w, "txtIn_0")->setText("0." + QString(299, '0') + "1");
    kit::find<QLineEdit>(w, "txtIn_1")->setText("1");
    kit::find<QLineEdit>(w, "txtIn_2")->setText("1" + QString(300, '0'));
    kit::click(w, "cmdFactor");
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Overflow"});
    EXPECT_EQ(output().count("\n\n"), 3);
    EXPECT_TRUE(output().endsWith("        0x^2 + (1x) = -1E+300\n\n"));
}

TEST_F(CTSqWindow, KeysAndChanges)
{
    // The letters and the plus are dropped, while a second point and a minus after a digit stay.
    // The focus ends up in the next box.
    kit::type(w, "txtIn_0", "1e.2.x/3-+");
    EXPECT_EQ(kit::text(w, "txtIn_0"), "1.2./3-");
    EXPECT_TRUE(hasFocus("txtIn_1"));

    run("2", "8", "6");
    kit::type(w, "txtIn_2", "{END}1");
    EXPECT_EQ(output(), "");

    run("2", "8", "6");
    kit::click(w, "cmdClear");
    EXPECT_EQ(output(), "");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kit::text(w, QStringLiteral("txtIn_%1").arg(i)), "");

    kit::retype(w, "txtIn_0", "2");
    kit::retype(w, "txtIn_1", "8");
    // Enter in the last box solves just as the button does.
    kit::retype(w, "txtIn_2", "6{ENTER}");
    expectLines(kRealSteps);
}

TEST_F(CTSqWindow, ReportPrintsTheBoxesAndTheSteps)
{
    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    const rt::Report& empty = dialogs().printedReports[0];
    EXPECT_EQ(empty.font.family(), "Times New Roman");
    EXPECT_EQ(empty.font.pointSize(), 12);
    // The boxes are joined with " , " between them, so three empty ones leave only the separators
    // inside the brackets.
    EXPECT_EQ(empty.lines, (QStringList{"", "", "The roots of the equation (ax^2 + bx + c = 0), by completing the square",
                                        "with coefficients [a,b,c] = [ ,  , ]", "", ""}));

    run("2", "8", "6");
    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 2u);
    QStringList expected = {"", "", "The roots of the equation (ax^2 + bx + c = 0), by completing the square",
                            "with coefficients [a,b,c] = [2 , 8 , 6]", ""};
    for (const Line& l : kRealSteps) expected << l.text << "";
    // The output ends with two line breaks, which leave two empty lines after the last step: one
    // from the loop and this one.
    expected << "";
    EXPECT_EQ(dialogs().printedReports[1].lines, expected);
}

} // namespace
