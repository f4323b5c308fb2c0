// The two factoring windows of module 9: the binomial and trinomial window and the cubic window,
// the switch between them and the hand-off of the quotient to the quadratic-roots tool.
#include "EquationTestUtil.h"

#include "platform/Dialogs.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/mdiTri.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Drives the module 9 forms by simulated typing and clicks, then reads back box text, colours,
// focus, stored settings and recorded messages. A stored letter decides which form opens, so the
// cubic fixture must store it before opening the module, while the trinomial fixture relies on the
// default. In both, w is the window opened at set-up; a switch replaces that window, so tests take
// the new one from app->active() and leave w alone afterwards. Between steps the message record is
// cleared, so that a check cannot be met by an earlier message.
class TriNomWindow : public eqtest::WindowTest {
protected:
    TriNomWindow() : WindowTest(9) {}
    // Meant for the empty boxes of a new window; a later change to one box goes through
    // kit::retype. An {ENTER} at the end of c presses the key in the last box.
    void enter(const char* a, const char* b, const char* c)
    {
        kit::type(w, "txtIn_0", a);
        kit::type(w, "txtIn_1", b);
        kit::type(w, "txtIn_2", c);
    }
};

TEST_F(TriNomWindow, OpensByDefaultAndFactorsATrinomialOnEnter)
{
    EXPECT_EQ(w->objectName(), "frmTriNom");
    EXPECT_EQ(w->windowTitle(),
              "   Factoring Binomials (ax^2 + bx), (ax^2 - c), and Trinomials (ax^2 + bx + c)");
    enter("1", "5", "6{ENTER}");
    const QString out = kit::text(w, "txtOut");
    // Only the opening and closing text are compared; the combinations listed between them are not
    // pinned here.
    EXPECT_TRUE(out.startsWith("\nThere are  8   Possible Combinations\n\n")) << out.toStdString();
    EXPECT_TRUE(out.endsWith("It is factorable. The correct factors are shown above."));
    EXPECT_EQ(kit::foreground(w, "txtOut"), kit::bgr(0xFF0000));
}

TEST_F(TriNomWindow, ResultColourFollowsTheCase)
{
    // The blank b counts as 0, and taking 2 out of 2x^2 - 8 leaves x^2 - 4, which splits into (x +
    // 2)(x - 2).
    enter("2", "", "-8");
    kit::click(w, "cmdFactor");
    EXPECT_EQ(kit::text(w, "txtOut"), "\n\n\nIt IS the difference of two squares\n\n2  *  ( X + 2 )  *  ( X - 2 )");
    EXPECT_EQ(kit::foreground(w, "txtOut"), kit::bgr(0xFF00FF));
    EXPECT_EQ(kit::text(w, "txtIn_1"), "0");  // the empty box was given "0"

    // 2x^2 + 8 is twice x^2 + 4, a sum of squares with no real factors, so both the text and the
    // colour must change.
    kit::retype(w, "txtIn_2", "8");
    EXPECT_EQ(kit::text(w, "txtOut"), "");  // any change clears the result
    kit::click(w, "cmdFactor");
    EXPECT_TRUE(kit::text(w, "txtOut").endsWith("Therefore it can not be factored."));
    EXPECT_EQ(kit::foreground(w, "txtOut"), kit::bgr(0xFF));
}

TEST_F(TriNomWindow, ZeroLeadingCoefficientAndBadTextAreReported)
{
    // The boxes are still empty: a blank a is taken as 0, refused, and written back as "0" with
    // the focus on it.
    kit::click(w, "cmdFactor");
    kit::Message m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Coefficient A can not be zero");
    EXPECT_EQ(m.title, "Zero value");
    EXPECT_EQ(m.flags, rt::vbOKOnly);
    EXPECT_EQ(kit::text(w, "txtIn_0"), "0");
    EXPECT_TRUE(hasFocus("txtIn_0"));
    EXPECT_EQ(kit::text(w, "txtOut"), "");

    dialogs().clear();
    // A lone minus can stand in the box but is no number, so it is caught only when the button
    // converts the text.
    kit::retype(w, "txtIn_0", "-");
    kit::click(w, "cmdFactor");
    kit::expectMessage(dialogs(), "Type mismatch");

    dialogs().clear();
    kit::retype(w, "txtIn_0", "1");
    kit::retype(w, "txtIn_1", "1");
    // 40000 is above 32767, the largest signed 16-bit value.
    kit::retype(w, "txtIn_2", "40000");
    kit::click(w, "cmdFactor");
    kit::expectMessage(dialogs(), "Overflow");
    EXPECT_EQ(kit::text(w, "txtOut"), "");
}

TEST_F(TriNomWindow, KeysTakeWholeNumbersAndPlusMovesOn)
{
    // The filter judges single keys: the point and the x are dropped, while a minus is taken even
    // between digits, so the box can end up holding text that is no number.
    kit::type(w, "txtIn_0", "1.5x-2+");
    EXPECT_EQ(kit::text(w, "txtIn_0"), "15-2");
    EXPECT_TRUE(hasFocus("txtIn_1"));
}

TEST_F(TriNomWindow, ClearAndReport)
{
    enter("1", "-1", "0");
    kit::click(w, "cmdFactor");
    kit::click(w, "cmdPrint");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    const rt::Report& report = dialogs().printedReports[0];
    EXPECT_EQ(report.font.family(), "Times New Roman");
    EXPECT_EQ(report.font.pointSize(), 12);
    // With c = 0 the common factor is X, so x^2 - x becomes X * (X - 1). The blank entries are
    // part of the layout and count in the comparison.
    const QStringList expected = {"", "", "The factors of the equation (ax^2 + bx + c = 0),",
                                  "with coefficients [a,b,c] = [1 , -1 , 0]", "", "", "", "", "",
                                  "Factoring out GCMF", "", "X  *  ( X - 1 )"};
    EXPECT_EQ(report.lines, expected);

    kit::click(w, "cmdClear");
    for (const char* name : {"txtIn_0", "txtIn_1", "txtIn_2", "txtOut"}) EXPECT_EQ(kit::text(w, name), "") << name;
}

TEST_F(TriNomWindow, SwitchesToCubicFactoringAndBack)
{
    w->frame()->move(200, 30);
    kit::click(w, "cmdCubic");
    ModuleWindow* cubic = app->active();
    ASSERT_TRUE(cubic);
    EXPECT_EQ(cubic->objectName(), "frmCubic");
    // The new form is placed relative to the old one, with the offset added in twips. At 96 dpi a
    // pixel is 15 twips, so 855 twips are 57 pixels and x goes from 200 to 257.
    EXPECT_EQ(cubic->frame()->pos(), QPoint(rt::twipsToPixels(rt::pixelsToTwips(200) + 855), 30));
    EXPECT_EQ(rt::GetSetting("TriNom", "Type", ""), "C");
    EXPECT_EQ(app->main().area()->subWindowList().size(), 1);

    // Moved again, so that the way back is measured from where the cubic form stands now and not
    // from a remembered place: at 96 dpi, 900 - 57 gives 843.
    cubic->frame()->move(900, 40);
    kit::click(cubic, "cmdTri");
    ModuleWindow* trinomial = app->active();
    ASSERT_TRUE(trinomial);
    EXPECT_EQ(trinomial->objectName(), "frmTriNom");
    EXPECT_EQ(trinomial->frame()->pos(), QPoint(rt::twipsToPixels(rt::pixelsToTwips(900) - 855), 40));
    EXPECT_EQ(rt::GetSetting("TriNom", "Type", ""), "T");
}

TEST_F(TriNomWindow, MenuOpensTheFormLastSwitchedTo)
{
    kit::click(w, "cmdCubic");
    EXPECT_EQ(app->open(9)->objectName(), "frmCubic");
    app->main().area()->closeAllSubWindows();
    rt::SaveSetting("TriNom", "Type", "c");  // only exactly "C" chooses the cubic form
    EXPECT_EQ(app->open(9)->objectName(), "frmTriNom");
}

class CubicFactoringWindow : public eqtest::WindowTest {
protected:
    // Replaces the base set-up without calling it, so it has to create the application and open
    // the window itself. The order matters: clearing the settings after storing "C" would wipe the
    // choice, and storing it after open(9) would come too late to select the cubic form.
    void SetUp() override
    {
        kit::clearSettings();
        rt::SaveSetting("TriNom", "Type", "C");
        app = std::make_unique<kit::App>();
        w = app->open(9);
        ASSERT_TRUE(w);
        app->dialogs().clear();
    }
    // Replaces the old contents of the boxes, so it can be called repeatedly on one window, as the
    // loop over refused inputs does.
    void enter(const char* a, const char* b, const char* c, const char* d)
    {
        kit::retype(w, "txtIn_0", a);
        kit::retype(w, "txtIn_1", b);
        kit::retype(w, "txtIn_2", c);
        kit::retype(w, "txtIn_3", d);
    }
};

TEST_F(CubicFactoringWindow, FactorsAndHandsTheQuotientToTheRootsTool)
{
    EXPECT_EQ(w->objectName(), "frmCubic");
    EXPECT_EQ(w->windowTitle(), "   Cubic Equations  (ax^3 + bx^2 + cx + d)");
    // x^3 - 8 divides by (x - 2) into x^2 + 2x + 4. Its discriminant is 4 - 16 = -12, so one zero
    // is found and the quadratic is left over for the roots tool.
    enter("1", "0", "0", "-8{ENTER}");
    EXPECT_EQ(kit::text(w, "lblZeros"), "Has 1 integral zero at X = 2");
    EXPECT_EQ(kit::text(w, "lblOut"), "( X - 2 ) * ( X^2 + 2X  + 4 )  R 0");
    EXPECT_EQ(kit::text(w, "lblInfo"), "Will not factor to real values");

    kit::click(w, "cmdQuad");
    ModuleWindow* roots = app->active();
    ASSERT_TRUE(roots);
    EXPECT_EQ(roots->objectName(), "frmRoots");
    EXPECT_EQ(kit::text(roots, "txtcoeffa"), "1");
    EXPECT_EQ(kit::text(roots, "txtcoeffb"), "2");
    EXPECT_EQ(kit::text(roots, "txtconstc"), "4");
    EXPECT_EQ(app->main().area()->subWindowList().size(), 2);  // the opener stays
}

TEST_F(CubicFactoringWindow, HandOffWritesNothingUnlessExactlyOneZeroWasFound)
{
    // With the zeros 1, 2 and 3 the cubic splits completely and no quadratic is left to pass on;
    // the roots tool still opens, with its boxes empty.
    enter("1", "-6", "11", "-6");
    kit::click(w, "cmdZeros");
    EXPECT_EQ(kit::text(w, "lblOut"), "( X - 1 ) * ( X - 2 ) * ( X - 3 )");
    kit::click(w, "cmdQuad");
    ModuleWindow* roots = app->active();
    ASSERT_TRUE(roots);
    EXPECT_EQ(kit::text(roots, "txtcoeffa"), "");
}

TEST_F(CubicFactoringWindow, RefusalsAndTrappedErrors)
{
    // Only a is filled, so the focus goes to b, the first empty box.
    kit::retype(w, "txtIn_0", "1");
    kit::click(w, "cmdZeros");
    kit::Message m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Must have values for all coefficients");
    EXPECT_EQ(m.title, "No values");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    EXPECT_TRUE(hasFocus("txtIn_1"));

    // In the first case each number fits in 16 bits, yet the input is refused; the second has a
    // single coefficient that is too large by itself.
    struct Case {
        const char *a, *b, *c, *d, *message;
    } cases[] = {
        {"1", "0", "200", "200", "Numbers are too large"},
        {"40000", "0", "0", "1", "Numbers are too large"},
        {"-", "1", "1", "1", "Type mismatch"},
        {"0", "1", "1", "1", "Coefficient a can not be zero"},
    };
    for (const Case& c : cases) {
        dialogs().clear();
        enter(c.a, c.b, c.c, c.d);
        kit::click(w, "cmdZeros");
        EXPECT_EQ(dialogs().lastMessage().text, c.message) << c.a << " " << c.b << " " << c.c << " " << c.d;
        EXPECT_EQ(kit::text(w, "lblZeros"), "");
    }
    // A failed factoring hands nothing on.
    kit::click(w, "cmdQuad");
    ASSERT_TRUE(app->active());
    EXPECT_EQ(kit::text(app->active(), "txtcoeffa"), "");
}

TEST_F(CubicFactoringWindow, KeysResetAndChangesClearTheLines)
{
    kit::type(w, "txtIn_0", "1.5e-2+");
    EXPECT_EQ(kit::text(w, "txtIn_0"), "15-2");
    EXPECT_TRUE(hasFocus("txtIn_1"));
    // Whole-number zeros of x^3 + 2 must divide 2, and 1, -1, 2 and -2 give 3, 1, 10 and -6, so
    // there is none.
    enter("1", "0", "0", "2");
    kit::click(w, "cmdZeros");
    EXPECT_EQ(kit::text(w, "lblZeros"), "No Integral Zeros");
    kit::retype(w, "txtIn_3", "3");
    EXPECT_EQ(kit::text(w, "lblZeros"), "");
    // Calculates again so that Reset has result lines to clear, not just boxes.
    kit::click(w, "cmdZeros");
    kit::click(w, "cmdReset");
    for (const char* name : {"txtIn_0", "txtIn_3", "lblZeros", "lblOut", "lblInfo"}) EXPECT_EQ(kit::text(w, name), "") << name;
    EXPECT_TRUE(hasFocus("txtIn_0"));
}

} // namespace
