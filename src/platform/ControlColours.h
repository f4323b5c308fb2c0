#pragma once
// Back and fore colours of controls, set and read in one way so that every tool and the tests
// agree on which palette role a control shows.
#include <QColor>
#include <cstdint>

class QWidget;

namespace rt {

void setBackColor(QWidget* control, const QColor& colour);
void setForeColor(QWidget* control, const QColor& colour);
// Colours written &HBBGGRR.
void setBackColor(QWidget* control, uint32_t bgr);
void setForeColor(QWidget* control, uint32_t bgr);
QColor backColor(const QWidget* control);
QColor foreColor(const QWidget* control);

} // namespace rt
