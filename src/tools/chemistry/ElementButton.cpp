#include "tools/chemistry/ElementButton.h"

#include "platform/ControlColours.h"

#include <QPainter>

namespace {

// One font object for all the buttons: each button resolving a font of its own costs more
// than the whole table takes to draw.
const QFont& symbolFont()
{
    static const QFont font = [] {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(14.25);
        f.setBold(true);
        return f;
    }();
    return font;
}

} // namespace

ElementButton::ElementButton(const QString& symbol, QWidget* parent) : QAbstractButton(parent)
{
    setText(symbol);
    setFocusPolicy(Qt::StrongFocus);
}

QFont ElementButton::symbolFont() { return ::symbolFont(); }

void ElementButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect r = rect();
    const QColor face = rt::backColor(this);
    p.fillRect(r, isDown() ? face.darker(115) : face);
    // A raised edge, sunk while pressed.
    const QColor light = isDown() ? face.darker(160) : face.lighter(150);
    const QColor dark = isDown() ? face.lighter(150) : face.darker(160);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(::symbolFont());
    p.drawText(r, Qt::AlignCenter, text());
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}
