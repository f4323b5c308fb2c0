#pragma once
// The key filter of the graphing tools' boxes, which take a number or a fraction.
namespace graphing {

// Keeps digits, ".", "/", "-" and backspace; any other key code becomes 0.
void NumOnly(int& keyAscii);

} // namespace graphing
