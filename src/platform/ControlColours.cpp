#include "platform/ControlColours.h"

#include "platform/Colour.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// Marks a widget that shows the light look.
const char* const kLightLook = "rtLightLook";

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

// Greyed text that stays readable on the control's own colour: the palest grey that reads at
// 4.5:1 on it, darker than mid grey on light colours (the style's light grey vanishes on bright
// green) and lighter on dark ones. On a mid-tone colour that grey would be all but the enabled
// black or white, so there the palest that reads at 3:1 greys it visibly.
QColor greyedTextOn(const QColor& back)
{
    const bool darkText = contrast(Qt::black, back) >= contrast(Qt::white, back);
    auto palest = [&](double ratio) {
        int level = 0x80;
        while (level > 0 && level < 0xFF && contrast(QColor(level, level, level), back) < ratio)
            level += darkText ? -1 : 1;
        return level;
    };
    int level = palest(4.5);
    if ((darkText ? level : 0xFF - level) < 0x40) level = palest(3.0);
    return QColor(level, level, level);
}

// Sets the role in the groups that have no colour of their own for it yet.
void setUnlessOwn(QPalette& palette, QPalette::ColorRole role, const QPalette& from)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto g = QPalette::ColorGroup(group);
        if (!palette.isBrushSet(g, role)) palette.setBrush(g, role, from.brush(g, role));
    }
}

// The widget whose look a control's colours belong to: its tool window (the child of a frame in
// the main window), or the window it is in.
QWidget* lookOwner(QWidget* control)
{
    QWidget* owner = control;
    while (!owner->isWindow() && owner->parentWidget() && !qobject_cast<QMdiSubWindow*>(owner->parentWidget()))
        owner = owner->parentWidget();
    return owner;
}

void showLightLook(QWidget* owner)
{
    if (owner->property(kLightLook).toBool()) return;
    owner->setProperty(kLightLook, true);
    QPalette palette = owner->palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        setUnlessOwn(palette, QPalette::ColorRole(role), lightLook());
    owner->setPalette(palette);
}

void setPaired(QWidget* control, QPalette& palette)
{
    control->setPalette(palette);
    showLightLook(lookOwner(control));
}

} // namespace

const QPalette& lightLook()
{
    static const QPalette look = [] {
        const QColor face(0xEF, 0xEF, 0xEF);
        const QColor greyed(0x78, 0x78, 0x78);
        QPalette p(Qt::black, face, face.lighter(150), face.darker(150), face.darker(130), Qt::black, Qt::white,
                   Qt::white, face);
        p.setColor(QPalette::ButtonText, Qt::black);
        p.setColor(QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xDC));
        p.setColor(QPalette::ToolTipText, Qt::black);
        p.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 128));
        p.setColor(QPalette::Link, QColor(0, 0, 0xFF));
        p.setColor(QPalette::LinkVisited, QColor(0xFF, 0, 0xFF));
        p.setColor(QPalette::AlternateBase, QColor(0xF7, 0xF7, 0xF7));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            p.setColor(QPalette::Disabled, role, greyed);
        p.setColor(QPalette::Disabled, QPalette::Base, face);
        p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
        // Every role set, so that nothing of the desktop's palette shows through.
        for (int group = 0; group < QPalette::NColorGroups; ++group)
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = QPalette::ColorGroup(group);
                const auto r = QPalette::ColorRole(role);
                if (!p.isBrushSet(g, r)) p.setBrush(g, r, p.brush(g, r));
            }
        return p;
    }();
    return look;
}

void setBackColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    const QColor greyed = greyedTextOn(colour);
    if (qobject_cast<QAbstractButton*>(control)) {
        palette.setColor(QPalette::Window, colour);
        palette.setColor(QPalette::Button, colour);
        setUnlessOwn(palette, QPalette::WindowText, lightLook());
        setUnlessOwn(palette, QPalette::ButtonText, lightLook());
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, greyed);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, greyed);
    } else if (isEntry(control)) {
        palette.setColor(QPalette::Base, colour);
        setUnlessOwn(palette, QPalette::Text, lightLook());
        // A drop-down list's face is drawn in the button roles.
        if (qobject_cast<const QComboBox*>(control)) setUnlessOwn(palette, QPalette::ButtonText, lightLook());
    } else {
        palette.setColor(QPalette::Window, colour);
        setUnlessOwn(palette, QPalette::WindowText, lightLook());
    }
    setPaired(control, palette);
    if (!isEntry(control)) control->setAutoFillBackground(true);
}

void setForeColor(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    // A box's text colour comes with the light look's box behind it.
    if (isEntry(control)) setUnlessOwn(palette, QPalette::Base, lightLook());
    // Disabled, the text is greyed, readable on what it is drawn on.
    const QPalette::ColorRole faceRole = qobject_cast<QAbstractButton*>(control) ? QPalette::Button
                                         : isEntry(control)                      ? QPalette::Base
                                                                                 : QPalette::Window;
    const QColor face = palette.isBrushSet(QPalette::Active, faceRole) ? palette.color(QPalette::Active, faceRole)
                                                                        : lightLook().color(QPalette::Active, faceRole);
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, colour);
        palette.setColor(QPalette::Inactive, role, colour);
        palette.setColor(QPalette::Disabled, role, greyedTextOn(face));
    }
    setPaired(control, palette);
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

void keepColoursReadable(QWidget* window)
{
    const QList<QWidget*> controls = window->findChildren<QWidget*>();
    const bool coloured = window->property(kLightLook).toBool()
                          || std::any_of(controls.cbegin(), controls.cend(),
                                         [](const QWidget* c) { return c->property(kLightLook).toBool(); });
    if (!coloured) return;
    showLightLook(window);
    // Style-sheet controls do not take their parent's palette: give them its colours (parents first).
    for (QWidget* control : controls) {
        if (!control->testAttribute(Qt::WA_StyleSheet) || !control->parentWidget()) continue;
        QPalette palette = control->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText, QPalette::PlaceholderText})
            setUnlessOwn(palette, role, control->parentWidget()->palette());
        control->setPalette(palette);
    }
}

} // namespace rt
