// The word-problem tool (module 63): its sentences and lists, the kind switch and the stored
// kind, the ratio count, the key filters, what clears the output, Reset, Print, and "R U N" with
// its checks, its error message and its one write of the worked steps.
#include "WordTestSupport.h"
#include "kit/Checks.h"
#include "kit/Kit.h"
#include "platform/Settings.h"
#include "tools/word/WordProblems.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// bgr() takes the blue byte highest and the red byte lowest, so 0xC00000 is a dark blue and 0xFF a
// pure red. Reading these values as RGB would swap the two.
const QColor kDarkBlue = kit::bgr(0xC00000);
const QColor kRed = kit::bgr(0xFF);
// The lists of all four sentences. Both the first start and Reset must leave each at index -1,
// which is how QComboBox reports that nothing is picked.
const QStringList kLists = {"cmbCNum", "cmbCPN", "cmbCType", "cmbCSP", "cmbNML", "cmbNSP", "cmbRN", "cmbRSP"};
// The input boxes that Reset must empty. The output box is not among them, because the tests check
// it separately through out().
const QStringList kBoxes = {"txtCVal", "txtNML", "txtMult", "txtNVal", "txtR1",   "txtR2",   "txtR3",
                            "txtR4",   "txtRIn", "txtMIn_0", "txtMIn_1", "txtMIn_2", "txtMIn_3"};

// The output box shows the lines of the solver's text.
QString shown(const QString& text) { return QString(text).replace("\r\n", "\n"); }

// Each test gets its own fixture with cleared settings, a fresh App and an open word window. The
// helpers consecutive(), number(), ratio() and mixture() pick a kind and fill its sentence but
// never run it; a test then clicks "R U N" and compares out() with what the solver returns for the
// same values.
class WordWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before the window opens: a kind stored by an earlier test would otherwise
        // decide which sentence is shown first.
        kit::clearSettings();
        app = std::make_unique<kit::App>();
        open();
    }
    // Also called again by tests that have closed the window, and replaces w each time.
    // ASSERT_TRUE only leaves open() itself, so a test goes on after a failure here. The dialogs
    // are cleared so that later checks see only what the test itself caused.
    void open()
    {
        w = app->open(63);
        ASSERT_TRUE(w);
        app->dialogs().clear();
    }
    kit::ScriptedDialogs& dialogs() { return app->dialogs(); }
    // Compare this with shown(solver text), not with the solver text itself, when the text has
    // several lines: the solver separates lines with CR LF, the box with LF.
    QString out() { return kit::text(w, "txtOut"); }
    int picked(const QString& list) { return kit::find<QComboBox>(w, list)->currentIndex(); }
    bool focused(const QString& name) { return QApplication::focusWidget() == kit::find(w, name); }

    // The kind is clicked first so that the frame holding these controls is showing before
    // anything is chosen or typed in it.
    void consecutive(const QString& count, const QString& sign, const QString& type, const QString& op,
                     const QString& value)
    {
        kit::click(w, "optType_0");
        kit::choose(w, "cmbCNum", count);
        kit::choose(w, "cmbCPN", sign);
        kit::choose(w, "cmbCType", type);
        kit::choose(w, "cmbCSP", op);
        kit::retype(w, "txtCVal", value);
    }
    void number(const QString& amount, const QString& moreLess, const QString& multiple, const QString& op,
                const QString& value)
    {
        kit::click(w, "optType_1");
        kit::retype(w, "txtNML", amount);
        kit::choose(w, "cmbNML", moreLess);
        kit::retype(w, "txtMult", multiple);
        kit::choose(w, "cmbNSP", op);
        kit::retype(w, "txtNVal", value);
    }
    void ratio(const QStringList& terms, const QString& op, const QString& value)
    {
        kit::click(w, "optType_2");
        // The count has to be chosen before the terms, the operation and the value. It decides
        // which term boxes show, and a change of count clears the operation and the value, as
        // RatioCountShowsThatManyTerms expects.
        kit::choose(w, "cmbRN", QString::number(terms.size()));
        for (int i = 0; i < terms.size(); ++i) kit::retype(w, QStringLiteral("txtR%1").arg(i + 1), terms[i]);
        kit::choose(w, "cmbRSP", op);
        kit::retype(w, "txtRIn", value);
    }
    // Takes exactly four values, in the order price of A, price of B, pounds wanted, price of the
    // mixture. Unlike the ratio boxes, these are numbered from 0.
    void mixture(const QStringList& values)
    {
        kit::click(w, "optType_3");
        for (int i = 0; i < 4; ++i) kit::retype(w, QStringLiteral("txtMIn_%1").arg(i), values[i]);
    }
    // Goes through all four kinds, not just the expected one, so a frame left showing, a second
    // checked button or a caption left red fails as well.
    void expectKind(int index)
    {
        const char* frames[] = {"fraCI", "fraNum", "fraRatio", "fraMix"};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(frames[i]);
            EXPECT_EQ(kit::visible(w, frames[i]), i == index);
            EXPECT_EQ(kit::find<QRadioButton>(w, QStringLiteral("optType_%1").arg(i))->isChecked(), i == index);
            EXPECT_EQ(kit::foreground(w, QStringLiteral("optType_%1").arg(i)), i == index ? kRed : kDarkBlue);
        }
    }

    // Declared before w and owns the application, while w is a plain pointer that open() sets.
    // After w->frame()->close() the tests leave w alone until open() has run again.
    std::unique_ptr<kit::App> app;
    ModuleWindow* w = nullptr;
};

TEST_F(WordWindow, FirstStartShowsTheConsecutiveIntegerSentence)
{
    EXPECT_EQ(w->windowTitle(), "   Word Problems");
    EXPECT_EQ(w->tag(), "Mod 63   (0011 1111)   Word Problems");
    expectKind(0);
    for (const QString& list : kLists) EXPECT_EQ(picked(list), -1) << list.toStdString();
    // While the first kind is shown, fraRatio is hidden, so plain visibility would be false for
    // its children in any case. isVisibleTo(fraRatio) asks whether they would show once the frame
    // does, and that must be false until a count is chosen.
    for (const char* box : {"txtR1", "txtR2", "txtR3", "txtR4", "lblRC1", "lblRC2", "lblRC3"})
        EXPECT_FALSE(kit::find(w, box)->isVisibleTo(kit::find(w, "fraRatio"))) << box;
    EXPECT_EQ(kit::text(w, "optType_0"), "Consecutive Integer  ");
    EXPECT_EQ(kit::text(w, "optType_2").size(), 30);
    EXPECT_EQ(kit::text(w, "cmdRun"), "R U N");
    // The label leaves wide gaps between its words where the lists sit. simplified() shrinks each
    // run of blanks to one, so the check does not depend on the width of the gaps.
    const QString line = kit::text(w, "lblCI_0").simplified();
    EXPECT_EQ(line, "Find consecutive who's");
    EXPECT_EQ(kit::text(w, "lblCI_6"), "per lb. How many lbs of each must be mixed together to form");
    EXPECT_EQ(kit::text(w, "lblCI_7").simplified(), "Product \"A\" costs $ per lb. Product \"B\" costs $");
    EXPECT_EQ(kit::find<QComboBox>(w, "cmbCType")->itemText(2), "Even Integers");

    EXPECT_EQ(kit::background(w, "frmWord"), kit::bgr(0xFFFF80));
    EXPECT_EQ(kit::background(w, "txtCVal"), kit::bgr(0xC0FFFF));
    EXPECT_EQ(kit::background(w, "txtOut"), kit::bgr(0xC0FFFF));
    EXPECT_EQ(kit::foreground(w, "txtOut"), kDarkBlue);
    EXPECT_EQ(kit::foreground(w, "txtMIn_2"), kit::bgr(0xC0));
    EXPECT_EQ(kit::foreground(w, "txtRIn"), kit::bgr(0xC0));
    EXPECT_EQ(kit::foreground(w, "cmbRN"), kit::bgr(0x8000));
    EXPECT_EQ(kit::foreground(w, "cmbCSP"), QColor(Qt::black));
    EXPECT_EQ(kit::foreground(w, "lblCI_3"), kDarkBlue);
}

TEST_F(WordWindow, ControlsSitInTheGapsOfTheirLine)
{
    // Each control lies within its line's label and overlaps no other control of the line.
    struct Line {
        const char* label;
        QStringList controls;
    };
    // The controls of a line must be listed from left to right, because the loop below compares
    // each one with its predecessor.
    const Line lines[] = {{"lblCI_0", {"cmbCNum", "cmbCPN", "cmbCType"}}, {"lblCI_1", {"cmbCSP", "txtCVal"}},
                          {"lblCI_3", {"txtNML", "cmbNML", "txtMult"}},   {"lblCI_2", {"cmbNSP", "txtNVal"}},
                          {"lblCI_4", {"cmbRN", "txtR1", "lblRC1", "txtR2", "lblRC2", "txtR3", "lblRC3", "txtR4"}},
                          {"lblCI_8", {"txtMIn_2", "txtMIn_3"}}};
    for (const Line& line : lines) {
        // geometry() is relative to the parent widget, so the comparison is meaningful only while
        // a label and its controls share the same parent.
        const QRect label = kit::find(w, line.label)->geometry();
        // Starts at the label's left edge and moves to the right edge of each control checked, so
        // one pass covers both the left limit and overlaps between neighbours.
        int right = label.left();
        for (const QString& name : line.controls) {
            SCOPED_TRACE(name.toStdString());
            const QRect control = kit::find(w, name)->geometry();
            EXPECT_GE(control.left(), right);
            EXPECT_LE(control.right(), label.right());
            // One pixel of tolerance, since QRect::center() works in whole numbers and rounds when
            // the heights of label and control differ by an odd number.
            EXPECT_NEAR(control.center().y(), label.center().y(), 1);
            right = control.right();
        }
    }
}

TEST_F(WordWindow, KindIsRememberedAcrossWindows)
{
    kit::click(w, "optType_2");
    expectKind(2);
    w->frame()->close();
    // Lets the close finish before the setting is read, so the test holds whether the kind is
    // stored at the click or at closing.
    kit::settle();
    // The kind is stored as a letter, not as an index: option 0 gives "A" and option 2 gives "C".
    EXPECT_EQ(rt::GetSetting("Word", "PType", ""), "C");
    open();
    expectKind(2);
}

TEST_F(WordWindow, StoredKindOtherThanTheFourLettersReadsAsTheFirst)
{
    // The match must be exact: a lower-case "b" does not count as the second kind, and the empty
    // and two-letter values fall back to the first kind as well.
    for (const char* stored : {"Z", "b", "", "AB"}) {
        SCOPED_TRACE(stored);
        rt::SaveSetting("Word", "PType", stored);
        open();
        expectKind(0);
        consecutive("2", "Pos", "Integers", "Sum", "15");
        kit::click(w, "cmdRun");
        // Running a problem shows that the fallback kind is really in use and not merely
        // displayed. The answer is 7 + 8 = 15.
        EXPECT_EQ(out(), shown(word::solveConsecutive({2, word::Consecutive::Integers, false, true, 15})));
        w->frame()->close();
        kit::settle();
        // After the window has been used and closed, the unusable value has been replaced by a
        // valid letter.
        EXPECT_EQ(rt::GetSetting("Word", "PType", ""), "A");
    }
}

TEST_F(WordWindow, RatioCountShowsThatManyTerms)
{
    kit::click(w, "optType_2");
    kit::choose(w, "cmbRN", "4");
    kit::retype(w, "txtR4", "7");
    kit::choose(w, "cmbRSP", "Sum");
    kit::retype(w, "txtRIn", "9");
    // Going from 4 terms to 3 hides the fourth box and must also empty it, so the 7 typed there
    // cannot return unseen when the count grows again. The operation and the value are cleared
    // too, and the focus goes to the first term.
    kit::choose(w, "cmbRN", "3");
    for (const char* shownBox : {"txtR1", "txtR2", "txtR3", "lblRC1", "lblRC2"}) EXPECT_TRUE(kit::visible(w, shownBox)) << shownBox;
    for (const char* hidden : {"txtR4", "lblRC3"}) EXPECT_FALSE(kit::visible(w, hidden)) << hidden;
    EXPECT_TRUE(focused("txtR1"));
    EXPECT_EQ(picked("cmbRSP"), -1);
    EXPECT_EQ(kit::text(w, "txtR4"), "");
    EXPECT_EQ(kit::text(w, "txtRIn"), "");

    // A drop from 4 to 2 skips a step, so two boxes and two separators have to disappear at once.
    kit::choose(w, "cmbRN", "4");
    kit::choose(w, "cmbRN", "2");
    for (const char* hidden : {"txtR3", "txtR4", "lblRC2", "lblRC3"}) EXPECT_FALSE(kit::visible(w, hidden)) << hidden;
    EXPECT_TRUE(kit::visible(w, "lblRC1"));
}

TEST_F(WordWindow, KeyFilters)
{
    kit::click(w, "optType_1");
    // "+" is never entered as text; it moves the focus on to the next control of the sentence.
    kit::type(w, "txtNML", "+");
    EXPECT_EQ(kit::text(w, "txtNML"), "");
    EXPECT_TRUE(focused("cmbNML"));

    struct Case {
        int kind;
        const char* box;
        const char* typed;
        const char* result;
    };
    // The whole-number boxes drop points and letters but keep a minus, so "-1.5a" becomes "-15"
    // and "1e5" becomes "15". The ratio boxes keep the first point and drop a second, so "1.2.5"
    // becomes "1.25". The mixture boxes also drop the minus.
    const Case cases[] = {
        {0, "txtCVal", "-1.5a", "-15"}, {1, "txtNML", "3.", "3"},        {1, "txtMult", "-2", "-2"},
        {1, "txtNVal", "1e5", "15"},    {2, "txtR2", "1.2.5", "1.25"}, {2, "txtRIn", "-2.5", "-2.5"},
        {3, "txtMIn_1", "-1.5", "1.5"}, {3, "txtMIn_3", "2..5", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        kit::click(w, QStringLiteral("optType_%1").arg(c.kind));
        // Term boxes are hidden until a count is chosen; 4 shows them all. This comes before the
        // typing because a new count empties boxes.
        if (c.kind == 2) kit::choose(w, "cmbRN", "4");
        kit::retype(w, c.box, c.typed);
        EXPECT_EQ(kit::text(w, c.box), c.result);
    }
    // "+" in the last box of the first sentence moves to the output box.
    kit::click(w, "optType_0");
    kit::type(w, "txtCVal", "+");
    EXPECT_TRUE(focused("txtOut"));
    // ... and from the last box of the mixture sentence to "R U N".
    kit::click(w, "optType_3");
    kit::type(w, "txtMIn_3", "+");
    EXPECT_TRUE(focused("cmdRun"));
}

TEST_F(WordWindow, EveryChangeEmptiesTheOutput)
{
    // Each change differs from the problem solved before it, such as 16 after 15. The two
    // setText() calls alter boxes of kinds that are not showing, without any key press, and must
    // empty the output just the same.
    const std::vector<std::function<void()>> changes = {
        [&] { kit::retype(w, "txtCVal", "16"); },
        [&] { kit::choose(w, "cmbCPN", "Neg"); },
        [&] { kit::choose(w, "cmbCType", "Odd Integers"); },
        [&] { kit::click(w, "optType_3"); },
        [&] { kit::find<QLineEdit>(w, "txtMIn_2")->setText("4"); },
        [&] { kit::find<QLineEdit>(w, "txtR3")->setText("4"); },
        [&] { kit::click(w, "cmdReset"); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        // Solves the same problem anew in each round, which also returns to the first kind after
        // the change that clicked optType_3.
        consecutive("2", "Pos", "Integers", "Sum", "15");
        kit::click(w, "cmdRun");
        // Without this, a run that wrote nothing would let the check after the change pass for no
        // reason.
        ASSERT_FALSE(out().isEmpty());
        changes[i]();
        EXPECT_EQ(out(), "");
    }
}

TEST_F(WordWindow, ResetEmptiesTheSentencesAndKeepsTheKind)
{
    ratio({"1", "2", "3"}, "Sum", "12");
    consecutive("3", "Neg", "Odd Integers", "Product", "-105");
    number("3", "More", "2", "Product", "20");
    mixture({"2", "5", "30", "3"});
    // Back to the ratio filled in first. The run below writes output only if its values have
    // survived the switches to the other three kinds.
    kit::click(w, "optType_2");
    kit::click(w, "cmdRun");
    ASSERT_FALSE(out().isEmpty());
    kit::click(w, "cmdReset");
    EXPECT_EQ(out(), "");
    expectKind(2);
    for (const QString& list : kLists) EXPECT_EQ(picked(list), -1) << list.toStdString();
    for (const QString& box : kBoxes) EXPECT_EQ(kit::text(w, box), "") << box.toStdString();
    for (const char* hidden : {"txtR1", "txtR2", "txtR3", "txtR4", "lblRC1", "lblRC2", "lblRC3"})
        EXPECT_FALSE(kit::visible(w, hidden)) << hidden;
}

TEST_F(WordWindow, CancelledPrintingPrintsNothingQuietly)
{
    // The single scripted answer cancels the first printer dialog. The second click finds the list
    // used up and is expected to print one image.
    dialogs().printerAnswers = {false};
    kit::click(w, "cmdPrint");
    EXPECT_EQ(dialogs().printerDialogs, 1);
    EXPECT_TRUE(dialogs().printedImages.empty());
    EXPECT_TRUE(dialogs().messages.empty());
    kit::click(w, "cmdPrint");
    EXPECT_EQ(dialogs().printedImages.size(), 1u);
}

TEST_F(WordWindow, RunWritesTheWorkedStepsOfEachKind)
{
    consecutive("3", "Neg", "Odd Integers", "Product", "-105");
    kit::click(w, "cmdRun");
    // The solution is -7 * -5 * -3 = -105. The fourth value is true for a sum here, whereas the
    // matching flag of solveTwoNumbers and solveRatio is true for a product.
    EXPECT_EQ(out(), shown(word::solveConsecutive({3, word::Consecutive::Odd, true, false, -105})));

    number("3", "More", "2", "Product", "20");
    // Enter in the last box has to run the problem just as a click on "R U N" does.
    kit::type(w, "txtNVal", "{ENTER}");
    EXPECT_EQ(out(), shown(word::solveTwoNumbers({3, false, 2, true, 20})));

    // A value typed with decimals is read as a whole number, halves to the even neighbour.
    ratio({"2", "3"}, "Sum", "20.5");
    kit::click(w, "cmdRun");
    // 20.5 lies halfway between 20 and 21 and goes to the even 20, which the ratio 2 : 3 splits
    // into 8 and 12.
    EXPECT_EQ(out(), shown(word::solveRatio({{2, 3}, false, 20})));

    mixture({"2", "5", "30", "3"});
    kit::click(w, "cmdRun");
    EXPECT_EQ(out(), shown(word::solveMixture({2, 5, 30, 3})));
    // 20 lbs at $2 and 10 lbs at $5 make 30 lbs at $3: 40 + 50 = 90.
    EXPECT_TRUE(out().endsWith("$40.00 + $50.00 = $90.00"));

    // Three odd integers always have an odd sum, so 24 cannot be reached. That is a result written
    // to the output box, not an input error with a message.
    consecutive("3", "Pos", "Odd Integers", "Sum", "24");
    kit::click(w, "cmdRun");
    EXPECT_EQ(out(), word::kNoSolution);
    EXPECT_TRUE(dialogs().messages.empty());
    kit::expectNothingBroken(w, "after the runs");
}

TEST_F(WordWindow, ChecksStopTheRunWithTheirMessage)
{
    const QString fields = "All fields need to be filled in";
    struct Case {
        const char* what;
        std::function<void()> setUp;
        QString message;
        QString title;
    };
    // The last cases hold text that the key filters let through, or numbers that fail only in the
    // calculation. 3000000000 exceeds 2147483647, the terms 1 and -1 add up to a divisor of 0, and
    // 1 * 2 * 4 = 8 leaves -8 / 8 = -1 under a cube root.
    const std::vector<Case> cases = {
        {"kind A without a value", [&] { consecutive("2", "Pos", "Integers", "Sum", ""); }, fields, "Empty Field"},
        {"kind A without a count", [&] {
             consecutive("2", "Pos", "Integers", "Sum", "");
             kit::find<QComboBox>(w, "cmbCNum")->setCurrentIndex(-1);
         }, fields, "Empty Field"},
        {"kind B without a value", [&] { number("3", "More", "2", "Sum", ""); }, fields, "Empty Field"},
        {"kind B without more/less", [&] {
             number("3", "More", "2", "Sum", "5");
             // The helper needs a real entry to choose, so the sentence is filled in completely
             // first and the choice is then taken back with index -1.
             kit::find<QComboBox>(w, "cmbNML")->setCurrentIndex(-1);
         }, fields, "Empty Field"},
        {"kind C without a third term", [&] { ratio({"1", "2", ""}, "Sum", "12"); }, fields, "Empty Field"},
        {"kind C without a count", [&] {
             kit::click(w, "optType_2");
             // Reset removes the count left by the previous case but keeps the kind, so the ratio
             // sentence stays in view with no term boxes.
             kit::click(w, "cmdReset");
             kit::choose(w, "cmbRSP", "Sum");
             kit::retype(w, "txtRIn", "5");
         }, fields, "Empty Field"},
        {"kind D with equal prices", [&] { mixture({"2", "2", "30", "2"}); }, "Product costs must be different", "Same Value"},
        {"kind D with a dearer mixture", [&] { mixture({"2", "5", "30", "5.5"}); },
         "Mixture cost must be between the two product costs", "Cost"},
        {"kind D with a cheaper mixture", [&] { mixture({"2", "5", "30", "1.5"}); },
         "Mixture cost must be between the two product costs", "Cost"},
        {"kind D with a lone point", [&] { mixture({"2", "5", ".", "3"}); }, "There is something wrong with your input", "Error"},
        {"kind A with a lone minus", [&] { consecutive("2", "Pos", "Integers", "Sum", "-"); },
         "There is something wrong with your input", "Error"},
        {"kind A beyond 32 bits", [&] { consecutive("2", "Pos", "Integers", "Sum", "3000000000"); },
         "There is something wrong with your input", "Error"},
        {"kind B with a minus inside", [&] { number("5-3", "More", "2", "Sum", "5"); },
         "There is something wrong with your input", "Error"},
        {"kind C with a zero sum of terms", [&] { ratio({"1", "-1"}, "Sum", "5"); },
         "There is something wrong with your input", "Error"},
        {"kind C with a negative base", [&] { ratio({"1", "2", "4"}, "Product", "-8"); },
         "There is something wrong with your input", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must run before "note" is written, since a change to a sentence empties the output box.
        // The dialogs are cleared afterwards so that only the message of the run counts.
        c.setUp();
        // The output box is not read-only: what the user typed there stays.
        kit::find<QTextEdit>(w, "txtOut")->setPlainText("note");
        dialogs().clear();
        kit::click(w, "cmdRun");
        kit::expectOnlyMessage(dialogs(), c.message, c.title, rt::vbExclamation);
        EXPECT_EQ(out(), "note");
    }
}

TEST_F(WordWindow, HiddenRatioBoxesMayBeEmpty)
{
    ratio({"1", "2", "3"}, "Sum", "12");
    EXPECT_EQ(kit::text(w, "txtR4"), "");
    // Only the boxes that the count shows are checked for being empty. The ratio 1 : 2 : 3 with
    // sum 12 gives 2, 4 and 6.
    kit::click(w, "cmdRun");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(out(), shown(word::solveRatio({{1, 2, 3}, false, 12})));
}

TEST_F(WordWindow, EmptyMixtureBoxGetsTheFocus)
{
    mixture({"2", "5", "", "3"});
    kit::click(w, "cmdRun");
    // The mixture has its own wording for an empty box, different from the other three kinds, and
    // moves the focus to the box concerned.
    kit::expectMessage(dialogs(), "All values must be filled in", "Empty Field");
    EXPECT_TRUE(focused("txtMIn_2"));
    EXPECT_EQ(out(), "");
}

TEST_F(WordWindow, ProductOfZeroIsSolved)
{
    consecutive("2", "Pos", "Integers", "Product", "0");
    kit::click(w, "cmdRun");
    EXPECT_TRUE(dialogs().messages.empty());
    // X * (X + 1) = 0 is solved by X = 0, which the steps write as the factor (X - 0).
    EXPECT_TRUE(out().contains(" (X - 0) * (X + 1)  =  0     :Factors to"));
    number("3", "More", "2", "Product", "0");
    kit::click(w, "cmdRun");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_TRUE(out().endsWith(" 2nd number  =  2(0) + 3 = 3"));
}

// A two-number problem without a term in X gives no number: every number solves it, or none.
TEST_F(WordWindow, TwoNumbersWithoutXSayEveryNumberOrNone)
{
    struct Case {
        const char *amount, *moreLess, *multiple, *op, *value;
        QStringList last;  // the closing lines
    };
    // With the multiple -1, X and -1 X cancel. For 2 less and the sum 5, X + (-1 X - 2) = 5
    // becomes 0 = 5 + 2 = 7, which no X satisfies. With amount and value 0 it ends in 0 = 0, true
    // for every X.
    const Case cases[] = {
        {"0", "More", "-1", "Sum", "0",
         {" 0 X  =  0", " 0  =  0     :True for every X", "", " 1st number  =  any number X",
          " 2nd number  =  -1(X) + 0"}},
        {"2", "Less", "-1", "Sum", "5", {" 0 X  =  7", " 0  =  7     :False for every X", "", word::kNoSolution}},
        {"0", "More", "0", "Product", "0",
         {" 0 X^2 + 0X  =  0     :Distribute", " 0  =  0     :True for every X", "", " 1st number  =  any number X",
          " 2nd number  =  0(X) + 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last.join(" / ").toStdString());
        number(c.amount, c.moreLess, c.multiple, c.op, c.value);
        kit::click(w, "cmdRun");
        EXPECT_TRUE(dialogs().messages.empty());
        EXPECT_TRUE(out().endsWith(c.last.join("\n"))) << out().toStdString();
        // The steps must stop before the division that normally follows, because the coefficient
        // of X is 0.
        EXPECT_FALSE(out().contains("Divide both sides by 0"));
    }
}

TEST_F(WordWindow, MouseUpInTheOutputKeepsTheEditCommandsInStep)
{
    consecutive("2", "Pos", "Integers", "Sum", "15");
    kit::click(w, "cmdRun");
    auto* output = kit::find<QTextEdit>(w, "txtOut");
    output->setFocus();
    QTextCursor cursor = output->textCursor();
    cursor.setPosition(0);
    // Keeping the anchor at 0 while the position moves to 5 selects the first five characters.
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    // textCursor() returns a copy, so a selection made or cleared on it reaches the box only
    // through setTextCursor().
    output->setTextCursor(cursor);
    // Only a release is sent, because a press would move the cursor and drop the selection just
    // set. The Copy command has to match the selection once the release has been handled.
    QTest::mouseRelease(output->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(app->main().action("mnuEditCopy")->isEnabled());
    cursor.clearSelection();
    output->setTextCursor(cursor);
    QTest::mouseRelease(output->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(app->main().action("mnuEditCopy")->isEnabled());
}

} // namespace
