#pragma once
// Helpers of the graphing window tests: the chart of a window and what it draws.
#include "kit/Kit.h"
#include "tools/graphing/GraphChart.h"

#include <QList>
#include <QPointF>

namespace graphtest {

inline GraphChart* chart(QWidget* window) { return kit::find<GraphChart>(window, QStringLiteral("Chart")); }

inline graphing::AxisRange shownAxes(GraphChart* c)
{
    using Axis = rt::ChartControl::Axis;
    return {int16_t(c->axisMin(Axis::X)), int16_t(c->axisMax(Axis::X)), int16_t(c->axisMin(Axis::Y)),
            int16_t(c->axisMax(Axis::Y))};
}

inline QList<QPointF> line(QPointF a, QPointF b) { return {a, b}; }

// Answers of one inequality test: kind, then x and y.
inline void answerInequality(kit::ScriptedDialogs& d, std::optional<QString> kind, std::optional<QString> x = {},
                             std::optional<QString> y = {})
{
    d.inputAnswers = {kind, x, y};
}

} // namespace graphtest

inline std::ostream& operator<<(std::ostream& os, const graphing::AxisRange& a)
{
    return os << "x " << a.xmin << ".." << a.xmax << ", y " << a.ymin << ".." << a.ymax;
}
