// A month/day/year box's text as keys edit it: digits replacing a selected part or going in at the
// cursor, moving on once a part is full, "/" between parts, Backspace and Delete, and the text a
// paste makes.
#include "tools/dates_finance/DateEntry.h"

#include <gtest/gtest.h>
#include <string>

using dates::DateEntry;

namespace {

// A box state written as its text with the selection in brackets, "[" where it was anchored and
// "]" where the cursor is ("12/14/[2026]"), or with "|" at the cursor ("12/24/20|"); a trailing
// ">" marks a box that has just moved on to the next part by itself.
DateEntry at(const std::string& marked)
{
    QString text;
    int anchor = -1, cursor = -1;
    bool movedOn = false;
    for (const char c : marked) {
        if (c == '[') anchor = int(text.size());
        else if (c == ']' || c == '|') cursor = int(text.size());
        else if (c == '>') movedOn = true;
        else text += QLatin1Char(c);
    }
    return DateEntry(text, anchor < 0 ? cursor : anchor, cursor, movedOn);
}

std::string marked(const DateEntry& entry)
{
    std::string out;
    const std::string text = entry.text().toStdString();
    for (int i = 0; i <= int(text.size()); ++i) {
        if (entry.anchor() != entry.cursor()) {
            if (i == entry.anchor()) out += '[';
            if (i == entry.cursor()) out += ']';
        } else if (i == entry.cursor()) {
            out += '|';
        }
        if (i < int(text.size())) out += text[size_t(i)];
    }
    if (entry.movedOn()) out += '>';
    return out;
}

// The keys typed in turn: digits and "/", "<" for Backspace and ">" for Delete. The state after
// them, or "refused at N" when key N (from 0) was refused (the box then keeps its state), and
// whether the last key completed the year.
struct Result {
    std::string state;
    bool yearFull = false;
    bool operator==(const Result&) const = default;
};

void PrintTo(const Result& result, std::ostream* os) { *os << result.state << (result.yearFull ? " (year full)" : ""); }

Result keys(const std::string& start, const std::string& typed)
{
    DateEntry entry = at(start);
    bool yearFull = false;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char key = typed[i];
        if (key == '<' || key == '>') {
            entry.erase(key == '<');
            yearFull = false;
            continue;
        }
        const DateEntry before = entry;
        const DateEntry::Typed result = entry.type(QLatin1Char(key));
        if (result == DateEntry::Typed::Refused) {
            EXPECT_EQ(marked(entry), marked(before)) << "a refused key changes nothing";
            return {"refused at " + std::to_string(i)};
        }
        yearFull = result == DateEntry::Typed::YearFull;
    }
    return {marked(entry), yearFull};
}

} // namespace

TEST(DateEntry, DigitsFillThePartsInTurn)
{
    struct Case {
        const char* start;
        const char* typed;
        Result result;
    };
    const Case cases[] = {
        // The whole text selected (the box just entered): a new date from the month on, the day
        // and year shown until they are typed over.
        {"[12/14/2026]", "1", {"1|/14/2026"}},
        {"[12/14/2026]", "12", {"12/[14]/2026>"}},
        {"[12/14/2026]", "12/", {"12/[14]/2026"}},
        {"[12/14/2026]", "1/", {"1/[14]/2026"}},
        {"[12/14/2026]", "2", {"2/[14]/2026>"}},
        {"[12/14/2026]", "12/2", {"12/2|/2026"}},
        {"[12/14/2026]", "12/24", {"12/24/[2026]>"}},
        {"[12/14/2026]", "12/4/20", {"12/4/20|"}},
        {"[12/14/2026]", "12242025", {"12/24/2025|", true}},
        {"[12/14/2026]", "1/5/2025", {"1/5/2025|", true}},
        {"[12/14/2026]", "7/04/1999", {"7/04/1999|", true}},
        {"[12/14/2026]", "0", {"0|/14/2026"}},
        // A part clicked (selected) takes the digits typed; the others stay.
        {"12/14/[2026]", "2030", {"12/14/2030|", true}},
        {"12/14/[2026]", "20", {"12/14/20|"}},
        {"12/[14]/2026", "25", {"12/25/[2026]>"}},
        {"12/[14]/2026", "5", {"12/5/[2026]>"}},
        {"12/[14]/2026", "3", {"12/3|/2026"}},
        {"[12]/14/2026", "05", {"05/[14]/2026>"}},
        {"12/24/20|", "31", {"12/24/2031|", true}},
        {"12/24/2|", "31", {"12/24/231|"}},
        {"12/24/2|25", "0", {"12/24/20|25", true}},
        {"|//", "12242025", {"12/24/2025|", true}},
        // An empty box, key by key: each part closed by its last digit or by "/".
        {"|//", "", {"|//"}},
        {"|//", "1", {"1|//"}},
        {"|//", "0", {"0|//"}},
        {"|//", "12", {"12/|/>"}},
        {"|//", "1/", {"1/|/"}},
        {"|//", "12/", {"12/|/"}},
        {"|//", "12/2", {"12/2|/"}},
        {"|//", "12/24", {"12/24/|>"}},
        {"|//", "12/24/", {"12/24/|"}},
        {"|//", "12/24/2", {"12/24/2|"}},
        {"|//", "12/24/2025", {"12/24/2025|", true}},
        {"|//", "1/5/", {"1/5/|"}},
        {"|//", "02/31/", {"02/31/|"}},
        // A full month moves on, so a third digit is the day's.
        {"|//", "123", {"12/3|/"}},
        // A digit where its part has no room starts the part anew: the cursor at a full part's
        // start (Home) or inside it, or after a whole year.
        {"|12/14/2026", "03", {"03/[14]/2026>"}},
        {"|12/14/2026", "0", {"0|/14/2026"}},
        {"|12/14/2026", "3", {"3/[14]/2026>"}},
        {"1|2/14/2026", "5", {"5/[14]/2026>"}},
        {"12/|14/2026", "5", {"12/5/[2026]>"}},
        {"12/14/|2026", "1999", {"12/14/1999|", true}},
        {"12/14/2026|", "1", {"12/14/1|"}},
        {"[12/14/2026]", "12/24/20251", {"12/24/1|"}},
        {"|//", "12/24/20255", {"12/24/5|"}},
        // "/" ends the part selected (the month when the whole date is) or the cursor is in, its
        // digits as they are, and selects the next; in the year it changes nothing.
        {"[12/14/2026]", "/", {"12/[14]/2026"}},
        {"[12/14/2026]", "/25", {"12/25/[2026]>"}},
        {"[12]/14/2026", "/", {"12/[14]/2026"}},
        {"12/[14]/2026", "/", {"12/14/[2026]"}},
        {"1[2]/14/2026", "/", {"12/[14]/2026"}},
        {"12|/14/2026", "/", {"12/[14]/2026"}},
        {"1|2/14/2026", "/", {"12/[14]/2026"}},
        {"[12/14/2026]", "1//", {"1/14/[2026]"}},
        {"12/14/[2026]", "/", {"12/14/[2026]"}},
        {"12/14/2026|", "/", {"12/14/2026|"}},
        {"12/14/20|26", "/", {"12/14/20|26"}},
        {"[12/14/2026]", "12/24/20/", {"12/24/20|"}},
        {"[12/14/2026]", "12/24/2025/", {"12/24/2025|"}},
        {"|//", "12/24/2025/", {"12/24/2025|"}},
        // Parts that no date has, "/" closing an empty part or one no date has.
        {"[12/14/2026]", "13", {"refused at 1"}},
        {"[12/14/2026]", "00", {"refused at 1"}},
        {"[12/14/2026]", "0/", {"refused at 1"}},
        {"[12/14/2026]", "12/32", {"refused at 4"}},
        {"[12/14/2026]", "12-", {"refused at 2"}},
        {"[12/14/2026]", "12.", {"refused at 2"}},
        {"[12/14/2026]", "a", {"refused at 0"}},
        {"|//", "/", {"refused at 0"}},
        {"1|//2026", "//", {"refused at 1"}},
        {"|//", "13", {"refused at 1"}},
        {"|1/14/2026", "3", {"refused at 0"}},
        {"|//", "00", {"refused at 1"}},
        {"|//", "0/", {"refused at 1"}},
        {"|//", "12//", {"refused at 3"}},
        {"|//", "12/32", {"refused at 4"}},
        {"|//", "12/0/", {"refused at 4"}},
        {"|//", "12-", {"refused at 2"}},
        {"|//", "12/2a", {"refused at 4"}},
    };
    for (const Case& c : cases) EXPECT_EQ(keys(c.start, c.typed), c.result) << c.start << " + " << c.typed;
}

// Backspace and Delete take digits; the "/" stay, and a key at one passes over it.
TEST(DateEntry, BackspaceAndDeleteTakeDigits)
{
    struct Case {
        const char* start;
        const char* typed;
        const char* state;
    };
    const Case cases[] = {
        {"12/24/2025|", "<", "12/24/202|"},
        {"12/24/2025|", "<<", "12/24/20|"},
        {"12/24/|2025", "<", "12/2|/2025"},
        {"12/24/|2025", "<<<", "1|//2025"},
        {"|12/24/2025", "<", "|12/24/2025"},
        {"12|/24/2025", ">", "12/|4/2025"},
        {"12/24/2025|", ">", "12/24/2025|"},
        {"[12/24/2025]", "<", "|//"},
        {"[12/24/2025]", ">", "|//"},
        {"12/2[4/20]25", "<", "12/2|/25"},
        {"12/24/[2025]", "<", "12/24/|"},
        // The part the box moved on to is selected: Backspace takes it.
        {"12/[24]/2025>", "<", "12/|/2025"},
    };
    for (const Case& c : cases) EXPECT_EQ(keys(c.start, c.typed).state, c.state) << c.start << " + " << c.typed;
}

TEST(DateEntry, ClicksSelectAPart)
{
    const DateEntry shown(QDate(2026, 12, 14));
    EXPECT_EQ(marked(shown), "[12/14/2026]");
    EXPECT_TRUE(shown.wholeSelected());
    for (const auto& [position, state] : {std::pair{0, "[12]/14/2026"}, {2, "[12]/14/2026"}, {3, "12/[14]/2026"},
                                          {5, "12/[14]/2026"}, {6, "12/14/[2026]"}, {10, "12/14/[2026]"}}) {
        DateEntry clicked = shown;
        clicked.selectPartAt(position);
        EXPECT_EQ(marked(clicked), state) << position;
    }
}

// A paste is the pasted text in place of the selection; the box reads that text whole.
TEST(DateEntry, PastedText)
{
    struct Case {
        const char* start;
        const char* clip;
        const char* text;
    };
    const Case cases[] = {
        {"[12/14/2026]", " 05/06/2026 ", " 05/06/2026 "},
        {"12/14/[2026]", "2030", "12/14/2030"},
        {"[12]/14/2026", "13", "13/14/2026"},
        {"12/14/2026|", "1", "12/14/20261"},
        {"12/1[4/20]26", "5/20", "12/15/2026"},
    };
    for (const Case& c : cases) EXPECT_EQ(at(c.start).pasted(QString::fromLatin1(c.clip)), c.text) << c.start;
}

// The box's shape; any other text (a box emptied from outside) is taken as an empty date.
TEST(DateEntry, ShapeOfTheText)
{
    for (const char* fits : {"12/24/2025", "1/5/25", "//", "12//2025", "/24/"})
        EXPECT_TRUE(DateEntry::fits(QString::fromLatin1(fits))) << fits;
    for (const char* other : {"", "12/24", "123/4/2025", "12/24/20255", "12-24-2025", "12/24/2025/", "a/b/c", " 12/24/2025"})
        EXPECT_FALSE(DateEntry::fits(QString::fromLatin1(other))) << other;
    EXPECT_EQ(marked(DateEntry(QStringLiteral("hello"), 1, 3)), "[//]");
}
