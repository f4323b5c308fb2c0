#pragma once
// The program's own look: one style (Fusion), one light palette and one default font for every
// window, menu, list, dialog and message box, whatever the desktop's theme, colours and fonts.
// The tools' colours and fonts were chosen for this look, so it is set at start and set again
// whenever the desktop changes its palette, fonts or theme while the program runs.
//
//   rt::useProgramLook();   // once the application exists (SafeApplication does it)
#include <QColor>
#include <QFont>
#include <QPalette>

namespace rt {

void useProgramLook();

// The light palette: dark text on light faces and white boxes, greyed text when disabled. Every
// role of every group is set, so that nothing of the desktop's palette shows through.
const QPalette& lightLook();
// The default font of every control that names no font (or names a family but no size).
QFont programFont();

// Disabled text on a colour as drawn: a grey on the side of black or white, whichever reads
// better on it, that reads at about 3:1 (fainter than enabled text, still legible).
QColor greyedTextOn(const QColor& drawn);

} // namespace rt
