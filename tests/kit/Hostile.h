#pragma once
// The hostile texts every robustness test types and pastes into the boxes: one list, so that a
// text that once found a fault keeps being tried everywhere.
#include <QStringList>

namespace kit {

// Empty and blank texts, lone signs and points, numbers past every range (double, single,
// 16- and 32-bit), denormals, negative zero, fractions with a zero, text, hex and octal, group
// separators, "nan" and "inf" in their spellings, tabs and line breaks, digits of other
// scripts, and a 5,000-digit number. Each found a fault somewhere once.
const QStringList& hostileTexts();

// Typing costs a turn of the event loop per key: a text longer than this is pasted or written by
// code, never typed key by key.
inline constexpr int kLongestTyped = 400;

} // namespace kit
