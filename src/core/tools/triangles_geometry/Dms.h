#pragma once
// Angles written in degrees, minutes and seconds: 30° 15' 20"
#include <QString>

namespace sct {

// The degree sign.
inline constexpr QChar kDegreeSign{0x00B0};

// Decimal degrees to the DMS text. Only the degrees carry a sign (they are the floor of the
// value); seconds are rounded to 3 places, and a rounding up to 60 carries into the minutes.
QString ToDMS(double degrees);

// A DMS text to decimal degrees, rounded to 8 places. One character (the blank) is skipped after
// the degree sign and after the apostrophe, and the last character (the '"') is never read. A
// text without a degree sign, without an apostrophe, or with nothing after "' " raises error 5,
// and so does one whose skipped characters are not those; a part that is not a number whole
// raises Type mismatch.
double ToDec(const QString& text);

} // namespace sct
