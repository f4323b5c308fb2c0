// The trigonometric-functions window driven as a user drives it.
#include "kit/Kit.h"
#include "kit/TextSigns.h"
#include "shell/Module1.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <gtest/gtest.h>
#include <ostream>

namespace {

using kit::kDeg;

// The expected texts in these tests are written with '@' wherever the window shows kit::kDeg, and
// each '@' is replaced here, so "30@ 15'" can be typed in plain ASCII. A text that has to keep a
// real '@' cannot go through this function.
QString shownText(const char* text) { return QString::fromUtf8(text).replace(u'@', kDeg); }

// Each test gets its own application and a newly opened window. The app member must stay declared
// before w, because members are initialised in declaration order and w is made by calling
// app.open.
class SCTWindow : public testing::Test {
protected:
    kit::App app;
    ModuleWindow* w = app.open(5);

    // Pasted text is not filtered, so a fraction or a DMS text can reach the box.
    void paste(const QString& text)
    {
        auto* box = kit::find<QLineEdit>(w, "txtInput");
        box->setFocus();
        // Selecting everything first makes insert replace the old text. Without it the new text
        // would be added at the cursor, and the loops that paste one case after another would pile
        // the cases up in the box.
        box->selectAll();
        box->insert(text);
        kit::settle();
    }
    // Checks the state the window has before any result: six bare captions, "Radians" without a
    // number, and no More Info label. The input box is left out on purpose of this check, so it
    // also fits after a refused fraction, where the typed text stays.
    void expectCaptions()
    {
        const char* captions[] = {" Sine", " Cosine", " Tangent", " ArcSine", " ArcCosine", " ArcTangent"};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(kit::text(w, QStringLiteral("lblValue_%1").arg(i)), captions[i]) << i;
        EXPECT_EQ(kit::text(w, "lblRads"), "Radians");
        EXPECT_FALSE(kit::visible(w, "lblMore"));
    }
    // The More Info window's text for the next click on lblMore.
    QString moreInfoShown()
    {
        // The script has to be queued before the click, since it reads the window while that is
        // open. It writes to the local variable by reference, so it must run before this method
        // returns. If no window opens, the result is an empty string.
        QString shown;
        app.dialogs().modalScripts.push_back([&](QWidget* info) { shown = kit::text(info, "txtInfo"); });
        kit::click(w, "lblMore");
        return shown;
    }
};

} // namespace

TEST_F(SCTWindow, OpensWithCaptionsColoursAndTooltips)
{
    EXPECT_EQ(w->windowTitle(), "   Trigonometric Functions");
    EXPECT_EQ(app.status(), "Mod 5   (0000 0101)   Trigonometric Functions");
    EXPECT_EQ(kit::text(w, "txtInput"), "");
    expectCaptions();
    for (int i = 0; i < 6; ++i) {
        const QString label = QStringLiteral("lblValue_%1").arg(i);
        EXPECT_EQ(kit::background(w, label), kit::bgr(0xC0FFC0));
        // Labels 0 to 2 hold sine, cosine and tangent and share one text colour; labels 3 to 5
        // hold the inverse functions and share another.
        EXPECT_EQ(kit::foreground(w, label), kit::bgr(i < 3 ? 0x4000 : 0xC0));
    }
    EXPECT_EQ(kit::tooltip(w, "cmdD_0"), shownText(" add deg symb @ "));
    EXPECT_EQ(kit::tooltip(w, "cmdD_1"), " add min symb ' ");
    EXPECT_EQ(kit::tooltip(w, "cmdD_2"), " add sec symb \" ");
    EXPECT_EQ(kit::tooltip(w, "cmdDD"), shownText(" -> Decimal Deg  Should be in form of x@ y' z\" "));
    EXPECT_EQ(kit::tooltip(w, "lblMore"), " Click to see other results ");
}

// 30 lies outside -1 to 1, so it can be an angle but not a sine or cosine. ArcSine therefore keeps
// its bare caption, while ArcTangent, which is defined for every number, still gives 88.0908.
// Enter does the work of the Calculate button here.
TEST_F(SCTWindow, AngleGivesSentencesAndMoreInfo)
{
    kit::type(w, "txtInput", "30{ENTER}");
    EXPECT_EQ(kit::text(w, "lblRads"), "Pi / 6  ( 0.5236 )   Radians");
    EXPECT_EQ(kit::text(w, "lblValue_0"), shownText(" The Sine of 30@ = 0.5"));
    EXPECT_EQ(kit::text(w, "lblValue_2"), shownText(" The Tangent of 30@ = 0.5774"));
    EXPECT_EQ(kit::text(w, "lblValue_3"), " ArcSine");
    EXPECT_EQ(kit::text(w, "lblValue_5"), shownText(" The angle who's Tangent is 30 = 88.0908@"));
    ASSERT_TRUE(kit::visible(w, "lblMore"));
    // Carriage returns are removed so that the expected text can be written with plain line feeds.
    // The values are the reciprocals for 30 degrees: 1 / 0.5 = 2, 1 / 0.8660 = 1.1547 and 1 /
    // 0.5774 = 1.7321, the last from the unrounded tangent.
    EXPECT_EQ(moreInfoShown().remove(u'\r'),
              shownText("30@\n\nCoSecant (CSC) = 1/SIN = 2\n\nSecant (SEC) = 1/COS = 1.1547\n\nCoTangent (COT) = 1/TAN = 1.7321"));

    // Any edit returns the window to its first state.
    kit::type(w, "txtInput", "{BS}");
    expectCaptions();
    // A hidden label alone would not show that the stored text is gone too; a stale one would
    // belong to the previous angle.
    EXPECT_TRUE(w->moreInfo().isEmpty());
}

// Covers both sides of the tangent's special points. 89.5 is close to the pole but still gives a
// number, 180 must give a plain 0 and not a tiny rounding remainder, and -270 is -3 x 90, where
// the cosine is zero and a sentence replaces the number.
TEST_F(SCTWindow, TangentNearNinetyAndAtOneEighty)
{
    kit::type(w, "txtInput", "89.5");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblValue_2"), shownText(" The Tangent of 89.5@ = 114.5887"));
    kit::retype(w, "txtInput", "180");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblValue_2"), shownText(" The Tangent of 180@ = 0"));
    // The sine of 180 degrees is zero, so its reciprocal is reported as a word instead of a
    // division by zero.
    EXPECT_TRUE(moreInfoShown().contains("CoSecant (CSC) = 1/SIN = Undefined"));
    kit::retype(w, "txtInput", "-270");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblValue_2"), shownText(" The Tangent of any multiple of 90@ approaches infinity"));
}

// A value between -1 and 1 other than 0 is taken as a ratio: only the three inverse labels are
// filled, the sine and cosine labels keep their captions and More Info stays hidden. The radians
// line is still written: -0.5 x Pi / 180 = -0.008727, shown as -0.00873.
TEST_F(SCTWindow, RatioAndExactRatios)
{
    kit::type(w, "txtInput", "-0.5");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblRads"), "-0.00873   Radians");
    EXPECT_EQ(kit::text(w, "lblValue_3"), shownText(" The angle who's Sine is -0.5 = -30@"));
    EXPECT_EQ(kit::text(w, "lblValue_4"), shownText(" The angle who's Cosine is -0.5 = 120@"));
    EXPECT_EQ(kit::text(w, "lblValue_5"), shownText(" The angle who's Tangent is -0.5 = -26.5651@"));
    EXPECT_EQ(kit::text(w, "lblValue_0"), " Sine");
    EXPECT_FALSE(kit::visible(w, "lblMore"));
    EXPECT_TRUE(kit::find(w, "txtInput")->hasFocus());

    // -1 is the edge of the range and still counts as a ratio, so the cosine label stays bare.
    kit::retype(w, "txtInput", "-1");
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblValue_3"), shownText(" The angle who's Sine is -1 = -90@"));
    EXPECT_EQ(kit::text(w, "lblValue_4"), shownText(" The angle who's Cosine is -1 = 180@"));
    EXPECT_EQ(kit::text(w, "lblValue_5"), shownText(" The angle who's Tangent is -1 = -45@"));
    EXPECT_EQ(kit::text(w, "lblValue_1"), " Cosine");

    // The fraction has to be pasted, because the key filter drops a typed '/'. It is worked out
    // first, and the sentence then names 0.25, not 1/4.
    paste(QStringLiteral("1/4"));
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblValue_3"), shownText(" The angle who's Sine is 0.25 = 14.4775@"));
}

// An empty box counts as 0, and 0 is treated both as an angle and as a ratio. That is why Cosine
// and ArcCosine are filled together and More Info shows, unlike for -0.5.
TEST_F(SCTWindow, EmptyInputGivesTheResultsForZero)
{
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblRads"), "0   Radians");
    EXPECT_EQ(kit::text(w, "lblValue_1"), shownText(" The Cosine of 0@ = 1"));
    EXPECT_EQ(kit::text(w, "lblValue_4"), shownText(" The angle who's Cosine is 0 = 90@"));
    EXPECT_TRUE(kit::visible(w, "lblMore"));
}

// The filter looks at single keys, not at the number they form. It drops a, /, +, * and x but
// keeps digits, points, spaces, minus, e, E and the minute and second signs, so "30..5" gets
// through and Calculate must cope with it.
TEST_F(SCTWindow, KeyFilterDropsEverythingButNumberKeys)
{
    kit::type(w, "txtInput", "3a/+*x0..5 e-'\"E");
    EXPECT_EQ(kit::text(w, "txtInput"), "30..5 e-'\"E");
}

TEST_F(SCTWindow, FractionMessagesStopCalculate)
{
    const struct {
        const char* input;
        const char* message;
    } cases[] = {
        {"1/0", "Denominator of fraction can't = 0"},
        {"1/2/3", "Invalid fraction"},
    };
    for (const auto& c : cases) {
        paste(QString::fromUtf8(c.input));
        // Emptying the record before each click lets the list comparison prove that this input
        // gave exactly one message.
        app.dialogs().clear();
        kit::click(w, "cmdCalc");
        EXPECT_EQ(app.dialogs().messageTexts(), QStringList{c.message}) << c.input;
        expectCaptions();
        EXPECT_EQ(kit::text(w, "txtInput"), c.input);
    }
}

// The digits are typed without blanks, so the blanks in "30@ 15' 20\"" come from the sign buttons.
TEST_F(SCTWindow, SignButtonsBuildDmsTextAndConvertBothWays)
{
    kit::type(w, "txtInput", "30");
    kit::click(w, "cmdD_0");
    kit::type(w, "txtInput", "15");
    kit::click(w, "cmdD_1");
    kit::type(w, "txtInput", "20");
    kit::click(w, "cmdD_2");
    EXPECT_EQ(kit::text(w, "txtInput"), shownText("30@ 15' 20\""));
    auto* box = kit::find<QLineEdit>(w, "txtInput");
    // Typing goes on after each sign button, so the box needs focus, no selection and the cursor
    // at the end. With text still selected, the next digit would replace what was built so far.
    EXPECT_TRUE(box->hasFocus());
    EXPECT_FALSE(box->hasSelectedText());
    EXPECT_EQ(box->cursorPosition(), box->text().size());

    // 30 + 15/60 + 20/3600 = 30.25555556 at eight places. Going back, the fraction gives
    // 15.3333336 minutes and then 20.000016 seconds, which must be rounded to return to 20.
    kit::click(w, "cmdDD");
    EXPECT_EQ(kit::text(w, "txtInput"), "30.25555556");
    kit::click(w, "cmdDMS");
    EXPECT_EQ(kit::text(w, "txtInput"), shownText("30@ 15' 20\""));

    // Seconds that round to 60 carry into the minutes.
    kit::retype(w, "txtInput", "30.2");
    // The fraction of 30.2 is slightly below 0.2 in binary floating point, so it can split into 11
    // minutes and almost 60 seconds. Without the carry that would show as 11' 60\".
    kit::click(w, "cmdDMS");
    EXPECT_EQ(kit::text(w, "txtInput"), shownText("30@ 12' 0\""));
}

// Each conversion accepts only its own form. A fraction is refused by the DMS button although
// Calculate accepts one, and a plain 30 is refused by the DD button because it has no signs. Both
// leave the box as it was.
TEST_F(SCTWindow, ConversionErrors)
{
    paste(QStringLiteral("1/2"));
    kit::click(w, "cmdDMS");
    auto m = app.dialogs().lastMessage();
    EXPECT_EQ(m.text, "Wrong input for this function, should be decimal value");
    EXPECT_EQ(m.title, "DMS Error");
    EXPECT_EQ(m.icon(), 48);
    EXPECT_EQ(kit::text(w, "txtInput"), "1/2");

    kit::retype(w, "txtInput", "30");
    kit::click(w, "cmdDD");
    m = app.dialogs().lastMessage();
    EXPECT_EQ(m.text, shownText("Wrong input for this function, should be in the form of x@ y' z\""));
    EXPECT_EQ(m.title, "DD Error");
    EXPECT_EQ(kit::text(w, "txtInput"), "30");
}

// A degree-minute-second text is read whole: one whose parts are more than numbers, or that
// lacks its closing '"', is refused with the form to use and stays as typed, never read as the
// number its first digits make.
TEST_F(SCTWindow, ADmsTextReadOnlyInPartIsRefused)
{
    // The third text lacks only the blank after the degree sign, and that is enough for a refusal.
    // The last one guards against number parsers that accept "NaN" as a value.
    for (const char* text : {"30@ 15' 20", "30@ 15' 20x", "30@15' 20\"", "3x@ 15' 20\"", "30@ 1-5' 20\"", "30@ 15' NaN\""}) {
        SCOPED_TRACE(text);
        paste(shownText(text));
        app.dialogs().clear();
        kit::click(w, "cmdDD");
        kit::expectOnlyMessage(app.dialogs(), shownText("Wrong input for this function, should be in the form of x@ y' z\""));
        EXPECT_EQ(kit::text(w, "txtInput"), shownText(text));
    }
    // Extra blanks around the numbers and signs are allowed, and the result is the same as for the
    // tightly written text.
    paste(shownText(" 30 @ 15 ' 20 \""));
    app.dialogs().clear();
    kit::click(w, "cmdDD");
    EXPECT_TRUE(app.dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "txtInput"), "30.25555556");
}

// Calculate does not compute a DMS text directly. The first click reports the problem and converts
// the box to decimal degrees, and only a second click gives results. The problem message is the
// last one, so a conversion that succeeds adds none.
TEST_F(SCTWindow, BadEntryIsReportedAndADmsTextBecomesDecimal)
{
    paste(shownText("30@ 15' 20\""));
    kit::click(w, "cmdCalc");
    const auto m = app.dialogs().lastMessage();
    EXPECT_EQ(m.text, "There is a problem with your entry!");
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon(), 48);
    EXPECT_EQ(kit::text(w, "txtInput"), "30.25555556");
    EXPECT_TRUE(kit::find(w, "txtInput")->hasFocus());
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblValue_0"), shownText(" The Sine of 30.2556@ = 0.5039"));

    // Neither a number nor a DMS text: both messages, the text stays.
    paste(QStringLiteral("1/"));
    app.dialogs().clear();
    kit::click(w, "cmdCalc");
    EXPECT_EQ(app.dialogs().messageTexts(),
              (QStringList{"There is a problem with your entry!",
                           shownText("Wrong input for this function, should be in the form of x@ y' z\"")}));
    EXPECT_EQ(kit::text(w, "txtInput"), "1/");
}

// The limit is tested from both sides: 2147483648 is 2^31, one more than a signed 32-bit integer
// can hold, and is refused, while 2147483647 still gives results.
TEST_F(SCTWindow, AngleBeyondTheThirtyTwoBitRangeIsAProblemWithTheEntry)
{
    for (const char* typed : {"1E10", "-3E9", "2147483648"}) {
        SCOPED_TRACE(typed);
        kit::retype(w, "txtInput", typed);
        app.dialogs().clear();
        kit::click(w, "cmdCalc");
        // This must be an ASSERT, since the lines below index both messages and would read past
        // the end of a shorter list.
        ASSERT_EQ(app.dialogs().messages.size(), 2u);
        const kit::Message problem = app.dialogs().messages[0];
        EXPECT_EQ(problem.text, "There is a problem with your entry!");
        EXPECT_EQ(problem.title, "Error");
        EXPECT_EQ(problem.icon(), 48);
        // Then the DD button's handler, which cannot read a plain number either.
        EXPECT_EQ(app.dialogs().messages[1].title, "DD Error");
        EXPECT_EQ(kit::text(w, "txtInput"), typed);
        // The radians line is already filled when the angle is refused, so expectCaptions cannot
        // be used here; only the later results keep their captions.
        EXPECT_NE(kit::text(w, "lblRads"), "Radians");
        EXPECT_EQ(kit::text(w, "lblValue_0"), " Sine");
        EXPECT_EQ(kit::text(w, "lblValue_2"), " Tangent");
        EXPECT_FALSE(kit::visible(w, "lblMore"));
    }
    kit::retype(w, "txtInput", "2147483647");
    app.dialogs().clear();
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(app.dialogs().messages.empty());
    EXPECT_TRUE(kit::visible(w, "lblMore"));
}

TEST_F(SCTWindow, ClearEmptiesTheInputAndTheResults)
{
    kit::type(w, "txtInput", "45");
    kit::click(w, "cmdCalc");
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, "txtInput"), "");
    expectCaptions();
    EXPECT_TRUE(kit::find(w, "txtInput")->hasFocus());
}

// Restoring from minimised must place the frame again. Half of the free space is left above it and
// half to its left, in whole pixels: a frame 401 wide on a screen 1000 wide would stand at 299.
TEST_F(SCTWindow, RestoredWindowStandsAtHalfTheFreeHeight)
{
    QMdiSubWindow* frame = w->frame();
    ASSERT_TRUE(frame);
    frame->showMinimized();
    kit::settle();
    frame->showNormal();
    kit::settle();
    const QSize screen = app.main().screenSize();
    EXPECT_EQ(frame->pos(), QPoint((screen.width() - frame->width()) / 2, (screen.height() - frame->height()) / 2));
}
