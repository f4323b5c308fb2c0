#pragma once
// The number routines every tool shares: rounding, degree-valued inverse functions, factorial
// and the display text of a result. Pure functions over QtCore; errors are raised as
// rt::RuntimeError.
#include <QString>
#include <cstdint>

// The pi constant of the shared routines (15 digits, as the tools' results are written with).
inline constexpr double kPi = 3.14159265358979;

// n! as a double; 1 for n <= 1; raises Overflow past 170.
double Factorial(int16_t n);
// Rounds half away from zero, writes the result back into x and returns it; raises Overflow
// outside the 32-bit range.
int32_t RoundNum(double& x);
// Inverse functions in degrees; |x| > 1 raises Invalid procedure call.
double ArcSinD(double x);
double ArcCosD(double x);
double ArcTanD(double x);
// x rounded to n places, or in scientific notation when |x| > 100000 or 0 < |x| < 0.001.
QString FormatNum(double x, int16_t n);

// What FractVal found wrong with a fraction; its message is the caller's to show.
enum class FractError { None, Invalid, ZeroDenominator };
struct FractValue {
    double value = 0;  // 0 whenever error is set
    FractError error = FractError::None;
};
// A number or a fraction "a/b" (blanks allowed around either part); an empty text is 0. More
// than one slash is Invalid, a denominator of 0 is ZeroDenominator. A part that is not a number
// raises Type mismatch, a quotient out of range Overflow.
FractValue FractVal(const QString& text);
// The message a window shows for a refused fraction ("" for None).
QString fractMessage(FractError error);
