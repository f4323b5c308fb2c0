#pragma once
// The four operations of the arithmetic tools (add, subtract, multiply, divide): their captions,
// signs and colours, and the expression line they write.
#include <QString>
#include <array>
#include <cstdint>

namespace arith {

struct Operation {
    QString caption;  // "&Add"
    QString sign;     // the sign written in the expression line
    uint32_t colour;  // &HBBGGRR: the button's back colour and the answer's colour
};

// Index 0 to 3: add, subtract, multiply, divide.
const std::array<Operation, 4>& operations();

// "(a)  sign  (b)  =".
QString expressionText(const QString& a, int index, const QString& b);

} // namespace arith
