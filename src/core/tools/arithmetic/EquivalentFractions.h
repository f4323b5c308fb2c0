#pragma once
// Equivalent fractions A/B = C/D on 16-bit whole numbers: A/B in lowest terms, A/B raised or
// lowered to a given denominator D, and a fraction divided by a chosen factor.
#include <QString>
#include <cstdint>

namespace arith {

// The four boxes A, B, C, D as typed; an empty text is a blank box. Each is read by the
// leading-number parse and converted to a 16-bit integer (out of range raises Overflow).
struct FractionPair {
    QString a, b, c, d;
};

struct EquivalentResult {
    QString message;       // a refusal; nothing below is set then
    bool plainBox = false; // the refusal shows in a plain box (no icon, no title of its own)
    int16_t c = 0;         // the unknown fraction: D is written before C
    int16_t d = 0;
    QString decimal;       // C/D as a decimal
    QString mixed;         // the mixed number; empty when there is none
    QString factor;        // the factor line ("÷ 2  -->"); empty when not shown
};

// Auto: A/B in lowest terms, its decimal (8 places), mixed number and the factor divided out.
EquivalentResult lowestTerms(const FractionPair& boxes);
// Calculate: A/B scaled by a whole factor to the denominator D; C must be blank. Decimal to 6 places.
EquivalentResult toDenominator(const FractionPair& boxes);
// Manual, before the factor is asked for: the refusal (a known fraction missing, B = 0, or D = 0
// with C and D both filled), or empty when the fraction can be divided.
QString manualRefusal(const FractionPair& boxes);
// Manual: divides A/B (C and D blank) or C/D (both filled) by the factor. Decimal to 5 places.
// A factor of 0 raises Division by zero.
EquivalentResult divideByFactor(const FractionPair& boxes, int16_t factor);

} // namespace arith
