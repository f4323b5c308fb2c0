#include "shell/LabelClick.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

class LabelClickFilter : public QObject {
public:
    LabelClickFilter(QLabel* label, std::function<void()> handler)
        : QObject(label), m_label(label), m_handler(std::move(handler))
    {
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
    QLabel* m_label;
    std::function<void()> m_handler;
};

} // namespace

void onLabelClick(QLabel* label, std::function<void()> handler)
{
    if (!label->testAttribute(Qt::WA_SetCursor)) label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::TabFocus);
    // A label draws no focus of its own.
    label->setStyleSheet(label->styleSheet() + QStringLiteral("QLabel:focus { border: 1px dotted palette(text); }"));
    if (label->accessibleName().isEmpty()) label->setAccessibleName(label->text().trimmed());
    label->installEventFilter(new LabelClickFilter(label, std::move(handler)));
}
