#include "kit/ChartLabels.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsItemGroup>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <algorithm>

namespace kit {

DrawnLabels drawnLabels(rt::ChartControl* chart, rt::ChartControl::Axis axis)
{
    QApplication::processEvents();
    chart->grab();
    const bool horizontal = axis == rt::ChartControl::Axis::X;
    const QRectF plot = chart->chart()->plotArea();
    const QRectF view = chart->view()->mapToScene(chart->view()->viewport()->rect()).boundingRect();
    struct Shown {
        qreal along;
        QString text;
        QRectF box;
    };
    QList<Shown> shown;
    for (QGraphicsItem* item : chart->view()->scene()->items()) {
        // Tick labels are the text items Qt Charts groups per axis; titles stand on their own.
        auto* label = dynamic_cast<QGraphicsTextItem*>(item);
        if (!label || !dynamic_cast<QGraphicsItemGroup*>(label->parentItem()) || !label->isVisible()) continue;
        const QString text = label->toPlainText();
        if (text.isEmpty()) continue;
        const QRectF box = label->sceneBoundingRect();
        // The vertical axis's labels end left of the plot (the lowest reaches below it); the
        // horizontal axis's start below it (the first reaches left of it).
        const bool left = box.right() <= plot.left() + 1;
        const bool below = !left && box.top() >= plot.bottom() - 1;
        if (horizontal ? !below : !left) continue;
        shown.append({horizontal ? box.center().x() : -box.center().y(), text, box});
    }
    std::sort(shown.begin(), shown.end(), [](const Shown& a, const Shown& b) { return a.along < b.along; });

    DrawnLabels out;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        const std::string quoted = '"' + s.text.toStdString() + '"';
        if (s.text.contains(QLatin1String("...")) || s.text.contains(QChar(0x2026)))
            out.faults << QString::fromStdString(quoted + " is cut");
        if (!view.contains(s.box)) out.faults << QString::fromStdString(quoted + " reaches outside the view");
        // The margin round a text may touch its neighbour's.
        if (i > 0 && s.box.adjusted(2, 2, -2, -2).intersects(shown[i - 1].box.adjusted(2, 2, -2, -2)))
            out.faults << QString::fromStdString(quoted + " overlaps its neighbour");
        if (out.texts.contains(s.text)) out.faults << QString::fromStdString(quoted + " repeats");
        out.texts << s.text;
    }
    return out;
}

} // namespace kit
