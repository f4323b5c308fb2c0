#pragma once
// Alt and a letter underlined in the active tool window act on that window's control, before any
// menu of the menu bar that shares the letter; a letter no control of the window uses still
// opens its menu. While a drop-down, a list or a menu is open, no letter of the window acts.
class QMdiArea;

// Routes Alt+letter for the tool windows of the area, for as long as the area lives.
void routeMnemonics(QMdiArea* area);
