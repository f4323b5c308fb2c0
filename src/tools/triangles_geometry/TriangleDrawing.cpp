#include "tools/triangles_geometry/TriangleDrawing.h"

#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>

TriangleDrawing::TriangleDrawing(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::Box);
}

TriangleMarkers TriangleDrawing::addRightTriangle()
{
    addLine(700, 500, 700, 2700);
    addLine(700, 2700, 3800, 2700);
    addLine(700, 500, 3800, 2700);
    addLine(700, 2400, 1000, 2400);
    addLine(1000, 2400, 1000, 2700);
    return {addMarker(QStringLiteral("lblPSA"), QStringLiteral(" a "), 330, 1480),
            addMarker(QStringLiteral("lblPSB"), QStringLiteral(" b "), 2150, 2790),
            addMarker(QStringLiteral("lblPSC"), QStringLiteral(" c "), 2350, 1320),
            addMarker(QStringLiteral("lblPAA"), QStringLiteral(" A "), 3880, 2580),
            addMarker(QStringLiteral("lblPAB"), QStringLiteral(" B "), 580, 180),
            addMarker(QStringLiteral("lblPAC"), QStringLiteral(" C "), 330, 2760)};
}

TriangleMarkers TriangleDrawing::addAnyTriangle()
{
    addLine(1500, 500, 500, 2700);
    addLine(500, 2700, 3800, 2700);
    addLine(1500, 500, 3800, 2700);
    return {addMarker(QStringLiteral("lblPSA"), QStringLiteral(" a "), 620, 1450),
            addMarker(QStringLiteral("lblPSB"), QStringLiteral(" b "), 2050, 2790),
            addMarker(QStringLiteral("lblPSC"), QStringLiteral(" c "), 2750, 1420),
            addMarker(QStringLiteral("lblPAA"), QStringLiteral(" A "), 3880, 2580),
            addMarker(QStringLiteral("lblPAB"), QStringLiteral(" B "), 1390, 170),
            addMarker(QStringLiteral("lblPAC"), QStringLiteral(" C "), 120, 2580)};
}

void TriangleDrawing::addLine(int x1, int y1, int x2, int y2)
{
    m_lines.emplace_back(rt::twipsToPixels(x1), rt::twipsToPixels(y1), rt::twipsToPixels(x2), rt::twipsToPixels(y2));
    update();
}

QLabel* TriangleDrawing::addMarker(const QString& name, const QString& text, int left, int top)
{
    auto* marker = new QLabel(text, this);
    marker->setObjectName(name);
    marker->setTextFormat(Qt::PlainText);
    marker->adjustSize();
    marker->move(rt::twipsToPixels(left), rt::twipsToPixels(top));
    return marker;
}

void TriangleDrawing::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    for (const QLine& line : m_lines) painter.drawLine(line);
}
