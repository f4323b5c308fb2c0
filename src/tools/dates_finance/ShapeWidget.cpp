/*
 * Paints one filled shape across its own area, the kind fixed at construction and the colour
 * changeable afterwards. A new colour only schedules a repaint, and setting the same colour again
 * costs nothing.
 */
#include "tools/dates_finance/ShapeWidget.h"

#include <QPainter>

ShapeWidget::ShapeWidget(const QString& name, Kind kind, const QColor& fill, QWidget* parent)
    : QWidget(parent), m_kind(kind), m_fill(fill)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFillColour(const QColor& colour)
{
    if (colour == m_fill) return;
    m_fill = colour;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(m_fill);
    // The half-pixel inset keeps the one-pixel outline, which is centred on the shape's edge,
    // wholly inside the widget instead of half cut off.
    QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_kind) {
    case Kind::Oval:
        painter.drawEllipse(area);
        break;
    case Kind::Circle: {
        const double side = std::min(area.width(), area.height());
        painter.drawEllipse(QRectF(area.center().x() - side / 2, area.center().y() - side / 2, side, side));
        break;
    }
    case Kind::RoundedRectangle:
        painter.drawRoundedRect(area, 12, 12);
        break;
    }
}
