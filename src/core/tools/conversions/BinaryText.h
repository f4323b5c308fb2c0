#pragma once
// Binary texts of whole numbers, shared by the base converter and the logic tool: the bits of a
// number padded and grouped so that each group lines up with one hexadecimal or octal digit.
#include <QString>
#include <cstdint>

namespace conversions {

// Pads with leading zeros to a multiple of groupSize, then joins the groups by one blank.
// An empty text stays empty.
QString groupBits(QString bits, int groupSize);

// The grouped binary text of num. Zero is written as one group of zeros ("0000" or "000"), so
// the binary result is never blank; a negative number has no binary text here (empty).
QString DecToBin(int32_t num, int groupSize = 4);

// A typed binary text padded and grouped by four, typed leading zeros kept.
QString PadNum(const QString& bits);

// The bits of num inverted and led by 1s (at least two) to a multiple of four, grouped by four:
// the two's-complement text of NOT num. NOT 0 is "1111".
QString Invert(int32_t num);

// The value of a binary text in 16 bits: each character counts with its own value, so typed
// digits count 0 or 1; blanks around are no part of it, and a character that is no digit raises
// Type mismatch. Above 32,767 raises Overflow.
int16_t BinToDec(const QString& bits);

// The same reading into 32 bits (the base converter's binary box); above 2,147,483,647 raises
// Overflow.
int32_t BinToLong(const QString& bits);

// A text of digits in base 8 or 16 (no prefix, no sign) as a value of 0 to 2,147,483,647.
// A character that is no digit of the base raises Type mismatch, a larger value Overflow.
int32_t readRadix(const QString& digits, int base);

} // namespace conversions
