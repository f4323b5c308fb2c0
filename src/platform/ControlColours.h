#pragma once
// Back and fore colours of controls, set and read in one way so that every tool and the tests
// agree on which palette role a control shows.
//
// The tools' colours were chosen for the program's light look (platform/ProgramLook.h), which
// every window shows. A control given a back colour greys its text, and that of the controls
// in it that take their text colour from it, against the colour as drawn (a button's face as the
// style draws it, which is not quite the colour set), so that disabled text reads alike everywhere.
#include <QColor>
#include <QPalette>
#include <cstdint>

class QWidget;

namespace rt {

void setBackColor(QWidget* control, const QColor& colour);
void setForeColor(QWidget* control, const QColor& colour);
// Colours written &HBBGGRR.
void setBackColor(QWidget* control, uint32_t bgr);
void setForeColor(QWidget* control, uint32_t bgr);
// A control that stays usable but shows its text greyed (a choice not taken, there to be
// clicked): its text takes the grey it would show disabled, that of what it is drawn on.
void setGreyedForeColor(QWidget* control);
// The colours a control shows enabled (disabled, its text is greyed).
QColor backColor(const QWidget* control);
QColor foreColor(const QWidget* control);

// Called as a window is shown: controls with a style sheet (which do not take their window's
// palette) are given their window's colours, and labels grey their rich text as their plain text.
void shareWindowColours(QWidget* window);

} // namespace rt
