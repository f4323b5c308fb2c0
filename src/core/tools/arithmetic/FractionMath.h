#pragma once
// Arithmetic on two fractions typed as whole part, numerator and denominator: the problem
// written out, the exact result, and that result in lowest terms as a whole number, a proper
// fraction or a mixed number.
#include <QString>
#include <cstdint>

namespace arith {

// The texts of one fraction's three boxes; the whole part may be empty.
struct FractionBoxes {
    QString whole, num, den;
};

struct FractionProblem {
    QString message;     // a refusal of the input; nothing else is set then
    QString expression;  // "(text 1)  sign  (text 2)  ="
    int32_t num = 0;     // the unreduced result; a negative difference is made positive
    int32_t den = 0;
    bool negative = false;
};

// index 0 to 3: add, subtract, multiply, divide. Every step is exact 32-bit arithmetic: a value
// or result beyond it raises Overflow, a text that is no number Type mismatch.
FractionProblem setUpFractions(int index, const FractionBoxes& first, const FractionBoxes& second);

// The answer text of num/den (den not 0) in lowest terms: "2  1/3", "5", "5/6"; a zero numerator
// gives "0/den" unreduced. Raises Overflow when both parts exceed 32,767.
QString properText(int32_t num, int32_t den);

} // namespace arith
