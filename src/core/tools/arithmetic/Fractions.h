#pragma once
// Fractions shared by the fraction tools: lowest terms and the texts of a fraction and of a
// mixed number.
#include <QString>
#include <cstdint>

namespace arith {

// Greatest common divisor of two non-negative numbers (gcd(0, b) = b).
int32_t gcd(int32_t a, int32_t b);

// Reduces n/d to lowest terms in place and returns the factor divided out (1 when none).
// A fraction with a part of 0 or less stays as it is: a zero numerator keeps its denominator.
int32_t reduce(int32_t& n, int32_t& d);

// n/d reads as a mixed number: n is not a multiple of d and n >= d.
bool isMixed(int32_t n, int32_t d);
// "whole<blanks>remainder/d", the whole part and remainder truncated toward zero (7/2 with
// three blanks: "3   1/2"). d must not be 0.
QString mixedText(int32_t n, int32_t d, int blanks);
// "n/d".
QString fractionText(int32_t n, int32_t d);

} // namespace arith
