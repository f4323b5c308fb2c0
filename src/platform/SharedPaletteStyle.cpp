/*
 * Stands between the controls and the application's style, and swaps the palette in button, combo
 * box, spin box and slider options for one shared by equal colours. The draw calls pass their
 * option through shared(), which turns its palette into a byte key, looks that up in m_palettes
 * and hands back either the option itself or a copy held on the draw call's stack. The base style
 * then draws with one palette identity per set of colours, so its cached pictures are found again.
 */
#include "platform/SharedPaletteStyle.h"

#include <QApplication>
#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>

namespace rt {
namespace {

// The colours of a palette, or nothing when a brush is more than a colour.
QByteArray coloursOf(const QPalette& palette)
{
    QByteArray key;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            // A gradient or texture cannot be told apart by colour alone, so the empty key leaves
            // such a palette unshared.
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return {};
            const QRgb rgba = brush.color().rgba();
            key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
            // The style byte keeps an unset brush apart from a solid one of the same colour; at
            // five bytes an entry the key needs no separators.
            key.append(char(brush.style()));
        }
    return key;
}

class SharedPaletteStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QStyleOptionButton button;
        QProxyStyle::drawPrimitive(element, shared(option, button), painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QStyleOptionButton button;
        QProxyStyle::drawControl(element, shared(option, button), painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QStyleOptionComboBox combo;
        QStyleOptionSpinBox spin;
        QStyleOptionSlider slider;
        const QStyleOptionComplex* drawn = option;
        if (const auto* typed = shared(option, combo))
            drawn = typed;
        else if (const auto* typed = shared(option, spin))
            drawn = typed;
        else if (const auto* typed = shared(option, slider))
            drawn = typed;
        QProxyStyle::drawComplexControl(control, drawn, painter, widget);
    }

private:
    // The option as given, or a copy in `copy` that carries the shared palette of its colours.
    template <class Option, class Given>
    const Given* shared(const Given* option, Option& copy) const
    {
        const auto* typed = qstyleoption_cast<const Option*>(option);
        // Null lets drawComplexControl try its next option type; in the other two draw calls an
        // option that is no button goes through as given.
        if (!typed) return std::is_same_v<Given, QStyleOption> ? option : nullptr;
        const QByteArray colours = coloursOf(typed->palette);
        if (colours.isEmpty()) return option;
        auto known = m_palettes.constFind(colours);
        if (known == m_palettes.cend()) known = m_palettes.insert(colours, typed->palette);
        // The palette first stored for these colours is itself the shared one, so options carrying
        // it need no copy.
        if (known->cacheKey() == typed->palette.cacheKey()) return option;
        copy = *typed;
        copy.palette = *known;
        return &copy;
    }

    // One palette per set of colours in use; a program shows a few dozen at most.
    mutable QHash<QByteArray, QPalette> m_palettes;
};

} // namespace

void shareStylePalettes()
{
    if (dynamic_cast<SharedPaletteStyle*>(QApplication::style())) return;
    // Given a name, the proxy makes a base style of its own instead of taking over the one in use;
    // setStyle then owns the proxy.
    QApplication::setStyle(new SharedPaletteStyle(QApplication::style()->name()));
}

} // namespace rt
