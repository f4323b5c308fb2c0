#pragma once
// The parts of a colour as the colour tool reads and writes them: whole numbers 0 to 255, their
// hexadecimal text, the colour number R + 256 G + 65536 B, and the steps to multiples of 16.
#include <QString>
#include <array>
#include <optional>

namespace rgb {

using Parts = std::array<int, 3>;  // red, green, blue

inline constexpr double kLargestColour = 16777215;

// A part held to 0..255 (halves to even).
int clampPart(double value);
// "0" to "FF", capitals, no leading zeros.
QString hexText(int part);
// The hexadecimal number a text is, as colours are written: digits 0-9 and A-F in either case,
// after an optional "#" ("#ff" is 255), with blanks around. A blank text or "#" alone is 0; very
// long texts give a number above 255. A text that is more than that ("1.5", "1-2", "1 2") is
// none: nullopt, never its first digits.
std::optional<double> hexValue(const QString& text);
int colourNumber(const Parts& parts);
// The parts of a colour number 0..16777215 (rounded to a whole number first).
Parts partsOf(double colourNumber);
// The next multiple of 16 below / above, kept within 0..255.
int roundDown(int part);
int roundUp(int part);
// "RGB ( 255, 0, 0 )" CR LF "DEC ( 255 )"
QString describe(const QString& red, const QString& green, const QString& blue, int colourNumber);

} // namespace rgb
