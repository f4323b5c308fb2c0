#include "tools/dates_finance/DateEntry.h"

#include "tools/dates_finance/DateText.h"

#include <QRegularExpression>

namespace dates {

DateEntry::DateEntry(const QDate& date) : DateEntry(shortText(date), 0, 0) { selectAll(); }

DateEntry::DateEntry(const QString& text, int anchor, int cursor, bool movedOn)
    : m_text(fits(text) ? text : QStringLiteral("//")), m_movedOn(movedOn)
{
    const int size = int(m_text.size());
    m_anchor = fits(text) ? std::clamp(anchor, 0, size) : 0;
    m_cursor = fits(text) ? std::clamp(cursor, 0, size) : size;
}

bool DateEntry::fits(const QString& text)
{
    static const QRegularExpression shape(QStringLiteral("^[0-9]{0,2}/[0-9]{0,2}/[0-9]{0,4}$"));
    return shape.match(text).hasMatch();
}

bool DateEntry::wholeSelected() const { return selectionStart() == 0 && selectionEnd() == m_text.size(); }

int DateEntry::partAt(int position) const { return int(m_text.left(position).count(u'/')); }

int DateEntry::partStart(int part) const { return part == 0 ? 0 : int(m_text.indexOf(u'/', partStart(part - 1))) + 1; }

int DateEntry::partEnd(int part) const { return part == 2 ? int(m_text.size()) : partStart(part + 1) - 1; }

QString DateEntry::part(int part) const { return m_text.mid(partStart(part), partEnd(part) - partStart(part)); }

int DateEntry::maxDigits(int part) { return part == 2 ? 4 : 2; }

bool DateEntry::partFull(int part) const
{
    const QString digits = this->part(part);
    if (part == 2) return digits.size() == maxDigits(2);
    // A month of 2 to 9 and a day of 4 to 9 take no second digit.
    const QChar highestFirst = part == 0 ? u'1' : u'3';
    return digits.size() == 2 || (digits.size() == 1 && digits[0] > highestFirst);
}

void DateEntry::selectPart(int part)
{
    m_anchor = partStart(part);
    m_cursor = partEnd(part);
}

void DateEntry::selectPartAt(int position)
{
    selectPart(partAt(std::clamp(position, 0, int(m_text.size()))));
    m_movedOn = false;
}

void DateEntry::selectAll()
{
    m_anchor = 0;
    m_cursor = int(m_text.size());
    m_movedOn = false;
}

void DateEntry::removeSelectedDigits()
{
    const int start = selectionStart();
    for (int i = selectionEnd() - 1; i >= start; --i)
        if (m_text[i] != u'/') m_text.remove(i, 1);
    m_anchor = m_cursor = start;
}

DateEntry::Typed DateEntry::type(QChar c)
{
    if (c == u'/') return moveOn();
    if (c < u'0' || c > u'9') return Typed::Refused;
    DateEntry next = *this;
    next.m_movedOn = false;
    if (next.wholeSelected()) next.selectPart(0);
    next.removeSelectedDigits();
    const int part = next.partAt(next.m_cursor);
    next.m_text.insert(next.m_cursor, c);
    next.m_anchor = ++next.m_cursor;
    if (next.part(part).size() > maxDigits(part)) {
        // No room for the digit (the cursor at a full part's start, say): it starts the part anew.
        const int start = next.partStart(part);
        next.m_text.replace(start, next.partEnd(part) - start, c);
        next.m_anchor = next.m_cursor = start + 1;
    }
    if (!typedPartCanGoOn(part, next.part(part), false)) return Typed::Refused;

    Typed typed = Typed::Kept;
    if (part == 2) {
        if (next.partFull(2)) typed = Typed::YearFull;
    } else if (next.m_cursor == next.partEnd(part) && next.partFull(part)) {
        next.selectPart(part + 1);
        next.m_movedOn = true;
    }
    *this = next;
    return typed;
}

DateEntry::Typed DateEntry::moveOn()
{
    // Right after the box moved on by itself, the "/" is that move.
    if (m_movedOn) {
        m_movedOn = false;
        return Typed::Kept;
    }
    // The part the selection starts in (the month when the whole text is selected) or the cursor
    // is in ends with its digits as they are; the year has no part after it.
    const int part = partAt(selectionStart());
    if (part == 2) return Typed::Kept;
    if (!typedPartCanGoOn(part, this->part(part), true)) return Typed::Refused;
    selectPart(part + 1);
    return Typed::Kept;
}

void DateEntry::erase(bool backward)
{
    m_movedOn = false;
    if (selectionStart() != selectionEnd()) {
        removeSelectedDigits();
        return;
    }
    int at = m_cursor;
    if (backward) {
        while (at > 0 && m_text[at - 1] == u'/') --at;
        if (at > 0) m_text.remove(--at, 1);
    } else {
        while (at < m_text.size() && m_text[at] == u'/') ++at;
        if (at < m_text.size()) m_text.remove(at, 1);
    }
    m_anchor = m_cursor = at;
}

QString DateEntry::pasted(const QString& clip) const
{
    if (wholeSelected()) return clip;
    return m_text.left(selectionStart()) + clip + m_text.mid(selectionEnd());
}

} // namespace dates
