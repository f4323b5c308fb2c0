#include "platform/SharedIcons.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>
#include <tuple>

namespace rt {
namespace {

// The colours of a palette, or nothing when a brush is more than a colour.
QByteArray coloursOf(const QPalette& palette)
{
    QByteArray key;
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const QBrush& brush = palette.brush(QPalette::ColorGroup(group), QPalette::ColorRole(role));
            if (brush.style() != Qt::SolidPattern && brush.style() != Qt::NoBrush) return {};
            const QRgb rgba = brush.color().rgba();
            key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
            key.append(char(brush.style()));
        }
    return key;
}

// One palette per set of colours in use; a program shows a few dozen at most.
const QPalette& sharedPalette(const QPalette& palette, const QByteArray& colours)
{
    static QHash<QByteArray, QPalette> palettes;
    auto known = palettes.constFind(colours);
    if (known == palettes.cend()) known = palettes.insert(colours, palette);
    return *known;
}

// The option with the shared palette of its colours: the option itself, or a copy of it that
// this object holds while the style draws.
template <class Base, class... Options>
class SharedOption {
public:
    explicit SharedOption(const Base* option) : m_drawn(option)
    {
        if (!option) return;
        const QByteArray colours = coloursOf(option->palette);
        const QPalette* shared = colours.isEmpty() ? nullptr : &sharedPalette(option->palette, colours);
        if (shared && shared->cacheKey() == option->palette.cacheKey()) shared = nullptr;
        // A disabled control does not light up under the mouse.
        const bool hoverOff = !(option->state & QStyle::State_Enabled) && (option->state & QStyle::State_MouseOver);
        if (shared || hoverOff) (tryCopy<Options>(option, shared) || ...);
    }
    const Base* get() const { return m_drawn; }

private:
    template <class Option>
    bool tryCopy(const Base* option, const QPalette* shared)
    {
        const auto* typed = qstyleoption_cast<const Option*>(option);
        if (!typed) return false;
        auto& copy = std::get<Option>(m_copies);
        copy = *typed;
        if (shared) {
            copy.palette = *shared;
            // The shared palette is one object for every state: the colours drawn are those of
            // the control's own state (a disabled control draws its disabled colours).
            copy.palette.setCurrentColorGroup(option->palette.currentColorGroup());
        }
        if (!(copy.state & QStyle::State_Enabled)) copy.state &= ~QStyle::State_MouseOver;
        m_drawn = &copy;
        return true;
    }

    const Base* m_drawn;
    std::tuple<Options...> m_copies;
};

// The kinds of option whose pictures the styles cache; the rest draw as given.
using SimpleOption = SharedOption<QStyleOption, QStyleOptionButton, QStyleOptionFrame, QStyleOptionToolButton,
                                  QStyleOptionComboBox, QStyleOptionSpinBox, QStyleOptionSlider,
                                  QStyleOptionGroupBox, QStyleOptionTab, QStyleOptionProgressBar,
                                  QStyleOptionHeader>;
using ComplexOption = SharedOption<QStyleOptionComplex, QStyleOptionToolButton, QStyleOptionComboBox,
                                   QStyleOptionSpinBox, QStyleOptionSlider, QStyleOptionGroupBox,
                                   QStyleOptionTitleBar>;

// The application's own style, drawing as Fusion does, with its standard icons kept and one
// palette per set of colours in what it draws.
class SharedStyle : public QProxyStyle {
public:
    explicit SharedStyle(const QString& key) : QProxyStyle(key) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, SimpleOption(option).get(), painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        QProxyStyle::drawControl(element, SimpleOption(option).get(), painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        QProxyStyle::drawComplexControl(control, ComplexOption(option).get(), painter, widget);
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        // An arrow's picture depends on the layout direction only.
        const Qt::LayoutDirection direction = option ? option->direction
                                              : widget ? widget->layoutDirection()
                                                       : QGuiApplication::layoutDirection();
        const quint64 key = (quint64(icon) << 1) | (direction == Qt::RightToLeft ? 1 : 0);
        auto found = m_icons.constFind(key);
        if (found != m_icons.cend()) return *found;
        const QIcon made = QProxyStyle::standardIcon(icon, option, widget);
        m_icons.insert(key, made);
        return made;
    }

private:
    mutable QHash<quint64, QIcon> m_icons;
};

} // namespace

void shareStyleResources()
{
    if (!qApp || dynamic_cast<SharedStyle*>(QApplication::style())) return;
    QApplication::setStyle(new SharedStyle(QStringLiteral("Fusion")));
}

} // namespace rt
