#pragma once
// A date picker that reads a date typed into it whole, in its month/day/year order: "12/24/2025"
// and "12242025" both give December 24, 2025. A "/" typed where the cursor already stands after
// the picker moved on by itself is taken as that move, digits of the Arabic script count as 0-9,
// and a text that can be no date is refused with the form and range the picker takes, the date
// going back to what it was before the typing began.
#include <QDateEdit>

class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // Reads what was typed since the typing began (a focus change, Enter and a button's
    // shortcut call it); false when it was refused.
    bool finishTyping();

signals:
    // A typed text was refused (its message shown) and the date put back.
    void refused();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void typeCharacter(QKeyEvent* event, QChar c);
    // Passes one character to the picker's own section editing.
    void forward(QKeyEvent* event, QChar c);
    // The date typed so far, once it has a year; refused when it is none.
    bool readTyped();
    void refuse();

    // Digits and "/" typed so far, a "/" standing for each move to the next part; empty when no
    // typing is under way.
    QString m_typed;
    bool m_typing = false;
    // The picker moved on to the next part by itself after the last digit.
    bool m_movedOn = false;
    // The next typing starts a whole date at the month (the box has just got the focus).
    bool m_wholeDate = true;
    QDate m_before;
};
