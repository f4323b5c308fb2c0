#pragma once
// Back and fore colours of controls, set and read in one way so that every tool and the tests
// agree on which palette role a control shows.
//
// The tools' colours were chosen for a light desktop. So that they read the same under any
// desktop theme, a colour never stands alone: a control given a back colour draws its text in the
// light look's dark text unless it has a fore colour of its own, a box given a fore colour keeps
// the light look's white box behind it, and the window holding any control with colours of its own
// shows the light look wherever it has no colour of its own (its face, its other boxes and
// buttons). A window without colours of its own follows the desktop's theme.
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
// The colours a control shows enabled (disabled, its text is greyed).
QColor backColor(const QWidget* control);
QColor foreColor(const QWidget* control);

// The light look the tools' colours assume: dark text on light faces and white boxes, greyed
// text when disabled. Every role of every group is set.
const QPalette& lightLook();
// Called as a window is shown: when the window or anything in it has colours of its own, the
// window shows the light look, and controls with a style sheet (which take the application's
// palette rather than their window's) are given their window's colours.
void keepColoursReadable(QWidget* window);

} // namespace rt
