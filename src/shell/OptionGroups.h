#pragma once
// The keyboard in a tool window's option groups (option buttons that exclude each other: one
// QButtonGroup, or the auto-exclusive buttons of one parent). Tab and Shift+Tab enter a group on
// its chosen option, the group's one Tab stop (the first option that can take the focus when
// none is chosen or the chosen one is disabled or hidden). An arrow key moves to the nearest
// option that way and chooses it, as a click does: in a row Left and Right, in a column Up and
// Down, in a grid all four; past the group's last option it does nothing (no wrapping).
// Disabled and hidden options are skipped.
class QWidget;

namespace optiongroups {

// Takes on the option groups of the window, those it holds now; a later call takes on any
// option added since (calling it again is harmless).
void keep(QWidget* window);

// The control Tab stops at for this one: of an option, its group's stop (the chosen option, or
// the first that can take the focus when the chosen one cannot); any other control itself.
QWidget* tabStopOf(QWidget* control);

} // namespace optiongroups
