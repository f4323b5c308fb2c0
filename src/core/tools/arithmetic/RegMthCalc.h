#pragma once
// Arithmetic on two typed numbers: sum, difference, product, and the quotient as a decimal or
// as a whole-number quotient with a remainder.
#include <QString>

namespace arith {

struct RegMthResult {
    QString message;        // a refusal ("Need Two Numbers", "Can't divide by zero"); empty otherwise
    int focus = -1;         // after a refusal: the box to focus (1), or -1 to leave the focus
    QString expression;     // the expression line, or the remainder-mode note
    QString answer;         // empty for the note
    bool colourAnswer = true;  // false for the note: the answer keeps its colour
};

// index 0 to 3: add, subtract, multiply, divide; a and b the texts of the two boxes; decimal
// chooses the decimal quotient over the remainder. Run-time errors are raised: Overflow for a
// number or result out of range (a remainder operand outside -32,768 to 32,767 included),
// Type mismatch for a text that is no number, Division by zero for a divisor that rounds to 0.
RegMthResult calculateRegMth(int index, const QString& a, const QString& b, bool decimal);

} // namespace arith
