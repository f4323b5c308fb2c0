#pragma once
// Numbers to and from text: strict and leading-number reading, standard text, rounding and
// format patterns.
#include <QLocale>
#include <QString>
#include <cstdint>
#include <string>

namespace rt {

// The locale used for number text: the program's default locale (QLocale()), which follows the
// system's unless a test sets one.
QLocale numberLocale();

// The separators of number text, typed and shown: the locale's own, except where the locale
// writes digits other than 0-9; there "." and ",", so that every number shown can be typed back.
QChar decimalPoint();
QString groupSeparator();

// Number text in the digits of the Arabic script, as the program writes it: Arabic-Indic
// (U+0660..0669) and Persian (U+06F0..06F9) digits as 0-9, and the Arabic decimal separator
// (U+066B) as decimalPoint(). Any other character is left as it is. Every reading below does
// this first, and number boxes do it to each key typed or pasted.
QChar asciiNumberChar(QChar c);
QString asciiNumberText(const QString& text);
// Text with every decimal digit of another script (Arabic-Indic, Persian, Devanagari, and those
// beyond 16 bits such as Adlam) written as 0-9, the digits of every number the program writes.
// For texts Qt's locale data writes: times, dates.
QString latinDigits(const QString& text);

// How every box and prompt is read. The decimal point is decimalPoint() or "." (the key that
// types it). A group separator is never read inside a number: text with one between digits
// raises Type mismatch (13), so "1,5" is neither 15 nor 1.5. Where the group separator is "."
// too, "." is the decimal point except in a whole group of three after one to three digits
// ("1.234", "1.234,5"), which is refused: "2.5" is two and a half, never 25. (GroupSeparators.h
// tells whether a text holds one.)
//
// Strict conversion: optional blanks around, optional sign, such digits, optional exponent E/e
// with optional sign, or &H / &O prefixes for hex / octal. Anything else, or empty text, raises
// Type mismatch (13). Out of range raises Overflow (6). Integer targets round halves to even.
double toDouble(const QString& text);
float toSingle(const QString& text);
int16_t toInt16(const QString& text);
int32_t toInt32(const QString& text);
// True when toDouble would succeed.
bool isNumeric(const QString& text);

// A number text that toDouble reads, as the exact value it stands for: (-1)^negative digits x
// 10^exponent, digits a run of 0-9 (a hex or octal text gives its value's decimal digits). Text
// that toDouble refuses is refused the same way.
struct DecimalText {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};
DecimalText decimalText(const QString& text);

// Leading-number parse: blanks skipped, the longest number at the start (the same decimal
// point, exponent allowed, &H/&O prefixes allowed); 0 when there is none. A group separator
// inside that number raises Type mismatch (13) as above.
double val(const QString& text);

// Standard text of a number: double as %.15G, single as %.7G, with decimalPoint(); negative
// zero is written "0".
QString str(double x);
QString str(float x);
// A whole number as plain decimal digits.
QString str(int x);
QString str(long long x);

// Round(x, n): scale by 10^n, round halves to even, scale back. n < 0 raises 5.
double round(double x, int places = 0);

// Pattern formatting: "0.0####E+0", "00", "#00", "#,###",
// "0.00", "#,##0.00" and the like. Halves round away from zero. Named formats "Currency",
// "Fixed", "Standard", "Percent", "General Number", "Scientific" are understood too. Numbers use
// decimalPoint() and groupSeparator(). "Currency" writes the amount the same way (0-9, groups of
// three, two decimals whatever the currency's own) within the locale's currency symbol and
// negative form: "1.234,50 €", "($1,234.50)".
QString format(double x, const QString& pattern);

// Number text as a settings file keeps it, the same whatever the locale: digits 0-9 and "." as
// decimal point. Text that is not a number is kept as it is.
QString storedNumber(const QString& text);
// Stored number text as a box shows it in this locale. Reads the stored form and the older one
// written with the separator of the locale of its day ("2,5" from a German run).
QString shownNumber(const QString& stored);

} // namespace rt
