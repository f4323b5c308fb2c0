#pragma once
// The key filters of number boxes: each keeps some key codes and sets any other to 0, and the
// named sets of characters that boxes take besides the digits and backspace.

namespace keys {
inline constexpr const char* kWhole = "";                            // whole numbers
inline constexpr const char* kSigned = "-";                          // signed whole numbers
inline constexpr const char* kSignedDecimal = ".-";                  // signed decimals
inline constexpr const char* kSignedExponent = ".-eE";               // signed decimals with an exponent
inline constexpr const char* kSignedFraction = "./-";                // signed decimals or fractions
inline constexpr const char* kSignedFractionOrExponent = "./-eE";    // either, or with an exponent
} // namespace keys

// Keeps digits, "." and backspace.
void DigitsOnly(int& keyAscii);
// Keeps the digits, backspace and the characters of `extra` (one of the sets above, as a rule).
void KeepOnly(int& keyAscii, const char* extra);
