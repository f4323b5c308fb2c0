#pragma once
// The key steps a box runs on each character typed or pasted into it. Typing and pasting share
// one pipeline, so what cannot be typed into a box cannot be pasted into it either.
#include <QString>
#include <functional>
#include <vector>

class QWidget;

class KeyFilteredBox {
public:
    // The steps a window may ask for, run in the order it lists them. In a box that takes
    // numbers, digits of the Arabic script reach them as 0-9 (rt::asciiNumberChar), and the
    // decimal key reaches them as "." and is typed as the locale's decimal separator
    // (DecimalKeyIn/Out); a box with no steps does just that.
    enum Step {
        UpperE,       // "e" becomes "E"
        StarTypesE,   // "*" sends the keystroke "E" (filtered again when it arrives)
        PlusTabs,     // "+" sends "{TAB}": focus moves to the next control
        OneDecPoint,  // a second decimal point is dropped
        Digits,       // only digits, "." and backspace
        Filter,       // the window's own filter (setFilter)
    };
    // May change the key or drop it by setting it to 0.
    using KeyFilter = std::function<void(int& keyAscii)>;

    virtual ~KeyFilteredBox() = default;

    void setPipeline(std::vector<Step> steps) { m_steps = std::move(steps); }
    void setFilter(KeyFilter filter) { m_filter = std::move(filter); }
    // The standard pipeline: e->E, * types E, + tabs, one decimal point, then the filter.
    static std::vector<Step> standardPipeline(Step filter = Digits);
    // The pipeline of a box that takes a decimal: + tabs, one decimal point, then the filter.
    static std::vector<Step> decimalPipeline() { return {PlusTabs, OneDecPoint, Filter}; }

    // Pastes text over the selection as typing it would: each character through the steps
    // (Edit > Paste, Ctrl+V, the middle button, the context menu and a drop all come here).
    virtual void pasteText(const QString& text) = 0;

    // True while pasted text runs through the steps: a keystroke a step sends is dropped then,
    // and a filter that runs a command on a typed key (a "+" that adds, say) leaves it alone.
    static bool pasting();

protected:
    bool hasPipeline() const { return !m_steps.empty(); }
    // Whether the box takes numbers (its decimal key types the locale's separator) rather than text.
    void setTakesNumbers(bool on) { m_numbers = on; }
    // Whether typed keys go through typedKey: a box with steps, or one that takes numbers.
    bool filtersKeys() const { return !m_steps.empty() || m_numbers; }
    // One typed character through the steps; `text` is the box's text as a step reads it, and
    // `keypad` tells a key of the numeric keypad. Returns the key to type, 0 when a step dropped
    // it (`droppedBy`, when given, then names the step).
    int typedKey(int key, const QString& text, bool keypad = false, Step* droppedBy = nullptr) const;

    // What a paste keeps of its text, and the first character the steps dropped.
    struct Pasted {
        QString kept;
        qsizetype dropped = -1;  // where that character stands in the pasted text; -1 when none
        Step droppedBy = Filter; // the step that dropped it
    };
    // The pasted text as typed between `before` and `after`. A tab or a line break is a key, not
    // a character, where it is typed: a box with steps drops them.
    Pasted pastedText(const QString& text, const QString& before, const QString& after) const;

private:
    std::vector<Step> m_steps;
    KeyFilter m_filter;
    bool m_numbers = false;
};

// Sends a keystroke after the current key press is done: "{TAB}", "{END}", or one character.
// Sent while a box handles a key press, it goes to that box (so it works while the window is not
// the active one); otherwise to the control that has the focus. Nothing is sent while a paste
// runs through the steps.
void SendKeys(const QString& keys);

// Keystrokes sent while a box handles a key press wait for the end of that key press and are
// then delivered at once, before any key the user typed after it: fast typing ("12+34") keeps
// its order. A box holds one of these, naming itself, for the length of each key press.
class KeyPressScope {
public:
    explicit KeyPressScope(QWidget* receiver);
    ~KeyPressScope();
    KeyPressScope(const KeyPressScope&) = delete;
    KeyPressScope& operator=(const KeyPressScope&) = delete;
};
