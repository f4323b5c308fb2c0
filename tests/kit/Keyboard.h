#pragma once
// Keys sent as a keyboard sends them: a modifier's own press and release around the key it
// modifies, and each character with the modifiers the student's keyboard layout needs for it
// ("/" is Shift+7 on a German keyboard; the digits need Shift on a French one).
//
// Keys are written as text: each character is typed as itself; in braces, a named key or a
// combination: "{TAB}", "{ENTER}", "{BS}", "{DEL}", "{INS}", "{HOME}", "{END}", "{LEFT}",
// "{RIGHT}", "{UP}", "{DOWN}", "{PGUP}", "{PGDN}", "{ESC}", "{F4}", "{CTRL+V}", "{SHIFT+INS}",
// "{CTRL+SHIFT+Z}", "{SHIFT+RIGHT}", a modifier alone ("{SHIFT}", "{CTRL}", "{ALT}", "{ALTGR}",
// "{CAPSLOCK}": its press and release, nothing between), and the keypad's decimal key as a US
// keyboard types it "{KEYPAD.}" and as a German one does "{KEYPAD,}", and the keypad's Enter
// "{KEYPADENTER}".
#include <QString>

namespace kit {

enum class Layout {
    US,      // Shift for capitals and the symbols above the digits
    German,  // QWERTZ: Shift+7 for "/", AltGr for "@", "{" and the like
    French,  // AZERTY: Shift for the digits, "/" (Shift+":") and "."
};

// The layout the kit types on while the object lives (US otherwise).
class KeyboardLayout {
public:
    explicit KeyboardLayout(Layout layout);
    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

private:
    Layout m_previous;
};

// Sends the keys one after another as the window system delivers them, letting the program take
// each event (posted work included) before the next: a press is first offered to the shortcuts
// (the menu bar's letters, underlined letters, Ctrl+ keys), then reaches the control with the
// focus, or the menu while one is open. Fails the test when no control has the focus or a name
// in braces is unknown.
void pressKeys(const QString& keys);

} // namespace kit
