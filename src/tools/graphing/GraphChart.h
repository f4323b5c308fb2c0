#pragma once
// The chart of the graph tools, shared by the line, two-line, parabola and polar graphs.
//
//   Chart = new GraphChart(this);                       // series 2 carries a test point
//   Chart = new GraphChart(this, GraphChart::SecondLine); // series 2 is a second (blue) line
//   Chart->setObjectName("Chart");
//   Chart->draw(grid, {xmin, xmax, ymin, ymax});        // shown first, as the line graphs do
//   Chart->draw(grid, axes, GraphChart::ShowLast);      // shown last, as parabola and polar do
//   Chart->hide();                                      // every edit of an input box
//   Chart->inequalityTest([=](const mpq_class& x) -> mpq_class { return m * x + b; });
//
// The grid is one row per point with (x, y) column pairs, one pair per series: series 1 red,
// series 2 blue. A drawing replaces all data, fixes both axes at the given whole-number bounds
// with ten divisions, makes series 1 solid again and writes the axis labels in 6 points on a
// pale-yellow plot. Nothing outside the axis ranges is drawn, so points parked beyond them
// (the test-point carrier) stay out of sight.
//
// The inequality test asks for the kind (LT, LE, GT, GE) and the test point through input boxes,
// reports the verdict, marks the point as series 2's row 2 (a filled green circle inside the
// shaded area, a hollow one outside) and makes series 1 dotted for LT and GT. It uses the
// curve it is given, i.e. the coefficients of the last drawing, and leaves the chart's
// visibility alone.
#include "platform/Chart.h"
#include "tools/graphing/GraphCalc.h"

#include <functional>
#include <gmpxx.h>

class GraphChart : public rt::ChartControl {
    Q_OBJECT
public:
    enum SecondSeries { TestPoint, SecondLine };
    enum Show { ShowFirst, ShowLast };

    // Marker of the test point, in the chart's own units (twips).
    static constexpr int kMarkerSize = 250;
    static constexpr int kMarkerOutline = 30;

    explicit GraphChart(QWidget* parent, SecondSeries second = TestPoint);

    // Sets the chart up with this data and these bounds and shows it, first or last.
    void draw(const graphing::ChartGrid& data, const graphing::AxisRange& axes, Show when = ShowFirst);

    // The data of the last drawing, with any test point written into it.
    const graphing::ChartGrid& data() const { return m_data; }
    graphing::AxisRange axes() const { return m_axes; }
    // Writes one cell (row and column from 1) and redraws the data.
    void setCell(int row, int column, double value);

    // The inequality test against the curve y = curve(x), worked out on the exact values typed;
    // curve may raise a run-time error.
    void inequalityTest(const std::function<mpq_class(const mpq_class&)>& curve);

private:
    graphing::ChartGrid m_data;
    graphing::AxisRange m_axes;
};
