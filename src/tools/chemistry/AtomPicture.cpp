/*
 * Paints a small atom, three tilted orbits around a nucleus, scaled to the widget's current size.
 */
#include "tools/chemistry/AtomPicture.h"

#include <QPainter>

AtomPicture::AtomPicture(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void AtomPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(2, 2, -2, -2);
    const QPointF centre = area.center();
    const double rx = area.width() / 2;
    // A 44 by 44 widget leaves an area of 40 by 40, giving orbit radii of 20 and 8 and a nucleus
    // radius of 4.
    const double ry = area.height() / 5;
    p.setPen(QPen(QColor(0, 0, 160), 1.5));
    p.setBrush(Qt::NoBrush);
    for (int angle : {0, 60, 120}) {
        p.save();
        // Moving the origin first makes each orbit turn about the centre; restore then undoes both
        // steps before the next angle.
        p.translate(centre);
        p.rotate(angle);
        p.drawEllipse(QPointF(0, 0), rx, ry);
        // One electron on each orbit.
        p.setBrush(QColor(0, 120, 255));
        p.drawEllipse(QPointF(rx, 0), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 0, 0));
    p.drawEllipse(centre, area.width() / 10, area.width() / 10);
}
