#pragma once
// How many of the program's dialogs wait for an answer now, and who is told when the last returns.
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

} // namespace rt
