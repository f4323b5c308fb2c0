#pragma once
// Key filters the algebra tools' number boxes share; each sets a refused key code to 0.
namespace algebra {

// Digits, the slash, ".", "-", "e", "E" and backspace (complex numbers, logarithms).
void NumOnlyWithSlash(int& keyAscii);
// Digits, ".", "-", "e", "E" and backspace (matrices, synthetic division).
void NumOnlyWithExponent(int& keyAscii);
// Digits, ".", "-" and backspace (polynomial multiplication).
void NumOnlyPlain(int& keyAscii);

} // namespace algebra
