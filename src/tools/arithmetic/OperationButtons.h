#pragma once
// The four operation buttons of the arithmetic tools (add, subtract, multiply, divide): their
// captions, signs, colours and pictures, and the expression line they write.
#include <QString>
#include <array>
#include <cstdint>

class QPushButton;

namespace arith {

struct Operation {
    QString caption;  // "&Add"
    QString sign;     // the sign written in the expression line
    uint32_t colour;  // &HBBGGRR: the button's back colour and the answer's colour
};

// Index 0 to 3: add, subtract, multiply, divide.
const std::array<Operation, 4>& operations();

// Gives the button its operation's caption, colour and a picture of its sign.
void styleOperationButton(QPushButton* button, int index);

// "(a)  sign  (b)  =".
QString expressionText(const QString& a, int index, const QString& b);

} // namespace arith
