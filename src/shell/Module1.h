#pragma once
// Routines shared by every tool window and the main window. The number routines
// themselves live in the runtime layer (platform/NumberRoutines.h).
#include "platform/KeyFilters.h"
#include "platform/NumberRoutines.h"

#include <QString>

class QWidget;

// Version of the program and the line the status bar shows when no tool is active.
QString VersionText();
QString VersionLine();

// Cut and Copy follow the selection of the active window's focused box, Paste the clipboard.
void SetEditState();
// Cut and Copy alone: what follows every change of the selection, without asking the window
// system for the clipboard each time (the clipboard's own change enables Paste).
void SetCutCopyState();
void ArrangeForms();
void ShowFormTag();
void ShowVersionMsg();
// Drops a second decimal point, whether the text shows it as "." or as the locale's separator.
void OneDecPt(int& keyAscii, const QString& text);
// The decimal key reaches the key filters as ".": the "." key, the keypad's decimal key, and
// the locale's own separator key ("," in German). DecimalKeyOut then types what the filters
// kept of it as the locale's separator, so the box shows what results show.
void DecimalKeyIn(int& keyAscii, bool keypad);
void DecimalKeyOut(int& keyAscii);
void CenterForm();
// Moves a child window to half the free width across and 1/heightDivisor of the free height
// down (a third unless told otherwise), keeping its size.
void CentreChild(QWidget* child, int heightDivisor = 3);
