#pragma once
// A text put into a box the three ways a user puts one there: by keys, by a paste, and set whole
// as a screen reader sets it. Tests of what a window reads from a box run each way the box lets
// the text in.
#include <QString>

class QWidget;

namespace kit {

class App;

enum class Entry { Keys, Paste, Accessibly };
inline constexpr Entry kEntries[] = {Entry::Keys, Entry::Paste, Entry::Accessibly};

const char* entryName(Entry entry);

// The box's whole text replaced as a screen reader does, through its editable-text interface.
void setAccessibly(QWidget* window, const QString& box, const QString& text);

// Empties the box, then puts the text in it the given way (a text with a tab or line break is
// not typed: those keys move on or press a button) and clears the messages that shown (a refused
// paste's). True when the box then holds the text as it was given.
bool enter(App& app, QWidget* window, const QString& box, const QString& text, Entry entry);

// The message of a box read whole whose text is more than a number.
QString notANumber(const QString& caption);

} // namespace kit
