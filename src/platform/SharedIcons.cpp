#include "platform/SharedIcons.h"

#include <QApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QStyleOption>
#include <QWidget>

namespace rt {
namespace {

// The application's own style, drawing exactly as before, with its standard icons kept.
class SharedIconStyle : public QProxyStyle {
public:
    explicit SharedIconStyle(const QString& key) : QProxyStyle(key) {}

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

void shareStandardIcons()
{
    if (!qApp || dynamic_cast<SharedIconStyle*>(QApplication::style())) return;
    QApplication::setStyle(new SharedIconStyle(QApplication::style()->name()));
}

} // namespace rt
