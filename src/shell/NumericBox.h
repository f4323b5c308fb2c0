#pragma once
// A text box that takes a number: select-all on focus, the window's key pipeline on each typed
// character, the edit commands kept in step on mouse release, Enter pressing the default button.
#include <QLineEdit>
#include <functional>
#include <vector>

class NumericBox : public QLineEdit {
    Q_OBJECT
public:
    // The steps a window may ask for, run in the order it lists them.
    enum Step {
        UpperE,       // "e" becomes "E"
        StarTypesE,   // "*" sends the keystroke "E" (filtered again when it arrives)
        PlusTabs,     // "+" sends "{TAB}": focus moves to the next control
        OneDecPoint,  // a second "." is dropped
        Digits,       // only digits, "." and backspace
        Filter,       // the window's own filter (setFilter)
    };
    using KeyFilter = std::function<void(int& keyAscii)>;

    explicit NumericBox(QWidget* parent = nullptr);

    void setPipeline(std::vector<Step> steps) { m_steps = std::move(steps); }
    void setFilter(KeyFilter filter) { m_filter = std::move(filter); }
    // Whether focus-in also runs SetEditState (some windows do).
    void setEditStateOnFocus(bool on) { m_editStateOnFocus = on; }

    // The standard pipeline: e->E, * types E, + tabs, one decimal point, then the filter.
    static std::vector<Step> standardPipeline(Step filter = Digits);

signals:
    // Enter was pressed in the box: the window presses its default button.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::vector<Step> m_steps;
    KeyFilter m_filter;
    bool m_editStateOnFocus = false;
};

// Sends a keystroke after the current key press is done: "{TAB}", "{END}", or one character.
// Sent while a number box handles a key, it goes to that box; otherwise to the control that has
// the focus.
void SendKeys(const QString& keys);
