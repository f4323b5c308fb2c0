#pragma once
// Opening tool windows: the one sequence every menu item, button and command-line number uses,
// and the plain opening that hand-offs and variant switches build on.
#include <QString>

class ModuleWindow;

// Closes the splash window, chooses the variant by its saved "Type", creates a new window,
// shows it as a child and arranges the children. Returns the window, or null when the module
// is not built. A run-time error in the window's load is reported and the program goes on.
ModuleWindow* OpenModule(int number);
// Creates a new window of a class and shows it as a child, without arranging anything.
ModuleWindow* OpenWindow(const QString& windowClass);
