#pragma once
// An exact result as the double a window shows.
#include <QString>
#include <cstdint>
#include <gmpxx.h>

namespace rt {

// The double nearest x (an exact 0 is "0", never -0); beyond a double's range Overflow.
double shownDouble(const mpq_class& x);

// Where halves of the last place go: to the even neighbour (Round) or away from 0 (the format
// patterns, money).
enum class Halves { ToEven, AwayFromZero };

// x rounded to `places` decimals, decided on x itself (0.0005 to 3 places is 0, 0.0015 is 0.002),
// as the double nearest the rounded value; beyond a double's range Overflow. places < 0 raises
// Invalid procedure call, as Round does.
double shownRounded(const mpq_class& x, int places, Halves halves = Halves::ToEven);

// A double rounded as the decimal it reads as (its shortest decimal): for the double nearest an
// exact result such as 1.0015, the half that result is (Round on the double itself gives 1.001).
double shownRounded(double x, int places);

// shownRounded written as a window writes a number (rt::str): the rounded result as text.
QString shownRoundedText(const mpq_class& x, int places, Halves halves = Halves::ToEven);
QString shownRoundedText(double x, int places);

// x as an amount of money (the "Currency" format): cents rounded on x itself, halves away from 0.
QString shownCurrency(const mpq_class& x);

// x written as a window writes a number (rt::str, 15 significant digits), the digits decided on x
// itself, halves to the even neighbour: 0.00040122793246371449... is 0.000401227932463714, where its
// double writes ...715. Overflow beyond a double's range.
QString shownText(const mpq_class& x);

// √x rounded the same way, decided on x itself (√2.25E-10 to 5 places is 0.00002, a half that goes
// to the even neighbour). x < 0 raises Invalid procedure call.
double shownRoundedSqrt(const mpq_class& x, int places);

// FormatNum of an exact value: x rounded to n places, or in scientific notation when |x| > 100000 or
// 0 < |x| < 0.001, each decided and rounded on x itself (0.3 / 300 is 0.001 exactly, not
// 9.99999999999999E-4). Overflow beyond a double's range.
QString shownFormatNum(const mpq_class& x, int16_t n);

// FormatNum of a double as the decimal it reads as (its shortest decimal): for the double nearest
// an exact result such as 0.0010005, the half that result is.
QString shownFormatNum(double x, int16_t n);

} // namespace rt
