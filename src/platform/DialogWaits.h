#pragma once
// How many of the program's dialogs wait for an answer now, and who is told when the last returns.
#include <functional>

namespace rt {

// The dialogs that wait now: every dialog of rt::dialogs() counts from the moment it opens until
// it returns, whichever service answers it; one opened while another waits counts as well.
int dialogsWaiting();

// Told each time the last waiting dialog returns, before the handler that opened it goes on.
class DialogWatcher {
public:
    virtual ~DialogWatcher() = default;
    virtual void lastDialogReturned() = 0;
};

// The one watcher (null for none); the main window installs itself.
DialogWatcher* dialogWatcher();
void setDialogWatcher(DialogWatcher* watcher);

// Runs the call once no dialog waits: at once when none waits now, else when the last waiting
// dialog returns (after the watcher, before the handler that opened it goes on), once. A call
// that opens a dialog holds the calls after it back until that one returns. It must not throw.
void whenNoDialogWaits(std::function<void()> call);

} // namespace rt
