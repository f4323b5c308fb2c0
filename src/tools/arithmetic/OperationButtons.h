#pragma once
// The four operation buttons of the arithmetic tools: each with its operation's caption,
// colour and a picture of its sign.
#include "tools/arithmetic/Operations.h"

class QPushButton;

namespace arith {

// Gives the button its operation's caption, colour and a picture of its sign.
void styleOperationButton(QPushButton* button, int index);

} // namespace arith
