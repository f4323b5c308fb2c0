#pragma once
// Factoring a x^3 + b x^2 + c x + d with whole-number coefficients: the common factor and sign,
// the integer zeros found by trying every candidate, synthetic division and the three result
// texts. All arithmetic is 16-bit where the tool's texts depend on it; an overflow raises 6.
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace factoring {

struct CubicFactoring {
    QString zeros;   // lblZeros
    QString factor;  // lblOut
    QString info;    // lblInfo
    std::vector<int16_t> zerosFound;  // ascending
    // The quotient row of the last synthetic division (q0, q1, q2, remainder): what the
    // hand-off to the quadratic-roots tool writes when exactly one zero was found.
    std::array<int16_t, 4> quotient{};
};

// a must not be 0 (the window refuses it).
CubicFactoring factorCubic(int16_t a, int16_t b, int16_t c, int16_t d);

} // namespace factoring
