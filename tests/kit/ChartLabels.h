#pragma once
// The tick labels a chart draws, read back from its scene as the chart view shows them.
//
//   const kit::DrawnLabels y = kit::drawnLabels(chart, rt::ChartControl::Axis::Y);
//   EXPECT_EQ(y.texts, (QStringList{"0,75", "1,50", "2,25", "3,00"}));
//   EXPECT_TRUE(y.faults.isEmpty()) << y.faults.join("; ").toStdString();
#include "platform/Chart.h"

#include <QStringList>

namespace kit {

struct DrawnLabels {
    // The texts of the labels shown along the axis: left to right, or bottom to top.
    QStringList texts;
    // What a reader could not read: a label cut short ("0.6..."), one reaching outside the view,
    // one overlapping its neighbour, one that repeats another.
    QStringList faults;
};

// Lays the chart out and reads the labels of one axis of an XY chart: the labels that end left of
// the plot are the vertical axis's, those below it the horizontal axis's.
DrawnLabels drawnLabels(rt::ChartControl* chart, rt::ChartControl::Axis axis);

} // namespace kit
