#include "shell/LayoutFocus.h"

#include "platform/DialogWaits.h"
#include "shell/ModuleWindow.h"
#include "shell/OptionGroups.h"
#include "shell/WindowKeys.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

namespace layoutfocus {
namespace {

const QString kKeeperName = QStringLiteral("layoutFocusKeeper");

bool isUsable(const QWidget* control, const QWidget* window)
{
    return control->isVisibleTo(window) && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

// The nearest part of the window around the control that still shows (the window at most).
QWidget* shownPartAround(QWidget* control, QWidget* window)
{
    QWidget* part = control ? control->parentWidget() : window;
    while (part && part != window && !part->isVisibleTo(window)) part = part->parentWidget();
    return part ? part : window;
}

// Where the focus goes from a control that a change hid or disabled (see the header); `shown`
// holds the controls the change showed or enabled.
QWidget* nextFocus(ModuleWindow* window, QWidget* lost, const QSet<const QWidget*>& shown)
{
    const QList<QWidget*> stops = windowkeys::tabStops(window);
    if (stops.isEmpty()) return nullptr;
    const auto isShown = [&](const QWidget* control) { return shown.contains(control); };
    // A drop-down list is a box to fill as much as one to type into (the gaps of a sentence).
    const auto isBox = [](const QWidget* control) {
        return windowkeys::isTypingBox(control) || qobject_cast<const QComboBox*>(control);
    };
    const std::function<bool(const QWidget*)> preferred[] = {
        [&](const QWidget* control) { return isBox(control) && isShown(control); }, isBox, isShown};
    for (QWidget* part = shownPartAround(lost, window);; part = part->parentWidget()) {
        for (const auto& wanted : preferred) {
            const auto found = std::find_if(stops.begin(), stops.end(), [&](const QWidget* control) {
                return part->isAncestorOf(control) && wanted(control);
            });
            if (found != stops.end()) return optiongroups::tabStopOf(*found);
        }
        if (part == window) break;
    }
    return windowkeys::firstControl(window);
}

// Qt moves the focus from a control being hidden or disabled to the next one of its focus chain
// at once, while the handler that did it may still be showing the new layout (before or after
// it hides the old). So the keeper notes what the handler shows and enables, and places the
// focus once the handler has returned.
class FocusKeeper : public QObject {
public:
    explicit FocusKeeper(ModuleWindow* window) : QObject(window), m_window(window)
    {
        setObjectName(kKeeperName);
        for (QWidget* control : window->findChildren<QWidget*>()) control->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &FocusKeeper::focusChanged);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool shows = event->type() == QEvent::Show
                           || (event->type() == QEvent::EnabledChange && static_cast<QWidget*>(watched)->isEnabled());
        if (shows) {
            m_shown.insert(static_cast<const QWidget*>(watched));
            settleLater();
        }
        return false;
    }

private:
    void focusChanged(QWidget* old, QWidget*)
    {
        if (!old || !m_window->isAncestorOf(old) || !m_window->isVisible()) return;
        // Tab, a click or another window took the focus from a control that still shows.
        if (old->isVisibleTo(m_window) && old->isEnabled()) return;
        if (!m_lost) m_lost = old;
        // Where Qt put it: anything else by the time the handler returns was the window's doing.
        m_placedByQt = m_window->focusWidget();
        settleLater();
    }

    void settleLater()
    {
        if (std::exchange(m_settlePosted, true)) return;
        QMetaObject::invokeMethod(this, &FocusKeeper::settle, Qt::QueuedConnection);
    }

    void settle()
    {
        m_settlePosted = false;
        // A dialog the handler opened runs an event loop of its own: the handler goes on once
        // it is answered, and may change the layout further.
        if (m_lost && rt::dialogsWaiting() > 0) {
            rt::whenNoDialogWaits([keeper = QPointer<FocusKeeper>(this)] {
                if (keeper) keeper->settleLater();
            });
            return;
        }
        const QSet<const QWidget*> shown = std::exchange(m_shown, {});
        const QPointer<QWidget> lost = std::exchange(m_lost, nullptr);
        if (!lost || !m_window->isVisible() || m_window->focusWidget() != m_placedByQt) return;
        QWidget* target = isUsable(lost, m_window) ? lost.data() : nextFocus(m_window, lost, shown);
        if (target) target->setFocus(Qt::TabFocusReason);
    }

    ModuleWindow* m_window;
    bool m_settlePosted = false;
    QPointer<QWidget> m_lost;
    QPointer<QWidget> m_placedByQt;
    QSet<const QWidget*> m_shown;
};

} // namespace

void keep(ModuleWindow* window)
{
    if (!window->findChild<QObject*>(kKeeperName, Qt::FindDirectChildrenOnly)) new FocusKeeper(window);
}

} // namespace layoutfocus
