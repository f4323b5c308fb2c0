#pragma once
// The radicals tool's calculation: the n-th root of a whole number simplified into a factor
// and a remaining radicand, with the root's decimal value and the tooltips that describe them.
#include <QString>
#include <cstdint>

namespace algebra {

struct Radical {
    QString actual;        // "Actual Value =  ..."
    bool italic = false;   // an imaginary value
    QString actualTip;     // tooltip of the value once the factor is known
    QString out;           // the remaining radicand; empty for a perfect root
    QString outTip;
    QString factor;        // the factor taken out ("6", "2 i", "-2", "i", "-1" or empty)
    QString factorTip;
};

// x the number under the radical, n >= 2 the root. Raises the run-time errors of the power.
Radical simplifyRadical(int32_t x, int32_t n);

// Left edge, in twips, of the strip that covers the radical's bar beyond a text of this length.
int inputCoverLeft(int length);
int outputCoverLeft(int length);

} // namespace algebra
