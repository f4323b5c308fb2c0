#include "shell/CloseHold.h"

#include "shell/ModuleWindow.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>
#include <utility>

CloseHold::CloseHold(QWidget* mainWindow) : QObject(mainWindow), m_main(mainWindow)
{
    rt::setDialogWatcher(this);
}

CloseHold::~CloseHold()
{
    if (rt::dialogWatcher() == this) rt::setDialogWatcher(nullptr);
}

void CloseHold::watch(QMdiSubWindow* frame) { frame->installEventFilter(this); }

bool CloseHold::holdMainClose()
{
    if (rt::dialogsWaiting() == 0) return false;
    m_mainHeld = true;
    return true;
}

bool CloseHold::isHeld(const QMdiSubWindow* frame) const
{
    for (const QPointer<QMdiSubWindow>& held : m_held)
        if (held == frame) return true;
    return false;
}

bool CloseHold::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Close || rt::dialogsWaiting() == 0) return QObject::eventFilter(watched, event);
    auto* frame = static_cast<QMdiSubWindow*>(watched);
    event->ignore();
    if (!isHeld(frame)) {
        m_held << frame;
        take(frame);
    }
    return true;
}

void CloseHold::take(QMdiSubWindow* frame)
{
    if (auto* window = qobject_cast<ModuleWindow*>(frame->widget())) window->closeTaken();
    frame->hide();
    // The area keeps a hidden window active: the one used last before it takes its place, as
    // when a window closes.
    QMdiArea* area = frame->mdiArea();
    if (!area || area->activeSubWindow() != frame) return;
    QMdiSubWindow* next = nullptr;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::ActivationHistoryOrder))
        if (sub != frame && sub->isVisible()) next = sub;
    area->setActiveSubWindow(next);
}

void CloseHold::lastDialogReturned()
{
    if (m_releasePosted || (m_held.isEmpty() && !m_mainHeld)) return;
    // The handler that opened the dialog is still running: the closes wait until it has returned.
    m_releasePosted = true;
    QMetaObject::invokeMethod(this, [this] { release(); }, Qt::QueuedConnection);
}

void CloseHold::release()
{
    m_releasePosted = false;
    // Run inside a dialog the same handler opened next: the closes wait for that one too.
    if (rt::dialogsWaiting() > 0) return;
    const QList<QPointer<QMdiSubWindow>> held = std::exchange(m_held, {});
    for (const QPointer<QMdiSubWindow>& frame : held)
        if (frame) frame->close();
    if (std::exchange(m_mainHeld, false)) m_main->close();
}
