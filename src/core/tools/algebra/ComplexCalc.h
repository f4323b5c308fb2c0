#pragma once
// The complex-number tool's calculation: the four operations and the modulus, with the
// expression and answer texts the window shows.
#include <QString>
#include <cstdint>

namespace algebra {

enum ComplexOp { CxAdd = 0, CxSubtract = 1, CxMultiply = 2, CxDivide = 3, CxAbsolute = 4 };

struct ComplexResult {
    QString expression;
    QString answer;
    uint32_t colour = 0;  // &HBBGGRR of the answer
};

// "( a + b i )", or "( a – |b| i )" with the en dash when b < 0; parts at up to 15 digits.
QString complexText(double a, double b);
// Raises the run-time errors of its arithmetic (0 ÷ 0 counts as an overflow); a2 and b2 are
// not read by the modulus.
ComplexResult complexOperate(int op, double a1, double b1, double a2, double b2);

} // namespace algebra
