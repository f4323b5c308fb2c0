#pragma once
// A decimal typed as its integer part and digit groups, turned into a fraction in lowest terms:
// terminating ("NR"), all digits repeating ("XX"), or a non-repeating part followed by a
// repeating part ("XY").
#include <QString>
#include <cstdint>

namespace arith {

struct DecimalDigits {
    QString kind;       // "NR", "XX" or "XY"
    QString integer;    // the integer part
    QString nonRepeat;  // the non-repeating digits (used for "XY" only)
    QString digits;     // all digits after the point ("NR") or the repeating group
};

struct DecimalFraction {
    QString message;   // a refusal; nothing else is set then
    QString decimal;   // the decimal written out, e.g. "0.166...  = "
    QString fraction;  // "2  1/4", "1/6"
    int32_t intPart = 0;
    int32_t num = 0;
    int32_t den = 0;
};

// A box of the chosen kind left empty is refused; the box that kind does not show is not
// looked at. A number or denominator beyond 32 bits raises Overflow, text that is not a number
// Type mismatch.
DecimalFraction decimalToFraction(const DecimalDigits& input);

} // namespace arith
