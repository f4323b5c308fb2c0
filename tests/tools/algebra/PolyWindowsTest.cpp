// The polynomial pair (module 6): the long multiplication with its blanking of leading zeros,
// the synthetic-division tableau, their errors (trapped, no half-filled tableau), and the
// switch between the two windows that the menu remembers.
#include "kit/Checks.h"
#include "kit/Kit.h"

#include "platform/Settings.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

// The expected background of a blanked or empty cell. Comparing with it tells a cell left blank on
// purpose from one that holds a value.
const QColor kPMultBack = kit::bgr(0x80C0FF);

// Fixture for both windows of module 6. The helpers act on whatever window w points to, so a test
// that switches windows has to set w again before using them. Box, label and partial-product
// numbers follow the index order of the calculation.
class PolyWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before the app is built, so that no window choice stored by an earlier test
        // remains. The menu test relies on this when it expects division to open with nothing
        // stored.
        kit::clearSettings();
        app = std::make_unique<kit::App>();
    }
    // Picks the window by storing the setting the menu goes by, "M" for multiplication or "D" for
    // division, before module 6 is opened. Messages are dropped afterwards, so later checks count
    // only what the test itself causes.
    ModuleWindow* open(const char* type)
    {
        rt::SaveSetting("MultDiv", "Type", type);
        w = app->open(6);
        app->dialogs().clear();
        return w;
    }
    kit::ScriptedDialogs& dialogs() { return app->dialogs(); }
    // Fills the boxes from txtIn_0 up, as far as the list goes. A shorter list leaves the
    // remaining boxes as they were, so pass empty strings or reset first when old values would
    // matter.
    void boxes(const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i) kit::retype(w, QStringLiteral("txtIn_%1").arg(i), texts[i]);
    }
    QStringList texts(const QString& name, int count)
    {
        QStringList list;
        for (int i = 0; i < count; ++i) list << kit::text(w, QStringLiteral("%1_%2").arg(name).arg(i));
        return list;
    }
    // Label 4k + j holds the product of the second factor's x^k coefficient and the first factor's
    // x^j coefficient. Row 0 is therefore read as labels 3, 2, 1, 0: a, b, c and d, each times h.
    QStringList partialRow(int k)
    {
        // From the product with a (highest degree) to the one with d.
        QStringList list;
        for (int j = 3; j >= 0; --j) list << kit::text(w, QStringLiteral("lblInt_%1").arg(4 * k + j));
        return list;
    }

    std::unique_ptr<kit::App> app;
    // Not owned here, and not updated by a click that switches windows.
    ModuleWindow* w = nullptr;
};

TEST_F(PolyWindows, TheMenuOpensTheWindowLastSwitchedTo)
{
    w = app->open(6);
    EXPECT_EQ(w->objectName(), "frmSynDiv");
    EXPECT_EQ(w->tag(), "Mod 6   (0000 0110)   Synthetic Division ");
    EXPECT_EQ(w->windowTitle(), "   Synthetic Division");
    // Taken before the click, because the switch puts another window in this one's place.
    const QPoint before = w->frame()->pos();
    kit::click(w, "cmdPMult");
    kit::settle();
    ModuleWindow* mult = app->active();
    ASSERT_TRUE(mult);
    EXPECT_EQ(mult->objectName(), "frmPMult");
    EXPECT_EQ(mult->tag(), "Mod 6 (0000 0110)   Multiplication of Polynomials");
    EXPECT_EQ(rt::GetSetting("MultDiv", "Type", ""), "M");
    // The new window is expected 300 twips to the right at the same height, which is 20 pixels at
    // 96 per inch. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(mult->frame()->x() - before.x(), rt::twipsToPixels(300), 1);
    EXPECT_EQ(mult->frame()->y(), before.y());
    // The switch replaces the window; it does not add a second one.
    EXPECT_EQ(app->main().area()->subWindowList().size(), 1);
    w = app->open(6);
    EXPECT_EQ(w->objectName(), "frmPMult");
    kit::click(w, "cmdDiv");
    EXPECT_EQ(rt::GetSetting("MultDiv", "Type", ""), "D");
    EXPECT_EQ(app->active()->objectName(), "frmSynDiv");
}

TEST_F(PolyWindows, LongMultiplicationBlanksLeadingZeros)
{
    open("M");
    // Label 3 is k = 0, j = 3, so h times a; label 12 is k = 3, j = 0, so e times d.
    EXPECT_EQ(kit::tooltip(w, "lblInt_3"), " a * h ");
    EXPECT_EQ(kit::tooltip(w, "lblInt_12"), " d * e ");
    // (2x^2 + 3x + 1)(4x + 5)
    boxes({"", "2", "3", "1", "", "", "4", "5"});
    kit::click(w, "cmdMult");
    // Coefficients run from x^6 down to the constant. The product is a cubic, so the first three
    // are leading zeros and stay blank.
    EXPECT_EQ(texts("lblOut", 7), (QStringList{"", "", "", "8", "22", "19", "5"}));
    EXPECT_EQ(kit::background(w, "lblOut_2"), kPMultBack);
    EXPECT_EQ(kit::background(w, "lblOut_3"), kit::bgr(0xC0FFC0));
    // Row 0 is the first factor times h = 5: 2, 3 and 1 give 10, 15 and 5. Row 1 uses g = 4. The
    // column of the empty a is blank in both, and the rows of the empty f and e are blank
    // throughout.
    EXPECT_EQ(partialRow(0), (QStringList{"", "10", "15", "5"}));
    EXPECT_EQ(partialRow(1), (QStringList{"", "8", "12", "4"}));
    EXPECT_EQ(partialRow(2), QStringList(4, QString()));
    EXPECT_EQ(partialRow(3), QStringList(4, QString()));
    EXPECT_EQ(kit::background(w, "lblInt_1"), kit::bgr(0xC0FFFF));
    EXPECT_EQ(kit::background(w, "lblInt_3"), kPMultBack);
    for (int i : {0, 4, 5}) EXPECT_EQ(kit::background(w, QStringLiteral("txtIn_%1").arg(i)), kPMultBack) << i;
    for (int i : {1, 6}) EXPECT_EQ(kit::background(w, QStringLiteral("txtIn_%1").arg(i)), kit::bgr(0xFFFFC0)) << i;

    // (x^2 + 1)^2 with c and g typed as 0: the inner zeros stay.
    boxes({"", "1", "0", "1", "", "1", "0", "1"});
    kit::click(w, "cmdMult");
    // Only zeros before the first nonzero coefficient are blanked: the zeros at x^3 and x are
    // shown between 1, 2 and 1.
    EXPECT_EQ(texts("lblOut", 7), (QStringList{"", "", "1", "0", "2", "0", "1"}));
    EXPECT_EQ(partialRow(0), (QStringList{"", "1", "0", "1"}));
    // g = 0 blanks its entire row, although the zero of c still shows inside row 0.
    EXPECT_EQ(partialRow(1), QStringList(4, QString()));
    EXPECT_EQ(partialRow(3), QStringList(4, QString()));
    // The typed zero in c follows a nonzero b and keeps the normal colour, while the empty e leads
    // its factor and is marked.
    EXPECT_EQ(kit::background(w, "txtIn_2"), kit::bgr(0xFFFFC0));
    EXPECT_EQ(kit::background(w, "txtIn_4"), kPMultBack);

    // Typing empties every label and gives the boxes their colour back.
    kit::type(w, "txtIn_3", "{END}2");
    EXPECT_EQ(texts("lblOut", 7), QStringList(7, QString()));
    EXPECT_EQ(kit::background(w, "txtIn_4"), kit::bgr(0xFFFFC0));
    EXPECT_EQ(kit::background(w, "lblOut_6"), kPMultBack);

    boxes(QStringList(8, QString()));
    kit::click(w, "cmdMult");
    // With every box empty each coefficient is a leading zero, so even the constant is blank, and
    // no message appears.
    EXPECT_EQ(texts("lblOut", 7), QStringList(7, QString()));
    EXPECT_EQ(texts("lblInt", 16), QStringList(16, QString()));
    EXPECT_EQ(kit::background(w, "txtIn_7"), kPMultBack);
    EXPECT_TRUE(dialogs().messages.empty());
}

// Products of long values are long numbers in exponent form with their signs: every partial
// product and coefficient shows whole, beside its term.
TEST_F(PolyWindows, LongProductsShowWhole)
{
    open("M");
    const QString a = QStringLiteral("-123456789.123"), e = QStringLiteral("123456789.123");
    boxes({a, a, a, a, e, e, e, e});
    kit::click(w, "cmdMult");
    EXPECT_EQ(kit::text(w, "lblInt_15"), "-1.52415787805609E+16");
    // Four equal products add up here. The 21 characters are the sign, one digit, the point, 14
    // decimals and "E+16"; checking the length first makes sure the fit check below really meets a
    // text that long.
    ASSERT_EQ(kit::text(w, "lblOut_3").size(), 21) << kit::text(w, "lblOut_3").toStdString();
    kit::expectTextsFit(w, "after Multiply");
}

TEST_F(PolyWindows, MultiplicationErrorsAreReported)
{
    open("M");
    struct Case {
        QStringList in;
        const char* message;
        const char* title;
    };
    // A null title stands for the application's title. In the second case a times e is 1E400, past
    // the largest double of about 1.8E308.
    const Case cases[] = {
        {{"-", "1"}, "Type mismatch", nullptr},
        // Pasted: the filter has no "E".
        {{"1E200", "", "", "", "1E200"}, "Numbers are too large", "Error"},
        {{"", "", "", "", "", "", "", "abc"}, "Type mismatch", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Sets all eight boxes directly, past the key filter. value(i) gives an empty string
        // beyond the end of a short list, so nothing carries over from the previous case.
        for (int i = 0; i < 8; ++i) kit::find<QLineEdit>(w, QStringLiteral("txtIn_%1").arg(i))->setText(c.in.value(i));
        dialogs().clear();
        kit::click(w, "cmdMult");
        kit::expectOnlyMessage(dialogs(), c.message, c.title ? QString(c.title) : rt::appTitle());
        EXPECT_EQ(texts("lblOut", 7), QStringList(7, QString()));
        EXPECT_EQ(texts("lblInt", 16), QStringList(16, QString()));
        EXPECT_EQ(kit::background(w, "lblOut_0"), kPMultBack);
    }
    kit::click(w, "cmdReset");
    EXPECT_EQ(texts("txtIn", 8), QStringList(8, QString()));
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn_0"));
}

TEST_F(PolyWindows, KeyFilters)
{
    open("M");
    kit::type(w, "txtIn_0", "1e.5.+2");
    kit::settle();
    // The "e", the second point and the plus are not taken, and the focus ends in the next box, so
    // the 2 does not land here.
    EXPECT_EQ(kit::text(w, "txtIn_0"), "1.5");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn_1"));
    kit::click(w, "cmdDiv");
    w = app->active();
    kit::type(w, "txtIn_1", "1e5x");
    // Unlike the multiplication boxes, these accept "e" for an exponent; "x" is still refused.
    EXPECT_EQ(kit::text(w, "txtIn_1"), "1e5");
}

TEST_F(PolyWindows, SyntheticDivisionTableau)
{
    open("D");
    EXPECT_FALSE(kit::visible(w, "fraOut"));
    EXPECT_FALSE(kit::visible(w, "lblQ_0"));
    EXPECT_FALSE(kit::visible(w, "imgQ"));
    boxes({"1", "", "", "1", "-6", "11", "-6"});
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(kit::visible(w, "fraOut"));
    EXPECT_TRUE(kit::visible(w, "imgQ"));
    // Calculating writes "0" into the coefficient boxes left empty.
    EXPECT_EQ(texts("txtIn", 7), (QStringList{"1", "0", "0", "1", "-6", "11", "-6"}));
    // Cells 0 to 6 repeat the input, 7 to 11 are the products and 12 to 17 the sums. With r = 1:
    // -6 + 1 = -5, 11 - 5 = 6 and -6 + 6 = 0, each sum times r being the product under the next
    // coefficient.
    EXPECT_EQ(texts("lblSD", 18), (QStringList{"1", "0", "0", "1", "-6", "11", "-6", "0", "0", "1", "-5", "6", "0", "0",
                                               "1", "-5", "6", "0"}));
    // The last label is the remainder: "EVEN" when it is zero, otherwise "R" and its value, as in
    // the next division.
    EXPECT_EQ(texts("lblQ", 6), (QStringList{"0", "0", "1", "-5", "6", "EVEN"}));
    // Leading zeros of the quotient have one colour; the terms from the first nonzero one on, and
    // the remainder, have another.
    EXPECT_EQ(kit::foreground(w, "lblQ_0"), kit::bgr(0xFF0000));
    EXPECT_EQ(kit::foreground(w, "lblQ_2"), kit::bgr(0xFF));
    EXPECT_EQ(kit::foreground(w, "lblQ_5"), kit::bgr(0xFF));
    EXPECT_EQ(kit::tooltip(w, "lblQ_3"), " -5 ");
    EXPECT_EQ(kit::foreground(w, "txtIn_3"), kit::bgr(0xFF));
    EXPECT_TRUE(kit::find(w, "txtIn_3")->font().bold());
    EXPECT_EQ(kit::foreground(w, "txtIn_1"), kit::bgr(0xC00000));
    EXPECT_FALSE(kit::find(w, "txtIn_1")->font().bold());

    boxes({"2", "", "", "", "1", "0", "1"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(texts("lblQ", 6), (QStringList{"0", "0", "0", "1", "2", "R  5"}));

    // A change hides the results; the red, bold texts stay until Reset.
    kit::type(w, "txtIn_6", "{END}2");
    EXPECT_FALSE(kit::visible(w, "fraOut"));
    EXPECT_FALSE(kit::visible(w, "lblQ_5"));
    EXPECT_EQ(kit::foreground(w, "txtIn_4"), kit::bgr(0xFF));
    kit::click(w, "cmdReset");
    EXPECT_EQ(texts("txtIn", 7), QStringList(7, QString()));
    EXPECT_EQ(kit::foreground(w, "txtIn_4"), kit::bgr(0xFF0000));
    EXPECT_FALSE(kit::find(w, "txtIn_4")->font().bold());
    // The box of r is red and bold after Reset too, unlike the coefficient boxes.
    EXPECT_EQ(kit::foreground(w, "txtIn_0"), kit::bgr(0xFF));
    EXPECT_TRUE(kit::find(w, "txtIn_0")->font().bold());
    EXPECT_EQ(kit::tooltip(w, "lblQ_3"), "");
    EXPECT_EQ(QApplication::focusWidget(), kit::find(w, "txtIn_0"));
    EXPECT_TRUE(dialogs().messages.empty());
}

// Factors typed as short decimals divide evenly, and products of decimal factors lose their
// middle terms, as their whole-number twins do.
TEST_F(PolyWindows, DecimalFactorsDivideEvenly)
{
    open("D");
    // In plain double arithmetic the first case leaves a tiny residue: -0.3 + 0.2 is not exactly
    // -0.1, so its product with 0.2 does not quite cancel 0.02. The last case differs only in its
    // constant and has a true remainder of 0.01, which must still be reported.
    const struct {
        QStringList in, quotient;
    } divisions[] = {
        {{"0.2", "", "", "", "1", "-0.3", "0.02"}, {"0", "0", "0", "1", "-0.1", "EVEN"}},
        {{"0.1", "", "", "1", "0", "0", "-0.001"}, {"0", "0", "1", "0.1", "0.01", "EVEN"}},
        {{"0.3", "", "", "", "1", "0", "-0.09"}, {"0", "0", "0", "1", "0.3", "EVEN"}},
        {{"-0.7", "", "", "", "2", "1.7", "0.21"}, {"0", "0", "0", "2", "0.3", "EVEN"}},
        {{"0.2", "", "", "", "1", "-0.3", "0.03"}, {"0", "0", "0", "1", "-0.1", "R  0.01"}},
    };
    for (const auto& d : divisions) {
        SCOPED_TRACE(d.in.join(' ').toStdString());
        boxes(d.in);
        kit::click(w, "cmdCalc");
        EXPECT_EQ(texts("lblQ", 6), d.quotient);
    }
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(PolyWindows, DecimalFactorsCancelInProducts)
{
    open("M");
    // (x - 0.1)(x^2 + 0.1x + 0.01) = x^3 - 0.001
    boxes({"", "", "1", "-0.1", "", "1", "0.1", "0.01"});
    kit::click(w, "cmdMult");
    // The x coefficient is 0.01 - 0.1 * 0.1, which doubles do not bring to exactly zero, yet "0"
    // is expected. It is shown rather than blanked because it follows the leading 1.
    EXPECT_EQ(texts("lblOut", 7), (QStringList{"", "", "", "1", "0", "0", "-0.001"}));
    // (0.3x + 0.7)(0.3x - 0.7) = 0.09x^2 - 0.49
    boxes({"", "", "0.3", "0.7", "", "", "0.3", "-0.7"});
    kit::click(w, "cmdMult");
    EXPECT_EQ(texts("lblOut", 7), (QStringList{"", "", "", "", "0.09", "0", "-0.49"}));
    EXPECT_TRUE(dialogs().messages.empty());
}

TEST_F(PolyWindows, DivisionErrorsLeaveNoHalfFilledTableau)
{
    open("D");
    struct Case {
        QStringList in;
        const char* message;
        const char* title;
    };
    // The third case overflows in a product, r times the first sum. The fourth overflows in an
    // addition, 1E308 + 1E308, after its first sum has already been worked out.
    const Case cases[] = {
        {{"1", "2", "3", "-"}, "Type mismatch", nullptr},
        {{"e", "1"}, "Type mismatch", nullptr},
        {{"1E200", "1E200"}, "Numbers are too large", "Error"},
        {{"1", "1E308", "1E308"}, "Numbers are too large", "Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Needed because the lists are shorter than the seven boxes, and the rest would keep the
        // previous case's values.
        kit::click(w, "cmdReset");
        boxes(c.in);
        dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectOnlyMessage(dialogs(), c.message, c.title ? QString(c.title) : rt::appTitle());
        EXPECT_FALSE(kit::visible(w, "fraOut"));
        EXPECT_FALSE(kit::visible(w, "imgQ"));
        EXPECT_FALSE(kit::visible(w, "lblQ_0"));
        // The labels are checked as well as their visibility, since hidden ones could still hold
        // part of a failed calculation.
        EXPECT_EQ(texts("lblSD", 18), QStringList(18, QString()));
    }
}

} // namespace
