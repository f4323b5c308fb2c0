#pragma once
// Small controls the conversion tools share: a coloured rule across a window and a settings
// flag read leniently.
#include <QString>
#include <cstdint>
#include <initializer_list>

class QAbstractButton;
class QFrame;
class QWidget;

namespace conversions {

// A horizontal or vertical rule in the given colour (&HBBGGRR), placed in twips.
QFrame* addRule(QWidget* parent, const QString& name, uint32_t bgr, int left, int top, int length,
                bool vertical = false, int thickness = 1);

// Makes the option buttons one exclusive set of their own. Qt's automatic exclusivity would
// also take in option buttons of frames inside the same window.
void exclusiveSet(QWidget* owner, std::initializer_list<QAbstractButton*> options);

// A stored Boolean: "True"/"False" in any case, or a number (non-zero is True); anything else
// gives the default.
bool readFlag(const QString& text, bool defaultValue);

} // namespace conversions
