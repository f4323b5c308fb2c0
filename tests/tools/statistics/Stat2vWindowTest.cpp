// Linear regression (module 26): typed points, Calculate with its sums, equation, predicted
// values, residuals and chart data, the messages, the paired Freq, Delete, selection in step
// and the forecasts.
#include "StatTestSupport.h"

#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "shell/Module1.h"
#include "tools/statistics/StatChart.h"
#include "tools/statistics/frmStat2v.h"

#include <QChartView>
#include <QTest>

namespace {

class Stat2vWindow : public stattest::ToolTest {
protected:
    Stat2vWindow() : ToolTest(26) {}
    // The cast is unchecked and holds only because module 26 opens a frmStat2v; a fixture for
    // another module can't borrow it.
    StatChart* chart() { return static_cast<frmStat2v*>(w)->chart(); }
    // Enters each pair through the boxes and the Add button, so the checks made on adding apply to
    // it too. The boxes keep their text after an add, hence retype rather than type.
    void points(const std::vector<std::pair<QString, QString>>& list)
    {
        for (const auto& [x, y] : list) {
            kit::retype(w, "txtX", x);
            kit::retype(w, "txtY", y);
            kit::click(w, "cmdAdd");
        }
    }
    // The state before any calculation, and again after each action that makes the results stale:
    // labels and predictions empty, forecasts and graph disabled. The point lists themselves are
    // not looked at, as they may hold data.
    void expectNoResults()
    {
        for (const char* name : {"lblNum", "lblX", "lblY", "lblX2", "lbly2", "lblxy", "lblR", "lblEqn"})
            EXPECT_EQ(kit::text(w, name), "") << name;
        EXPECT_TRUE(items("lstPred").isEmpty());
        EXPECT_FALSE(kit::enabled(w, "cmdFX"));
        EXPECT_FALSE(kit::enabled(w, "cmdFY"));
        EXPECT_FALSE(kit::enabled(w, "chkGrph"));
    }
};

TEST_F(Stat2vWindow, TypedPointsAreSortedByX)
{
    EXPECT_EQ(w->windowTitle(), "  Statistics");
    EXPECT_EQ(w->tag(), "Mod 26   (0001 1010)   Linear Regression - Best Fit Line For Set of Points");
    EXPECT_EQ(kit::tooltip(w, "cmdFX"), " Forecast X ");
    expectNoResults();
    // "+" in X moves to Y; "+" in Y adds the point and returns to X with its text selected.
    kit::type(w, "txtX", "3+1+1+2+2+5+");
    EXPECT_EQ(items("lstX"), (QStringList{"3", "1", "2"}));
    EXPECT_EQ(items("lstY"), (QStringList{"1", "2", "5"}));
    // Enter calculates, and that is what sorts. Y must move along with its X: the 5 typed with X =
    // 2 ends up in the middle of both lists.
    kit::type(w, "txtX", "{ENTER}");
    EXPECT_EQ(items("lstX"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(items("lstY"), (QStringList{"2", "5", "1"}));
}

TEST_F(Stat2vWindow, LineThroughThePoints)
{
    // By hand: slope = (3 * 28 - 6 * 12) / (3 * 14 - 6 * 6) = 12 / 6 = 2 and intercept = (12 - 2 *
    // 6) / 3 = 0. A zero intercept is left out of the equation.
    points({{"1", "2"}, {"2", "4"}, {"3", "6"}});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblNum"), "Number of values (n) = 3");
    EXPECT_EQ(kit::text(w, "lblX"), "Sum of X values = 6");
    EXPECT_EQ(kit::text(w, "lblY"), "Sum of Y values = 12");
    EXPECT_EQ(kit::text(w, "lblX2"), "Sum of X^2 values = 14");
    EXPECT_EQ(kit::text(w, "lbly2"), "Sum of Y^2 values = 56");
    EXPECT_EQ(kit::text(w, "lblxy"), "Sum of XY values = 28");
    EXPECT_EQ(kit::text(w, "lblR"), "Correlation (r) = 100 %");
    EXPECT_EQ(kit::text(w, "lblEqn"), "Y =  2 * X");
    EXPECT_EQ(items("lstPred"), (QStringList{"2", "4", "6"}));
    EXPECT_EQ(items("lstResid"), (QStringList{"0", "0", "0"}));
    EXPECT_TRUE(kit::enabled(w, "cmdFX"));
    EXPECT_TRUE(kit::enabled(w, "chkGrph"));
    // Series 0 holds the points and series 1 the fitted line at the same X values. The two are
    // equal here only because the fit is exact.
    EXPECT_EQ(chart()->points(0), (QList<QPointF>{{1, 2}, {2, 4}, {3, 6}}));
    EXPECT_EQ(chart()->points(1), (QList<QPointF>{{1, 2}, {2, 4}, {3, 6}}));
    // The points are drawn as loose circles, with no line joining them.
    EXPECT_EQ(chart()->seriesStyle(0).line, Qt::NoPen);
    EXPECT_EQ(chart()->seriesStyle(0).marker, rt::ChartControl::Marker::Circle);
    kit::click(w, "chkGrph");
    EXPECT_TRUE(chart()->isVisible());
    // A double click on the chart moves it to the window's corner at 9000 by 7000 twips. The event
    // goes to the viewport because that is the widget of a graphics view that receives the mouse.
    QTest::mouseDClick(chart()->view()->viewport(), Qt::LeftButton);
    EXPECT_EQ(chart()->geometry(), QRect(0, 0, rt::twipsToPixels(9000), rt::twipsToPixels(7000)));
    // Any edit of an entry box clears the results.
    kit::type(w, "txtX", "9");
    expectNoResults();
    EXPECT_FALSE(chart()->isVisible());

    // Typed values that cancel sum to 0.
    kit::click(w, "cmdReset");
    // In binary, 0.2 - 0.3 + 0.1 leaves a remainder near 2.8E-17, which would show in exponent
    // form. The sum has to follow the decimal values as typed. The products are -0.02, -0.03 and
    // 0.03, so they add up to -0.02.
    points({{"0.2", "-0.1"}, {"-0.3", "0.1"}, {"0.1", "0.3"}});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblX"), "Sum of X values = 0");
    EXPECT_EQ(kit::text(w, "lblY"), "Sum of Y values = 0.3");
    EXPECT_EQ(kit::text(w, "lblxy"), "Sum of XY values = -0.02");
}

TEST_F(Stat2vWindow, Equations)
{
    struct Case {
        std::vector<std::pair<QString, QString>> points;
        const char *equation, *correlation;
        QStringList predicted;
        QStringList residuals = {};  // checked where given
    };
    // The first rows fix how the equation is written: a slope of 1 drops its factor, a slope of -1
    // keeps it, and a slope of 0 is still shown. Flat data has no spread in Y, so the correlation
    // would divide by zero and reads "undefined". In the rounding row, 0.0055 goes up to 0.006 but
    // 0.0065 down to 0.006. Its second residual is 0.003 - 0.0045 = -0.0015, shown as -0.002;
    // taken from the displayed 0.004 it would be -0.001.
    const Case cases[] = {
        {{{"1", "2"}, {"2", "3"}, {"3", "4"}}, "Y =  X  +  1", "Correlation (r) = 100 %", {"2", "3", "4"}},
        {{{"0", "1"}, {"1", "0"}, {"2", "-1"}}, "Y =  -1 * X  +  1", "Correlation (r) = -100 %", {"1", "0", "-1"}},
        {{{"1", "4"}, {"2", "4"}, {"3", "4"}}, "Y =  0 * X  +  4", "Correlation (r) = undefined", {"4", "4", "4"}},
        // Decimal points on a line through the origin: its intercept is 0 as typed.
        {{{"0.1", "0.3"}, {"0.2", "0.6"}, {"0.3", "0.9"}}, "Y =  3 * X", "Correlation (r) = 100 %", {"0.3", "0.6", "0.9"}},
        {{{"0.07", "-0.161"}, {"0.14", "-0.322"}, {"0.21", "-0.483"}, {"0.28", "-0.644"}, {"0.35", "-0.805"}},
         "Y =  -2.3 * X", "Correlation (r) = -100 %", {"-0.161", "-0.322", "-0.483", "-0.644", "-0.805"}},
        // The line y = 0.0055 x - 0.0065: slope, intercept, Pred Y and residuals of halves at the
        // fourth place go to the even neighbour as they are.
        {{{"1", "0"}, {"2", "0.003"}, {"4", "0.016"}}, "Y =  0.006 * X  -  0.006", "Correlation (r) = 98.783 %",
         {"-0.001", "0.004", "0.016"}, {"0.001", "-0.002", "0"}},
        // y = 0.847 x - 0.5095.
        {{{"-6", "-8.269"}, {"-0.5", "3.477"}, {"8", "4.534"}}, "Y =  0.847 * X  -  0.51", "Correlation (r) = 84.068 %",
         {"-5.592", "-0.933", "6.266"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        // All rows share one window, so the points of the row before must go first or they would
        // join the fit.
        kit::click(w, "cmdReset");
        points(c.points);
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblEqn"), c.equation);
        EXPECT_EQ(kit::text(w, "lblR"), c.correlation);
        EXPECT_EQ(items("lstPred"), c.predicted);
        if (!c.residuals.isEmpty()) {
            EXPECT_EQ(items("lstResid"), c.residuals);
        }
        // Flat data too is a valid fit and must raise no message.
        EXPECT_TRUE(dialogs().messages.empty());
    }
}

TEST_F(Stat2vWindow, Messages)
{
    // One point short of the minimum, although a line through two points could be calculated.
    points({{"1", "2"}, {"2", "4"}});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "You need at least three data points to do a regression calculation",
                       rt::vbExclamation);
    EXPECT_EQ(focused(), "txtX");

    kit::click(w, "cmdReset");
    // With X equal throughout, the divisor of the slope is 3 * 12 - 6 * 6 = 0, so there is no fit.
    // The Y values stay as 9, 1, 5: sorting by X must not reorder points whose X is equal.
    points({{"2", "9"}, {"2", "1"}, {"2", "5"}});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Horizontal line, No Slope", "Info", rt::vbInformation);
    EXPECT_EQ(items("lstY"), (QStringList{"9", "1", "5"}));
    expectNoResults();

    kit::click(w, "cmdReset");
    // What is not a number is refused as it is added, never listed; a negative zero is a zero.
    points({{"3", "1"}, {"1/2", "2"}, {"-0", "5"}});
    EXPECT_EQ(items("lstX"), (QStringList{"3", "0"}));
    EXPECT_EQ(items("lstY"), (QStringList{"1", "5"}));
    for (const char* bad : {"NaN", "inf", "1/2"}) {
        // X is valid here and only Y is wrong, so an add that listed X before converting Y would
        // leave the lists unequal. The count at the end of this test would show that.
        kit::find<QLineEdit>(w, "txtX")->setText("1");
        kit::find<QLineEdit>(w, "txtY")->setText(bad);
        dialogs().clear();
        kit::click(w, "cmdAdd");
        kit::expectMessage(dialogs(), "Type mismatch");
    }
    // The third valid point, after (3, 1) and (0, 5). The final count of 3 therefore means that
    // none of the refused adds left an X behind.
    points({{"1", "5"}});

    // Focus goes to the box that is empty, and to X when both are.
    kit::find<QLineEdit>(w, "txtY")->clear();
    kit::retype(w, "txtX", "4");
    dialogs().clear();
    kit::click(w, "cmdAdd");
    kit::expectMessage(dialogs(), "Must have both an X and a Y value");
    EXPECT_EQ(focused(), "txtY");
    kit::find<QLineEdit>(w, "txtX")->clear();
    kit::click(w, "cmdAdd");
    EXPECT_EQ(focused(), "txtX");
    EXPECT_EQ(items("lstX").size(), 3);
}

TEST_F(Stat2vWindow, FreqKeepsTheListsEqual)
{
    // The entries are listed as numbers, not as typed: "007" becomes 7 and "1e1" becomes 10. The
    // answer queued for the input box is how many times the pair is added.
    kit::retype(w, "txtX", "007");
    kit::retype(w, "txtY", "1e1");
    dialogs().inputAnswers = {QString("2")};
    kit::click(w, "cmdFreq");
    EXPECT_EQ(items("lstX"), (QStringList{"7", "7"}));
    EXPECT_EQ(items("lstY"), (QStringList{"10", "10"}));
    EXPECT_EQ(focused(), "txtX");
    // A Y entry that is no number appends nothing to either list.
    kit::retype(w, "txtY", "1/2");
    dialogs().inputAnswers = {QString("3")};
    kit::click(w, "cmdFreq");
    kit::expectMessage(dialogs(), "Type mismatch");
    EXPECT_EQ(items("lstX").size(), 2);
    EXPECT_EQ(items("lstY").size(), 2);
    // With X empty the form asks for a value and returns focus to X.
    kit::find<QLineEdit>(w, "txtX")->clear();
    dialogs().clear();
    kit::click(w, "cmdFreq");
    kit::expectMessage(dialogs(), "You first must specify a value");
    EXPECT_EQ(focused(), "txtX");
}

TEST_F(Stat2vWindow, SelectionInStepAndDelete)
{
    // The residuals are -0.2, -0.1, 1, -0.9 and 0.2. They must all differ, because the row is
    // chosen by its text and a duplicate could select another row.
    points({{"1", "2"}, {"2", "3"}, {"3", "5"}, {"4", "4"}, {"5", "6"}});
    kit::click(w, "cmdCalc");
    kit::choose(w, "lstResid", items("lstResid")[3]);
    for (const char* list : {"lstX", "lstY", "lstPred", "lstResid"})
        EXPECT_EQ(kit::find<QListWidget>(w, list)->currentRow(), 3) << list;
    // Deleting in one list removes the whole pair (4, 4) from both and drops the results, since
    // the line no longer fits the remaining points.
    kit::type(w, "lstY", "{DEL}");
    EXPECT_EQ(items("lstX"), (QStringList{"1", "2", "3", "5"}));
    EXPECT_EQ(items("lstY"), (QStringList{"2", "3", "5", "6"}));
    EXPECT_TRUE(items("lstPred").isEmpty());
    EXPECT_EQ(focused(), "txtX");
}

TEST_F(Stat2vWindow, Forecasts)
{
    // The line is y = 2 x + 1, so X = 3 gives 7, and backwards Y = 7 gives (7 - 1) / 2 = 3.
    points({{"1", "3"}, {"2", "5"}, {"3", "7"}});
    kit::click(w, "cmdCalc");
    dialogs().inputAnswers = {QString("3")};
    kit::click(w, "cmdFY");
    EXPECT_EQ(dialogs().inputPrompts, std::vector<QString>{"What is the known value for 'X'"});
    EXPECT_EQ(w->moreInfo(), "For the known value,  X = 3\r\n\r\nThe forecasted value,  Y = 7");
    dialogs().inputAnswers = {QString("7")};
    kit::click(w, "cmdFX");
    EXPECT_EQ(w->moreInfo(), "For the known value,  Y = 7\r\n\r\nThe forecasted value,  X = 3");
    // The dialog record is not cleared in this test, so the count of windows runs on. It must
    // still be 2 after the cancelled and the invalid answer.
    EXPECT_EQ(dialogs().modalWindows.size(), 2u);
    // Cancelled or not a number: nothing at all.
    dialogs().inputAnswers = {std::nullopt, QString("abc")};
    kit::click(w, "cmdFX");
    kit::click(w, "cmdFY");
    EXPECT_EQ(dialogs().modalWindows.size(), 2u);
    EXPECT_TRUE(dialogs().messages.empty());

    // On the line y = 3 x through decimal points, forecasts that are halves at the fifth place
    // round to the even neighbour as they are.
    kit::click(w, "cmdReset");
    points({{"0.1", "0.3"}, {"0.2", "0.6"}, {"0.3", "0.9"}});
    kit::click(w, "cmdCalc");
    // Forecasts are rounded to four places. 3 * 0.00005 = 0.00015 goes up to 0.0002, while 3 *
    // 0.00095 = 0.00285 goes down to 0.0028. Backwards, 0.00015 / 3 = 0.00005 goes to 0 and
    // 0.00135 / 3 = 0.00045 to 0.0004. The known value is repeated unrounded, in exponent form
    // when it is small enough.
    const struct {
        const char *button, *known, *text;
    } forecasts[] = {
        {"cmdFY", "0.00005", "For the known value,  X = 5E-05\r\n\r\nThe forecasted value,  Y = 0.0002"},
        {"cmdFY", "0.00095", "For the known value,  X = 0.00095\r\n\r\nThe forecasted value,  Y = 0.0028"},
        {"cmdFX", "0.00015", "For the known value,  Y = 0.00015\r\n\r\nThe forecasted value,  X = 0"},
        {"cmdFX", "0.00135", "For the known value,  Y = 0.00135\r\n\r\nThe forecasted value,  X = 0.0004"},
        {"cmdFY", "0", "For the known value,  X = 0\r\n\r\nThe forecasted value,  Y = 0"},
    };
    for (const auto& f : forecasts) {
        SCOPED_TRACE(f.text);
        dialogs().inputAnswers = {QString::fromLatin1(f.known)};
        kit::click(w, f.button);
        EXPECT_EQ(w->moreInfo(), f.text);
    }

    // A flat line: Forecast X says why it gives nothing.
    kit::click(w, "cmdReset");
    // Solving for X divides by the slope, which is 0 here, so a message takes the place of the
    // result window.
    points({{"1", "4"}, {"2", "4"}, {"3", "4"}});
    kit::click(w, "cmdCalc");
    dialogs().inputAnswers = {QString("5")};
    kit::click(w, "cmdFX");
    kit::expectMessage(dialogs(), "The slope is 0, so no single value of X gives this Y");
    // Two windows from the first forecasts and one for each row of the table; the flat line adds
    // none.
    EXPECT_EQ(dialogs().modalWindows.size(), 2u + std::size(forecasts));
}

// Points far from 0 (years, serial numbers) keep the digits of the line, its correlation and its
// forecasts.
TEST_F(Stat2vWindow, PointsFarFromZero)
{
    struct Case {
        const char* locale;
        long long offset;
        const char* equation;
    };
    // At an offset of 1E9 the squares are near 1E18, while the divisor of the slope is only 6 * 55
    // - 15 * 15 = 105. A double keeps about 16 digits, so plain sums of squares would lose it. The
    // slope is 158.4 / 105 = 1.508571..., and the intercept must come from that value: using the
    // displayed 1.509 at 1E7 would give about -15090000.
    const Case cases[] = {
        {"en_US", 10000000, "Y =  1.509 * X  -  15085714.257"},
        {"en_US", 100000000, "Y =  1.509 * X  -  150857142.829"},
        {"en_US", 1000000000, "Y =  1.509 * X  -  1508571428.543"},
        {"de_DE", 100000000, "Y =  1,509 * X  -  150857142,829"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        // The locale has to be set before the values are made, because rt::str writes the decimal
        // separator that the boxes and the expected texts use.
        kit::setLocale(c.locale);
        kit::click(w, "cmdReset");
        const QString ys[] = {"0", rt::str(1.6), "3", rt::str(4.6), "6", rt::str(7.6)};
        for (int i = 0; i < 6; ++i) points({{QString::number(c.offset + i), ys[i]}});
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblEqn"), c.equation);
        EXPECT_EQ(kit::text(w, "lblR"), "Correlation (r) = " + rt::str(99.983) + " %");
        // Shifting X changes neither predictions nor residuals. At the first point the line gives
        // 0.02857, and at the last 7.6 - 7.57143 leaves 0.02857 again.
        EXPECT_EQ(items("lstPred").value(0), rt::str(0.029));
        EXPECT_EQ(items("lstResid").value(5), rt::str(0.029));
        // One step past the last point: 0.02857 + 6 * 1.508571 = 9.08.
        dialogs().inputAnswers = {QString::number(c.offset + 6)};
        kit::click(w, "cmdFY");
        EXPECT_TRUE(w->moreInfo().endsWith("The forecasted value,  Y = " + rt::str(9.08))) << w->moreInfo().toStdString();
        // 3.8 is the mean of Y, and the line passes through both means, so X is the offset plus
        // 2.5. The half must survive next to 1E9.
        dialogs().inputAnswers = {rt::str(3.8)};
        kit::click(w, "cmdFX");
        EXPECT_TRUE(w->moreInfo().endsWith("The forecasted value,  X = " + rt::str(c.offset + 2.5))) << w->moreInfo().toStdString();
        EXPECT_TRUE(dialogs().messages.empty());
    }
}

} // namespace
