#pragma once
// The key filters of number boxes: each keeps some key codes and sets any other to 0.

// Keeps digits, "." and backspace.
void DigitsOnly(int& keyAscii);
// Keeps the digits, backspace and the characters of `extra`. DigitsOnly is KeepOnly(key, ".").
void KeepOnly(int& keyAscii, const char* extra);
