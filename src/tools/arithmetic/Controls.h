#pragma once
// Small controls the arithmetic tools build the same way: option buttons whose handler also
// runs when code chooses them, and drawn rules.
#include <QString>
#include <cstdint>
#include <functional>

class QRadioButton;
class QWidget;

namespace arith {

// An option button whose handler runs when it becomes chosen, by a click or from code.
QRadioButton* addOption(QWidget* parent, const QString& name, const QString& caption, std::function<void()> chosen);

// A horizontal rule from x1 to x2 at height y (twips), `width` pixels thick, colour &HBBGGRR.
QWidget* addRule(QWidget* parent, const QString& name, int x1, int x2, int y, int width, uint32_t colour);

} // namespace arith
