#pragma once
// Input boxes of the graphing tools: the key filter and pipeline of a box that takes a number or
// a fraction, and reading such a box.
#include "shell/NumericBox.h"

#include <QString>
#include <vector>

namespace graphing {

// Keeps digits, ".", "/", "-" and backspace; any other key code becomes 0.
void NumOnly(int& keyAscii);
// "+" moves to the next box, a second "." is dropped, then NumOnly.
std::vector<NumericBox::Step> fractionPipeline();
// FractVal; false after its "Invalid fraction" or zero-denominator message, when the caller
// stops without a result (value is then left alone). A text that is no number raises Type
// mismatch.
bool readFraction(const QString& text, double& value);

} // namespace graphing
