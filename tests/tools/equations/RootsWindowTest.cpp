// The quadratic-roots tool (module 8, quadratic form): the worked examples with their number
// places and factor texts, the sign pictures, the messages, the report, the hand-off to the
// parabola graph, the switch to the cubic form and arriving values.
#include "EquationTestUtil.h"

#include "kit/Paper.h"

#include "platform/Settings.h"
#include "platform/Twips.h"
#include "shell/HandOff.h"
#include "shell/Module1.h"

#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

class RootsWindow : public eqtest::WindowTest {
protected:
    RootsWindow() : WindowTest(8) {}
    bool minus(const char* picture) { return kit::text(w, picture) == "-"; }
    // Types a, b and c and sets the two sign pictures, then presses Calculate.
    void solve(const QString& a, const QString& b, bool minusB, const QString& c, bool minusC)
    {
        kit::retype(w, "txtcoeffa", a);
        kit::retype(w, "txtcoeffb", b);
        kit::retype(w, "txtconstc", c);
        if (minus("imgpm1") != minusB) kit::click(w, "imgpm1");
        if (minus("imgpm2") != minusC) kit::click(w, "imgpm2");
        kit::click(w, "cmdCalc");
    }
    void expectCleared()
    {
        for (const char* label : {"lblroot1", "lblroot2", "lblRoot1i", "lblRoot2i", "lblrtype", "lblDscr"})
            EXPECT_EQ(kit::text(w, label), "") << label;
        EXPECT_EQ(kit::tooltip(w, "lblDscr"), "");
        for (const char* hidden : {"lblRoot1i", "lblRoot2i", "lblroottype", "lblFactor"})
            EXPECT_FALSE(kit::visible(w, hidden)) << hidden;
        EXPECT_FALSE(kit::enabled(w, "cmdGraph"));
        EXPECT_FALSE(kit::enabled(w, "cmdPrtRep"));
    }
};

TEST_F(RootsWindow, OpensClearedWithBothSignsPlus)
{
    EXPECT_EQ(w->windowTitle(), "   Roots of a Quadratic Equation");
    EXPECT_EQ(w->tag(), "Mod 8   (0000 1000)   Calculate Roots of a Quadratic Equation");
    EXPECT_EQ(app->status(), w->tag());
    EXPECT_FALSE(minus("imgpm1"));
    EXPECT_FALSE(minus("imgpm2"));
    expectCleared();
    EXPECT_EQ(kit::text(w, "lblroottype"), "Roots are:");
    EXPECT_EQ(kit::text(w, "cmdSolve"), "Roots of a Quadratic Equation: ax^2 + bx + c = 0");
    EXPECT_EQ(kit::tooltip(w, "cmdSolve"), " Click to solve ");
    EXPECT_EQ(kit::tooltip(w, "imgpm2"), " Click to change sign ");
    EXPECT_EQ(kit::tooltip(w, "cmdCubic"), " Change to Cubic Form ");
    EXPECT_EQ(kit::find(w, "txtconstc")->accessibleName(), "Constant 'c'");
    EXPECT_EQ(kit::find(w, "imgpm1")->accessibleName(), "Click to change sign");
}

TEST_F(RootsWindow, RealRootsAndTheirFactors)
{
    struct Case {
        const char *a, *b;
        bool minusB;
        const char* c;
        bool minusC;
        const char *d, *x1, *x2, *factors;
    };
    const Case cases[] = {
        {"1", "3", true, "2", false, "D = 1", "2", "1", "Factors to:   (x - 2) * (x - 1)"},
        {"2", "4", true, "-6", false, "D = 64", "3", "-1", "Factors to:   2 * (x - 3) * (x + 1)"},
        {"-1", "1", false, "6", false, "D = 25", "-2", "3", "Factors to:   -1 * (x - 3) * (x + 2)"},
        {"6", "5", false, "1", false, "D = 1", "-0.33333333", "-0.5", "Factors to:   (3x + 1) * (2x + 1)"},
        {"1", "1", false, "1", true, "D = 5", "0.61803399", "-1.61803399", "No integral factors"},
        {"1", "1", false, "-1", false, "D = 5", "0.61803399", "-1.61803399", "No integral factors"},
        {"1", "0", false, "9", true, "D = 36", "3", "-3", "Factors to:   (x + 3) * (x - 3)"},
        {"-1", "0", false, "16", false, "D = 64", "-4", "4", "Factors to:    -1 * (x + 4) * (x - 4)"},
        {"2", "4", false, "0", false, "D = 16", "0", "-2", "Factors to:   2x * (x + 2)"},
        {"-1/2", "3", false, "0", false, "D = 9", "0", "6", "Factors to:   -x * (0.5x - 3)"},
        {"2.5", "6", false, "3.5", false, "D = 1", "-1", "-1.4", "No integral factors"},
        {"1", "0", false, "0", false, "D = 0", "0", "0", "No integral factors"},
        {"1E-4", "1", false, "0", false, "D = 1", "0", "-10000", "Factors to:   x * (0.0001x + 1)"},
        {"3", "1", false, "0.001", false, "D = 0.99", "-0.00100302", "-0.33233032", "No integral factors"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factors);
        solve(c.a, c.b, c.minusB, c.c, c.minusC);
        EXPECT_EQ(kit::text(w, "lblDscr"), c.d);
        EXPECT_EQ(kit::tooltip(w, "lblDscr"), " Discriminant ");
        EXPECT_EQ(kit::text(w, "lblroot1"), c.x1);
        EXPECT_EQ(kit::text(w, "lblroot2"), c.x2);
        EXPECT_EQ(kit::text(w, "lblrtype"), "Real");
        EXPECT_TRUE(kit::visible(w, "lblroottype"));
        EXPECT_FALSE(kit::visible(w, "lblRoot1i"));
        EXPECT_TRUE(kit::visible(w, "lblFactor"));
        EXPECT_EQ(kit::text(w, "lblFactor"), c.factors);
        EXPECT_EQ(w->moreInfo(), c.factors);
        EXPECT_TRUE(kit::enabled(w, "cmdGraph"));
        EXPECT_TRUE(kit::enabled(w, "cmdPrtRep"));
        EXPECT_TRUE(dialogs().messages.empty());
        kit::expectNothingBroken(w, c.factors);
    }
}

// Where b^2 dwarfs 4ac the small root keeps its digits, in the locales that write a decimal
// comma too. The factoring of these gives up ("Numbers are too large to factor"); the roots stay.
TEST_F(RootsWindow, LargeBKeepsTheSmallRoot)
{
    struct Case {
        const char *locale, *a, *b;
        bool minusB;
        const char *c, *x1, *x2;
    };
    const Case cases[] = {
        {"en_US", "1", "40000", false, "1", "-2.5E-5", "-39999.999975"},
        {"en_US", "0.0707", "270148.55", false, "3.99E-6", "-1.47696517E-11", "-3.82105446E+6"},
        {"en_US", "2", "1E6", false, "0.5", "-5.0E-7", "-5.0E+5"},
        {"en_US", "1", "1000", true, "0.001", "999.999999", "1.0E-6"},
        {"de_DE", "0,0707", "270148,55", false, "3,99E-6", "-1,47696517E-11", "-3,82105446E+6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + ", " + c.b + ", " + c.c + " in " + c.locale);
        kit::setLocale(c.locale);
        solve(c.a, c.b, c.minusB, c.c, false);
        EXPECT_EQ(kit::text(w, "lblroot1"), c.x1);
        EXPECT_EQ(kit::text(w, "lblroot2"), c.x2);
        EXPECT_EQ(kit::text(w, "lblrtype"), "Real");
        dialogs().clear();
    }
}

TEST_F(RootsWindow, ComplexRoots)
{
    struct Case {
        const char *a, *b, *c, *d, *re, *im;
    };
    const Case cases[] = {
        {"1", "0", "4", "D = -16", "0", "2"},
        {"1", "2", "5", "D = -16", "-1", "2"},
        {"1", "1", "1", "D = -3", "-0.5", "0.866025"},
        {"-2", "1", "-1", "D = -7", "0.25", "0.661438"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        w->setMoreInfo("earlier text");
        solve(c.a, c.b, false, c.c, false);
        EXPECT_EQ(kit::text(w, "lblDscr"), c.d);
        EXPECT_EQ(kit::text(w, "lblroot1"), c.re);
        EXPECT_EQ(kit::text(w, "lblroot2"), c.re);
        EXPECT_EQ(kit::text(w, "lblRoot1i"), QString(" + ") + c.im + " i");
        EXPECT_EQ(kit::text(w, "lblRoot2i"), QString(" - ") + c.im + " i");
        EXPECT_TRUE(kit::visible(w, "lblRoot1i"));
        EXPECT_TRUE(kit::visible(w, "lblRoot2i"));
        EXPECT_EQ(kit::text(w, "lblrtype"), "Imaginary");
        EXPECT_FALSE(kit::visible(w, "lblFactor"));
        EXPECT_EQ(w->moreInfo(), "earlier text");
        EXPECT_TRUE(kit::enabled(w, "cmdGraph"));
        EXPECT_TRUE(kit::enabled(w, "cmdPrtRep"));
        kit::expectNothingBroken(w, c.d);
    }
}

// Short decimals whose roots meet or lie on rational points: the kind and D are those of the
// numbers as typed, so a double root shows D = 0, real, and its exact decimal twice.
TEST_F(RootsWindow, DecimalCoefficientsKeepTheirExactKind)
{
    struct Case {
        const char *a, *b, *c, *d, *x1, *x2;
    };
    const Case cases[] = {
        {"1", "0.3", "0.0225", "D = 0", "0.15", "0.15"},        // (x - 0.15)^2
        {"1", "0.7", "0.1225", "D = 0", "0.35", "0.35"},        // (x - 0.35)^2
        {"4", "1.2", "0.09", "D = 0", "0.15", "0.15"},          // 4 (x - 0.15)^2
        {"2.5", "1.5", "0.225", "D = 0", "0.3", "0.3"},         // 2.5 (x - 0.3)^2
        {"1", "1/5", "1/100", "D = 0", "0.1", "0.1"},           // (x - 1/10)^2
        {"1", "0.3", "0.02", "D = 0.01", "0.2", "0.1"},         // (x - 0.1)(x - 0.2)
        {"1", "1", "0.1875", "D = 0.25", "0.75", "0.25"},       // quarters
        // A root that is a half at the eighth place rounds to the even neighbour as the value it
        // is, not as its double (which lies below the half): (x - 1)(x - 0.001086735).
        {"1", "1.001086735", "0.001086735", "D = 1", "1", "0.00108674"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " x^2 - " + c.b + " x + " + c.c);
        solve(c.a, c.b, true, c.c, false);
        EXPECT_EQ(kit::text(w, "lblDscr"), c.d);
        EXPECT_EQ(kit::text(w, "lblrtype"), "Real");
        EXPECT_EQ(kit::text(w, "lblroot1"), c.x1);
        EXPECT_EQ(kit::text(w, "lblroot2"), c.x2);
        EXPECT_FALSE(kit::visible(w, "lblRoot1i"));
        EXPECT_TRUE(dialogs().messages.empty());
    }
    // Just past the tie the pair is complex, its imaginary part as small as it is.
    solve("1", "0.3", true, "0.022501", false);
    EXPECT_EQ(kit::text(w, "lblDscr"), "D = -4.0E-6");
    EXPECT_EQ(kit::text(w, "lblrtype"), "Imaginary");
    EXPECT_EQ(kit::text(w, "lblroot1"), "0.15");
    EXPECT_EQ(kit::text(w, "lblRoot1i"), " + 0.001 i");
    // A real part that is a half at the sixth place: 0.0010005 +- i.
    solve("1", "0.002001", true, "1.00000100100025", false);
    EXPECT_EQ(kit::text(w, "lblroot1"), "0.001");
    EXPECT_EQ(kit::text(w, "lblRoot1i"), " + 1 i");
}

// Coefficients so small that b^2 and 4ac lie below the doubles' range: the roots as for
// ordinary sizes and the discriminant as it is, not 0.
TEST_F(RootsWindow, TinyCoefficients)
{
    solve("1E-160", "3E-160", true, "2E-160", false);
    EXPECT_EQ(kit::text(w, "lblDscr"), "D = 1.0E-320");
    EXPECT_EQ(kit::text(w, "lblrtype"), "Real");
    EXPECT_EQ(kit::text(w, "lblroot1"), "2");
    EXPECT_EQ(kit::text(w, "lblroot2"), "1");

    solve("1E-200", "1E-200", false, "1E-200", false);
    EXPECT_EQ(kit::text(w, "lblDscr"), "D = -3.0E-400");
    EXPECT_EQ(kit::text(w, "lblrtype"), "Imaginary");
    EXPECT_EQ(kit::text(w, "lblroot1"), "-0.5");
    EXPECT_EQ(kit::text(w, "lblRoot1i"), " + 0.866025 i");
    EXPECT_TRUE(dialogs().messages.empty());
    kit::expectNothingBroken(w, "tiny coefficients");
}

TEST_F(RootsWindow, Messages)
{
    // An empty a: the message, then a reads 1.
    solve("", "2", false, "1", false);
    kit::Message m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Coefficient 'a' can't = 0 !");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(kit::text(w, "txtcoeffa"), "1");
    EXPECT_TRUE(hasFocus("txtcoeffa"));
    expectCleared();

    dialogs().clear();
    solve("1/0", "2", false, "1", false);
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Denominator of fraction can't = 0"});
    expectCleared();

    // A second "/" ends the solve after its message, as a zero denominator does: b is not read
    // as 0 (which would answer x = 2 and x = -2).
    dialogs().clear();
    solve("1", "1/2/3", false, "4", true);
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Invalid fraction"});
    expectCleared();

    dialogs().clear();
    solve("-", "1", false, "1", false);
    m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Type mismatch");
    EXPECT_EQ(m.icon(), 0);
    expectCleared();
}

TEST_F(RootsWindow, TooLargeToFactorKeepsTheRoots)
{
    w->setMoreInfo("earlier text");
    solve("1", "40000", false, "1", false);
    const kit::Message m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Numbers are too large to factor");
    EXPECT_EQ(m.title, "Overflow");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    EXPECT_EQ(kit::text(w, "lblDscr"), "D = 1.6E+9");
    EXPECT_EQ(kit::text(w, "lblroot1"), "-2.5E-5");
    EXPECT_EQ(kit::text(w, "lblroot2"), "-39999.999975");
    EXPECT_FALSE(kit::visible(w, "lblFactor"));
    EXPECT_EQ(w->moreInfo(), "earlier text");
    EXPECT_TRUE(kit::enabled(w, "cmdGraph"));

    // The report's factor line stays empty rather than printing the earlier text.
    kit::click(w, "cmdPrtRep");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    EXPECT_EQ(dialogs().printedReports[0].lines.last(), "");

    // b^2 itself beyond the range of a double.
    dialogs().clear();
    solve("1", "1E200", false, "1", false);
    EXPECT_EQ(dialogs().messageTexts(), QStringList{"Numbers are too large to factor"});
    expectCleared();
}

TEST_F(RootsWindow, SignsTypingAndNew)
{
    kit::type(w, "txtcoeffa", "1e1*2x.5.+");
    EXPECT_EQ(kit::text(w, "txtcoeffa"), "1E1E2.5");
    EXPECT_TRUE(hasFocus("txtcoeffb"));

    solve("1", "3", true, "2", false);
    ASSERT_TRUE(kit::enabled(w, "cmdGraph"));
    kit::click(w, "imgpm2");
    EXPECT_TRUE(minus("imgpm2"));
    EXPECT_EQ(kit::find(w, "imgpm2")->accessibleDescription(), "minus");
    EXPECT_TRUE(hasFocus("txtconstc"));
    expectCleared();
    kit::click(w, "imgpm1");
    EXPECT_FALSE(minus("imgpm1"));
    EXPECT_TRUE(hasFocus("txtcoeffb"));

    solve("1", "3", true, "2", false);
    kit::type(w, "txtconstc", "{END}1");
    expectCleared();

    solve("1", "3", true, "2", true);
    kit::click(w, "cmdNew");
    expectCleared();
    for (const char* box : {"txtcoeffa", "txtcoeffb", "txtconstc"}) EXPECT_EQ(kit::text(w, box), "") << box;
    EXPECT_FALSE(minus("imgpm1"));
    EXPECT_FALSE(minus("imgpm2"));
    EXPECT_TRUE(hasFocus("txtcoeffa"));

    // Enter anywhere solves.
    kit::retype(w, "txtcoeffa", "1");
    kit::retype(w, "txtcoeffb", "2");
    kit::retype(w, "txtconstc", "1{ENTER}");
    EXPECT_EQ(kit::text(w, "lblroot1"), "-1");
}

TEST_F(RootsWindow, ReportPrintsTheBoxesAsTypedAndTheFactorLine)
{
    solve("1", "3", true, "2", false);
    kit::click(w, "cmdPrtRep");
    ASSERT_EQ(dialogs().printedReports.size(), 1u);
    const rt::Report& report = dialogs().printedReports[0];
    EXPECT_EQ(report.font.family(), "Times New Roman");
    EXPECT_EQ(report.font.pointSize(), 14);
    const QStringList expected = {
        "", "", "The roots of the equation [1 x^2  - 3 x  + 2 = 0] are Real and equal to: ", "",
        "x(1) =   2  ", "", "x(2) =   1  ", "", "Factors to:   (x - 2) * (x - 1)",
    };
    EXPECT_EQ(report.lines, expected);

    // Complex roots have no factor line of their own; the earlier factor text is not printed.
    solve("1", "2", false, "5", false);
    kit::click(w, "cmdPrtRep");
    ASSERT_EQ(dialogs().printedReports.size(), 2u);
    const QStringList complex = {
        "", "", "The roots of the equation [1 x^2  + 2 x  + 5 = 0] are Imaginary and equal to: ", "",
        "x(1) =   -1   + 2 i", "", "x(2) =   -1   - 2 i", "", "",
    };
    EXPECT_EQ(dialogs().printedReports[1].lines, complex);

    // A cancelled printer dialog ends quietly.
    dialogs().printerAnswers = {false};
    kit::click(w, "cmdPrtRep");
    EXPECT_EQ(dialogs().printedReports.size(), 2u);
    EXPECT_TRUE(dialogs().messages.empty());
}

// The 14 point first line is wider than the page: on paper it goes on in the next line, whole,
// inside the margins.
TEST_F(RootsWindow, ReportStaysWholeInsideTheMarginsOnEveryPaper)
{
    solve("0.0012345", "123456.789", false, "98765.4321", false);
    QTemporaryDir dir;
    dialogs().pdfFile = dir.filePath(QStringLiteral("roots.pdf"));
    paper::onEverySheet(dialogs(), [&] {
        kit::click(w, "cmdPrtRep");
        ASSERT_FALSE(dialogs().printedReports.empty());
        paper::expectReportPrinted(dialogs().pdfFile, dialogs().printedReports.back().lines);
    });
}

TEST_F(RootsWindow, GraphHandsTheSignedCoefficientsToTheParabola)
{
    solve("1/2", "3", true, "2", true);
    kit::click(w, "cmdGraph");
    ModuleWindow* quad = app->active();
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->objectName(), "frmQuad");
    EXPECT_EQ(kit::text(quad, "txtAN"), "0.5");
    EXPECT_EQ(kit::text(quad, "txtBN"), "-3");
    EXPECT_EQ(kit::text(quad, "txtCN"), "-2");
    EXPECT_FALSE(kit::visible(quad, "Chart"));
    EXPECT_EQ(kit::text(w, "lblroot1"), "6.60555128");
    EXPECT_EQ(app->main().area()->subWindowList().size(), 2);
}

TEST_F(RootsWindow, SwitchToCubicFormAndBack)
{
    w->frame()->move(400, 30);
    const QPoint at = w->frame()->pos();
    kit::click(w, "cmdCubic");
    ModuleWindow* cubic = app->active();
    ASSERT_TRUE(cubic);
    EXPECT_EQ(cubic->objectName(), "frmCubicEqn");
    EXPECT_EQ(rt::GetSetting("Cubic", "Type", ""), "C");
    EXPECT_EQ(app->main().area()->subWindowList().size(), 1);
    EXPECT_EQ(cubic->frame()->pos(), QPoint(rt::twipsToPixels(rt::pixelsToTwips(at.x()) - 473), at.y()));

    // The menu entry now opens the cubic form.
    ModuleWindow* second = app->open(8);
    EXPECT_EQ(second->objectName(), "frmCubicEqn");
    app->main().area()->closeAllSubWindows();
    EXPECT_EQ(rt::GetSetting("Cubic", "Type", ""), "C");

    cubic = app->open(8);
    cubic->frame()->move(100, 20);
    kit::click(cubic, "cmdQuad");
    ModuleWindow* roots = app->active();
    ASSERT_TRUE(roots);
    EXPECT_EQ(roots->objectName(), "frmRoots");
    EXPECT_EQ(roots->frame()->pos(), QPoint(rt::twipsToPixels(rt::pixelsToTwips(100) + 473), 20));
    EXPECT_EQ(rt::GetSetting("Cubic", "Type", ""), "Q");
    EXPECT_EQ(app->open(8)->objectName(), "frmRoots");
}

TEST_F(RootsWindow, TheSwitchReachesTheFileWithoutAnExit)
{
    kit::click(w, "cmdCubic");
    // A killed program keeps the choice: it is on disk a moment later, before any exit.
    const auto onDisk = [] { return QSettings(kit::settingsFile(), QSettings::IniFormat).value("Cubic/Type").toString(); };
    QElapsedTimer clock;
    clock.start();
    while (onDisk() != "C" && clock.elapsed() < 10000) QTest::qWait(50);
    EXPECT_EQ(onDisk(), "C");
    EXPECT_EQ(app->main().area()->subWindowList().size(), 1);
}

TEST_F(RootsWindow, ArrivingValuesAreWrittenNotSolved)
{
    solve("1", "3", true, "2", false);
    ModuleWindow* roots = ToolHandOff(
        w, {"frmRoots", false, HandOffPlacement::None, {{"txtcoeffa", "1"}, {"txtcoeffb", "-5"}, {"txtconstc", "6"}}});
    ASSERT_TRUE(roots);
    EXPECT_NE(roots, w);
    EXPECT_EQ(kit::text(roots, "txtcoeffb"), "-5");
    EXPECT_EQ(kit::text(roots, "lblroot1"), "");
    EXPECT_FALSE(kit::enabled(roots, "cmdGraph"));
    kit::click(roots, "cmdCalc");
    EXPECT_EQ(kit::text(roots, "lblroot1"), "3");
    EXPECT_EQ(kit::text(roots, "lblFactor"), "Factors to:   (x - 3) * (x - 2)");
}

TEST_F(RootsWindow, OnlyTheFactorTextCentresTheWindow)
{
    solve("1", "3", true, "2", false);
    w->frame()->move(5, 5);
    kit::doubleClick(w, "frmRoots");
    EXPECT_EQ(w->frame()->pos(), QPoint(5, 5));
    kit::doubleClick(w, "lblFactor");
    EXPECT_NE(w->frame()->pos(), QPoint(5, 5));
}

} // namespace
