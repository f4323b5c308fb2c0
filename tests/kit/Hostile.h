#pragma once
// The hostile texts every robustness test types and pastes into the boxes: one list, so that a
// text that once found a fault keeps being tried everywhere.
#include <QStringList>

namespace kit {

// Empty and blank texts, lone signs and points, numbers past every range (double, single,
// 16- and 32-bit), denormals, negative zero, fractions with a zero, text, hex and octal, group
// separators, "nan" and "inf" in their spellings, tabs and line breaks, digits of other
// scripts, and a 5,000-digit number.
const QStringList& hostileTexts();

} // namespace kit
