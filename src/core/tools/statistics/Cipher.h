#pragma once
// The multiply-and-add code modulo 41 over an alphabet of 41 symbols: A-Z (1-26), "," "." "_"
// (a blank reads as "_") ":" "?" (27-31) and the digits 0-9 (32-41).
#include <QString>
#include <cstdint>

namespace stats {

inline constexpr int kCipherModulus = 41;
// The keys the window accepts: every multiplier then has an inverse modulo 41.
inline constexpr int kMinMultiplier = 1;
inline constexpr int kMaxMultiplier = 40;
inline constexpr int kMinAddend = 0;
inline constexpr int kMaxAddend = 40;

// The number of a character, 1 to 41; 0 when it is not in the alphabet (lower case included).
int symbolNumber(QChar c);
// The index of the first character not in the alphabet, or -1.
qsizetype firstInvalid(const QString& text);

// Both need a valid text and keys inside the ranges above. Encoding writes a blank as "_",
// decoding writes "_" as a blank.
QString encode(const QString& text, int multiplier, int addend);
// Decoding multiplies by the inverse of the multiplier modulo 41, so it undoes encode for
// every key in range.
QString decode(const QString& text, int multiplier, int addend);

// The text broken after every 60th character, as the report prints it.
QStringList reportLines(const QString& text);

// The alphabet as the window shows it, three blanks between symbols.
QString alphabetCaption();

} // namespace stats
