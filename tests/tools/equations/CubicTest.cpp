// The cubic-equations window (module 8, cubic form) and its formula: the three branches, the
// arccosine at the ends of its range, the empty boxes, the messages, the keys and the colours.
#include "EquationTestUtil.h"

#include "platform/Settings.h"
#include "tools/equations/CubicCalc.h"

#include <cmath>
#include <initializer_list>

namespace {

using equations::ArcCosRad;

TEST(CubicCalc, ArcCosineOverItsWholeRange)
{
    EXPECT_EQ(ArcCosRad(1), 0);
    EXPECT_EQ(ArcCosRad(std::nextafter(1.0, 2.0)), 0);
    EXPECT_NEAR(ArcCosRad(0), M_PI / 2, 1E-15);
    EXPECT_NEAR(ArcCosRad(0.5), M_PI / 3, 1E-15);
    // Exactly -1 is raised by 1E-15 first, so the angle falls just short of pi.
    EXPECT_NEAR(ArcCosRad(-1), M_PI, 1E-7);
    EXPECT_LT(ArcCosRad(-1), M_PI);
    EXPECT_EQ(ArcCosRad(std::nextafter(-1.0, -2.0)), ArcCosRad(-1));
}

class CubicWindow : public eqtest::WindowTest {
protected:
    void SetUp() override
    {
        kit::clearSettings();
        rt::SaveSetting("Cubic", "Type", "C");
        app = std::make_unique<kit::App>();
        w = app->open(8);
        ASSERT_TRUE(w);
        ASSERT_EQ(w->objectName(), "frmCubicEqn");
    }
    void solve(const QStringList& abcd)
    {
        for (int i = 0; i < 4; ++i) kit::retype(w, QStringLiteral("txtIn_%1").arg(i), abcd[i]);
        kit::click(w, "cmdSolve");
    }
    QStringList lines() const
    {
        return {kit::text(w, "lblZeros"), kit::text(w, "lblX1"), kit::text(w, "lblX2"), kit::text(w, "lblX3")};
    }
    // Solves quietly and shows exactly these four lines, nothing broken.
    void expectSolved(const QStringList& abcd, const QStringList& shown)
    {
        solve(abcd);
        EXPECT_EQ(lines(), shown);
        EXPECT_TRUE(dialogs().messages.empty());
        kit::expectNothingBroken(w, abcd.join(", "));
    }
    // Each cubic typed in the locale it names solves quietly to its four lines.
    struct InLocale {
        const char* locale;
        QStringList abcd;
        QStringList shown;
    };
    void expectSolvedInLocales(std::initializer_list<InLocale> cases)
    {
        for (const InLocale& c : cases) {
            SCOPED_TRACE(c.abcd.join(", ").toStdString() + " in " + c.locale);
            kit::setLocale(c.locale);
            expectSolved(c.abcd, c.shown);
        }
    }
};

TEST_F(CubicWindow, OpensEmptyWithItsColours)
{
    EXPECT_EQ(w->windowTitle(), "   Cubic Equations  (ax^3 + bx^2 + cx + d = 0)");
    EXPECT_EQ(w->tag(), "Mod 8   (0000 1000)   Solving Cubic Polynomials  (ax^3 + bx^2 + cx + d = 0)");
    EXPECT_EQ(lines(), QStringList(4, ""));
    EXPECT_EQ(kit::background(w, "frmCubicEqn"), kit::bgr(0xC0E0FF));
    EXPECT_EQ(kit::background(w, "txtIn_2"), kit::bgr(0xC0FFFF));
    EXPECT_EQ(kit::foreground(w, "txtIn_2"), kit::bgr(0xC0));
    EXPECT_EQ(kit::background(w, "lblX2"), kit::bgr(0xC0FFFF));
    EXPECT_EQ(kit::foreground(w, "lblX2"), kit::bgr(0x8000));
    EXPECT_EQ(kit::foreground(w, "lblZeros"), kit::bgr(0x808000));
    EXPECT_EQ(kit::foreground(w, "lblX_0"), kit::bgr(0xC00000));
    EXPECT_EQ(kit::foreground(w, "lblLetter_3"), kit::bgr(0x4000));
    EXPECT_EQ(kit::background(w, "cmdSolve"), kit::bgr(0x80C0FF));
    const char* tips[][2] = {{"cmdSolve", " Determine Zeros and Factor "}, {"cmdReset", " Reset Data "},
                             {"cmdPrint", " Print Form "}, {"cmdQuad", " Switch to Quadratic Form "}};
    for (const auto& t : tips) EXPECT_EQ(kit::tooltip(w, t[0]), t[1]);
    EXPECT_EQ(kit::find(w, "txtIn_3")->accessibleName(), "Coefficient d");
}

TEST_F(CubicWindow, TheThreeBranches)
{
    struct Case {
        QStringList abcd;
        QStringList shown;
    };
    const Case cases[] = {
        {{"1", "-6", "11", "-6"}, {"3 Real Roots", "X(1) =  3", "X(2) =  1", "X(3) =  2"}},
        {{"1", "-3", "3", "-1"}, {"3 Identical Real Roots", "X(1) =  1", "X(2) =  1", "X(3) =  1"}},
        {{"2", "6", "6", "2"}, {"3 Identical Real Roots", "X(1) =  -1", "X(2) =  -1", "X(3) =  -1"}},
        {{"1", "0", "0", "0"}, {"3 Identical Real Roots", "X(1) =  0", "X(2) =  0", "X(3) =  0"}},
        {{"1", "0", "0", "-1"},
         {"1 Real and 2 Complex roots", "X(1) =  1", "X(2) =  ( -0.5 + 0.866025 i )", "X(3) =  ( -0.5 - 0.866025 i )"}},
        {{"2", "0", "0", "16"},
         {"1 Real and 2 Complex roots", "X(1) =  -2", "X(2) =  ( 1 + 1.732051 i )", "X(3) =  ( 1 - 1.732051 i )"}},
        // (x - 1)^2 (x + 2): h is 0 with g > 0, the arccosine at -1.
        {{"1", "0", "-3", "2"}, {"3 Real Roots", "X(1) =  1", "X(2) =  -2", "X(3) =  1"}},
        // (x + 1)^2 (x - 2): h is 0 with g < 0, the arccosine at 1.
        {{"1", "0", "-3", "-2"}, {"3 Real Roots", "X(1) =  2", "X(2) =  -1", "X(3) =  -1"}},
        {{"1", "-2", "-1", "2"}, {"3 Real Roots", "X(1) =  2", "X(2) =  -1", "X(3) =  1"}},
        {{"1E-3", "0", "-3E-3", "2E-3"}, {"3 Real Roots", "X(1) =  1", "X(2) =  -2", "X(3) =  1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abcd.join(", ").toStdString());
        expectSolved(c.abcd, c.shown);
    }
}

// Double roots read as three real roots, a zero root as 0, and the one real root of f = 0 to its
// sixth place, in the locales that write a decimal comma too.
TEST_F(CubicWindow, DoubleRootsZeroRootsAndFZero)
{
    expectSolvedInLocales({
        {"en_US", {"1", "4", "-11", "6"}, {"3 Real Roots", "X(1) =  1", "X(2) =  -6", "X(3) =  1"}},
        {"en_US", {"1", "-8", "0", "0"}, {"3 Real Roots", "X(1) =  8", "X(2) =  0", "X(3) =  0"}},
        {"en_US", {"1", "-3", "2", "0"}, {"3 Real Roots", "X(1) =  2", "X(2) =  0", "X(3) =  1"}},
        {"en_US", {"12", "18", "9", "-7"},
         {"1 Real and 2 Complex roots", "X(1) =  0.391414", "X(2) =  ( -0.945707 + 0.771987 i )",
          "X(3) =  ( -0.945707 - 0.771987 i )"}},
        {"en_US", {"1", "0", "1E-6", "0"},
         {"1 Real and 2 Complex roots", "X(1) =  0", "X(2) =  ( 0 + 0.001 i )", "X(3) =  ( 0 - 0.001 i )"}},
        {"de_DE", {"27", "162", "324", "215"},
         {"1 Real and 2 Complex roots", "X(1) =  -1,666667", "X(2) =  ( -2,166667 + 0,288675 i )",
          "X(3) =  ( -2,166667 - 0,288675 i )"}},
        {"fr_FR", {"0,5", "-4", "0", "0"}, {"3 Real Roots", "X(1) =  8", "X(2) =  0", "X(3) =  0"}},
    });
}

// Roots of very different sizes, and coefficients whose powers lie beyond a double while the
// roots do not, each shown right to its last digit.
TEST_F(CubicWindow, RootsOfVeryDifferentSizes)
{
    struct Case {
        QStringList abcd;
        QStringList shown;
    };
    const Case cases[] = {
        {{"1", "1000000", "1", "1"},
         {"1 Real and 2 Complex roots", "X(1) =  -1.0E+6", "X(2) =  ( -4.999995E-7 + 9.999999E-4 i )",
          "X(3) =  ( -4.999995E-7 - 9.999999E-4 i )"}},
        {{"1E-8", "1", "-3", "2"}, {"3 Real Roots", "X(1) =  2", "X(2) =  -1.0E+8", "X(3) =  1"}},
        {{"1E-200", "-6E-200", "11E-200", "-6E-200"}, {"3 Real Roots", "X(1) =  3", "X(2) =  1", "X(3) =  2"}},
        {{"1", "1E200", "1", "1"},
         {"1 Real and 2 Complex roots", "X(1) =  -1.0E+200", "X(2) =  ( -5.0E-201 + 1.0E-100 i )",
          "X(3) =  ( -5.0E-201 - 1.0E-100 i )"}},
        {{"1", "0", "0", "1E-300"},
         {"1 Real and 2 Complex roots", "X(1) =  -1.0E-100", "X(2) =  ( 5.0E-101 + 8.660254E-101 i )",
          "X(3) =  ( 5.0E-101 - 8.660254E-101 i )"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abcd.join(", ").toStdString());
        expectSolved(c.abcd, c.shown);
    }
}

// Textbook cubics: a double root beside a simple one, and cubes, shown whole; a cube moved by a
// constant of 1 is not one.
TEST_F(CubicWindow, WholeRootsShowWhole)
{
    struct Case {
        QStringList abcd;
        QStringList shown;
    };
    const Case cases[] = {
        {{"1", "58", "1120", "7200"}, {"3 Real Roots", "X(1) =  -18", "X(2) =  -20", "X(3) =  -20"}},
        {{"-3", "174", "-3363", "21660"}, {"3 Real Roots", "X(1) =  20", "X(2) =  19", "X(3) =  19"}},
        {{"1", "-40", "533", "-2366"}, {"3 Real Roots", "X(1) =  14", "X(2) =  13", "X(3) =  13"}},
        {{"1", "-0.3", "0.03", "-0.001"}, {"3 Identical Real Roots", "X(1) =  0.1", "X(2) =  0.1", "X(3) =  0.1"}},
        {{"1", "-300000", "30000000000", "-999999999999999"},
         {"1 Real and 2 Complex roots", "X(1) =  99999", "X(2) =  ( 1.000005E+5 + 0.866025 i )",
          "X(3) =  ( 1.000005E+5 - 0.866025 i )"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abcd.join(", ").toStdString());
        expectSolved(c.abcd, c.shown);
    }
}

// The roots of the numbers exactly as typed: a whole root of 100000 shows whole, a pair that
// typed whole numbers do not make double stays a pair, a cube of decimals is one, in a locale
// with a decimal comma too.
TEST_F(CubicWindow, TheRootsOfTheNumbersAsTyped)
{
    expectSolvedInLocales({
        {"en_US", {"1", "-100005", "500006", "-600000"}, {"3 Real Roots", "X(1) =  100000", "X(2) =  2", "X(3) =  3"}},
        {"en_US", {"1", "-400000", "40000000000", "3"},
         {"1 Real and 2 Complex roots", "X(1) =  -7.5E-11", "X(2) =  ( 2.0E+5 + 0.003873 i )",
          "X(3) =  ( 2.0E+5 - 0.003873 i )"}},
        {"en_US", {"-3", "0.009", "-0.000009", "0.000000003"},
         {"3 Identical Real Roots", "X(1) =  0.001", "X(2) =  0.001", "X(3) =  0.001"}},
        {"de_DE", {"-3", "0,009", "-0,000009", "0,000000003"},
         {"3 Identical Real Roots", "X(1) =  0,001", "X(2) =  0,001", "X(3) =  0,001"}},
        {"de_DE", {"1", "-6001", "9006000", "-9000001"},
         {"3 Real Roots", "X(1) =  3000,01826", "X(2) =  1", "X(3) =  2999,981739"}},
    });
}

TEST_F(CubicWindow, EmptyBoxesCountAsOne)
{
    solve({"", "", "", ""});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kit::text(w, QStringLiteral("txtIn_%1").arg(i)), "1");
    EXPECT_EQ(kit::text(w, "lblZeros"), "1 Real and 2 Complex roots");
    EXPECT_EQ(kit::text(w, "lblX1"), "X(1) =  -1");
}

TEST_F(CubicWindow, Messages)
{
    solve({"0", "1", "2", "3"});
    kit::Message m = dialogs().lastMessage();
    EXPECT_EQ(m.text, "Coefficient 'a' can not be zero");
    EXPECT_EQ(m.title, "Zero a");
    EXPECT_EQ(m.icon(), rt::vbExclamation);
    EXPECT_EQ(kit::text(w, "txtIn_0"), "1");
    EXPECT_TRUE(hasFocus("txtIn_0"));
    EXPECT_EQ(lines(), QStringList(4, ""));

    struct Case {
        QStringList abcd;
        const char* message;
    };
    const Case cases[] = {
        {{"1", "-", "1", "1"}, "Type mismatch"},
        {{"1", ".", "1", "1"}, "Type mismatch"},
        // Roots beyond a double: about -1E+400, and -1E+600.
        {{"1E-200", "1E200", "1", "1"}, "Overflow"},
        {{"1E-300", "1E300", "0", "0"}, "Overflow"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs().clear();
        solve(c.abcd);
        m = dialogs().lastMessage();
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, rt::appTitle());
        EXPECT_EQ(m.icon(), 0);
        EXPECT_EQ(lines(), QStringList(4, ""));
    }
}

TEST_F(CubicWindow, KeysChangesAndReset)
{
    kit::type(w, "txtIn_0", "1e1*2/x.5.+");
    EXPECT_EQ(kit::text(w, "txtIn_0"), "1E1E2.5");
    EXPECT_TRUE(hasFocus("txtIn_1"));

    solve({"1", "-6", "11", "-6"});
    kit::type(w, "txtIn_3", "{END}1");
    EXPECT_EQ(lines(), QStringList(4, ""));

    solve({"1", "-6", "11", "-6"});
    kit::click(w, "cmdReset");
    EXPECT_EQ(lines(), QStringList(4, ""));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(kit::text(w, QStringLiteral("txtIn_%1").arg(i)), "");
    EXPECT_TRUE(hasFocus("txtIn_0"));

    // Enter solves.
    kit::retype(w, "txtIn_0", "1");
    kit::retype(w, "txtIn_1", "-6");
    kit::retype(w, "txtIn_2", "11");
    kit::retype(w, "txtIn_3", "-6{ENTER}");
    EXPECT_EQ(kit::text(w, "lblZeros"), "3 Real Roots");

    kit::click(w, "cmdPrint");
    EXPECT_EQ(dialogs().printedImages.size(), 1u);
}

} // namespace
