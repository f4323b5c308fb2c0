#pragma once
// The reading of a box whose leading number must be its whole text.
#include <QString>

namespace rt {

// The leading-number reading (val) of a text that must be one number whole: blanks around are
// allowed and a blank text is 0, as val reads it; anything else that is not one number whole
// ("1-2", "5E", "1 2", "NaN") raises Type mismatch rather than reading its first number, and a
// number out of range raises Overflow.
double wholeVal(const QString& text);

} // namespace rt
