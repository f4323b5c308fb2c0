#pragma once
// Roman numerals: writing a whole number (as many M as the thousands need, so up to 10,239 and
// beyond), and the lenient reading of a numeral with its refused forms.
#include <QString>
#include <cstdint>

namespace conversions {

// The numeral of n; 0 gives an empty text. A negative n raises Invalid procedure call.
QString ConvertToRomanNumerals(int32_t lngNumber);

// The value of a numeral (case-sensitive capitals), or -1 when it is refused: "DD", "LL", "VV",
// "CCCC", "XXXX" or "IIII" anywhere, a subtraction other than IV, IX, XL, XC, CD and CM, a pair
// followed by its own first letter or by a letter not smaller than its second, or any character
// that is not one of the seven letters. A value past 2,147,483,647 raises Overflow.
int32_t ConvertFromRomanNumerals(const QString& strRoman);

// The value of a letter code 1 (I) to 7 (M); 0 for any other code.
int32_t ConvVal(int16_t intVal);

// One step of the reading at position I: adds the letter's value, or the value of the
// subtractive pair it starts (then I moves past the pair), or sets tmpVal to -1.
void GetTmpVal(int16_t intChar, int16_t intNextChar, int16_t intNextChar1, int64_t& tmpVal, int32_t& I,
               int16_t intValue);

} // namespace conversions
