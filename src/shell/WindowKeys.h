#pragma once
// How a tool window meets the keyboard when it opens: the control that has the focus, Enter
// pressing the default button wherever the focus is, Tab leaving every multi-line box, and the
// focus kept in the window's boxes when a choice changes its layout (shell/LayoutFocus.h).
//
//   windowkeys::windowOpened(window);       // the main window, once the new window is active
//   windowkeys::focusFirstControl(target);  // a hand-off, once its values are written
#include <QList>

class ModuleWindow;
class QWidget;

namespace windowkeys {

// Readies a window that has just opened and become the active child: Enter presses its default
// button unless the control with the focus takes Enter itself (a push button presses itself, a
// clickable label acts, a number box runs the window's own Enter); a multi-line box starts a new
// line on Enter only in a window without a default button; Tab moves on from every multi-line
// box; the focus follows the window's changes of layout; and the first control gets the focus.
void windowOpened(ModuleWindow* window);

// The control a window opens on: the first shown, enabled Tab stop of the Tab order it declared
// that is no caption (of an option group, its chosen option); with no declared order, the first
// box to type into, else the first Tab stop. Null when nothing in the window takes the focus.
QWidget* firstControl(const ModuleWindow* window);

// Gives firstControl the focus, as Tab would.
void focusFirstControl(ModuleWindow* window);

// The controls Tab stops at in the window as it stands now, in the order the focus goes round
// from the start of the Tab order the window declared (else from its first control).
QList<QWidget*> tabStops(const ModuleWindow* window);

// A box the user types into: an editable line, number, multi-line or combo box.
bool isTypingBox(const QWidget* control);

} // namespace windowkeys
