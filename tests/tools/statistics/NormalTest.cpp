// The normal distribution (module 28): the areas against the published table, the
// texts and bars of the worked examples, the window's messages, errors, Clear, the formula
// window and the stored mean and standard deviation.
#include "StatTestSupport.h"

#include "kit/Checks.h"
#include "platform/RuntimeError.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "tools/statistics/NormalCalc.h"
#include "tools/statistics/StatPictures.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using stats::normalBetween;

TEST(NormalCalc, AreaMatchesTheStandardNormalTable)
{
    // Published values of the standard normal distribution function Phi(x); the tool's area from 0
    // to x is Phi(x) - 0.5, to within the approximation's error bound of 7.5E-8.
    struct Case {
        double x, phi;
    };
    const Case table[] = {
        {0.1, 0.539827837277029}, {0.5, 0.691462461274013}, {1, 0.841344746068543},
        {1.5, 0.933192798731142}, {1.96, 0.975002104851780}, {2, 0.977249868051821},
        {2.5, 0.993790334674224}, {3, 0.998650101968370}, {4, 0.999968328758167},
    };
    for (const Case& c : table) EXPECT_NEAR(stats::normalArea(c.x), c.phi - 0.5, 7.5e-8) << c.x;
    // At 0 the polynomial leaves a small positive remainder instead of 0; far out it is 0.5.
    EXPECT_NEAR(stats::normalArea(0), 4.8e-10, 0.5e-10);
    EXPECT_GT(stats::normalArea(0), 0);
    EXPECT_NEAR(stats::normalArea(40), 0.5, 1e-15);
    // Within one, two and three standard deviations of the mean.
    EXPECT_NEAR(normalBetween(-1, 1, 0, 1).p, 0.682689492137086, 1.5e-7);
    EXPECT_NEAR(normalBetween(80, 120, 100, 10).p, 0.954499736103642, 1.5e-7);
    EXPECT_NEAR(normalBetween(-3, 3, 0, 1).p, 0.997300203936740, 1.5e-7);
}

TEST(NormalCalc, WorkedExamples)
{
    struct Case {
        double v1, v2, mean, sd;
        const char* text;
        double bar;           // twips
        const char* range;    // "" for no magnifier
        double magnifier;     // twips
    };
    const Case cases[] = {
        {-1, 1, 0, 1,
         "\r\n     z(1) =  -1\r\n     z(2) =  1\r\n     P(x) =  0.68268948\r\n     P(x) =  68.26895 %\r\n"
         "     NOT P(x) =  31.73105 %",
         5379.59, "", 0},
        {1, -1, 0, 1,
         "\r\n     z(1) =  1\r\n     z(2) =  -1\r\n     P(x) =  0.68268948\r\n     P(x) =  68.26895 %\r\n"
         "     NOT P(x) =  31.73105 %",
         5379.59, "", 0},
        {0, 1, 0, 1,
         "\r\n     z(1) =  0\r\n     z(2) =  1\r\n     P(x) =  0.34134474\r\n     P(x) =  34.13447 %\r\n"
         "     NOT P(x) =  65.86553 %",
         2689.8, "", 0},
        {-1, 0, 0, 1,
         "\r\n     z(1) =  -1\r\n     z(2) =  0\r\n     P(x) =  0.34134474\r\n     P(x) =  34.13447 %\r\n"
         "     NOT P(x) =  65.86553 %",
         2689.8, "", 0},
        {3, 3, 0, 1,
         "\r\n     z(1) =  3\r\n     z(2) =  3\r\n     P(x) =  0\r\n     P(x) =  0 %\r\n     NOT P(x) =  100 %", 0,
         "[0 - 10]", 0},
        {-10, 10, 0, 1,
         "\r\n     z(1) =  -10\r\n     z(2) =  10\r\n     P(x) =  1\r\n     P(x) =  100 %\r\n     NOT P(x) =  0 %", 7880,
         "[99 - 100]", 7880},
        {80, 120, 100, 10,
         "\r\n     z(1) =  -2\r\n     z(2) =  2\r\n     P(x) =  0.95449988\r\n     P(x) =  95.44999 %\r\n"
         "     NOT P(x) =  4.55001 %",
         7521.46, "[90 - 100]", 4294.6},
        {1, 2, 0, 1,
         "\r\n     z(1) =  1\r\n     z(2) =  2\r\n     P(x) =  0.1359052\r\n     P(x) =  13.59052 %\r\n"
         "     NOT P(x) =  86.40948 %",
         1070.93, "", 0},
        {2, 3, 0, 1,
         "\r\n     z(1) =  2\r\n     z(2) =  3\r\n     P(x) =  0.02140009\r\n     P(x) =  2.14001 %\r\n"
         "     NOT P(x) =  97.85999 %",
         168.63, "[0 - 10]", 1686.34},
        // A negative standard deviation turns both signs and keeps P.
        {-1, 1, 0, -1,
         "\r\n     z(1) =  1\r\n     z(2) =  -1\r\n     P(x) =  0.68268948\r\n     P(x) =  68.26895 %\r\n"
         "     NOT P(x) =  31.73105 %",
         5379.59, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const stats::NormalResult r = normalBetween(c.v1, c.v2, c.mean, c.sd);
        EXPECT_EQ(r.text, c.text);
        EXPECT_NEAR(r.barWidth, c.bar, 0.1);
        EXPECT_EQ(r.range, c.range);
        EXPECT_EQ(r.magnifier, *c.range != 0);
        if (r.magnifier) {
            EXPECT_NEAR(r.magnifierWidth, c.magnifier, 0.1);
        }
    }
    const stats::NormalResult defaults = normalBetween(-1, 1, 0, 1);
    EXPECT_EQ(defaults.barTip, " 68.269 % ");
    EXPECT_EQ(normalBetween(3, 3, 0, 1).magnifierTip, " 0 %");
    EXPECT_EQ(normalBetween(3, 3, 0, 1).magnifierColour, 0xFFFFu);
    EXPECT_EQ(normalBetween(-10, 10, 0, 1).magnifierTip, " 100 % ");
    EXPECT_EQ(normalBetween(-10, 10, 0, 1).magnifierColour, 0xFFu);
    EXPECT_EQ(normalBetween(80, 120, 100, 10).magnifierColour, 0xFF00u);
}

// z-scores of typed decimals that are halves at the fourth place go to the even neighbour.
TEST(NormalCalc, ZScoresThatAreHalves)
{
    struct Case {
        double value, mean, sd;
        const char* z;
    };
    for (const Case& c : {Case{624.8, -2.364, 136, "     z(1) =  4.612"}, {225.9, -0.682, 0.8, "     z(1) =  283.228"},
                          {-6.995, 3.864, 0.08, "     z(1) =  -135.738"}, {-533.5, 798.6, 17.6, "     z(1) =  -75.688"},
                          {0.3, 0.1, 0.2, "     z(1) =  1"}}) {
        SCOPED_TRACE(c.z);
        EXPECT_EQ(normalBetween(c.value, c.value, c.mean, c.sd).text.split(QStringLiteral("\r\n")).value(1), c.z);
    }
}

TEST(NormalCalc, Errors)
{
    EXPECT_EQ(kit::errorOf([] { normalBetween(1, 2, 0, 0); }), rt::ErrDivisionByZero);
    EXPECT_EQ(kit::errorOf([] { normalBetween(0, 2, 0, 0); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { normalBetween(1e300, 2, 0, 1e-300); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { normalBetween(1e200, 2, 0, 1); }), rt::ErrOverflow);
}

class NormWindow : public stattest::ToolTest {
protected:
    NormWindow() : ToolTest(28) {}
    void expectNoResult()
    {
        EXPECT_FALSE(kit::visible(w, "txtOut"));
        EXPECT_TRUE(kit::visible(w, "imgNorm"));
        for (const char* name : {"lbl100", "lbl90", "lblscl_0", "lblscl_10", "lblscl_11", "lblNum_5", "lblMid_3"})
            EXPECT_FALSE(kit::visible(w, name)) << name;
    }
    int widthOf(const char* name) { return kit::find(w, name)->width(); }
};

TEST_F(NormWindow, DesignTextsGiveTheWorkedExample)
{
    EXPECT_EQ(w->windowTitle(), "   Normal Distribution");
    EXPECT_EQ(w->tag(), "Mod 28   (0001 1100)   Calculations with Normal Distribution");
    EXPECT_EQ(kit::text(w, "txtV1"), "-1");
    EXPECT_EQ(kit::text(w, "txtSD"), "1");
    expectNoResult();
    kit::type(w, "txtV1", "{ENTER}");
    EXPECT_TRUE(kit::visible(w, "txtOut"));
    EXPECT_EQ(kit::text(w, "txtOut"), "\n     z(1) =  -1\n     z(2) =  1\n     P(x) =  0.68268948\n     P(x) =  68.26895 %\n"
                                      "     NOT P(x) =  31.73105 %");
    EXPECT_TRUE(kit::visible(w, "lbl100"));
    EXPECT_EQ(widthOf("lbl100"), rt::twipsToPixels(5379.59));
    EXPECT_EQ(kit::tooltip(w, "lbl100"), " 68.269 % ");
    EXPECT_TRUE(kit::visible(w, "lblscl_10"));
    EXPECT_EQ(kit::tooltip(w, "lblscl_4"), " 4 ");
    EXPECT_FALSE(kit::visible(w, "lbl90"));
    EXPECT_FALSE(kit::visible(w, "lblscl_11"));
    // Any edit takes the result away.
    kit::type(w, "txtMean", "5");
    expectNoResult();
    EXPECT_EQ(kit::text(w, "txtOut"), "");
}

TEST_F(NormWindow, Magnifiers)
{
    struct Case {
        const char *v1, *v2, *range;
        uint32_t colour;
        double width;
    };
    const Case cases[] = {{"-10", "10", "[99 - 100]", 0xFF, 7880}, {"-2", "2", "[90 - 100]", 0xFF00, 4294.6},
                          {"3", "3", "[0 - 10]", 0xFFFF, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.range);
        kit::retype(w, "txtV1", c.v1);
        kit::retype(w, "txtV2", c.v2);
        kit::click(w, "cmdCalc");
        EXPECT_TRUE(kit::visible(w, "lbl90"));
        EXPECT_EQ(kit::text(w, "lblscl_11"), c.range);
        EXPECT_EQ(kit::background(w, "lbl90"), kit::bgr(c.colour));
        EXPECT_EQ(widthOf("lbl90"), rt::twipsToPixels(c.width));
    }
}

// Every text of the scale and the picture shows whole and at a readable size.
TEST_F(NormWindow, ScaleAndPictureTextsShowWhole)
{
    const QStringList inputs[] = {{"-1", "1"}, {"-10", "10"}, {"3", "3"}};
    for (const QStringList& values : inputs) {
        SCOPED_TRACE(values.join(' ').toStdString());
        kit::retype(w, "txtV1", values[0]);
        kit::retype(w, "txtV2", values[1]);
        kit::click(w, "cmdCalc");
        for (QLabel* label : w->findChildren<QLabel*>()) {
            const QString name = label->objectName();
            if (!label->isVisible() || label->text().isEmpty()
                || !(name.startsWith("lblNum_") || name.startsWith("lblscl_") || name.startsWith("lblMid_")))
                continue;
            EXPECT_TRUE(stattest::showsWhole(label, w));
        }
    }
    // The last digit stands over the last tick.
    const QRect zero = stattest::labelTextRect(kit::find<QLabel>(w, "lblNum_10"), w);
    const QRect tick = stattest::labelTextRect(kit::find<QLabel>(w, "lblscl_10"), w);
    EXPECT_LE(std::abs(zero.center().x() - tick.center().x()), 3);

    kit::click(w, "cmdClear");
    auto* picture = kit::find<stats::BellCurvePicture>(w, "imgNorm");
    ASSERT_TRUE(picture);
    EXPECT_GE(QFontMetricsF(picture->captionFont()).tightBoundingRect("0123456789").height(), 8);
    const auto captions = picture->captions();
    EXPECT_EQ(captions.size(), 16);
    const QFontMetricsF metrics(picture->captionFont());
    for (int i = 0; i < captions.size(); ++i) {
        const auto& c = captions[i];
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_TRUE(QRectF(picture->rect()).contains(c.box));
        EXPECT_LE(metrics.horizontalAdvance(c.text), c.box.width());
        EXPECT_LE(metrics.height(), c.box.height());
        for (int j = 0; j < i; ++j) EXPECT_FALSE(c.box.intersects(captions[j].box)) << captions[j].text.toStdString();
    }
}

TEST_F(NormWindow, PictureWritesItsSharesInTheLocalesForm)
{
    auto* picture = kit::find<stats::BellCurvePicture>(w, "imgNorm");
    ASSERT_TRUE(picture);
    const auto shares = [picture] {
        QStringList texts;
        for (const auto& c : picture->captions())
            if (c.text.endsWith('%')) texts << c.text;
        return texts;
    };
    EXPECT_EQ(shares(), (QStringList{"2.15 %", "13.6 %", "34.1 %", "34.1 %", "13.6 %", "2.15 %", "68.2 %", "95.4 %", "99.7 %"}));
    kit::setLocale("de_DE");
    EXPECT_EQ(shares(), (QStringList{"2,15 %", "13,6 %", "34,1 %", "34,1 %", "13,6 %", "2,15 %", "68,2 %", "95,4 %", "99,7 %"}));
}

TEST_F(NormWindow, MessagesAndDefaults)
{
    kit::find<QLineEdit>(w, "txtV2")->clear();
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Must have a value", "No Data", rt::vbExclamation);
    EXPECT_EQ(focused(), "txtV2");
    expectNoResult();

    kit::find<QLineEdit>(w, "txtV2")->setText("1");
    kit::find<QLineEdit>(w, "txtSD")->clear();
    kit::find<QLineEdit>(w, "txtMean")->clear();
    dialogs().clear();
    kit::click(w, "cmdCalc");
    EXPECT_EQ(dialogs().messageTexts(), (QStringList{"No Value entered, using 1", "No Value entered, using 0"}));
    EXPECT_EQ(dialogs().lastMessage().title, "Default Value");
    EXPECT_EQ(dialogs().lastMessage().icon(), rt::vbInformation);
    EXPECT_EQ(kit::text(w, "txtSD"), "1");
    EXPECT_EQ(kit::text(w, "txtMean"), "0");
    EXPECT_TRUE(kit::text(w, "txtOut").contains("P(x) =  0.68268948"));
}

TEST_F(NormWindow, RunTimeErrorsLeaveAnEmptyOutput)
{
    for (const auto& [box, text, message] : {std::tuple{"txtV1", "-", "Type mismatch"}, std::tuple{"txtSD", "0", "Division by zero"},
                                             std::tuple{"txtV1", "1e200", "Overflow"}}) {
        kit::click(w, "cmdClear");
        kit::find<QLineEdit>(w, box)->setText(text);
        dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectMessage(dialogs(), message);
        EXPECT_TRUE(kit::visible(w, "txtOut"));
        EXPECT_EQ(kit::text(w, "txtOut"), "");
        EXPECT_FALSE(kit::visible(w, "lbl100"));
    }
}

// With Std Dev 0, Value 1 is divided first: 0 over 0 is an overflow, anything else over 0 a
// division by zero, whatever Value 2 is.
TEST_F(NormWindow, ZeroDeviationErrorsFollowValueOne)
{
    struct Case {
        const char *v1, *v2, *message;
    };
    const Case cases[] = {{"0", "0.1", "Overflow"}, {"1", "0", "Division by zero"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kit::click(w, "cmdClear");
        kit::retype(w, "txtV1", c.v1);
        kit::retype(w, "txtV2", c.v2);
        kit::retype(w, "txtSD", "0");
        ASSERT_EQ(kit::text(w, "txtMean"), "0");
        dialogs().clear();
        kit::click(w, "cmdCalc");
        kit::expectOnlyMessage(dialogs(), c.message);
        EXPECT_EQ(kit::text(w, "txtOut"), "");
    }
}

TEST_F(NormWindow, KeysClearAndFormula)
{
    kit::retype(w, "txtV1", "1..5e+");
    EXPECT_EQ(kit::text(w, "txtV1"), "1.5e");
    EXPECT_EQ(focused(), "txtV2");
    kit::type(w, "txtMean", "x*");
    EXPECT_EQ(kit::text(w, "txtMean"), "0");
    kit::click(w, "cmdClear");
    EXPECT_EQ(kit::text(w, "txtV1"), "-1");
    EXPECT_EQ(kit::text(w, "txtV2"), "1");
    EXPECT_EQ(kit::text(w, "txtMean"), "0");
    EXPECT_EQ(kit::text(w, "txtSD"), "1");

    QString title;
    bool buttonsBack = false;
    dialogs().modalScripts = {[&](QWidget* def) {
        title = def->windowTitle();
        EXPECT_FALSE(kit::find<QLabel>(def, "Image1")->pixmap().isNull());
        EXPECT_EQ(kit::text(def, "Label1"), "Probability Density Function");
        kit::click(def, "cmdPrint");
        buttonsBack = kit::find(def, "cmdPrint")->isVisible() && kit::find(def, "cmdClose")->isVisible();
    }};
    kit::click(w, "cmdFormula");
    EXPECT_EQ(dialogs().modalWindows, std::vector<QString>{"frmNormDef"});
    EXPECT_EQ(title, "   Probability Density");
    EXPECT_EQ(dialogs().printedImages.size(), 1u);
    EXPECT_TRUE(buttonsBack);
}

TEST_F(NormWindow, StoredMeanAndDeviation)
{
    kit::retype(w, "txtMean", "100");
    kit::find<QLineEdit>(w, "txtSD")->clear();
    app->exit();
    EXPECT_EQ(rt::GetSetting("Norm", "MN", "x"), "100");
    EXPECT_EQ(rt::GetSetting("Norm", "SD", "x"), "");
    app.reset();
    app = std::make_unique<kit::App>();
    w = app->open(28);
    EXPECT_EQ(kit::text(w, "txtMean"), "100");
    EXPECT_EQ(kit::text(w, "txtSD"), "");
    EXPECT_EQ(kit::text(w, "txtV1"), "-1");
}

} // namespace
