#pragma once
// Numbers to and from text: strict and leading-number reading, standard text, rounding and
// format patterns.
#include <QLocale>
#include <QString>
#include <cstdint>

namespace rt {

// The locale used for number text; the program's default locale unless a test sets one.
QLocale numberLocale();

// Strict conversion: optional blanks around, optional sign, digits with the locale's decimal
// separator (group separators between digits allowed), optional exponent E/e with optional
// sign, or &H / &O prefixes for hex / octal. Anything else, or empty text, raises Type
// mismatch (13). Out of range raises Overflow (6). Integer targets round halves to even.
double toDouble(const QString& text);
float toSingle(const QString& text);
int16_t toInt16(const QString& text);
int32_t toInt32(const QString& text);
// True when toDouble would succeed.
bool isNumeric(const QString& text);

// Leading-number parse: blanks skipped, the longest number at the start ("." as decimal point,
// exponent allowed, &H/&O prefixes allowed); 0 when there is none.
double val(const QString& text);

// Standard text of a number: double as %.15G, single as %.7G, with the locale's decimal
// separator; negative zero is written "0".
QString str(double x);
QString str(float x);
// A whole number as plain decimal digits.
QString str(int x);
QString str(long long x);

// Round(x, n): scale by 10^n, round halves to even, scale back. n < 0 raises 5.
double round(double x, int places = 0);

// Pattern formatting: "0.0####E+0", "00", "#00", "#,###",
// "0.00", "#,##0.00" and the like. Halves round away from zero. Named formats "Currency",
// "Fixed", "Standard", "Percent", "General Number", "Scientific" are understood too.
QString format(double x, const QString& pattern);

} // namespace rt
