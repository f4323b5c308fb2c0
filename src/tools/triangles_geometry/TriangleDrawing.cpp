/*
 * Shows a triangle as stored line segments plus child labels for its sides and corners. The two
 * ready-made triangles add their lines and then six markers, whose pointers go back to the caller
 * so that it can pair them with its boxes. Lines are converted from twips to pixels when they are
 * added, and painting only replays them.
 */
#include "tools/triangles_geometry/TriangleDrawing.h"

#include "platform/Twips.h"

#include <QLabel>
#include <QPainter>

TriangleDrawing::TriangleDrawing(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    setFrameShape(QFrame::Box);
}

TriangleMarkers TriangleDrawing::addMarkers(const std::array<QPoint, 6>& at)
{
    static const char* const names[6][2] = {{"lblPSA", " a "}, {"lblPSB", " b "}, {"lblPSC", " c "},
                                            {"lblPAA", " A "}, {"lblPAB", " B "}, {"lblPAC", " C "}};
    std::array<QLabel*, 6> made;
    // The name table and the positions must keep one order: sides a, b, c, then corners A, B, C.
    // It is also the field order of TriangleMarkers, which the return below fills by position.
    for (int i = 0; i < 6; ++i)
        made[i] = addMarker(QLatin1String(names[i][0]), QLatin1String(names[i][1]), at[i].x(), at[i].y());
    return {made[0], made[1], made[2], made[3], made[4], made[5]};
}

TriangleMarkers TriangleDrawing::addRightTriangle()
{
    addLine(700, 500, 700, 2700);
    addLine(700, 2700, 3800, 2700);
    addLine(700, 500, 3800, 2700);
    // Two strokes of 300 twips close the small square in the right-angle corner at (700, 2700).
    addLine(700, 2400, 1000, 2400);
    addLine(1000, 2400, 1000, 2700);
    return addMarkers({QPoint(330, 1480), QPoint(2150, 2790), QPoint(2350, 1320), QPoint(3880, 2580),
                       QPoint(580, 180), QPoint(330, 2760)});
}

TriangleMarkers TriangleDrawing::addAnyTriangle()
{
    addLine(1500, 500, 500, 2700);
    addLine(500, 2700, 3800, 2700);
    addLine(1500, 500, 3800, 2700);
    return addMarkers({QPoint(620, 1450), QPoint(2050, 2790), QPoint(2750, 1420), QPoint(3880, 2580),
                       QPoint(1390, 170), QPoint(120, 2580)});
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
    // The frame's box is painted first, so the triangle's lines lie over it.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 2));
    for (const QLine& line : m_lines) painter.drawLine(line);
}
