#pragma once
// Input boxes of the equation tools: the key filters, which differ only in the characters each
// tool lets through besides the digits and backspace.
#include <QString>

namespace equations {

// Keeps the digits, backspace and the characters of `extra`; any other key code becomes 0.
void keepOnly(int& keyAscii, const char* extra);

// The characters each tool's boxes take besides the digits.
inline constexpr const char* kSignedFractionOrExponent = "./-Ee";  // linear systems, quadratic roots
inline constexpr const char* kSignedFraction = "./-";             // completing the square
inline constexpr const char* kSignedExponent = ".-Ee";            // cubic equations

} // namespace equations
