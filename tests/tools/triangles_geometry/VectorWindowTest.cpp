// The vector window through the kit: the modes and their setting, the result texts, the chart
// and its legend, the messages, the key steps of the boxes, Additional and Clear.
#include "kit/Kit.h"
#include "kit/TextSigns.h"
#include "platform/Chart.h"
#include "platform/Settings.h"
#include "shell/Catalogue.h"
#include "tools/triangles_geometry/frmVector.h"

#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

using Axis = rt::ChartControl::Axis;
using kit::kDeg;
// The order is V1's two values, then V2's. enter() and the paste loop of the failure test both
// pair a value with its box by position, so reordering this array would silently change which
// vector a test fills.
const char* kVectorBoxes[4] = {"txtR1", "txtA1", "txtR2", "txtA2"};

// The application object is a member, so it is built before SetUp clears the settings. The vector
// window itself opens later, in the test body, and therefore starts from an empty settings store
// in its default polar mode.
class VectorWindow : public ::testing::Test {
protected:
    void SetUp() override { kit::clearSettings(); }

    // The cast yields null when module 36 turns out to be a window of another class, and the
    // expectation records that as a failure of the calling test.
    frmVector* open()
    {
        auto* w = qobject_cast<frmVector*>(app->open(36));
        EXPECT_TRUE(w);
        return w;
    }
    // A list shorter than four fills the first boxes and leaves the others as they were: {"-3",
    // "-4"} replaces V1 and keeps the V2 of an earlier call. Values past the fourth are ignored.
    static void enter(frmVector* w, const QStringList& values)
    {
        for (int i = 0; i < 4 && i < values.size(); ++i) kit::retype(w, kVectorBoxes[i], values[i]);
    }
    // cmdType toggles between the modes, so it is pressed just when the window is polar. A second
    // call changes nothing, where an unconditional click would switch back.
    static void toComponentMode(frmVector* w)
    {
        if (w->isPolar()) kit::click(w, "cmdType");
    }
    static bool chartShown(frmVector* w)
    {
        return kit::visible(w, "Chart") && kit::visible(w, "lblLeg_0") && kit::visible(w, "lblLeg_1")
               && kit::visible(w, "lblLeg_2");
    }
    // Gives an empty name when no widget has the focus, so a comparison fails with a readable
    // message instead of dereferencing null.
    static QString focused()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    }

    // Held by pointer so that a test can replace the whole application, as the stored-type test
    // does for each of its cases.
    std::unique_ptr<kit::App> app = std::make_unique<kit::App>();
};

TEST_F(VectorWindow, OpensInPolarModeWithTheChartHidden)
{
    frmVector* w = open();
    EXPECT_TRUE(app->main().findChild<QAction*>(findModule(36)->itemControl)->isEnabled());
    EXPECT_EQ(w->windowTitle(), "   Vector Math");
    EXPECT_EQ(w->tag(), "Mod 36   (0010 0100)   Calculations with Vectors");
    EXPECT_TRUE(w->isPolar());
    EXPECT_EQ(kit::text(w, "lblLen"), "Magnitude (r)");
    EXPECT_EQ(kit::text(w, "lblAng"), "Angle (a" + kDeg + ")");
    // The vectors' labels and the result carry different colours. Switching the mode swaps the
    // two, which the next test checks with lblV2 and lblOut.
    EXPECT_EQ(kit::foreground(w, "lblV1"), kit::bgr(0xFF0000));
    EXPECT_EQ(kit::foreground(w, "lblOut"), kit::bgr(0x8000));
    EXPECT_EQ(kit::text(w, "cmdType"), "&T\nY\nP\nE");
    EXPECT_EQ(kit::tooltip(w, "cmdConvert"), " Convert to/from Polar/Rect  ");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    EXPECT_FALSE(kit::visible(w, "Chart"));
    EXPECT_FALSE(kit::visible(w, "lblLeg_2"));
}

TEST_F(VectorWindow, TypeSwitchesModeAndKeepsTheBoxes)
{
    frmVector* w = open();
    enter(w, {"3", "4"});
    // Switching relabels the boxes but does not convert their contents: the 3 typed as a magnitude
    // is read as an X component from here on.
    kit::click(w, "cmdType");
    EXPECT_FALSE(w->isPolar());
    EXPECT_EQ(kit::text(w, "lblLen"), "X component");
    EXPECT_EQ(kit::text(w, "lblAng"), "Y component");
    EXPECT_EQ(kit::find(w, "txtA2")->accessibleName(), "Vector 2 Y component");
    EXPECT_EQ(kit::foreground(w, "lblV2"), kit::bgr(0x8000));
    EXPECT_EQ(kit::foreground(w, "lblOut"), kit::bgr(0xFF0000));
    EXPECT_EQ(kit::text(w, "txtR1"), "3");
    EXPECT_EQ(focused(), "txtR1");
    kit::click(w, "cmdConvert");
    // Convert works with V2 still empty. The components 3 and 4 give r = sqrt(9 + 16) = 5 and an
    // angle of atan(4 / 3) = 53.13 degrees.
    EXPECT_TRUE(kit::text(w, "lblOut").endsWith("V1 (r,<) = ( 5 , 53.13" + kDeg + " )\r\n"));
}

// A null stored pointer means that nothing is saved at all, which is a different case from an
// empty text saved under the key. savedAfter is what the settings must hold once the application
// has exited.
struct StoredTypeCase {
    const char* stored;
    bool polar;
    const char* savedAfter;
};

// A stored value other than the two modes opens in the default mode.
TEST_F(VectorWindow, StoredTypeChoosesTheModeAndClosingSavesIt)
{
    const StoredTypeCase cases[] = {
        {nullptr, true, "Polar"}, {"Polar", true, "Polar"}, {"Component", false, "Component"},
        {"Rectangular", true, "Polar"}, {"", true, "Polar"},
    };
    for (const auto& c : cases) {
        kit::clearSettings();
        if (c.stored) rt::SaveSetting("Vector", "Type", QString::fromLatin1(c.stored));
        // The setting has to be written before the window opens, since the stored text decides the
        // mode it opens in.
        app = std::make_unique<kit::App>();
        frmVector* w = open();
        EXPECT_EQ(w->isPolar(), c.polar) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(kit::text(w, "lblLen"), c.polar ? "Magnitude (r)" : "X component");
        // Leaving the application is what writes the mode back, so it must come before the setting
        // is read. The default "?" matches no expected text and would expose a mode that was not
        // saved.
        app->exit();
        EXPECT_EQ(rt::GetSetting("Vector", "Type", "?"), c.savedAfter) << (c.stored ? c.stored : "(none)");
    }
}

TEST_F(VectorWindow, ComponentSumDrawsTheParallelogram)
{
    frmVector* w = open();
    toComponentMode(w);
    enter(w, {"3", "4", "-1", "2"});
    kit::click(w, "cmdAdd");
    // V1 has the length sqrt(25) = 5. V2 = (-1, 2) lies in the second quadrant, so its angle is
    // 180 - 63.435 = 116.565. The sum (2, 6) has the length sqrt(40) = 6.3246 and the angle atan(6
    // / 2) = 71.565.
    EXPECT_EQ(kit::text(w, "lblOut"),
              "\r\nPolar\r\nV1 (r,<) = ( 5 , 53.13" + kDeg + " )\r\nV2 (r,<) = ( 2.2361 , 116.565" + kDeg
                  + " )\r\n\r\nResultant\r\nV1 + V2  (x,y) = ( 2 , 6 )\r\nV1 + V2  (r,<) = ( 6.3246 , 71.565" + kDeg
                  + " )");
    ASSERT_TRUE(chartShown(w));
    rt::ChartControl* chart = w->chart();
    ASSERT_EQ(chart->seriesCount(), 5);
    // The first three series run from the origin to V1, V2 and the resultant. The last two join
    // the tips of V1 and V2 to the tip of the resultant and so close the parallelogram.
    const QList<QList<QPointF>> segments = {{{0, 0}, {3, 4}}, {{0, 0}, {-1, 2}}, {{0, 0}, {2, 6}},
                                            {{3, 4}, {2, 6}}, {{-1, 2}, {2, 6}}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(chart->points(i), segments[i]) << "series " << i;
    for (Axis axis : {Axis::X, Axis::Y}) {
        // Both axes share one symmetric range, 1.2 times the largest component drawn: the
        // resultant's y of 6 gives 7.2. Equal ranges keep the scale the same in both directions.
        EXPECT_DOUBLE_EQ(chart->axisMin(axis), -7.2);
        EXPECT_DOUBLE_EQ(chart->axisMax(axis), 7.2);
    }
    EXPECT_EQ(kit::text(w, "lblLeg_0"), " --V1--");
    EXPECT_EQ(kit::foreground(w, "lblLeg_2"), kit::bgr(0x8000));
    if (qEnvironmentVariableIsSet("TQ_SCREENSHOTS")) w->grab().save("/tmp/vector_add.png");

    // Any change of a box takes the result away.
    kit::type(w, "txtA2", "1");
    EXPECT_EQ(kit::text(w, "lblOut"), "");
    EXPECT_FALSE(kit::visible(w, "Chart"));
}

TEST_F(VectorWindow, AxisNumbersOfLargeComponentsShowWhole)
{
    frmVector* w = open();
    toComponentMode(w);
    // The second row is about a thousand times larger in V1, so its labels need more digits, and
    // the horizontal axis carries 3 ticks instead of 5 to let each one fit.
    const struct {
        QStringList values;
        int ticks;  // on the horizontal axis
    } cases[] = {
        {{"-54368.4682", "82454.11", "61328.6403", "-62626.7455"}, 5},
        {{"-54368468.1572", "82454109.953", "61328.6403", "-62626.7455"}, 3},
    };
    // Accepts an optional minus and digits alone, so a decimal point, an exponent or a shortened
    // label fails.
    static const QRegularExpression whole(QStringLiteral("^-?\\d+$"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.values.join(' ').toStdString());
        enter(w, c.values);
        kit::click(w, "cmdAdd");
        ASSERT_TRUE(chartShown(w));
        kit::settle();
        // Grabbing renders the window, so the chart has been painted at its settled size before
        // its labels are measured.
        w->grab();
        rt::ChartControl* chart = w->chart();
        for (Axis axis : {Axis::X, Axis::Y}) {
            EXPECT_TRUE(chart->axisLabelsFit(axis)) << chart->axisLabels(axis).join(' ').toStdString();
            for (const QString& label : chart->axisLabels(axis)) EXPECT_TRUE(whole.match(label).hasMatch()) << label.toStdString();
        }
        EXPECT_EQ(chart->axisLabels(Axis::X).size(), c.ticks);
        EXPECT_EQ(chart->axisLabels(Axis::X).first(), "-" + chart->axisLabels(Axis::X).last());
    }
    if (qEnvironmentVariableIsSet("TQ_SCREENSHOTS")) w->grab().save("/tmp/vector_large.png");
}

TEST_F(VectorWindow, DifferenceUsesTheNegatedV2)
{
    frmVector* w = open();
    toComponentMode(w);
    enter(w, {"3", "4", "-1", "2"});
    kit::click(w, "cmdSub");
    // V2 is negated before it is shown and drawn: (-1, 2) becomes (1, -2), whose angle is 360 -
    // 63.435 = 296.565, because angles are given from 0 up to 360. The result (4, 2) then has the
    // length sqrt(20) = 4.4721.
    EXPECT_TRUE(kit::text(w, "lblOut").contains("V2 (r,<) = ( 2.2361 , 296.565" + kDeg + " )"));
    EXPECT_TRUE(kit::text(w, "lblOut").endsWith("V1 - V2  (r,<) = ( 4.4721 , 26.565" + kDeg + " )"));
    EXPECT_EQ(w->chart()->points(1), QList<QPointF>({{0, 0}, {1, -2}}));
    // The largest component among (3, 4), (1, -2) and (4, 2) is 4, and 1.2 x 4 = 4.8.
    EXPECT_DOUBLE_EQ(w->chart()->axisMax(Axis::Y), 4.8);
}

TEST_F(VectorWindow, ProductsAndConvertKeepTheChartHidden)
{
    frmVector* w = open();
    toComponentMode(w);
    enter(w, {"3", "4", "-1", "2"});
    // The sum puts the chart up first, so that the dot product has something to hide.
    kit::click(w, "cmdAdd");
    kit::click(w, "cmdDot");
    // 3 x -1 + 4 x 2 = 5, and 5 / (5 x 2.2361) = 0.4472 is the cosine of 63.435 degrees. The cross
    // product of the same vectors is 3 x 2 - 4 x -1 = 10.
    EXPECT_TRUE(kit::text(w, "lblOut").endsWith("Dot Product =  5 units\r\nAngle between vectors =  63.435" + kDeg));
    EXPECT_FALSE(kit::visible(w, "Chart"));
    EXPECT_FALSE(kit::visible(w, "lblLeg_0"));
    kit::click(w, "cmdCross");
    EXPECT_TRUE(kit::text(w, "lblOut").endsWith("Cross Product =  10 units in z direction"));
    enter(w, {"-3", "-4"});
    kit::click(w, "cmdConvert");
    // Both components are negative, so the angle belongs in the third quadrant: 53.13 + 180 =
    // 233.13. A plain arctangent of the quotient would give 53.13.
    EXPECT_EQ(kit::text(w, "lblOut"),
              "\r\nRectangular\r\nV1 (x,y) = ( -3 , -4 )\r\n\r\nTo Polar\r\nV1 (r,<) = ( 5 , 233.13" + kDeg + " )\r\n");
}

TEST_F(VectorWindow, PolarSumWorkedExample)
{
    frmVector* w = open();
    // The vectors are perpendicular, which makes the result easy to check: sqrt(25 + 9) = 5.831 at
    // 30 + atan(3 / 5) = 60.964 degrees. The largest component is 5.0981, and 1.2 times that is
    // 6.1 to one decimal, the axis limit below.
    enter(w, {"5", "30", "3", "120"});
    kit::click(w, "cmdAdd");
    EXPECT_TRUE(kit::text(w, "lblOut").startsWith("\r\nComponent\r\nV1 (x,y) = ( 4.3301 , 2.5 )\r\nV2 (x,y) = ( -1.5 , 2.5981 )"));
    EXPECT_TRUE(kit::text(w, "lblOut").endsWith("V1 + V2  (r,<) = ( 5.831 , 60.964" + kDeg + " )"));
    EXPECT_DOUBLE_EQ(w->chart()->axisMin(Axis::X), -6.1);
}

struct DotEdgeCase {
    QStringList values;
    QString ending;
};

TEST_F(VectorWindow, DotProductOfParallelOppositeAndZeroVectors)
{
    frmVector* w = open();
    toComponentMode(w);
    // For (1, 5) and (-2, -10) the dot product is -52 and the lengths multiply to 52, a cosine of
    // -1. Rounding can push such a quotient just past -1 or 1, where an arccosine has no value. A
    // zero vector would divide by a length of 0, so a sentence replaces the angle.
    const DotEdgeCase cases[] = {
        {{"1", "0", "2", "0"}, "Angle between vectors =  0" + kDeg},
        {{"1", "5", "-2", "-10"}, "Angle between vectors =  180" + kDeg},
        {{"0", "0", "2", "0"}, "Dot Product =  0 units\r\nAngle between vectors is undefined (zero vector)"},
    };
    for (const auto& c : cases) {
        app->dialogs().clear();
        enter(w, c.values);
        kit::click(w, "cmdDot");
        EXPECT_TRUE(app->dialogs().messages.empty()) << c.values.join(',').toStdString();
        EXPECT_TRUE(kit::text(w, "lblOut").endsWith(c.ending)) << kit::text(w, "lblOut").toStdString();
    }
}

// values go into the boxes in the order of kVectorBoxes. A null focus means that the focus is not
// checked for that case.
struct FailureCase {
    const char* button;
    QStringList values;
    QString message;
    QString title;  // empty: the application's title
    const char* focus;
};

TEST_F(VectorWindow, FailuresReportAndHideTheChart)
{
    // With a value missing, the focus goes to the empty box. Convert asks for V1 alone, so its
    // empty V2 raises no complaint. A lone "-", "E" or "." is present but is not a number, and
    // that gives the type mismatch under the application's own title.
    const FailureCase cases[] = {
        {"cmdAdd", {"1", "2", "3", ""}, "You must have all values", "Error", "txtA2"},
        {"cmdCross", {"", "2", "3", "4"}, "You must have all values", "Error", "txtR1"},
        {"cmdConvert", {"1", "", "", ""}, "You must have values for V1", "Error", "txtA1"},
        {"cmdSub", {"1", "-", "3", "4"}, "Type mismatch", "", nullptr},
        {"cmdDot", {"E", "1", "2", "3"}, "Type mismatch", "", nullptr},
        {"cmdConvert", {"1", ".", "", ""}, "Type mismatch", "", nullptr},
    };
    frmVector* w = open();
    for (const auto& c : cases) {
        enter(w, {"1", "2", "3", "4"});
        // A valid sum draws the chart, so finding it hidden at the end is not merely the state the
        // window opened in.
        kit::click(w, "cmdAdd");
        // Pasting goes around the key filter, so the texts arrive as they are.
        for (int i = 0; i < 4; ++i) kit::find<QLineEdit>(w, kVectorBoxes[i])->setText(c.values[i]);
        app->dialogs().clear();
        kit::click(w, c.button);
        const kit::Message m = app->dialogs().lastMessage();
        EXPECT_EQ(m.text, c.message) << c.button;
        EXPECT_EQ(m.flags, 0) << c.button;
        EXPECT_EQ(m.title, c.title.isEmpty() ? rt::appTitle() : c.title) << c.button;
        if (c.focus) {
            EXPECT_EQ(focused(), c.focus) << c.button;
        }
        EXPECT_FALSE(kit::visible(w, "Chart")) << c.button;
    }
}

TEST_F(VectorWindow, FailedOperationKeepsThePreviousText)
{
    frmVector* w = open();
    toComponentMode(w);
    // The square of 1.2e154 is 1.44e308, just inside the range of a double, so both vectors and
    // their difference work. The sum 2.4e154 squares to 5.76e308, which is out of range.
    enter(w, {"1.2e154", "0", "1.2e154", "0"});
    kit::click(w, "cmdSub");
    const QString difference = kit::text(w, "lblOut");
    EXPECT_TRUE(difference.endsWith("V1 - V2  (r,<) = ( 0 , 0" + kDeg + " )")) << difference.toStdString();
    kit::click(w, "cmdAdd");  // the sum's magnitude is out of range
    kit::expectMessage(app->dialogs(), "Overflow");
    EXPECT_EQ(kit::text(w, "lblOut"), difference);
    EXPECT_FALSE(kit::visible(w, "Chart"));
}

TEST_F(VectorWindow, KeySteps)
{
    frmVector* w = open();
    // In txtR1 both "e" and "*" arrive as "E", and "+" moves on to the next box instead of being
    // entered. txtA1 below keeps "e" as typed and drops the second point, the "x" and the "*".
    // From the last box "+" leads to cmdAdd.
    kit::type(w, "txtR1", "2e3*1+");
    EXPECT_EQ(kit::text(w, "txtR1"), "2E3E1");
    EXPECT_EQ(focused(), "txtA1");
    kit::type(w, "txtA1", "-1.5.5e2x*");
    EXPECT_EQ(kit::text(w, "txtA1"), "-1.55e2");
    kit::type(w, "txtA2", "+");
    EXPECT_EQ(focused(), "cmdAdd");
    enter(w, {"3", "0", "4", "90"});
    kit::type(w, "txtA2", "{ENTER}");
    EXPECT_TRUE(kit::text(w, "lblOut").endsWith("V1 + V2  (r,<) = ( 5 , 53.13" + kDeg + " )"));
}

TEST_F(VectorWindow, AdditionalPutsTheLastResultIntoV1)
{
    frmVector* w = open();
    // Before any operation the kept result is zero, so V1 is filled with 0 and 0 instead of being
    // left empty.
    kit::click(w, "cmdMore");
    EXPECT_EQ(kit::text(w, "txtR1"), "0");
    EXPECT_EQ(kit::text(w, "txtA1"), "0");

    toComponentMode(w);
    enter(w, {"3", "4", "-1", "2"});
    kit::click(w, "cmdAdd");
    // The cross product must not replace the kept sum: Additional still brings (2, 6) into V1. It
    // also empties V2 and the result text, ready for the next vector.
    kit::click(w, "cmdCross");
    kit::click(w, "cmdMore");
    EXPECT_EQ(kit::text(w, "txtR1"), "2");
    EXPECT_EQ(kit::text(w, "txtA1"), "6");
    EXPECT_EQ(kit::text(w, "txtR2"), "");
    EXPECT_EQ(kit::text(w, "lblOut"), "");

    // Clear keeps the values, so Additional brings the result back; in polar mode as r and angle.
    kit::click(w, "cmdClr");
    EXPECT_EQ(kit::text(w, "txtR1"), "");
    EXPECT_EQ(focused(), "txtR1");
    kit::click(w, "cmdType");
    kit::click(w, "cmdMore");
    // The kept resultant (2, 6) is converted for the polar boxes. The angle has four places here,
    // 71.5651, against the 71.565 of the result text.
    EXPECT_EQ(kit::text(w, "txtR1"), "6.3246");
    EXPECT_EQ(kit::text(w, "txtA1"), "71.5651");
}

TEST_F(VectorWindow, AdditionalRoundsTheResultAsTheDecimalItIs)
{
    // 0.0001 + 0.00005 is 0.00015, a half of the fourth place whose double lies below: the even
    // 0.0002.
    frmVector* w = open();
    toComponentMode(w);
    enter(w, {"0.0001", "1.5", "0.00005", "0.25"});
    kit::click(w, "cmdAdd");
    kit::click(w, "cmdMore");
    EXPECT_EQ(kit::text(w, "txtR1").toStdString(), "0.0002");
    EXPECT_EQ(kit::text(w, "txtA1").toStdString(), "1.75");
}

// A dot or cross product is a number, not a vector: Additional puts the resultant of the vectors
// as entered into V1, whichever operation ran last.
TEST_F(VectorWindow, AdditionalGivesTheResultantAfterEveryOperation)
{
    // 3 at 30 degrees and 4 at 120 are perpendicular, so sum and difference both have the length
    // 5. The sum's angle is 30 + 53.1301 = 83.1301, the difference's 30 - 53.1301 = -23.1301,
    // written as 336.8699.
    const struct {
        const char* button;
        QString r, a;
    } cases[] = {
        {"cmdAdd", "5", "83.1301"},
        {"cmdDot", "5", "83.1301"},
        {"cmdCross", "5", "83.1301"},
        {"cmdSub", "5", "336.8699"},
    };
    frmVector* w = open();
    ASSERT_TRUE(w->isPolar());
    for (const auto& c : cases) {
        // All four boxes are filled again in each round, because Additional overwrites V1 and
        // empties V2.
        enter(w, {"3", "30", "4", "120"});
        kit::click(w, c.button);
        kit::click(w, "cmdMore");
        EXPECT_EQ(kit::text(w, "txtR1"), c.r) << c.button;
        EXPECT_EQ(kit::text(w, "txtA1"), c.a) << c.button;
    }
}

} // namespace
