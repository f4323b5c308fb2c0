#pragma once
// Input boxes of the equation tools: the characters each tool's boxes take besides the digits and
// backspace (the filter itself is the shell's KeepOnly), and the head of their text reports.
#include <QStringList>

namespace equations {

inline constexpr const char* kSignedFractionOrExponent = "./-Ee";  // linear systems, quadratic roots
inline constexpr const char* kSignedFraction = "./-";             // completing the square
inline constexpr const char* kSignedExponent = ".-Ee";            // cubic equations
inline constexpr const char* kSigned = "-";                       // factoring

// Two empty lines, the title, "with coefficients [a,b,c] = [a , b , c]", `blankLines` empty lines,
// then the lines of the result text.
QStringList coefficientReport(const QString& title, const QStringList& coefficients, int blankLines,
                              const QString& result);

} // namespace equations
