/*
 * Turns a plain label into something that can be clicked by installing an event filter on it. The
 * filter watches mouse releases and key presses, runs the handler on a match and swallows that
 * event; all other events go on to the label.
 */
#include "tools/triangles_geometry/LabelClick.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace {

class LabelClickFilter : public QObject {
public:
    LabelClickFilter(QLabel* label, std::function<void()> handler) : QObject(label), m_handler(std::move(handler)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        bool clicked = false;
        if (event->type() == QEvent::MouseButtonRelease)
            clicked = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            clicked = key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        if (!clicked) return false;
        m_handler();
        return true;
    }

private:
    std::function<void()> m_handler;
};

} // namespace

void onLabelClick(QLabel* label, std::function<void()> handler)
{
    label->setCursor(Qt::PointingHandCursor);
    label->setFocusPolicy(Qt::TabFocus);
    // The filter is a child of the label, so it is deleted with it and needs no other owner.
    label->installEventFilter(new LabelClickFilter(label, std::move(handler)));
}
