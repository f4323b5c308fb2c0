#pragma once
// Where the keyboard focus goes when a choice (an option, a list, a check box, a button such as
// one that switches the kind of input) hides or disables the control that has it: to the first
// box of what is shown next, once the window's new layout stands, rather than to whatever
// control Qt's focus chain comes to first. A choice that leaves the focused control shown
// moves no focus.
//
//   layoutfocus::keep(window);  // windowkeys::windowOpened does it for every tool window
class ModuleWindow;

namespace layoutfocus {

// From now on, while the window lives and shows: when the control with the focus is hidden or
// disabled, the focus goes, once the handler that did it has returned (and any dialog it opened
// has been answered), to
//   - that control again, if the handler showed and enabled it again;
//   - else, in the nearest part of the window still shown around that control (its frame, else
//     the window) and then ever wider: the first box to type into or drop-down list that the
//     change showed, else the first such box, else the first control the change showed, each in
//     Tab order;
//   - else the control the window opens on (windowkeys::firstControl).
// A handler that puts the focus somewhere itself keeps it there. Calling it again is harmless.
void keep(ModuleWindow* window);

} // namespace layoutfocus
