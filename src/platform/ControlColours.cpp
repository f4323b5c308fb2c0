#include "platform/ControlColours.h"

#include "platform/Colour.h"
#include "platform/ProgramLook.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWidget>

namespace rt {
namespace {

// Text-entry controls paint their Base, everything else its Window.
bool isEntry(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractScrollArea*>(control)
           || qobject_cast<const QComboBox*>(control);
}

// Push and tool buttons have a face the style draws from their colour; other buttons (option
// buttons, check boxes) show the colour itself.
bool hasFace(const QWidget* control)
{
    return qobject_cast<const QPushButton*>(control) || qobject_cast<const QToolButton*>(control);
}

// The middle of a button face of the colour as the style draws it: styles shade a face, most
// of all a dark one.
QColor drawnFace(const QColor& colour)
{
    static QHash<QRgb, QColor> faces;
    const auto known = faces.constFind(colour.rgb());
    if (known != faces.cend()) return *known;
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 48, 24);
    option.state = QStyle::State_Enabled | QStyle::State_Raised;
    option.palette = lightLook();
    option.palette.setColor(QPalette::Button, colour);
    QImage face(option.rect.size(), QImage::Format_RGB32);
    face.fill(colour);
    {
        QPainter painter(&face);
        QApplication::style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter);
    }
    const QColor drawn = face.pixelColor(option.rect.center());
    faces.insert(colour.rgb(), drawn);
    return drawn;
}

// Sets the role in the groups that have no colour of their own for it yet.
void setUnlessOwn(QPalette& palette, QPalette::ColorRole role, const QPalette& from)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        if (!palette.isBrushSet(g, role)) palette.setBrush(g, role, from.brush(g, role));
    }
}

// The control's disabled colour of the role becomes that of the other role.
void greyAlike(QWidget* control, QPalette::ColorRole role, QPalette::ColorRole from)
{
    QPalette palette = control->palette();
    const QColor greyed = palette.color(QPalette::Disabled, from);
    if (palette.color(QPalette::Disabled, role) == greyed) return;
    palette.setColor(QPalette::Disabled, role, greyed);
    control->setPalette(palette);
}

// The grey of the control's disabled text: boxes and buttons with a face draw their own back;
// anything else is drawn on the nearest control around it that paints its back. Read from the
// control that paints, as one made moments ago has not yet taken in the colours around it.
QColor greyedTextUnder(const QWidget* control)
{
    if (isEntry(control)) return control->palette().color(QPalette::Disabled, QPalette::Text);
    if (hasFace(control)) return control->palette().color(QPalette::Disabled, QPalette::ButtonText);
    const QWidget* under = control;
    while (!under->autoFillBackground() && under->parentWidget()) under = under->parentWidget();
    return under->palette().color(QPalette::Disabled, QPalette::WindowText);
}

} // namespace

void setBackColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    if (qobject_cast<QAbstractButton*>(control)) {
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
        const QColor greyed = greyedTextOn(hasFace(control) ? drawnFace(colour) : colour);
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyed);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
    } else if (isEntry(control)) {
        palette.setColor(QPalette::Base, colour);
        palette.setColor(QPalette::Disabled, QPalette::Text, greyedTextOn(colour));
    } else {
        // Its labels, option buttons and check boxes are drawn on it too.
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, greyedTextOn(colour));
    }
    control->setPalette(palette);
    if (!isEntry(control)) control->setAutoFillBackground(true);
}

void setForeColor(QWidget* control, const QColor& colour)
{
    // Enabled only: disabled, the text takes the grey of what it is drawn on.
    QPalette palette = control->palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
    }
    control->setPalette(palette);
}

void setGreyedForeColor(QWidget* control)
{
    setForeColor(control, greyedTextUnder(control));
}

void setBackColor(QWidget* control, uint32_t bgr) { setBackColor(control, fromBgr(bgr)); }
void setForeColor(QWidget* control, uint32_t bgr) { setForeColor(control, fromBgr(bgr)); }

QColor backColor(const QWidget* control)
{
    const QPalette& palette = control->palette();
    if (qobject_cast<const QAbstractButton*>(control)) return palette.color(QPalette::Active, QPalette::Button);
    return palette.color(QPalette::Active, isEntry(control) ? QPalette::Base : QPalette::Window);
}

QColor foreColor(const QWidget* control)
{
    const QPalette& palette = control->palette();
    if (isEntry(control)) return palette.color(QPalette::Active, QPalette::Text);
    if (qobject_cast<const QAbstractButton*>(control)) return palette.color(QPalette::Active, QPalette::ButtonText);
    return palette.color(QPalette::Active, QPalette::WindowText);
}

void shareWindowColours(QWidget* window)
{
    // Parents come before their children in the list, so colours pass down level by level.
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->testAttribute(Qt::WA_StyleSheet) && control->parentWidget()) {
            QPalette palette = control->palette();
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                             QPalette::Button, QPalette::ButtonText, QPalette::PlaceholderText})
                setUnlessOwn(palette, role, control->parentWidget()->palette());
            control->setPalette(palette);
        }
        // Disabled, every text of a control takes the grey of what it is drawn on: a label draws
        // rich text in the Text role, a button or drop-down list its arrows in the WindowText
        // role, which they would otherwise take from the window around them.
        if (qobject_cast<QLabel*>(control))
            greyAlike(control, QPalette::Text, QPalette::WindowText);
        else if (hasFace(control) || qobject_cast<QComboBox*>(control))
            greyAlike(control, QPalette::WindowText, QPalette::ButtonText);
    }
}

} // namespace rt
