#pragma once
// Factoring a x^2 + b x + c over the whole numbers: the common factor of a binomial, the
// difference of two squares, and the trinomial by listing every trial pair of binomials.
// Run-time errors (a coefficient beyond the 16- or 32-bit range of a step) are raised.
#include <QString>
#include <cstdint>

namespace factoring {

// The text of the result box and its colour (&HBBGGRR). Lines are joined by CR LF.
struct FactorText {
    QString text;
    uint32_t colour = 0;
};

inline constexpr uint32_t kMagenta = 0xFF00FF;
inline constexpr uint32_t kBlue = 0xFF0000;
inline constexpr uint32_t kRed = 0xFF;

// True when p is the square of a whole number (0 is; a negative p is not). The root is
// searched with a 16-bit counter: p of 32767^2 or more raises Overflow.
bool isPSq(double p);
// The factoring tool's prime test: 1 counts as prime, 0 and below do not.
bool AmIPrime(int32_t checkMe);

// a must not be 0 (the window refuses it). b = 0 tests a difference of two squares, c = 0
// takes the common factor out of a x^2 + b x, otherwise the trinomial is listed.
FactorText factor(double a, double b, double c);

} // namespace factoring
