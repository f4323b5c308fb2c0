#pragma once
// A record of the message boxes the window tests show, by module, for the help test to hold each
// page to what its window was seen to say. When the environment variable TQ_SHOWN_MESSAGES names
// a folder, every message box of a scripted run is appended to this process's file there, one
// JSON object a line: {"module": 56, "title": "Percent", "text": "Total Percentage = 90%..."}.
// Module 0: the main window's own, or one no window could be named for. "typed": false when a box
// held a text set some way a user has none (a test's direct setText), so no user meets the
// message that way. A text a test read from a window's label or output box is kept too, with
// "window": true: a page may name it among its messages (a line of the working, " n/a ").
#include <QString>
#include <vector>

class QWidget;

namespace kit {

struct ShownMessage {
    int module = 0;
    QString title;
    QString text;
    bool typed = true;
    bool inWindow = false; // read from the window, not a message box
};

// The folder named by TQ_SHOWN_MESSAGES ("" when unset).
QString shownMessagesFolder();
// Appends a message box being shown now to the record (when a folder is named).
void recordShownMessage(const QString& title, const QString& text);
// Appends a text a test read from the window's control (a label or an output box), once a process.
void recordShownText(const QWidget& control, const QString& text);
// Every message recorded in the folder, by every process.
std::vector<ShownMessage> readShownMessages(const QString& folder);

// The module whose window is shown now: while a module opens, that module; else the window that
// holds the focus, the only module open, or the active one.
int moduleShowing();

// While alive, messages are the given module's (its window is being opened).
class OpeningModule {
public:
    explicit OpeningModule(int module);
    ~OpeningModule();
    OpeningModule(const OpeningModule&) = delete;
    OpeningModule& operator=(const OpeningModule&) = delete;

private:
    int m_previous;
};

// While alive, the kit acts as a user does (keys, a paste, a click, a screen reader, the menu, the
// program's own timers): a box's text changed meanwhile is one a user can bring about. A box's
// text changed any other way, unless the box reports an edit of its own (keys sent to it
// directly), is not, until a user's way changes it again.
class UserWay {
public:
    UserWay();
    ~UserWay();
    UserWay(const UserWay&) = delete;
    UserWay& operator=(const UserWay&) = delete;
};

// True when every box of the application holds a text a user's way put there.
bool boxesAsTyped();

} // namespace kit
