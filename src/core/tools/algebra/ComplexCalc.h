#pragma once
// The complex-number tool's calculation: the four operations and the modulus, with the
// expression and answer texts the window shows.
#include <QString>
#include <cstdint>
#include <gmpxx.h>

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
// The same for the numbers exactly as typed: the answer's parts are worked out in exact
// rationals, so a part that is exactly 0 shows "+ 0", never "– 0" ((0.1 + 0.2 i)(0.2 – 0.1 i)
// is 0.04 + 0.03 i, whatever the binary values of its parts).
ComplexResult complexOperate(int op, const mpq_class& a1, const mpq_class& b1, const mpq_class& a2, const mpq_class& b2);

} // namespace algebra
