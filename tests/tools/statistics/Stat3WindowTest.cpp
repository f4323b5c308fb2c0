// Exponential, power and logarithmic regression (module 27): the worked examples of each
// curve, the logarithm lists, the positivity checks, the type switch and the stored type.
#include "StatTestSupport.h"

#include "platform/Settings.h"

#include <QLabel>
#include <QRadioButton>

namespace {

class Stat3Window : public stattest::ToolTest {
protected:
    Stat3Window() : ToolTest(27) {}
    void points(const std::vector<std::pair<QString, QString>>& list)
    {
        for (const auto& [x, y] : list) {
            kit::retype(w, "txtX", x);
            kit::retype(w, "txtY", y);
            kit::click(w, "cmdAdd");
        }
    }
    // Restarts the program to see what outlives it. The old App is destroyed before the new one is
    // built; assigning directly would construct the second while the first still exists. w points
    // into the old App, so it must be fetched again.
    void reopen()
    {
        app->exit();
        app.reset();
        app = std::make_unique<kit::App>();
        w = app->open(27);
    }
};

TEST_F(Stat3Window, OpensWithTheExponentialCurve)
{
    EXPECT_EQ(w->windowTitle(), "   Statistics");
    EXPECT_EQ(w->tag(),
              "Mod 27   (0001 1011)   Exponential (y = a * r^x), Power (y = a * x^n) and Logarithmic (y = b + Log(x) Regressions");
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optType_0")->isChecked());
    EXPECT_EQ(kit::text(w, "lblTtl"), "Exponential  Regression,      y = a * r^x");
    EXPECT_EQ(kit::foreground(w, "lblEqn"), kit::bgr(0xFFFF));
}

TEST_F(Stat3Window, WorkedExamples)
{
    // The type is the index of the option button, and so selects the curve that the row is fitted
    // with.
    struct Case {
        int type;
        std::vector<std::pair<QString, QString>> points;
        const char *equation, *typeCaption, *correlation;
        int equationSize;
    };
    // The logarithms are to base 10: X values of 1, 10 and 100 become 0, 1 and 2, so Y = 2, 5, 8
    // lies on 2 + 3 * Log(x). In the last row Log 2 and Log 50 lie equally far on either side of
    // 1, which is Log 10; their Y values are equal, so the slope cancels to 0. Y still varies
    // there, hence a correlation of 0 % and not "undefined".
    const Case cases[] = {
        {0, {{"1", "2"}, {"2", "4"}, {"3", "8"}}, "Y =  1  *  (2)^x", "Y = a * r^x", "Correlation (r) = 100 %", 18},
        {1, {{"1", "3"}, {"2", "12"}, {"3", "27"}}, "Y =  3  *  x^(2)", "Y = a * x^n", "Correlation (r) = 100 %", 18},
        {2, {{"1", "2"}, {"10", "5"}, {"100", "8"}}, "Y =  2  +  3 * Log(x)", "Y = b + a * Log(x)", "Correlation (r) = 100 %", 14},
        {2, {{"1", "8"}, {"10", "5"}, {"100", "2"}}, "Y =  8  -  3 * Log(x)", "Y = b + a * Log(x)", "Correlation (r) = -100 %", 14},
        // x far from 0: the fit of the logarithms keeps its slope (a is far below what 3 places show).
        {0, {{"100000000", "2"}, {"100000001", "4"}, {"100000002", "8"}}, "Y =  0  *  (2)^x", "Y = a * r^x",
         "Correlation (r) = 100 %", 18},
        // y that cancel on the logarithms 0, 1 and 3: a slope of exactly 0, which has no minus sign.
        {2, {{"1", "6.985"}, {"10", "0.21"}, {"1000", "5.63"}}, "Y =  4.275  +  0 * Log(x)", "Y = b + a * Log(x)",
         "Correlation (r) = 0 %", 14},
        {2, {{"2", "0.3"}, {"50", "0.3"}, {"10", "7.7"}}, "Y =  2.767  +  0 * Log(x)", "Y = b + a * Log(x)",
         "Correlation (r) = 0 %", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.equation);
        // The curve must be chosen before Calculate, and the reset removes the points of the row
        // before, as all rows use one window.
        kit::click(w, QStringLiteral("optType_%1").arg(c.type));
        kit::click(w, "cmdReset");
        points(c.points);
        kit::click(w, "cmdCalc");
        EXPECT_EQ(kit::text(w, "lblEqn"), c.equation);
        EXPECT_EQ(kit::text(w, "lblType"), c.typeCaption);
        EXPECT_EQ(kit::text(w, "lblR"), c.correlation);
        EXPECT_EQ(kit::find<QLabel>(w, "lblEqn")->font().pointSize(), c.equationSize);
        EXPECT_TRUE(dialogs().messages.empty());
    }
}

TEST_F(Stat3Window, LogarithmListsAndSums)
{
    // The points are typed out of order on purpose: Calculate sorts them, and the logarithms must
    // line up with the sorted rows.
    points({{"3", "8"}, {"1", "2"}, {"2", "4"}});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(items("lstX"), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(items("lstLogX"), (QStringList{"0", "0.30103", "0.47712125"}));
    EXPECT_EQ(items("lstLogY"), (QStringList{"0.30103", "0.60205999", "0.90308999"}));
    EXPECT_EQ(kit::text(w, "lblNum"), "Number of values (n) = 3");
    // The exponential curve takes the logarithm of Y alone, so this sum is of X itself, 1 + 2 + 3,
    // although the list of X logarithms is filled as well. The Y sums are of logarithms: Log 2 +
    // Log 4 + Log 8 = Log 64 = 1.80618.
    EXPECT_EQ(kit::text(w, "lblX"), "Sum of X values = 6");
    EXPECT_EQ(kit::text(w, "lblY"), "Sum of Y values = 1.80618");
    EXPECT_EQ(kit::text(w, "lbly2"), "Sum of Y^2 values = 1.268667");
    // Selecting in a logarithm list moves the selection in the point lists as well, so one row
    // always marks one point.
    kit::choose(w, "lstLogX", "0.47712125");
    for (const char* list : {"lstX", "lstY", "lstLogY"}) EXPECT_EQ(kit::find<QListWidget>(w, list)->currentRow(), 2) << list;
    // Switching the curve clears the results; Calculate refits.
    kit::click(w, "optType_1");
    EXPECT_TRUE(items("lstLogX").isEmpty());
    EXPECT_EQ(kit::text(w, "lblEqn"), "");
    EXPECT_EQ(kit::text(w, "lblTtl"), "Power  Regression,      y = a * x^n");
    // The points survive the switch, so Calculate can fit the new curve without their being typed
    // again.
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblType"), "Y = a * x^n");

    // The logarithms of 0.1, 0.3 and 3 add up to -1.0457575 exactly: a half, rounded to the even
    // neighbour.
    kit::click(w, "cmdReset");
    // The power curve is still selected, so this sum is of logarithms. They are added as listed,
    // to eight places. Unrounded they come to -1.04575749, which would show as -1.045757.
    points({{"0.1", "2"}, {"0.3", "4"}, {"3", "8"}});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(items("lstLogX"), (QStringList{"-1", "-0.52287875", "0.47712125"}));
    EXPECT_EQ(kit::text(w, "lblX"), "Sum of X values = -1.045758");
}

TEST_F(Stat3Window, AddRefusesWhatHasNoLogarithm)
{
    struct Case {
        const char *x, *y, *message, *title, *focus;
    };
    // X must be positive even though the exponential curve in use here never fits Log(x), because
    // the window lists both logarithms. An entry that is no number is a runtime error, whose empty
    // title stands for the application's own.
    const Case cases[] = {
        {"0", "5", "X can not be less than or equal to zero", "Zero/Neg Value", "txtX"},
        {"-2", "5", "X can not be less than or equal to zero", "Zero/Neg Value", "txtX"},
        {"2", "0", "Y can not be less than or equal to zero", "Zero/Neg Value", "txtY"},
        {"1/2", "5", "Type mismatch", "", "txtX"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kit::retype(w, "txtX", c.x);
        kit::retype(w, "txtY", c.y);
        dialogs().clear();
        kit::click(w, "cmdAdd");
        kit::expectMessage(dialogs(), c.message, *c.title ? QString(c.title) : rt::appTitle(), 0);
        if (*c.title) {
            EXPECT_EQ(focused(), c.focus);
        }
        // A refused point must leave the list empty, whichever of its two values was wrong.
        EXPECT_TRUE(items("lstX").isEmpty());
    }
    points({{"2", "5"}});
    EXPECT_EQ(items("lstX"), QStringList{"2"});
    // A successful add keeps the text of X and returns focus to it, ready for the next point.
    EXPECT_EQ(kit::text(w, "txtX"), "2");
    EXPECT_EQ(focused(), "txtX");
}

TEST_F(Stat3Window, NoSlopeAndFlatY)
{
    // Equal X values leave no spread to divide by. The message comes after the logarithm lists are
    // filled but before the sums are shown, hence three logarithms beside an empty count.
    points({{"1", "2"}, {"1", "3"}, {"1", "4"}});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Horizontal line, No Slope");
    EXPECT_EQ(items("lstLogY").size(), 3);
    EXPECT_EQ(kit::text(w, "lblNum"), "");

    kit::click(w, "optType_2");
    kit::click(w, "cmdReset");
    // Flat Y is not an error: the slope is 0 and the constant is 5. Only the correlation has no
    // value, as Y has no spread.
    points({{"1", "5"}, {"2", "5"}, {"4", "5"}});
    dialogs().clear();
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(dialogs().messages.empty());
    EXPECT_EQ(kit::text(w, "lblR"), "Correlation (r) = undefined");
    EXPECT_EQ(kit::text(w, "lblEqn"), "Y =  5  +  0 * Log(x)");
}

TEST_F(Stat3Window, StoredType)
{
    // The curve is stored as a short text, not as the index of its button, and the reopened window
    // must select the button from that text.
    kit::click(w, "optType_1");
    reopen();
    EXPECT_EQ(rt::GetSetting("Stat3", "Type", ""), "PWR");
    EXPECT_TRUE(kit::find<QRadioButton>(w, "optType_1")->isChecked());
    EXPECT_EQ(kit::text(w, "lblTtl"), "Power  Regression,      y = a * x^n");
    kit::click(w, "optType_2");
    app->exit();
    EXPECT_EQ(rt::GetSetting("Stat3", "Type", ""), "LOG");
    // Written between the exit and the next start: earlier, a closing window could store its own
    // type over it, and later the new window would already have read the setting.
    rt::SaveSetting("Stat3", "Type", "XYZ");
    app.reset();
    app = std::make_unique<kit::App>();
    w = app->open(27);
    // An unknown type selects no curve instead of falling back to the exponential one, and the
    // title becomes a general one.
    for (const char* option : {"optType_0", "optType_1", "optType_2"})
        EXPECT_FALSE(kit::find<QRadioButton>(w, option)->isChecked()) << option;
    EXPECT_EQ(kit::text(w, "lblTtl"), "Two Variable Statistics");
    // Without a curve, Calculate still counts the points but gives no equation.
    points({{"1", "2"}, {"2", "4"}, {"3", "8"}});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblEqn"), "");
    EXPECT_EQ(kit::text(w, "lblNum"), "Number of values (n) = 3");
    app->exit();
    // Closing without having chosen a curve leaves the unknown text as it was.
    EXPECT_EQ(rt::GetSetting("Stat3", "Type", ""), "XYZ");
}

} // namespace
