// The chart adapter: series from a grid in both layouts, styles kept across data, axis ranges
// fixed and automatic, the degenerate range, and points that cannot be drawn.
#include "platform/Chart.h"
#include "platform/RuntimeError.h"

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Chart = rt::ChartControl;
using Axis = rt::ChartControl::Axis;

TEST(Chart, XYPairsMakeOneSeriesPerColumnPair)
{
    Chart chart;
    chart.setData({{0, 0, 1, 1, 9}, {3, 4, 5, 6, 9}});  // the odd last column is ignored
    ASSERT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.points(0), QList<QPointF>({{0, 0}, {3, 4}}));
    EXPECT_EQ(chart.points(1), QList<QPointF>({{1, 1}, {5, 6}}));
    EXPECT_TRUE(chart.points(2).isEmpty());

    // New data replaces the points and removes series that are no longer there.
    chart.setData({{7, 8}});
    ASSERT_EQ(chart.seriesCount(), 1);
    EXPECT_EQ(chart.points(0), QList<QPointF>({{7, 8}}));
    chart.clear();
    EXPECT_EQ(chart.seriesCount(), 0);
}

TEST(Chart, SharedXTakesTheFirstColumnForEverySeries)
{
    Chart chart;
    chart.setData({{1, 10, 20}, {2, 11, 21}, {3, NAN, 22}}, Chart::Layout::SharedX);
    ASSERT_EQ(chart.seriesCount(), 2);
    EXPECT_EQ(chart.points(0), QList<QPointF>({{1, 10}, {2, 11}}));  // the NaN point is left out
    EXPECT_EQ(chart.points(1), QList<QPointF>({{1, 20}, {2, 21}, {3, 22}}));
}

TEST(Chart, StylesSetBeforeTheDataApplyToTheSeries)
{
    Chart chart;
    chart.setSeriesPen(1, Qt::red, 3, Qt::DashLine);
    chart.setSeriesMarker(1, Chart::Marker::Square, 5);
    chart.setSeriesVisible(0, false);
    chart.setData({{0, 0, 0, 0}, {1, 1, 2, 2}});
    auto series = chart.chart()->series();
    ASSERT_EQ(series.size(), 2);
    auto* second = qobject_cast<QLineSeries*>(series[1]);
    EXPECT_EQ(second->pen().color(), QColor(Qt::red));
    EXPECT_EQ(second->pen().widthF(), 3);
    EXPECT_EQ(second->pen().style(), Qt::DashLine);
    EXPECT_FALSE(second->lightMarker().isNull());
    EXPECT_FALSE(series[0]->isVisible());
    EXPECT_FALSE(chart.isSeriesVisible(0));
    EXPECT_EQ(chart.seriesStyle(1).marker, Chart::Marker::Square);
}

TEST(Chart, AxisRanges)
{
    Chart chart;
    chart.setData({{-3, 0.5}, {4, 2}});
    EXPECT_TRUE(chart.isAxisAuto(Axis::X));
    EXPECT_LE(chart.axisMin(Axis::X), -3);
    EXPECT_GE(chart.axisMax(Axis::X), 4);

    chart.setAxisRange(Axis::Y, -7.2, 7.2, 4);
    EXPECT_EQ(chart.axisMin(Axis::Y), -7.2);
    EXPECT_EQ(chart.axisMax(Axis::Y), 7.2);
    auto* y = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Vertical).first());
    EXPECT_EQ(y->tickCount(), 5);

    // 0 to 0 is kept as set but drawn around the value.
    chart.setAxisRange(Axis::X, 0, 0);
    EXPECT_EQ(chart.axisMin(Axis::X), 0);
    EXPECT_EQ(chart.axisMax(Axis::X), 0);
    auto* x = qobject_cast<QValueAxis*>(chart.chart()->axes(Qt::Horizontal).first());
    EXPECT_LT(x->min(), x->max());

    EXPECT_THROW(chart.setAxisRange(Axis::X, 0, INFINITY), rt::RuntimeError);
    chart.setAxisAuto(Axis::Y);
    EXPECT_TRUE(chart.isAxisAuto(Axis::Y));
}

TEST(Chart, AxisNumbersShowWholeAndFitBetweenTheTicks)
{
    Chart chart;
    chart.resize(288, 292);
    chart.show();
    chart.setAxisLabels(Axis::X, 6, Qt::darkGreen);
    chart.setData({{0, 0}, {1, 1}});
    const struct {
        double range;
        int divisions;  // 0: as before
        QStringList xLabels;
    } cases[] = {
        {7.2, 4, {"-7.2", "-3.6", "0.0", "3.6", "7.2"}},
        {98944.9, 4, {"-98945", "-49472", "0", "49472", "98945"}},
        // Too wide for five ticks: the middle one stays.
        {98944932.1, 4, {"-98944932", "0", "98944932"}},
        // The window's five ticks come back when the numbers fit again.
        {1187.6, 0, {"-1188", "-594", "0", "594", "1188"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        chart.setAxisRange(Axis::X, -c.range, c.range, c.divisions);
        chart.setAxisRange(Axis::Y, -c.range, c.range, c.divisions);
        QApplication::processEvents();
        chart.grab();
        EXPECT_EQ(chart.axisLabels(Axis::X), c.xLabels);
        EXPECT_TRUE(chart.axisLabelsFit(Axis::X));
    }
    // A form the window chose stays.
    chart.setAxisNumbers(Axis::X, Chart::Numbers::Shortest);
    chart.setAxisRange(Axis::X, -98944.9, 98944.9, 4);
    EXPECT_EQ(chart.axisLabels(Axis::X), (QStringList{"-98944.9", "-49472.4", "0", "49472.4", "98944.9"}));
    chart.setAxisNumbers(Axis::X, Chart::Numbers::Whole);
    chart.setAxisRange(Axis::X, -2, 2, 4);
    EXPECT_EQ(chart.axisLabels(Axis::X), (QStringList{"-2", "-1", "0", "1", "2"}));
}

// An axis of counts: whole ticks from 0, a step of 1, 2 or 5 times a power of ten, at most six
// steps, reaching the highest count (an expected count may be a fraction).
TEST(Chart, CountAxesHaveWholeTicks)
{
    struct Case {
        double top;
        QStringList ticks;
    };
    const Case cases[] = {
        {0, {"0", "1"}},
        {0.17, {"0", "1"}},
        {1, {"0", "1"}},
        {2.5, {"0", "1", "2", "3"}},
        {3, {"0", "1", "2", "3"}},
        {6, {"0", "1", "2", "3", "4", "5", "6"}},
        {7, {"0", "2", "4", "6", "8"}},
        {12, {"0", "2", "4", "6", "8", "10", "12"}},
        {13, {"0", "5", "10", "15"}},
        {31, {"0", "10", "20", "30", "40"}},
        {167.3, {"0", "50", "100", "150", "200"}},
        {2147483647, {"0", "500000000", "1000000000", "1500000000", "2000000000", "2500000000"}},
        {std::nan(""), {"0", "1"}},
    };
    for (const char* locale : {"en_US", "de_DE"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        Chart chart;
        chart.setData({{1, 0}, {2, 1}});
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << locale << " " << c.top);
            chart.setCountAxis(Axis::Y, c.top);
            EXPECT_EQ(chart.axisLabels(Axis::Y), c.ticks);
        }
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(Chart, AxisNumbersInTheProgramsForm)
{
    // The decimal sign the locale writes, digits 0-9, "-" and no group separator, as every box
    // and result of the program writes numbers; the locale is read when the chart is drawn.
    struct Case {
        const char* locale;
        QStringList automatic;  // ticks of -1.5 to 1.5 in three steps
        QStringList shortest;   // ticks of -1250.5 to 1250.5 in two steps
    };
    const Case cases[] = {
        {"en_US", {"-1.5", "-0.5", "0.5", "1.5"}, {"-1250.5", "0", "1250.5"}},
        {"de_DE", {"-1,5", "-0,5", "0,5", "1,5"}, {"-1250,5", "0", "1250,5"}},
        {"fr_FR", {"-1,5", "-0,5", "0,5", "1,5"}, {"-1250,5", "0", "1250,5"}},
        {"sv_SE", {"-1,5", "-0,5", "0,5", "1,5"}, {"-1250,5", "0", "1250,5"}},
        {"ar_EG", {"-1.5", "-0.5", "0.5", "1.5"}, {"-1250.5", "0", "1250.5"}},
        {"fa_IR", {"-1.5", "-0.5", "0.5", "1.5"}, {"-1250.5", "0", "1250.5"}},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        Chart chart;
        chart.setAxisRange(Axis::X, -1.5, 1.5, 3);
        chart.setAxisNumbers(Axis::Y, Chart::Numbers::Shortest);
        chart.setAxisRange(Axis::Y, -1250.5, 1250.5, 2);
        EXPECT_EQ(chart.axisLabels(Axis::X), c.automatic);
        EXPECT_EQ(chart.axisLabels(Axis::Y), c.shortest);
    }
    QLocale::setDefault(saved);
}

TEST(Chart, PolarChartTakesTheSameGrid)
{
    Chart chart(nullptr, Chart::Kind::Polar);
    chart.setAxisRange(Axis::X, 0, 360);
    chart.setData({{0, 1}, {90, 2}, {180, 3}});
    EXPECT_EQ(chart.points(0).size(), 3);
    EXPECT_EQ(chart.axisMax(Axis::X), 360);
}

} // namespace
