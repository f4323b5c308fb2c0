#include "platform/ControlColours.h"

#include "platform/Colour.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace rt {
namespace {

// Text-entry controls paint their Base, everything else its Window.
bool isEntry(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractScrollArea*>(control)
           || qobject_cast<const QComboBox*>(control);
}

} // namespace

void setBackColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(isEntry(control) ? QPalette::Base : QPalette::Window, colour);
    if (qobject_cast<QAbstractButton*>(control)) palette.setColor(QPalette::Button, colour);
    control->setPalette(palette);
    if (!isEntry(control)) control->setAutoFillBackground(true);
}

void setForeColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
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
