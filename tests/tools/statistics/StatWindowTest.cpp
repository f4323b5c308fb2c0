// One-variable statistics (module 25): typing values, Calculate with its labels, frequency
// list and chart, Freq, Delete, Reset, the check box and the chart's enlarge, restore and
// print prompt.
#include "StatTestSupport.h"

#include "kit/ChartLabels.h"

#include "platform/NumberText.h"
#include "platform/Twips.h"
#include "tools/statistics/StatChart.h"
#include "tools/statistics/frmStat.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

namespace {

// Fixture for the single-variable window. Its helpers work through the window's own controls, so
// the tests see what a user would see.
class StatWindow1 : public stattest::ToolTest {
protected:
    StatWindow1() : ToolTest(25) {}
    // The cast is unchecked. It relies on the constructor opening module 25, whose window is a
    // frmStat.
    StatChart* chart() { return static_cast<frmStat*>(w)->chart(); }
    // Enters each value through the text box and the Add button, so it meets the same checks as
    // typed input and is not put straight into the list.
    void values(const QStringList& list)
    {
        for (const QString& v : list) {
            kit::retype(w, "txtNum", v);
            kit::click(w, "cmdAdd");
        }
    }
    // The order of the names is the order of the expected lists in the tests; a label added or
    // moved here changes those lists and the count of ten in expectNoResults.
    QStringList labels()
    {
        QStringList out;
        for (const char* name : {"lblNum", "lblMean", "lblGMean", "lblMed", "lblMode", "lblUniq", "lblSDPop", "lblSDSamp",
                                 "lblRng", "lblMidrange"})
            out << kit::text(w, name);
        return out;
    }
    // The cleared state: ten empty labels, no frequencies, a hidden chart and a disabled check
    // box. The check mark itself is not tested, because clearing leaves it as it was.
    void expectNoResults()
    {
        EXPECT_EQ(labels(), QStringList(10, QString()));
        EXPECT_TRUE(items("lstFrq").isEmpty());
        EXPECT_FALSE(chart()->isVisible());
        EXPECT_FALSE(kit::enabled(w, "chkGrph"));
    }
};

TEST_F(StatWindow1, TypedValuesAndCalculate)
{
    EXPECT_EQ(w->windowTitle(), "   Statistics");
    EXPECT_EQ(w->tag(), "Mod 25   (0001 1001)   Statistics of a Single Variable");
    EXPECT_EQ(kit::tooltip(w, "chtStat"), " Double click to enlarge graph ");
    expectNoResults();
    // "+" adds and selects the text, so the next value replaces it; Enter calculates.
    kit::type(w, "txtNum", "4+1+3+2.5.+a{ENTER}");
    // The second point after 2.5 and the letter a leave no trace, so four values are listed. They
    // were typed as 4, 1, 3, 2.5: Calculate puts the list in order, while Add leaves values as
    // they were entered, as the Messages test shows with 3 and 0.
    EXPECT_EQ(items("lstStat"), (QStringList{"1", "2.5", "3", "4"}));
    // The sum is 10.5, giving a mean of 2.625. The median is halfway between 2.5 and 3, and the
    // midrange halfway between 1 and 4.
    EXPECT_EQ(labels(), (QStringList{"Number of values (n) = 4", "Mean (average) = 2.625", "Geometric Mean = 2.34035",
                                     "Median (middle) = 2.75", "No Mode, all unique values",
                                     "Number of unique values (c) = 4", "Pop. Std Dev = 1.08253",
                                     "Sample Std Dev = 1.25", "Range (1 --> 4) = 3", "Midrange = 2.5"}));
    EXPECT_EQ(items("lstFrq"), (QStringList{"1  [1]", "2.5  [1]", "3  [1]", "4  [1]"}));
    // A bar per value, named by the value under it and as high as its count.
    EXPECT_EQ(chart()->points(0), (QList<QPointF>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(chart()->axisLabels(rt::ChartControl::Axis::X), (QStringList{"1", "2.5", "3", "4"}));
    // Reads the axis of the underlying QChart as well as the wrapper's own label list. value(0)
    // yields null when there is no horizontal axis, and the assertion then stops the test before
    // the pointer is used.
    auto* axis = qobject_cast<QCategoryAxis*>(chart()->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(axis);
    EXPECT_EQ(axis->categoriesLabels(), (QStringList{"1", "2.5", "3", "4"}));
    // The category for 2.5 ends at 2, its place in the row of bars, not at its numeric value.
    EXPECT_EQ(axis->endValue("2.5"), 2);
    EXPECT_TRUE(kit::enabled(w, "chkGrph"));
    // The chart is already filled here but stays hidden until the check box is clicked.
    EXPECT_FALSE(chart()->isVisible());
    EXPECT_EQ(focused(), "txtNum");
    EXPECT_TRUE(dialogs().messages.empty());
    // Typing alone clears nothing; Add does, even with nothing to add.
    kit::type(w, "txtNum", "7");
    EXPECT_EQ(kit::text(w, "lblNum"), "Number of values (n) = 4");
    // The box is emptied first because "+" would otherwise list the 7, and the test could not tell
    // that Add clears the results even when it adds nothing.
    kit::find<QLineEdit>(w, "txtNum")->clear();
    kit::type(w, "txtNum", "+");
    EXPECT_EQ(items("lstStat").size(), 4);
    expectNoResults();
    EXPECT_EQ(focused(), "txtNum");
}

TEST_F(StatWindow1, FrequenciesModesAndTheGeometricMean)
{
    values({"5", "5", "5"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblMode"), "No mode, all values have same freq");
    EXPECT_EQ(items("lstFrq"), QStringList{"5  [3]"});
    // Three equal values make a single bar at position 1 with height 3.
    EXPECT_EQ(chart()->points(0), (QList<QPointF>{{1, 3}}));
    EXPECT_EQ(chart()->axisLabels(rt::ChartControl::Axis::X), QStringList{"5"});
    kit::click(w, "cmdReset");
    EXPECT_TRUE(items("lstStat").isEmpty());
    // The product is -6, which has no real square root. Only that one label reads n/a; the others
    // are filled and no message appears.
    values({"3", "-2"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblGMean"), "Geometric Mean = n/a");
    EXPECT_EQ(kit::text(w, "lblMidrange"), "Midrange = 0.5");
    EXPECT_TRUE(dialogs().messages.empty());
    // Equal decimals have no spread, however many digits they carry.
    kit::click(w, "cmdReset");
    // This decimal has no exact binary form, so a sum of six rounded doubles could leave a tiny
    // remainder that would show up as a deviation.
    values({"350706064397.4", "350706064397.4", "350706064397.4", "350706064397.4", "350706064397.4", "350706064397.4"});
    kit::click(w, "cmdCalc");
    EXPECT_EQ(kit::text(w, "lblSDPop"), "Pop. Std Dev = 0");
    EXPECT_EQ(kit::text(w, "lblSDSamp"), "Sample Std Dev = 0");
}

TEST_F(StatWindow1, Messages)
{
    values({"3"});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "You need at least two values", "Error", rt::vbExclamation);
    // What is not a number is refused as it is added, never listed.
    for (const QString& bad : {QStringLiteral("1/2"), QStringLiteral("NaN"), QStringLiteral("inf"), QStringLiteral("-")}) {
        // The text is set directly because typing drops letters, as the first test shows with its
        // a; this way the check made by Add is the one being tested.
        kit::find<QLineEdit>(w, "txtNum")->setText(bad);
        // Earlier messages are dropped so that the expected one must come from this value.
        dialogs().clear();
        kit::click(w, "cmdAdd");
        kit::expectMessage(dialogs(), "Type mismatch");
    }
    // A negative zero is listed as the zero it is.
    kit::find<QLineEdit>(w, "txtNum")->setText("-0");
    kit::click(w, "cmdAdd");
    // The exact list also proves that none of the four refused texts was added.
    EXPECT_EQ(items("lstStat"), (QStringList{"3", "0"}));
    // An overflow keeps what was written before it.
    kit::click(w, "cmdReset");
    values({"1e308", "1e308"});
    kit::click(w, "cmdCalc");
    kit::expectMessage(dialogs(), "Overflow");
    EXPECT_EQ(kit::text(w, "lblNum"), "Number of values (n) = 2");
    EXPECT_EQ(kit::text(w, "lblMean"), "");
}

TEST_F(StatWindow1, Freq)
{
    // With an empty box the message comes at once; there is no frequency to ask for.
    kit::click(w, "cmdFreq");
    kit::expectMessage(dialogs(), "You first must specify a value", "Frequency Error", 0);
    // The answer is what the scripted prompt returns, nullopt standing for no text at all. An
    // empty message means that none is expected.
    struct Case {
        const char* entry;
        std::optional<QString> answer;
        QStringList rows;
        const char* message;
    };
    // The entry is listed as a number, so 007 becomes 7 and 1e3 becomes 1000. The frequency is
    // rounded with halves going to the even neighbour: 2.5 gives two rows and 3.5 gives four. Zero
    // and negative frequencies add nothing and raise no message.
    const Case cases[] = {
        {"007", QString("2.5"), {"7", "7"}, ""},
        {"007", QString("3.5"), {"7", "7", "7", "7"}, ""},
        {"1e3", QString("1"), {"1000"}, ""},
        {"4", QString("0"), {}, ""},
        {"4", QString("-3"), {}, ""},
        {"4", std::nullopt, {}, "Type mismatch"},
        {"4", QString("40000"), {}, "Overflow"},
        {"1/2", QString("2"), {}, "Type mismatch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        kit::click(w, "cmdReset");
        kit::retype(w, "txtNum", c.entry);
        dialogs().clear();
        // The answer must be in place before the click, because the prompt is answered while the
        // click is being handled.
        dialogs().inputAnswers = {c.answer};
        kit::click(w, "cmdFreq");
        // The prompt is expected in every case, even for 1/2: the entry is not refused until the
        // frequency has been asked for.
        EXPECT_EQ(dialogs().inputPrompts, std::vector<QString>{"Enter frequency of value"});
        EXPECT_EQ(items("lstStat"), c.rows);
        EXPECT_EQ(dialogs().messageTexts(), *c.message ? QStringList{c.message} : QStringList());
    }
}

TEST_F(StatWindow1, DeleteRemovesEverySelectedRow)
{
    values({"1", "2", "3", "4", "5"});
    auto* list = kit::find<QListWidget>(w, "lstStat");
    // Without a selection the Delete button removes nothing.
    kit::click(w, "cmdDelete");
    EXPECT_EQ(items("lstStat").size(), 5);
    // Row 0 is selected first and the Ctrl clicks add rows 2 and 4, so the values 1, 3 and 5 go.
    // Rows that are not adjacent would expose a loop that deletes upwards and loses its place as
    // the later rows move.
    list->setCurrentRow(0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(2)).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, list->visualItemRect(list->item(4)).center());
    kit::type(w, "lstStat", "{DEL}");
    EXPECT_EQ(items("lstStat"), (QStringList{"2", "4"}));
}

TEST_F(StatWindow1, ChartShowsEnlargesAndPrints)
{
    values({"1", "2", "2"});
    kit::click(w, "cmdCalc");
    kit::click(w, "chkGrph");
    EXPECT_TRUE(chart()->isVisible());
    EXPECT_EQ(kit::text(w, "chkGrph"), "&Show Data ");
    // Kept so that the restored chart can be compared with it at the end.
    const QRect normal = chart()->geometry();
    EXPECT_EQ(normal, QRect(rt::twipsToPixels(3060), rt::twipsToPixels(2160), rt::twipsToPixels(4095), rt::twipsToPixels(3915)));

    // A right click on the chart in its normal size does nothing.
    QTest::mouseClick(chart()->view()->viewport(), Qt::RightButton);
    EXPECT_TRUE(dialogs().messages.empty());
    QTest::mouseDClick(chart()->view()->viewport(), Qt::LeftButton);
    // Enlarged, the chart starts at the window's top left corner and the tooltip changes to offer
    // restoring and printing.
    EXPECT_EQ(chart()->geometry(), QRect(0, 0, rt::twipsToPixels(7290), rt::twipsToPixels(6200)));
    EXPECT_EQ(kit::tooltip(w, "chtStat"), " Double click to restore graph, right click to print ");
    // Two right clicks follow, one per answer: No prints nothing, Yes prints one image.
    dialogs().msgAnswers = {rt::vbNo, rt::vbYes};
    QTest::mouseClick(chart()->view()->viewport(), Qt::RightButton);
    kit::expectMessage(dialogs(), "Print this form? [Y/N]", "Print");
    EXPECT_EQ(dialogs().lastMessage().buttons(), rt::vbYesNo);
    EXPECT_TRUE(dialogs().printedImages.empty());
    QTest::mouseClick(chart()->view()->viewport(), Qt::RightButton);
    EXPECT_EQ(dialogs().printedImages.size(), 1u);

    // Clearing hides the chart and keeps its size and the check mark; the next result shows it
    // enlarged again.
    kit::retype(w, "txtNum", "9");
    kit::click(w, "cmdAdd");
    EXPECT_FALSE(chart()->isVisible());
    EXPECT_TRUE(kit::find<QCheckBox>(w, "chkGrph")->isChecked());
    // The check mark is still set, so Calculate alone brings the chart back without another click
    // on the box.
    kit::click(w, "cmdCalc");
    EXPECT_TRUE(chart()->isVisible());
    // The corner is enough to tell the sizes apart, since the normal position is away from 0, 0.
    EXPECT_EQ(chart()->geometry().topLeft(), QPoint(0, 0));
    kit::doubleClick(w, "chtStat");
    EXPECT_EQ(chart()->geometry(), normal);
    kit::click(w, "chkGrph");
    EXPECT_FALSE(chart()->isVisible());
    EXPECT_EQ(kit::text(w, "chkGrph"), "&Show Graph");
}

// The labels under the bars as drawn, each standing whole inside the chart and clear of its
// neighbours.
QStringList drawnAxisLabels(StatChart* chart)
{
    const kit::DrawnLabels drawn = kit::drawnLabels(chart, rt::ChartControl::Axis::X);
    // This check does not end the test, so the texts are returned and compared even when a label
    // is misplaced.
    EXPECT_TRUE(drawn.faults.isEmpty()) << drawn.faults.join("; ").toStdString();
    return drawn.texts;
}

TEST_F(StatWindow1, ChartLabelsReadAtTheNormalSize)
{
    struct Case {
        const char* locale;
        QVector<double> values;
        bool every;  // every value named, else at least five at equal steps
    };
    // Forty values from 1000.25 to 1039.25 are too many to name side by side, which forces the
    // chart to skip labels.
    QVector<double> many;
    for (int i = 0; i < 40; ++i) many << 1000.25 + i;
    const Case cases[] = {
        {"en_US", {1, 2.5, 3, 4}, true},
        {"en_US", {12.5, 13.75, 14.25, 15.5, 16.75, 17.25, 18.5, 19.75}, true},
        {"de_DE", {12.5, 13.75, 14.25, 15.5, 16.75, 17.25, 18.5, 19.75}, true},
        {"en_US", many, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.locale << ", " << c.values.size() << " values");
        kit::setLocale(c.locale);
        kit::click(w, "cmdReset");
        QStringList texts;
        for (double v : c.values) texts << rt::str(v);
        values(texts);
        kit::click(w, "cmdCalc");
        // The check mark outlives Reset, so from the second case on it is already set; clicking
        // again would hide the chart.
        if (!kit::find<QCheckBox>(w, "chkGrph")->isChecked()) kit::click(w, "chkGrph");
        ASSERT_TRUE(chart()->isVisible());
        // Pending layout and drawing must finish before label positions are read.
        kit::settle();
        const QStringList drawn = drawnAxisLabels(chart());
        EXPECT_EQ(drawn, chart()->axisLabels(rt::ChartControl::Axis::X));
        EXPECT_TRUE(chart()->axisLabelsFit(rt::ChartControl::Axis::X));
        if (c.every) {
            EXPECT_EQ(drawn, texts);
        } else {
            ASSERT_GE(drawn.size(), 5);
            // The second label gives the step: if it were 1005.25 the step would be 5 and the
            // third would have to be 1010.25. The assertion above guarantees that a second label
            // exists, and value() returns an empty text beyond the end, so a wrong step fails the
            // comparison and does not read out of range.
            const qsizetype step = texts.indexOf(drawn[1]);
            for (qsizetype i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i], texts.value(i * step));
        }
        // Enlarged, the labels have more room.
        chart()->toggleSize();
        kit::settle();
        EXPECT_GE(drawnAxisLabels(chart()).size(), drawn.size());
        // Back to the normal size, because an enlarged chart stays enlarged through Reset and the
        // next case would start with the wrong width.
        chart()->toggleSize();
    }
}

} // namespace
