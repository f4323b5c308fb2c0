#pragma once
// What a month/day/year date box holds while a date is typed into it: a text of three parts (the
// month and day of up to two digits, the year of up to four) between two fixed "/", and the range
// the student has selected or the cursor. Each edit works on the text the box shows, so what the
// box reads in the end is exactly what it showed.
#include <QDate>
#include <QString>
#include <algorithm>

namespace dates {

class DateEntry {
public:
    // The date as the box shows it ("12/24/2025"), selected whole.
    explicit DateEntry(const QDate& date);
    // A text the box shows with the range from anchor to cursor selected (the cursor alone when
    // they are equal); movedOn: the last digit filled its part and the box went on to the next.
    DateEntry(const QString& text, int anchor, int cursor, bool movedOn = false);

    // Whether a text has the box's shape: digits 0-9 in three parts of at most 2, 2 and 4 digits
    // between two "/".
    static bool fits(const QString& text);

    const QString& text() const { return m_text; }
    int selectionStart() const { return std::min(m_anchor, m_cursor); }
    int selectionEnd() const { return std::max(m_anchor, m_cursor); }
    int anchor() const { return m_anchor; }
    int cursor() const { return m_cursor; }
    bool movedOn() const { return m_movedOn; }
    // The whole text is selected: the next digit starts a new date at the month.
    bool wholeSelected() const;

    // The part (0 month, 1 day, 2 year) a position of the text lies in.
    int partAt(int position) const;
    // Selects the part a position lies in (a click on it), or the whole text.
    void selectPartAt(int position);
    void selectAll();

    enum class Typed {
        Refused,   // the text could then be no date: nothing changed
        Kept,      // the text or the selection changed, or nothing did (a "/" in the year)
        YearFull,  // the digit completed a four-digit year: the date can be read
    };
    // A character typed: a digit 0-9 replaces the selection (the month when the whole text is
    // selected) or goes in at the cursor, where its part has no room for another digit it starts
    // the part anew, and once its part can take no more digits the next part is selected; "/"
    // ends the part the selection starts in (or the cursor is in) as it is and selects the next
    // (right after the box moved on by itself it is that move), and in the year changes nothing.
    // Anything that leaves a part that no date can have (a month of 13, a day of 00, a "/" after
    // an empty part) is refused.
    Typed type(QChar c);
    // Backspace (backward) or Delete: the selected digits go, or the digit before (after) the
    // cursor, passing over a "/"; the "/" themselves stay.
    void erase(bool backward);
    // The text a paste makes: the pasted text in place of the selection (of the whole text when
    // it is selected whole).
    QString pasted(const QString& clip) const;

private:
    // "/" typed.
    Typed moveOn();
    int partStart(int part) const;
    int partEnd(int part) const;
    QString part(int part) const;
    // The most digits a part holds: 2 for the month and day, 4 for the year.
    static int maxDigits(int part);
    // Whether the part's digits leave room for no further digit (a month of 2 to 9 cannot become
    // 20 to 99, a day of 4 to 9 cannot become 40 to 99).
    bool partFull(int part) const;
    void selectPart(int part);
    void removeSelectedDigits();

    QString m_text;
    int m_anchor = 0;
    int m_cursor = 0;
    bool m_movedOn = false;
};

} // namespace dates
