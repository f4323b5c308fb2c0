#include "shell/LabelClick.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace {

const QString kFilterName = QStringLiteral("labelClick");

class LabelClickFilter : public QObject {
public:
    LabelClickFilter(QLabel* label, std::function<void()> handler)
        : QObject(label), m_label(label), m_handler(std::move(handler))
    {
        setObjectName(kFilterName);
    }

    // Runs the handler once the caller is back in the event loop, as a button's animated click
    // does: a handler that opens a dialog does not hold the screen reader that asked. Nothing
    // runs when the label has gone (the queued call goes with this filter), or is no longer
    // shown or enabled by then (its window closed meanwhile). A minimised window still counts
    // as shown, as its buttons still press.
    void clickLater()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (stillShown() && m_label->isEnabled()) m_handler();
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        bool clicked = false;
        if (event->type() == QEvent::MouseButtonRelease) {
            // As with a button, a press dragged off the label before release is no click.
            const auto* mouse = static_cast<QMouseEvent*>(event);
            clicked = mouse->button() == Qt::LeftButton && m_label->rect().contains(mouse->position().toPoint());
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            clicked = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        if (!clicked) return false;
        m_handler();
        return true;
    }

private:
    // A minimised frame hides the window inside it but stays on the screen as an icon.
    bool stillShown() const
    {
        for (QWidget* w = m_label->parentWidget(); w; w = w->parentWidget())
            if (auto* frame = qobject_cast<QMdiSubWindow*>(w))
                return frame->isVisible() && m_label->isVisibleTo(frame->widget());
        return m_label->isVisible();
    }

    QLabel* m_label;
    std::function<void()> m_handler;
};

LabelClickFilter* clickOf(const QObject* label)
{
    return static_cast<LabelClickFilter*>(label->findChild<QObject*>(kFilterName, Qt::FindDirectChildrenOnly));
}

// What a screen reader sees of the label: a button named by its text, with the Press action,
// whether or not Tab stops at it.
class ClickableLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickableLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString own = QAccessibleWidget::text(kind);
        if (kind != QAccessible::Name || !own.isEmpty()) return own;
        return static_cast<const QLabel*>(widget())->text().trimmed();
    }
    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }
    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        if (LabelClickFilter* click = clickOf(object()); click && widget()->isEnabled()) click->clickLater();
    }
};

QAccessibleInterface* clickableLabels(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object || !clickOf(object)) return nullptr;
    return new ClickableLabelAccessible(static_cast<QLabel*>(object));
}

} // namespace

void onLabelClick(QLabel* label, std::function<void()> handler, LabelTabStop tabStop)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(clickableLabels);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    if (!label->testAttribute(Qt::WA_SetCursor)) label->setCursor(Qt::PointingHandCursor);
    if (tabStop == LabelTabStop::Yes) {
        label->setFocusPolicy(Qt::TabFocus);
        // A label draws no focus of its own.
        label->setStyleSheet(label->styleSheet() + QStringLiteral("QLabel:focus { border: 1px dotted palette(text); }"));
    }
    if (label->accessibleName().isEmpty()) label->setAccessibleName(label->text().trimmed());
    label->installEventFilter(new LabelClickFilter(label, std::move(handler)));
    // Setting the label's text already made it the interface of a plain label; the next query
    // makes the clickable one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
    if (made && !dynamic_cast<ClickableLabelAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
