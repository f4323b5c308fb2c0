#include "shell/OptionGroups.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <algorithm>

namespace optiongroups {
namespace {

// A button that excludes others: an option button, or a checkable tool button that acts as one.
bool isOption(const QAbstractButton* button)
{
    if (!button->isCheckable()) return false;
    if (const QButtonGroup* group = button->group()) return group->exclusive();
    return button->autoExclusive();
}

// The options of the button's group, itself among them, in the group's order (the order of its
// button group, else the order the parent made them).
QList<QAbstractButton*> groupOf(QAbstractButton* option)
{
    if (QButtonGroup* group = option->group()) return group->buttons();
    QList<QAbstractButton*> members;
    for (QObject* child : option->parent()->children()) {
        auto* sibling = qobject_cast<QAbstractButton*>(child);
        if (sibling && !sibling->group() && isOption(sibling)) members << sibling;
    }
    return members;
}

bool canTakeFocus(const QAbstractButton* option) { return option->isEnabled() && !option->isHidden(); }

QAbstractButton* chosenOf(const QList<QAbstractButton*>& group)
{
    const auto chosen = std::find_if(group.begin(), group.end(), [](QAbstractButton* b) { return b->isChecked(); });
    return chosen == group.end() ? nullptr : *chosen;
}

// The group's one Tab stop: its chosen option, else the first that can take the focus.
QAbstractButton* stopOf(const QList<QAbstractButton*>& group)
{
    QAbstractButton* stop = chosenOf(group);
    if (stop && canTakeFocus(stop)) return stop;
    const auto first = std::find_if(group.begin(), group.end(), canTakeFocus);
    if (first != group.end()) return *first;
    return stop ? stop : group.front();
}

// The nearest option from the one with the focus in the arrow's direction, as Qt's own buttons
// find it: an option in line with it (a column for Up and Down, a row for Left and Right) before
// any other, the nearest one along the line first.
QAbstractButton* nearest(QAbstractButton* from, const QList<QAbstractButton*>& group, int key)
{
    const QRect here(from->mapToGlobal(QPoint(0, 0)), from->size());
    const QPoint goal = here.center();
    const bool vertical = key == Qt::Key_Up || key == Qt::Key_Down;
    QAbstractButton* best = nullptr;
    qint64 bestScore = 0;
    for (QAbstractButton* option : group) {
        if (option == from || !canTakeFocus(option)) continue;
        const QRect there(option->mapToGlobal(QPoint(0, 0)), option->size());
        const QPoint p = there.center();
        const bool ahead = (key == Qt::Key_Up && p.y() < goal.y()) || (key == Qt::Key_Down && p.y() > goal.y()) ||
                           (key == Qt::Key_Left && p.x() < goal.x()) || (key == Qt::Key_Right && p.x() > goal.x());
        if (!ahead) continue;
        const qint64 dx = qAbs(p.x() - goal.x());
        const qint64 dy = qAbs(p.y() - goal.y());
        const bool inColumn = there.left() < here.right() && here.left() < there.right();
        const bool inRow = there.top() < here.bottom() && here.top() < there.bottom();
        qint64 score;
        if (vertical && inColumn) score = (dy << 16) + dx;
        else if (!vertical && inRow) score = (dx << 16) + dy;
        else score = (qint64(1) << 40) + dx * dx + dy * dy;
        if (!best || score < bestScore) {
            best = option;
            bestScore = score;
        }
    }
    return best;
}

// The window's Tab order as it stands: its controls that Tab stops at, and the options that
// might be a group's stop, in the order the focus goes round.
QList<QWidget*> tabRound(QWidget* window, const QList<QAbstractButton*>& options)
{
    QList<QWidget*> round;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (!window->isAncestorOf(w)) continue;
        auto* button = qobject_cast<QAbstractButton*>(w);
        if ((w->focusPolicy() & Qt::TabFocus) || (button && options.contains(button))) round << w;
    }
    return round;
}

// A group whose options the Tab order does not hold together (a window that places only the
// first, say) would be entered at a place that depends on the option chosen: the others follow
// the first, in the group's order.
void holdTogether(QWidget* window, const QList<QAbstractButton*>& group)
{
    const QList<QWidget*> round = tabRound(window, group);
    qsizetype starts = 0;
    for (qsizetype i = 0; i < round.size(); ++i) {
        auto* here = qobject_cast<QAbstractButton*>(round.at(i));
        auto* before = qobject_cast<QAbstractButton*>(round.at((i + round.size() - 1) % round.size()));
        if (here && group.contains(here) && !(before && group.contains(before))) ++starts;
    }
    if (starts <= 1) return;
    for (qsizetype i = 1; i < group.size(); ++i) QWidget::setTabOrder(group.at(i - 1), group.at(i));
}

class OptionKeeper : public QObject {
public:
    explicit OptionKeeper(QWidget* window) : QObject(window) { setObjectName(QStringLiteral("optionGroupKeeper")); }

    void adopt(QWidget* window)
    {
        bool added = false;
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (!isOption(button) || m_options.contains(button)) continue;
            // A group none of whose options is a Tab stop stays out of the Tab order. (Qt leaves
            // the Tab stop to the option that last had the focus, so one is enough.)
            const QList<QAbstractButton*> group = groupOf(button);
            if (std::none_of(group.begin(), group.end(), [](QAbstractButton* b) { return b->focusPolicy() & Qt::TabFocus; }))
                continue;
            for (QAbstractButton* option : group) {
                if (m_options.contains(option)) continue;
                m_options << option;
                option->installEventFilter(this);
                connect(option, &QAbstractButton::toggled, this, &OptionKeeper::placeTabStops);
            }
            added = true;
        }
        if (!added) return;
        for (const QList<QAbstractButton*>& group : groups()) holdTogether(window, group);
        placeTabStops();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down || key->key() == Qt::Key_Left ||
                               key->key() == Qt::Key_Right;
            if (!arrow || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) return false;
            step(static_cast<QAbstractButton*>(watched), key->key());
            return true;
        }
        case QEvent::FocusIn:
            // Qt makes the option that takes the focus its group's Tab stop once this filter has
            // run; the chosen option takes the place back afterwards.
            QMetaObject::invokeMethod(this, &OptionKeeper::placeTabStops, Qt::QueuedConnection);
            return false;
        case QEvent::EnabledChange:
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            placeTabStops();
            return false;
        default:
            return false;
        }
    }

private:
    // The groups of the options taken on, each in its own order.
    QList<QList<QAbstractButton*>> groups()
    {
        m_options.removeIf([](const QPointer<QAbstractButton>& option) { return option.isNull(); });
        QList<QList<QAbstractButton*>> found;
        QList<QAbstractButton*> placed;
        for (QAbstractButton* option : m_options) {
            if (placed.contains(option)) continue;
            QList<QAbstractButton*> group = groupOf(option);
            placed << group;
            group.removeIf([this](QAbstractButton* b) { return !m_options.contains(b); });
            if (!group.isEmpty()) found << group;
        }
        return found;
    }

    void placeTabStops()
    {
        for (const QList<QAbstractButton*>& group : groups()) {
            QAbstractButton* stop = stopOf(group);
            for (QAbstractButton* option : group) {
                const Qt::FocusPolicy policy = option->focusPolicy();
                option->setFocusPolicy(option == stop ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                      : Qt::FocusPolicy(policy & ~Qt::TabFocus));
            }
        }
    }

    // The arrow key: the nearest option that way is chosen as by a click, and takes the focus
    // (the option chosen after all, should the window choose another).
    void step(QAbstractButton* from, int key)
    {
        QAbstractButton* next = nearest(from, groupOf(from), key);
        if (!next) return;
        QPointer<QAbstractButton> target(next);
        if (!next->isChecked()) next->click();
        if (!target) return;
        const QList<QAbstractButton*> group = groupOf(target);
        QAbstractButton* chosen = chosenOf(group);
        QAbstractButton* focus = chosen && canTakeFocus(chosen) ? chosen : target.data();
        focus->setFocus(key == Qt::Key_Up || key == Qt::Key_Left ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    }

    QList<QPointer<QAbstractButton>> m_options;
};

} // namespace

QWidget* tabStopOf(QWidget* control)
{
    auto* option = qobject_cast<QAbstractButton*>(control);
    return option && isOption(option) ? stopOf(groupOf(option)) : control;
}

void keep(QWidget* window)
{
    auto* keeper = static_cast<OptionKeeper*>(
        window->findChild<QObject*>(QStringLiteral("optionGroupKeeper"), Qt::FindDirectChildrenOnly));
    if (!keeper) keeper = new OptionKeeper(window);
    keeper->adopt(window);
}

} // namespace optiongroups
