#include "platform/ControlColours.h"

#include "platform/Colour.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Text-entry controls paint their Base, everything else its Window.
bool isEntry(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractScrollArea*>(control)
           || qobject_cast<const QComboBox*>(control);
}

double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Greyed text that stays readable on the button's own colour: a dark grey on light colours
// (the style's light grey vanishes on bright green), a light grey on dark ones.
QColor greyedTextOn(const QColor& back)
{
    const QColor dark(0x50, 0x50, 0x50);
    const QColor light(0xD0, 0xD0, 0xD0);
    return contrast(dark, back) >= contrast(light, back) ? dark : light;
}

} // namespace

void setBackColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(isEntry(control) ? QPalette::Base : QPalette::Window, colour);
    if (qobject_cast<QAbstractButton*>(control)) {
        palette.setColor(QPalette::Button, colour);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyedTextOn(colour));
    }
    control->setPalette(palette);
    if (!isEntry(control)) control->setAutoFillBackground(true);
}

void setForeColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    // A disabled button keeps its greyed caption.
    palette.setColor(QPalette::Active, QPalette::ButtonText, colour);
    palette.setColor(QPalette::Inactive, QPalette::ButtonText, colour);
    if (!qobject_cast<QAbstractButton*>(control)) palette.setColor(QPalette::Disabled, QPalette::ButtonText, colour);
    control->setPalette(palette);
}

void setBackColor(QWidget* control, uint32_t bgr) { setBackColor(control, fromBgr(bgr)); }
void setForeColor(QWidget* control, uint32_t bgr) { setForeColor(control, fromBgr(bgr)); }

QColor backColor(const QWidget* control)
{
    if (qobject_cast<const QAbstractButton*>(control)) return control->palette().color(QPalette::Button);
    return control->palette().color(isEntry(control) ? QPalette::Base : QPalette::Window);
}

QColor foreColor(const QWidget* control)
{
    if (isEntry(control)) return control->palette().color(QPalette::Text);
    if (qobject_cast<const QAbstractButton*>(control)) return control->palette().color(QPalette::ButtonText);
    return control->palette().color(QPalette::WindowText);
}

} // namespace rt
