#pragma once
// The quantities verdicts are made on, in exact rationals: a verdict on typed numbers (a kind, a
// sign, zero or not, equal or not) is decided on the values the texts spell, never on their
// binary approximations, where 0.1 + 0.2 is not 0.3.
#include <QString>
#include <gmpxx.h>
#include <vector>

namespace rt {

// A box's text as the exact value it spells, a blank text being 0, as wholeVal reads it; text
// that wholeVal refuses is refused the same way.
mpq_class wholeExact(const QString& text);

// The exact value of the shortest decimal that reads back as x: 1/10 for the double nearest 0.1.
// For a value held only as a double (a stored setting, a hand-off from another window) whose text
// was a short decimal; where the text is at hand, exactNumber reads it as typed.
mpq_class shortestDecimal(double x);

// The greatest whole number not above x (-1 for -0.5).
mpz_class floorOf(const mpq_class& x);

// a / b, refused as rt::div refuses it: Division by zero for b = 0, Overflow for 0 / 0.
mpq_class exactQuotient(const mpq_class& a, const mpq_class& b);

// b² − 4ac.
mpq_class discriminant(const mpq_class& a, const mpq_class& b, const mpq_class& c);

// The determinant of a square matrix (rows of equal length), by elimination in rationals.
mpq_class determinant(std::vector<std::vector<mpq_class>> rows);

// The double nearest √x, rounded once: a perfect square's root is exact (√0.0225 is 0.15).
// x < 0 raises Invalid procedure call, a root beyond a double's range Overflow.
double nearestSqrt(const mpq_class& x);

} // namespace rt
