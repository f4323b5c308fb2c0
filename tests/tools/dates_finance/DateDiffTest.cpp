// Date arithmetic: differences across month ends and leap years, days added and subtracted,
// typed dates, and the English date texts.
#include "tools/dates_finance/DateDiff.h"
#include "tools/dates_finance/DateText.h"

#include "kit/Checks.h"
#include "platform/RuntimeError.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <vector>

using namespace dates;

// Calls the date functions directly, with no window, and compares their results with fixed values
// or with a second calculation. Most tests walk a table whose rows hold an input and its expected
// result, naming the row when a check fails. The month and day breakdown is also checked against
// byMonthSteps, a slower count that shares no code with difference. Refusals are read through
// kit::errorOf as an error code, where 0 means the call went through. Only the locale test changes
// process-wide state, and it restores it.
TEST(DateDifference, YearsMonthsAndDays)
{
    struct Case {
        QDate a, b;
        int total, years, months, days;
    };
    // The last rows sit on and just before an anniversary: 06/10/2000 to 06/09/2020 is 19 years
    // and 11 months up to 05/10/2020, then 30 days.
    const Case cases[] = {
        // 01/15/2020 + 13 months is 02/15/2021, then 23 days.
        {{2020, 1, 15}, {2021, 3, 10}, 420, 1, 1, 23},
        {{2020, 1, 15}, {2020, 1, 15}, 0, 0, 0, 0},
        {{2020, 3, 15}, {2021, 3, 10}, 360, 0, 11, 23},
        {{2021, 2, 20}, {2021, 3, 5}, 13, 0, 0, 13},
        // A leap February has 29 days: the breakdown agrees with the count.
        {{2024, 2, 20}, {2024, 3, 5}, 14, 0, 0, 14},
        // 02/29/2024 + 11 months is 01/29/2025, then 30 days: 02/29 has no anniversary in 2025.
        {{2024, 2, 29}, {2025, 2, 28}, 365, 0, 11, 30},
        {{2024, 2, 29}, {2025, 3, 1}, 366, 1, 0, 1},
        {{2023, 2, 28}, {2024, 2, 29}, 366, 1, 0, 1},
        {{2021, 1, 31}, {2021, 3, 1}, 29, 0, 1, 1},
        {{2020, 12, 31}, {2021, 1, 1}, 1, 0, 0, 1},
        {{2020, 4, 30}, {2020, 5, 1}, 1, 0, 0, 1},
        {{2000, 6, 10}, {2020, 6, 10}, 7305, 20, 0, 0},
        {{2000, 6, 10}, {2020, 6, 9}, 7304, 19, 11, 30},
        {{1930, 1, 1}, {2019, 9, 15}, 32764, 89, 8, 14},
    };
    for (const Case& c : cases) {
        // The order of the arguments must not matter: the total stays positive and the breakdown
        // is still counted from the earlier date.
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(c.a.toString(Qt::ISODate).toStdString() + " " + c.b.toString(Qt::ISODate).toStdString());
            const Difference d = swapped ? difference(c.b, c.a) : difference(c.a, c.b);
            EXPECT_EQ(d.total, c.total);
            EXPECT_EQ(d.years, c.years);
            EXPECT_EQ(d.months, c.months);
            EXPECT_EQ(d.days, c.days);
        }
    }
    EXPECT_EQ(differenceText(difference({2021, 3, 10}, {2020, 1, 15})),
              "There are 420 days between these dates\r\n\r\n1 Years, 1 Months, 23 Days");
}

namespace {

// Steps a month at a time from the earlier date while the same day of the next month (a day past
// that month's end counts as past it) is not after the later date, then counts the days left
// one by one from the earlier date moved on by those months (held at the month's last day).
Difference byMonthSteps(const QDate& s, const QDate& e)
{
    // Compares year, month and day separately because addMonths shortens a day that does not
    // exist. From 01/31/2021 to 02/28/2021, addMonths(1) would give 02/28 and count a full month;
    // here 31 <= 28 fails, leaving 0 months and 28 days.
    auto reached = [&](int months) {
        const QDate first = QDate(s.year(), s.month(), 1).addMonths(months);
        if (first.year() != e.year()) return first.year() < e.year();
        if (first.month() != e.month()) return first.month() < e.month();
        return s.day() <= e.day();
    };
    // Needs s on or before e. With a later s neither loop runs and the result is all zeros rather
    // than a negative span.
    int months = 0;
    while (reached(months + 1)) ++months;
    int days = 0;
    // All months are added to s in one call, so a shortened day is not carried along: 01/31 plus
    // two months is 03/31, while two single steps through 02/28 would end on 03/28.
    for (QDate d = s.addMonths(months); d < e; d = d.addDays(1)) ++days;
    Difference r;
    // 13 months split into 1 year and 1 month. The total is not filled in here; the caller checks
    // it against the span it added.
    r.years = int16_t(months / 12);
    r.months = int16_t(months % 12);
    r.days = int16_t(days);
    return r;
}

} // namespace

TEST(DateDifference, AgreesWithStepping)
{
    // Starts on every day of a leap year's first quarter and at month ends around leap days.
    std::vector<QDate> starts;
    for (QDate d(2024, 1, 1); d <= QDate(2024, 3, 31); d = d.addDays(1)) starts.push_back(d);
    // The first of the month plus one month minus one day is the month's last day, whatever its
    // length: 02/28 in 1900, 02/29 in 2000.
    for (int year : {1900, 2000, 2023, 2025})
        for (int month = 1; month <= 12; ++month) starts.push_back(QDate(year, month, 1).addMonths(1).addDays(-1));
    for (const QDate& start : starts) {
        // The spans crowd around the lengths of one, two and three months and of a year, where a
        // breakdown off by one day would show. 1461 is four years including one leap day.
        for (int span : {0, 1, 13, 27, 28, 29, 30, 31, 45, 58, 59, 60, 61, 89, 90, 91, 180, 334, 364, 365, 366, 367, 730,
                         1095, 1461, 1500}) {
            const QDate end = start.addDays(span);
            SCOPED_TRACE(start.toString(Qt::ISODate).toStdString() + " " + end.toString(Qt::ISODate).toStdString());
            const Difference expected = byMonthSteps(start, end);
            // The later date goes first here, while byMonthSteps above takes the earlier one
            // first.
            const Difference d = difference(end, start);
            ASSERT_EQ(d.total, span);
            ASSERT_EQ(d.years, expected.years);
            ASSERT_EQ(d.months, expected.months);
            ASSERT_EQ(d.days, expected.days);
        }
    }
}

TEST(DateDifference, SpansBeyondTheCountAreRefused)
{
    // 32767 is the largest 16-bit signed value, so this pair is the last accepted and one day more
    // must raise an overflow instead of wrapping to a negative count.
    EXPECT_EQ(kit::errorOf([] { difference({1900, 1, 1}, {1989, 9, 18}); }), 0);  // 32767 days
    EXPECT_EQ(kit::errorOf([] { difference({1900, 1, 1}, {1989, 9, 19}); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { difference({100, 1, 1}, {9999, 12, 31}); }), rt::ErrOverflow);
}

TEST(DateArithmetic, AddAndSubtractDays)
{
    struct Case {
        QDate from;
        double days;
        QDate to;
        const char* text;
    };
    // Fractions move to the day they fall in, counting from midnight: 1.5 days after 03/01 is noon
    // on 03/02, and half a day before it is noon on 02/29. The text keeps the fraction and shows a
    // negative count as "minus" with its sign dropped.
    const Case cases[] = {
        {{2021, 1, 1}, 90, {2021, 4, 1}, "Friday, January 01, 2021  plus 90 days is \r\n\r\nThursday, April 01, 2021"},
        {{2021, 3, 1}, -30, {2021, 1, 30}, "Monday, March 01, 2021  minus 30 days is \r\n\r\nSaturday, January 30, 2021"},
        {{2024, 2, 28}, 1, {2024, 2, 29}, "Wednesday, February 28, 2024  plus 1 days is \r\n\r\nThursday, February 29, 2024"},
        {{2024, 3, 1}, 0, {2024, 3, 1}, "Friday, March 01, 2024  plus 0 days is \r\n\r\nFriday, March 01, 2024"},
        {{2024, 3, 1}, 1.5, {2024, 3, 2}, "Friday, March 01, 2024  plus 1.5 days is \r\n\r\nSaturday, March 02, 2024"},
        {{2024, 3, 1}, -0.5, {2024, 2, 29}, "Friday, March 01, 2024  minus 0.5 days is \r\n\r\nThursday, February 29, 2024"},
    };
    for (const Case& c : cases) {
        const QDate to = addDays(c.from, c.days);
        EXPECT_EQ(to, c.to) << c.text;
        EXPECT_EQ(addSubText(c.from, c.days, to), c.text);
    }
    // The results would be 01/01/10000 and 12/31/0099, each one day outside the years 100 to 9999.
    // The 1e300 case is far too large for any integer day count, so it must be refused before a
    // conversion.
    EXPECT_EQ(kit::errorOf([] { addDays({9999, 12, 1}, 31); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { addDays({100, 1, 10}, -10); }), rt::ErrOverflow);
    EXPECT_EQ(kit::errorOf([] { addDays({2020, 1, 1}, 1e300); }), rt::ErrOverflow);
}

TEST(DateText, EnglishNamesWhateverTheLocale)
{
    // A default-constructed QLocale takes the current default, which is kept here to be put back
    // below.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(longText({2021, 4, 1}), "Thursday, April 01, 2021");
    EXPECT_EQ(shortText({2024, 1, 31}), "01/31/2024");
    EXPECT_EQ(stampText(QDateTime({2024, 3, 5}, {14, 5, 9})), "03/05/2024 @ 14:05:09");
    // The EXPECT checks above do not leave the test when they fail, so this line is still reached
    // and later tests do not run under German.
    QLocale::setDefault(saved);
    EXPECT_EQ(longTimeText({15, 4, 5}), "3:04:05 PM");
}

TEST(DateText, TypedDates)
{
    struct Case {
        const char* text;
        QDate date;
    };
    // Two-digit years are given a century, 24 becoming 2024 and 30 becoming 1930, while a
    // three-digit 100 is taken as written.
    const Case cases[] = {
        {"03/10/2021", {2021, 3, 10}}, {"3/1/2021", {2021, 3, 1}},     {" 12-31-1999 ", {1999, 12, 31}},
        {"2/29/24", {2024, 2, 29}},    {"1/1/30", {1930, 1, 1}},       {"2021-03-10", {2021, 3, 10}},
        {"March 10, 2021", {2021, 3, 10}}, {"1/1/100", {100, 1, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(parseTyped(c.text), c.date) << c.text;
    for (const char* bad : {"", "abc", "2/30/2021", "13/1/2021", "1/1", "1/1/2021/5", "0/0/0"})
        EXPECT_EQ(kit::errorOf([bad] { parseTyped(bad); }), rt::ErrTypeMismatch) << bad;
    // The number of digits decides: 99 gets a century and is accepted, but 0099 is the year 99
    // itself, below the first year allowed. That is an overflow, not the type mismatch given for
    // text that is no date.
    EXPECT_EQ(kit::errorOf([] { parseTyped("1/1/99"); }), 0);
    EXPECT_EQ(kit::errorOf([] { parseTyped("12/31/0099"); }), rt::ErrOverflow);
}
