// The linear-systems tool (module 7): both layouts and the stored choice, the determinants and
// their number format, the messages, the y = mx + b fill and the hand-off to the two-line graph.
#include "EquationTestUtil.h"

#include "platform/Settings.h"
#include "shell/Module1.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Fills the coefficient grid of the linear-systems window, presses its buttons and compares the
// answer labels, messages and button states. Tests pick a layout first, because changing it
// empties the boxes, then pass whole systems to solve() and read the labels. The answer places
// depend on the layout: x is in lblA in both, but y is in lblB and z in lblC for three equations,
// while for two y is in lblC and lblB stays empty. A failed solve must leave the labels empty and
// the graph button disabled, which expectNoResult() checks. The last tests follow the values into
// other places: rows built from slope and intercept, and the graph window.
class LinearWindow : public eqtest::WindowTest {
protected:
    LinearWindow() : WindowTest(7) {}
    // Call this before typing, since the layout change clears the boxes. Dropping the messages
    // lets a test count from zero.
    void twoByTwo()
    {
        kit::click(w, "optTwo");
        dialogs().clear();
    }
    // Types the rows of a system, one string list per equation, and presses Calculate.
    void solve(const std::vector<std::vector<QString>>& rows)
    {
        // Box names join a column and a zero-based row, so rows[1][0] goes to txtA_1. The last
        // entry of a row is its constant: txtC with two equations, txtD with three. A row may hold
        // at most four entries, and boxes without an entry keep their text.
        const char* columns[] = {"txtA", "txtB", "txtC", "txtD"};
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c)
                kit::retype(w, QStringLiteral("%1_%2").arg(columns[c]).arg(r), rows[r][c]);
        kit::click(w, "cmdCalc");
    }
    // Also holds in the three-equation layout, where the graph button is hidden and must still be
    // disabled.
    void expectNoResult()
    {
        for (const char* label : {"lblA", "lblB", "lblC"}) EXPECT_EQ(kit::text(w, label), "") << label;
        EXPECT_FALSE(kit::enabled(w, "cmdGraph"));
    }
};

TEST_F(LinearWindow, OpensWithThreeEquationsUntilClosedWithTwo)
{
    EXPECT_EQ(w->windowTitle(), "   System of Linear Equations");
    EXPECT_EQ(w->tag(), "Mod 7   (0000 0111)   Solve a System of Linear Equations");
    EXPECT_EQ(kit::background(w, "frmLinear"), kit::bgr(0x80C0FF));
    EXPECT_EQ(kit::background(w, "fraType"), kit::bgr(0x80C0FF));
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optThree")->isChecked());
    EXPECT_EQ(kit::text(w, "cmdSolve"), "System of 3 linear equations of the form: a(X) + b(Y) + c(Z) = d");
    for (const char* shown : {"txtA_2", "txtD_0", "lbllbld_2", "lblB", "lbllblb_3"}) EXPECT_TRUE(kit::visible(w, shown)) << shown;
    for (const char* hidden : {"cmdMB_0", "cmdMB_1", "cmdGraph"}) EXPECT_FALSE(kit::visible(w, hidden)) << hidden;
    EXPECT_EQ(kit::text(w, "lbllbld_2"), "d(3)");
    // This caption names the third answer place, which reads Z here and Y once two equations are
    // chosen, because lblC then shows y.
    EXPECT_EQ(kit::text(w, "lbllblc_3"), "Z");
    // Spoken names count rows from 1 while box names count from 0, so txtB_1 is b(2).
    EXPECT_EQ(kit::find(w, "txtB_1")->accessibleName(), "b(2)");

    kit::click(w, "optTwo");
    EXPECT_EQ(kit::text(w, "cmdSolve"), "System of 2 linear equations of the form: a(X) + b(Y) = c");
    for (const char* hidden : {"txtA_2", "txtB_2", "txtC_2", "lbllbla_2", "txtD_0", "lbllbld_0", "lblB", "lbllblb_3"})
        EXPECT_FALSE(kit::visible(w, hidden)) << hidden;
    for (const char* shown : {"cmdMB_0", "cmdMB_1", "cmdGraph", "lblC"}) EXPECT_TRUE(kit::visible(w, shown)) << shown;
    EXPECT_EQ(kit::text(w, "lbllblc_3"), "Y");
    EXPECT_FALSE(kit::enabled(w, "cmdGraph"));

    app->main().area()->closeAllSubWindows();
    EXPECT_EQ(rt::GetSetting("Linear", "Eqns", ""), "True");
    // The old window was closed above, so w has to be pointed at the new one before it is used
    // again.
    w = app->open(7);
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optTwo")->isChecked());
    EXPECT_FALSE(kit::visible(w, "txtD_0"));

    // Anything but exactly "False" opens with two equations.
    app->main().area()->closeAllSubWindows();
    rt::SaveSetting("Linear", "Eqns", "false");
    w = app->open(7);
    EXPECT_TRUE(kit::find<QAbstractButton>(w, "optTwo")->isChecked());
}

TEST_F(LinearWindow, TwoEquations)
{
    twoByTwo();
    struct Case {
        std::vector<std::vector<QString>> rows;
        const char *x, *y;
    };
    // The first system has the determinant 2 * -1 - 3 * 1 = -5, which gives x = -5 / -5 = 1 and y
    // = -10 / -5 = 2. Later cases pin the format: five decimals at most, and an exponent for large
    // and small values. In the last one 20.00005 / 2 = 10.000025 goes down to 10.00002 and 40.0005
    // / 4 = 10.000125 down to 10.00012, since 2 is the even digit in both.
    const Case cases[] = {
        {{{"2", "3", "8"}, {"1", "-1", "-1"}}, "1", "2"},
        {{{"1/2", "1", "3"}, {"1", "-1", "0"}}, "2", "2"},
        {{{"1", "1", "1"}, {"1", "-1", "0"}}, "0.5", "0.5"},
        {{{"3", "0", "1"}, {"0", "3", "2"}}, "0.33333", "0.66667"},
        {{{"1", "0", "123456.5"}, {"0", "1", "0.0004"}}, "1.23457E+5", "4.0E-4"},
        {{{"1", "0", "-1E6"}, {"0", "1", "-0.00012345678"}}, "-1.0E+6", "-1.23457E-4"},
        {{{"1.5E3", "0", "3E3"}, {"0", "2", "0"}}, "2", "0"},
        // Solutions that are halves at the sixth place go to the even neighbour.
        {{{"2", "0", "20.00005"}, {"0", "4", "40.0005"}}, "10.00002", "10.00012"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        solve(c.rows);
        EXPECT_EQ(kit::text(w, "lblA"), c.x);
        EXPECT_EQ(kit::text(w, "lblC"), c.y);
        // A leftover here would look like a third unknown, as lblB has no part in this layout.
        EXPECT_EQ(kit::text(w, "lblB"), "");
        EXPECT_TRUE(kit::enabled(w, "cmdGraph"));
        EXPECT_TRUE(dialogs().messages.empty());
    }
}

TEST_F(LinearWindow, ThreeEquations)
{
    // Check by insertion: 5 + 3 - 2 = 6, 2 * 3 - 5 * 2 = -4 and 2 * 5 + 5 * 3 + 2 = 27.
    solve({{"1", "1", "1", "6"}, {"0", "2", "5", "-4"}, {"2", "5", "-1", "27"}});
    EXPECT_EQ(kit::text(w, "lblA"), "5");
    EXPECT_EQ(kit::text(w, "lblB"), "3");
    EXPECT_EQ(kit::text(w, "lblC"), "-2");
    EXPECT_FALSE(kit::visible(w, "cmdGraph"));

    // The typed "-0" must come out as plain 0, without a sign.
    solve({{"1/3", "0", "0", "1"}, {"0", "3", "0", "1"}, {"0", "0", "1", "-0"}});
    EXPECT_EQ(kit::text(w, "lblA"), "3");
    EXPECT_EQ(kit::text(w, "lblB"), "0.33333");
    EXPECT_EQ(kit::text(w, "lblC"), "0");
    kit::expectNothingBroken(w, "zero result");
}

TEST_F(LinearWindow, ZeroDeterminantAndRuntimeErrorsWriteNoResult)
{
    // The icon also selects the expected title: refusals by the tool carry an exclamation mark and
    // the title "Error", while runtime errors have no icon and show the application title.
    struct Case {
        bool two;
        std::vector<std::vector<QString>> rows;
        const char* message;
        int icon;
    };
    const QString zero = "Determinate = 0, equations can't be solved!";
    // The empty row list presses Calculate on blank boxes, which count as 0 and so give a zero
    // determinant. In the second system 1 * 4 - 2 * 2 = 0, and in the third the second row is
    // twice the first.
    const Case cases[] = {
        {false, {}, "Determinate = 0, equations can't be solved!", rt::vbExclamation},
        {true, {{"1", "2", "3"}, {"2", "4", "5"}}, "Determinate = 0, equations can't be solved!", rt::vbExclamation},
        {false, {{"1", "2", "3", "4"}, {"2", "4", "6", "8"}, {"1", "0", "1", "0"}},
         "Determinate = 0, equations can't be solved!", rt::vbExclamation},
        {true, {{"-", "1", "1"}, {"1", "2", "3"}}, "Type mismatch", 0},
        // X is 1E600: no double holds it.
        {true, {{"1E-300", "0", "1E300"}, {"0", "1", "1"}}, "Overflow", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kit::click(w, c.two ? "optTwo" : "optThree");
        // Cleared after the layout click and before solving, so that the count of one below covers
        // the solve alone.
        dialogs().clear();
        solve(c.rows);
        ASSERT_EQ(dialogs().messages.size(), 1u);
        const kit::Message m = dialogs().lastMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.icon(), c.icon);
        EXPECT_EQ(m.title, c.icon ? QString("Error") : rt::appTitle());
        expectNoResult();
    }
}

// Rows typed as short decimals that are exact multiples of each other: the determinant of the
// numbers as typed is 0, so no solution is shown. Rows that are not multiples are solved.
TEST_F(LinearWindow, ProportionalDecimalRowsHaveNoSolution)
{
    // Doubles cannot hold 0.1 or 0.3 exactly, so rounded products could leave a tiny determinant
    // other than 0; as typed, 0.1 * 0.9 - 0.3 * 0.3 is exactly 0. In the fourth system no row is a
    // multiple of another, but the coefficients of the first and third rows add up to twice the
    // second.
    const std::vector<std::vector<std::vector<QString>>> singular = {
        {{"0.1", "0.3", "1"}, {"0.3", "0.9", "3"}},
        {{"0.7", "0.1", "2"}, {"2.1", "0.3", "6"}},
        {{"1/10", "0.2", "1"}, {"0.35", "0.7", "3.5"}},
        {{"0.1", "0.2", "0.3", "1"}, {"0.4", "0.5", "0.6", "2"}, {"0.7", "0.8", "0.9", "3"}},
        {{"0.3", "0.6", "1.2", "1"}, {"0.1", "0.7", "0.2", "2"}, {"0.2", "0.4", "0.8", "3"}},
    };
    for (const auto& rows : singular) {
        SCOPED_TRACE(rows[0][0].toStdString() + " " + rows[0][1].toStdString());
        kit::click(w, rows.size() == 2 ? "optTwo" : "optThree");
        dialogs().clear();
        solve(rows);
        EXPECT_EQ(dialogs().messageTexts(), QStringList{"Determinate = 0, equations can't be solved!"});
        expectNoResult();
    }
    kit::click(w, "optTwo");
    dialogs().clear();
    // The counterpart with similar decimals: the determinant is 0.01 - 0.09 = -0.08, so x = -0.08
    // / -0.08 = 1 and y = -0.16 / -0.08 = 2.
    solve({{"0.1", "0.3", "0.7"}, {"0.3", "0.1", "0.5"}});
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "lblA"), "1");
    EXPECT_EQ(kit::text(w, "lblC"), "2");
}

TEST_F(LinearWindow, ARefusedFractionEndsTheSolveAfterItsMessage)
{
    // Each system is solvable once the refused box holds a number; with the refusal the window
    // shows the one message and no answer (the box is never read as 0).
    struct Case {
        std::vector<std::vector<QString>> rows;
        const char* message;
    };
    // The third system has two bad fractions and reports only the first, so reading stops there.
    // The fourth shows that a leading minus does not hide the second slash.
    const Case cases[] = {
        {{{"1/0", "1", "1", "6"}, {"1", "-1", "2", "5"}, {"2", "1", "-1", "1"}}, "Denominator of fraction can't = 0"},
        {{{"1", "1", "1", "6"}, {"1", "-1", "2", "5"}, {"2", "1", "-1", "1/2/3"}}, "Invalid fraction"},
        {{{"1", "1", "3/0"}, {"1", "-1", "1/2/3"}}, "Denominator of fraction can't = 0"},
        {{{"1", "1", "3"}, {"1", "-1/2/3", "1"}}, "Invalid fraction"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kit::click(w, c.rows.size() == 2 ? "optTwo" : "optThree");
        dialogs().clear();
        solve(c.rows);
        // Comparing the whole list also rules out a determinant message following the refusal.
        EXPECT_EQ(dialogs().messageTexts(), QStringList{c.message});
        expectNoResult();
    }
}

TEST_F(LinearWindow, KeysAndClearing)
{
    twoByTwo();
    // The e becomes a capital E, the x and the second point are dropped, and the plus moves to the
    // next box without being typed.
    kit::type(w, "txtA_0", "1e2x.5.+");
    EXPECT_EQ(kit::text(w, "txtA_0"), "1E2.5");
    EXPECT_TRUE(hasFocus("txtB_0"));
    // A star is another way to type the exponent sign E.
    kit::type(w, "txtB_0", "-3/4*1");
    EXPECT_EQ(kit::text(w, "txtB_0"), "-3/4E1");

    solve({{"2", "3", "8"}, {"1", "-1", "-1"}});
    // Appending one digit turns -1 into -15; the old answer must vanish at once, without a press
    // of Calculate.
    kit::type(w, "txtC_1", "{END}5");
    expectNoResult();
    solve({{"2", "3", "8"}, {"1", "-1", "-1"}});
    kit::click(w, "cmdClear");
    expectNoResult();
    for (const char* box : {"txtA_0", "txtB_1", "txtC_0"}) EXPECT_EQ(kit::text(w, box), "") << box;

    // A change of layout clears the boxes as well.
    kit::type(w, "txtA_0", "4");
    kit::click(w, "optThree");
    EXPECT_EQ(kit::text(w, "txtA_0"), "");
}

TEST_F(LinearWindow, RowFromSlopeAndIntercept)
{
    twoByTwo();
    // Solved first so that filling a row has an answer to clear.
    solve({{"2", "3", "8"}, {"1", "-1", "-1"}});
    // Answers are used in the order of the prompts. y = mx + b is rewritten as -mx + y = b, so the
    // row becomes -m, 1, b; a slope of 1/3 gives -0.3333 at four decimals.
    dialogs().inputAnswers = {QString("1/3"), QString("2")};
    kit::click(w, "cmdMB_0");
    EXPECT_EQ(dialogs().inputPrompts, (std::vector<QString>{"Enter value for Slope (m)", "Enter value for y-Intercept (b)"}));
    EXPECT_EQ(kit::text(w, "txtA_0"), "-0.3333");
    EXPECT_EQ(kit::text(w, "txtB_0"), "1");
    EXPECT_EQ(kit::text(w, "txtC_0"), "2");
    expectNoResult();

    // Cancelled boxes count as 0; the intercept keeps four decimals, halves to even.
    dialogs().inputAnswers = {std::nullopt, QString("0.12345")};
    kit::click(w, "cmdMB_1");
    EXPECT_EQ(kit::text(w, "txtA_1"), "0");
    EXPECT_EQ(kit::text(w, "txtC_1"), "0.1234");

    // Halves are the ones the typed decimals make, not their binary neighbours: 0.00015 lies
    // below its double's half, 0.00305 above it, and each goes to the even neighbour.
    dialogs().inputAnswers = {QString("0.00015"), QString("0.00305")};
    kit::click(w, "cmdMB_0");
    EXPECT_EQ(kit::text(w, "txtA_0"), "-0.0002");
    EXPECT_EQ(kit::text(w, "txtC_0"), "0.003");
    // Both round to 0, and neither box may show a minus sign although each rounded value came from
    // a negative number.
    dialogs().inputAnswers = {QString("0.00004"), QString("-0.00005")};
    kit::click(w, "cmdMB_0");
    EXPECT_EQ(kit::text(w, "txtA_0"), "0");
    EXPECT_EQ(kit::text(w, "txtC_0"), "0");

    // A refused fraction ends the conversion after its message, with the row as it was.
    for (const QString& slope : {QString("1/0"), QString("1/2/3")}) {
        dialogs().clear();
        dialogs().inputAnswers = {slope, QString("5")};
        kit::click(w, "cmdMB_1");
        // A single prompt shows that a refused slope ends the conversion before the intercept is
        // asked for.
        EXPECT_EQ(dialogs().inputPrompts, std::vector<QString>{"Enter value for Slope (m)"}) << slope.toStdString();
        EXPECT_EQ(dialogs().messages.size(), 1u);
        EXPECT_EQ(kit::text(w, "txtA_1"), "0");
        EXPECT_EQ(kit::text(w, "txtC_1"), "0.1234");
    }

    dialogs().clear();
    // The slope is valid and the intercept is not. The a box still reads 0 and not -2, so nothing
    // is written until both numbers have been read.
    dialogs().inputAnswers = {QString("2"), QString("-")};
    kit::click(w, "cmdMB_1");
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Type mismatch"});
    EXPECT_EQ(kit::text(w, "txtA_1"), "0");
}

TEST_F(LinearWindow, GraphHandsTheSystemToTheTwoLineGraph)
{
    twoByTwo();
    solve({{"1/2", "3", "8"}, {"1", "-1", "-1"}});
    ASSERT_TRUE(kit::enabled(w, "cmdGraph"));
    kit::click(w, "cmdGraph");
    ModuleWindow* graph = app->active();
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->objectName(), "frmGraph2");
    EXPECT_TRUE(kit::visible(graph, "fraSTD"));
    // Pairs of target box and expected text. Names ending in 2 take the second equation, and the
    // fraction 1/2 arrives as the decimal 0.5.
    const char* expected[][2] = {{"txtA", "0.5"}, {"txtA2", "1"}, {"txtB", "3"},
                                 {"txtB2", "-1"}, {"txtC", "8"},   {"txtC2", "-1"}};
    for (const auto& e : expected) EXPECT_EQ(kit::text(graph, e[0]), e[1]) << e[0];
    // The target computes only on its own button.
    EXPECT_FALSE(kit::visible(graph, "Chart"));
    // The sending window keeps its answer: the determinant is -3.5, so x = -5 / -3.5 and y = -8.5
    // / -3.5.
    EXPECT_EQ(kit::text(w, "lblA"), "1.42857");
    EXPECT_EQ(kit::text(w, "lblC"), "2.42857");

    // A second press opens another graph window and does not reuse the first.
    kit::click(w, "cmdGraph");
    int graphs = 0;
    for (QMdiSubWindow* frame : app->main().area()->subWindowList()) graphs += frame->widget()->objectName() == "frmGraph2";
    EXPECT_EQ(graphs, 2);
}

TEST_F(LinearWindow, EnterSolves)
{
    twoByTwo();
    kit::retype(w, "txtA_0", "2");
    kit::retype(w, "txtB_0", "3");
    kit::retype(w, "txtC_0", "8");
    kit::retype(w, "txtA_1", "1");
    kit::retype(w, "txtB_1", "-1");
    // Enter in the last box must do what the Calculate button does in solve().
    kit::retype(w, "txtC_1", "-1{ENTER}");
    EXPECT_EQ(kit::text(w, "lblA"), "1");
}

} // namespace
