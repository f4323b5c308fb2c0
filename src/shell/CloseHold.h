#pragma once
// Holds back every close that would free a tool window or the main window while a dialog waits.
#include "platform/DialogWaits.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QMdiSubWindow;
class QWidget;

// A handler that opens a dialog goes on with its window once the dialog returns. While the dialog
// waits, the menus, toolbars and frames can still be reached (a screen reader reaches them past
// the dialog's modality), and a window freed then would be freed under the handler. So every such
// close waits: it is carried out, once, when the handler has returned to the event loop. The
// close is taken at once all the same: the window stops its work and its frame hides.
class CloseHold : public QObject, public rt::DialogWatcher {
public:
    // mainWindow: the window whose own close holdMainClose decides.
    explicit CloseHold(QWidget* mainWindow);
    ~CloseHold() override;

    // From now on the frame's closes wait for the dialogs, whatever asks for them.
    void watch(QMdiSubWindow* frame);
    // True when the main window must not close yet: it closes by itself once no dialog waits.
    bool holdMainClose();
    // Whether the frame's close was taken and waits for the dialogs.
    bool isHeld(const QMdiSubWindow* frame) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lastDialogReturned() override;
    void release();
    // The close is taken: the window stops and its frame hides, another taking its place.
    static void take(QMdiSubWindow* frame);

    QWidget* m_main;
    QList<QPointer<QMdiSubWindow>> m_held;
    bool m_mainHeld = false;
    bool m_releasePosted = false;
};
