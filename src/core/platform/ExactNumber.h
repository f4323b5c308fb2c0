#pragma once
// Typed numbers as the exact values they stand for, and the doubles nearest exact values.
#include <QString>
#include <gmpxx.h>
#include <string>

namespace rt {

// The exact value of a number text as toDouble reads it: "0.1" is one tenth, "4E10" forty
// thousand million. Text that toDouble refuses is refused the same way.
mpq_class exactNumber(const QString& text);
// (-1)^negative × digits × 10^exponent, digits a run of 0-9.
mpq_class exactDecimal(bool negative, const std::string& digits, long exponent);
// 10^exponent exactly; a negative exponent gives 1 / 10^-exponent.
mpq_class powerOfTen(long exponent);

// The double nearest x, halves to even (the double a decimal text of x reads as); infinite
// beyond a double's range, 0 (never -0) below its smallest.
double nearestDouble(const mpq_class& x);

// Whether every number from low to high has the same nearest double, and which; a number beyond
// a double's range has an infinite one.
bool sharedNearestDouble(const mpq_class& low, const mpq_class& high, double& nearest);
// The same for the square roots of the numbers from low to high (0 for any below 0).
bool sharedNearestSqrt(const mpq_class& low, const mpq_class& high, double& nearest);

} // namespace rt
