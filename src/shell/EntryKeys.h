#pragma once
// Whether a key pressed in a box starts a new entry there, for the tools that empty their other
// boxes and their answer as soon as a key goes into one box (the wave converter, the parallel
// lines).
class QKeyEvent;

// False for the keys that only pass through a box or belong to something else: Tab and Shift+Tab
// move on, Enter presses the window's default button, a modifier pressed alone is the start of
// another key, and Alt with a letter is a button's or a menu's. None of them may throw away the
// answer the student is reading or about to print. Every other key (a character, Backspace, an
// arrow) starts a new entry.
bool startsNewEntry(const QKeyEvent& key);
