#pragma once
// A date picker whose text is month/day/year, edited as the student types it: a digit replaces
// the selected part (the month when the whole date is selected, as when the box is entered) or
// goes in at the cursor (starting its part anew where the part has no room), the box moves on to
// the next part once one is full or "/" is typed (a "/" in the year changes nothing), a click
// selects the part clicked, Backspace and Delete take digits away and leave the "/". A pasted
// text that is a whole date by itself is that date wherever the cursor stands; any other paste
// goes in place of the selection (digits into a part) and the text it makes is read whole, as
// every date typed into the dates tools is read. Every key reaches the text through the box: the
// standard edit keys (cut, copy, paste, select all, undo, redo) work on the selection, a
// character is the one the keyboard layout makes whatever modifiers it took, and a key the box
// has no use for (a modifier alone among them) changes nothing. What the box reads is always the
// text it shows: when the year's fourth digit is typed and when the typing ends (Tab, Enter,
// leaving the box, a button). A key that can make no date, or a text that is no date in the
// box's range, is refused with the form and range the box takes; a refused key puts back the
// last date the box showed, a refused paste leaves the box as it was.
// Its calendar drops down from the arrow, or from F4 or Alt and Up or Down; the same keys and Enter
// close it with the day it shows, Escape with the date it dropped down from.
#include "tools/dates_finance/DateEntry.h"

#include <QDateEdit>
#include <optional>
#include <vector>

class DateBox : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);

    // Reads the text typed since the typing began (a focus change, Enter and a button's shortcut
    // call it); false when it was refused.
    bool finishTyping();

signals:
    // A typed text was refused (its message shown) and the date put back.
    void refused();
    // The text shown changed by a key, a paste, a cut or an undo, before any date is read from it.
    void textEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The text and selection the box shows, and a change of them shown without the picker's own
    // section editing seeing it.
    dates::DateEntry entry() const;
    void display(const dates::DateEntry& entry);
    void selectWholeText();
    void typeCharacter(QChar c);
    void erase(bool backward);
    void cut();
    void paste(const QString& text);
    // Steps back (or forward again) through the texts the box's own edits made.
    void undo();
    void redo();
    // The standard edit a key sequence is on this platform (Ctrl+V, Shift+Insert, ...); false
    // when it is none.
    bool editByKey(QKeyEvent* event);
    // A key or mouse event the text handles itself (moving the cursor, selecting with the mouse),
    // its text unchanged: the typing goes on from the new cursor.
    void moveOnText(QEvent* event);
    void mouseOnText(QEvent* event);
    // The date a text holds within the box's range, read as every date box reads it.
    std::optional<QDate> readDate(const QString& text) const;
    // The picker takes a date the box read, the typing going on (not a date set from outside).
    void takeDate(const QDate& read);
    void showDate(const QDate& date);
    // Remembers the text before an edit changes it, for undo.
    void rememberForUndo();
    // Shows a text an undo or redo gives back, reading it when it is a whole date.
    void showEdited(const dates::DateEntry& edited);
    void refuse();
    void tellRefused();
    // Ends the typing and puts the picker's own current part where the cursor is, for the keys and
    // the wheel the picker handles itself (stepping a part, opening the calendar).
    bool finishForPicker();
    // Gives the box its calendar before the calendar first drops down.
    void readyCalendar();
    // Drops the calendar down from the keyboard (F4, Alt+Down, Alt+Up), as a click on the arrow does.
    void dropCalendarDown();
    // An event of the calendar's drop-down: Escape puts back the date it dropped down from.
    void watchDropDown(const QEvent* event);
    // A key in the calendar's days that closes the drop-down with the day shown; false for others.
    bool closeDropDownByKey(const QEvent* event);

    bool m_typing = false;
    // The box itself is showing a date it read (the typing goes on).
    bool m_showingDate = false;
    // The last digit filled its part and the box moved on by itself.
    bool m_movedOn = false;
    bool m_calendarReady = false;
    QDate m_dateAtDrop;
    // The texts before each of the box's own edits, and those undone since.
    std::vector<dates::DateEntry> m_undo;
    std::vector<dates::DateEntry> m_redo;
};
