#pragma once
// A module's windows toured as a student meets them: the worked example of its help text typed
// in, each push button pressed, and each number box given the ordinary wrong inputs in turn. The
// help tests use it to collect what a window shows (captions after Calculate, the windows behind
// its push buttons, the message boxes wrong input brings up).
#include <QPointer>
#include <QString>
#include <QStringList>
#include <vector>

class ModuleWindow;
namespace kit {
class App;
}

namespace tour {

struct Step {
    QString verb; // type, click or choose
    QString control;
    QString text;
};

// A step written "verb control text", as an "@example" line writes it.
Step stepOf(const QString& line);

// The steps of the module's worked example that act on the window ("@example type/click/choose"
// lines of its help text; the answers it checks are left out).
std::vector<Step> exampleSteps(int module);

// Plays the steps in the window as a student does; a step naming no control of this window
// is skipped. Returns the window active afterwards (a step may replace the window).
ModuleWindow* play(kit::App& app, ModuleWindow* window, const std::vector<Step>& steps);

// The push buttons a student presses for a result or another window: every visible, enabled
// push button but those that print, close the window or leave the program.
QStringList actionButtons(const ModuleWindow& window);
// The button Enter presses (the window's Calculate), "" when it has none.
QString defaultButton(const ModuleWindow& window);
// The boxes a student types into: visible, enabled line edits that are not read-only.
QStringList typingBoxes(const ModuleWindow& window);

// What a student types by mistake into a number box: nothing, numbers too large for the tool,
// a lone sign, point or exponent.
const QStringList& wrongInputs();

// Presses the button when the window still has it shown and enabled. Returns the window active
// afterwards, or null when the module has no window open any more.
ModuleWindow* press(kit::App& app, ModuleWindow* window, const QString& button);

// Every window class of the module that a student reaches by a push button of the window the menu
// opens (a second window shown in its place or beside it), each with the button that opens it.
struct Reached {
    QString windowClass;
    QString button;
};
std::vector<Reached> windowsBehindButtons(int module);

// Opens the module's window of the class: through the menu, then the button that brings it up.
ModuleWindow* openWindow(kit::App& app, int module, const Reached& reached);

} // namespace tour
