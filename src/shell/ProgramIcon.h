#pragma once
// The program's own icon, the picture of its desktop entry. As the application's window icon it
// is what the main window, every tool window's title bar, message boxes and dialogs show.
#include <QIcon>

QIcon programIcon();
// Makes the program's icon the application's window icon, once: later calls change nothing, so
// every window keeps sharing the one icon's scaled pictures.
void useProgramIcon();
