#pragma once
// Arithmetic that raises the run-time errors instead of producing inf or NaN.
// Every division, root, logarithm, power and narrowing in a calculation goes through here.
#include <cstdint>

namespace rt {

// Raises Overflow (6) when x is inf or NaN; otherwise returns x.
double checked(double x);

double add(double a, double b);
double sub(double a, double b);
double mul(double a, double b);
// b == 0 raises Division by zero (11), except 0/0 which raises Overflow (6).
double div(double a, double b);
// Integer division and modulo of values rounded to whole numbers first (halves to even);
// operands outside the 32-bit range raise Overflow (6), a zero divisor Division by zero (11).
double intDiv(double a, double b);
double mod(double a, double b);
// 0 to a negative power raises 5; a negative base with a fractional exponent raises 5;
// an infinite result raises 6.
double pow(double base, double exponent);
// Negative argument raises Invalid procedure call (5).
double sqrt(double x);
// Natural logarithm; x <= 0 raises 5.
double log(double x);
double exp(double x);

// Narrowing with halves to even; out of range raises Overflow (6).
int16_t toInt16(double x);
int32_t toInt32(double x);
// Double to single; a finite value out of float range raises Overflow (6).
float toSingle(double x);

// Round half to even to a whole number (the rounding of integer conversions).
double roundHalfEven(double x);

} // namespace rt
