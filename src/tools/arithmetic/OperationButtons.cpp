/*
 * Dresses a button for one of the four operations: caption and colour come from the operations
 * table, while the icon is drawn here in code. The index picks both, so the signs in signPicture
 * must stay in the table's order.
 */
#include "tools/arithmetic/OperationButtons.h"

#include "platform/ControlColours.h"
#include "platform/SharedPicture.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace arith {

namespace {

// The sign in black over a grey shadow, 32 by 32.
QPixmap signPicture(int index)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    auto draw = [&](const QPointF& offset, const QColor& colour) {
        painter.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
        painter.setBrush(colour);
        painter.translate(offset);
        switch (index) {
        case 0:
            painter.drawLine(QPointF(6, 15), QPointF(24, 15));
            painter.drawLine(QPointF(15, 6), QPointF(15, 24));
            break;
        case 1:
            painter.drawLine(QPointF(6, 15), QPointF(24, 15));
            break;
        case 2:
            painter.drawLine(QPointF(8, 8), QPointF(22, 22));
            painter.drawLine(QPointF(22, 8), QPointF(8, 22));
            break;
        // Division, drawn as a bar and two dots. The dots are filled by the brush alone; the
        // four-pixel pen would widen them.
        default:
            painter.drawLine(QPointF(6, 15), QPointF(24, 15));
            painter.setPen(Qt::NoPen);
            painter.drawEllipse(QPointF(15, 8), 2.5, 2.5);
            painter.drawEllipse(QPointF(15, 22), 2.5, 2.5);
            break;
        }
        // Without this the second call would start from the shadow's offset of (2, 2).
        painter.resetTransform();
    };
    draw(QPointF(2, 2), QColor(128, 128, 128));
    draw(QPointF(0, 0), Qt::black);
    return picture;
}

} // namespace

void styleOperationButton(QPushButton* button, int index)
{
    const Operation& op = operations().at(index);
    button->setText(op.caption);
    // The index is part of the key, so that the four signs are told apart.
    const QPixmap picture = rt::sharedPicture(QStringLiteral("arith-sign-%1").arg(index), [index] { return signPicture(index); });
    button->setIcon(QIcon(picture));
    button->setIconSize(QSize(24, 24));
    rt::setBackColor(button, op.colour);
}

} // namespace arith
