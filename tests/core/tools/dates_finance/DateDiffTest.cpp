// Date arithmetic: differences across month ends and leap years, days added and subtracted,
// dates typed in every locale, and the English date texts.
#include "tools/dates_finance/DateDiff.h"
#include "tools/dates_finance/DateText.h"

#include "platform/RuntimeError.h"

#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <gtest/gtest.h>
#include <vector>

using namespace dates;

namespace {

// The number of the run-time error the call raises; 0 when it raises none.
int errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const rt::RuntimeError& error) {
        return error.number();
    }
    return 0;
}

// What a typed date reads as: the ISO date, or the number of the run-time error it raises.
std::string readAs(const QString& text)
{
    try {
        return parseTyped(text).toString(Qt::ISODate).toStdString();
    } catch (const rt::RuntimeError& error) {
        return "error " + std::to_string(error.number());
    }
}
std::string readAs(const char* text) { return readAs(QString::fromUtf8(text)); }
std::string iso(const QDate& date) { return date.toString(Qt::ISODate).toStdString(); }

// Runs the rest of a scope in the named locale, then in en_US again.
class InLocale {
public:
    explicit InLocale(const char* name) { QLocale::setDefault(QLocale(QString::fromLatin1(name))); }
    ~InLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    InLocale(const InLocale&) = delete;
    InLocale& operator=(const InLocale&) = delete;
};

} // namespace

TEST(DateDifference, YearsMonthsAndDays)
{
    struct Case {
        QDate a, b;
        int total, years, months, days;
    };
    const Case cases[] = {
        {{2020, 1, 15}, {2021, 3, 10}, 420, 1, 1, 26},
        {{2020, 1, 15}, {2020, 1, 15}, 0, 0, 0, 0},
        {{2020, 3, 15}, {2021, 3, 10}, 360, 0, 11, 26},
        {{2021, 2, 20}, {2021, 3, 5}, 13, 0, 0, 13},
        // A leap February has 29 days: the breakdown agrees with the count.
        {{2024, 2, 20}, {2024, 3, 5}, 14, 0, 0, 14},
        {{2024, 2, 29}, {2025, 2, 28}, 365, 0, 11, 28},
        {{2024, 2, 29}, {2025, 3, 1}, 366, 1, 0, 1},
        {{2023, 2, 28}, {2024, 2, 29}, 366, 1, 0, 1},
        {{2023, 1, 31}, {2023, 2, 28}, 28, 0, 0, 28},
        {{2021, 1, 31}, {2021, 3, 1}, 29, 0, 1, 1},
        {{2021, 1, 30}, {2021, 3, 1}, 30, 0, 1, 2},
        {{2020, 12, 31}, {2021, 1, 1}, 1, 0, 0, 1},
        {{2020, 4, 30}, {2020, 5, 1}, 1, 0, 0, 1},
        {{2000, 6, 10}, {2020, 6, 10}, 7305, 20, 0, 0},
        {{2000, 6, 10}, {2020, 6, 9}, 7304, 19, 11, 29},
        {{1930, 1, 1}, {2019, 9, 15}, 32764, 89, 8, 14},
    };
    for (const Case& c : cases) {
        for (bool swapped : {false, true}) {
            SCOPED_TRACE(c.a.toString(Qt::ISODate).toStdString() + " " + c.b.toString(Qt::ISODate).toStdString());
            const Difference d = swapped ? difference(c.b, c.a) : difference(c.a, c.b);
            EXPECT_EQ(d.total, c.total);
            EXPECT_EQ(d.years, c.years);
            EXPECT_EQ(d.months, c.months);
            EXPECT_EQ(d.days, c.days);
        }
    }
    EXPECT_EQ(differenceText(difference({2021, 3, 10}, {2020, 1, 15})).toStdString(),
              "There are 420 days between these dates\r\n\r\n1 Years, 1 Months, 26 Days");
}

namespace {

bool leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int monthLength(int year, int month)
{
    static const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap(year) ? 29 : lengths[month - 1];
}

// The breakdown by its definition: whole months are counted while the month a step further on is
// before E's month, or is E's month and E's day has reached S's; the days are E's day less S's,
// or, when E's day is earlier, E's day plus the length of S's month less S's day.
Difference byDefinition(const QDate& s, const QDate& e)
{
    auto reached = [&](int months) {
        const int index = s.year() * 12 + s.month() - 1 + months;
        const int year = index / 12, month = index % 12 + 1;
        if (year != e.year()) return year < e.year();
        if (month != e.month()) return month < e.month();
        return s.day() <= e.day();
    };
    int months = 0;
    while (reached(months + 1)) ++months;
    Difference r;
    r.years = int16_t(months / 12);
    r.months = int16_t(months % 12);
    r.days = int16_t(e.day() >= s.day() ? e.day() - s.day() : e.day() + monthLength(s.year(), s.month()) - s.day());
    return r;
}

} // namespace

TEST(DateDifference, SweepAgreesWithTheDefinition)
{
    // Every start over a common and a leap year and at month ends around the century years,
    // every span up to 400 days and some longer ones.
    std::vector<QDate> starts;
    for (QDate d(2023, 1, 1); d <= QDate(2024, 12, 31); d = d.addDays(1)) starts.push_back(d);
    for (int year : {1900, 2000})
        for (int month = 1; month <= 12; ++month) starts.push_back(QDate(year, month, monthLength(year, month)));
    std::vector<int> spans;
    for (int span = 0; span <= 400; ++span) spans.push_back(span);
    for (int span : {730, 1095, 1461, 1500, 3652, 10000, 32767}) spans.push_back(span);
    for (const QDate& start : starts) {
        for (int span : spans) {
            const QDate end = start.addDays(span);
            const Difference expected = byDefinition(start, end);
            const Difference d = difference(end, start);
            // Within a month's span the breakdown is the count of days.
            const bool agrees = d.total == span && d.years == expected.years && d.months == expected.months &&
                                d.days == expected.days && (d.years > 0 || d.months > 0 || d.days == d.total);
            if (!agrees) {
                ADD_FAILURE() << start.toString(Qt::ISODate).toStdString() << " to " << end.toString(Qt::ISODate).toStdString()
                              << ": " << d.total << " days, " << d.years << " y " << d.months << " m " << d.days
                              << " d; expected " << span << " days, " << expected.years << " y " << expected.months
                              << " m " << expected.days << " d";
                return;
            }
        }
    }
}

// The day count is 16-bit: spans up to 32767 days are counted, longer ones are refused with a
// text that names both dates and the longest span (never a bare error description).
TEST(DateDifference, SpansBeyondTheCountAreRefused)
{
    struct Case {
        QDate a, b;
        bool counted;
    };
    const Case cases[] = {
        {{1900, 1, 1}, {1989, 9, 18}, true},  // 32767 days: 89 years, 8 months, 17 days
        {{1900, 1, 1}, {1989, 9, 19}, false},
        {{9910, 4, 15}, {9999, 12, 31}, true},
        {{9910, 4, 14}, {9999, 12, 31}, false},
        {{100, 1, 1}, {189, 9, 18}, true},
        {{100, 1, 1}, {189, 9, 19}, false},
        {{100, 1, 1}, {9999, 12, 31}, false},
        // A Persian date read as the Gregorian one it spells, against the week it was typed in.
        {{1404, 10, 3}, {2025, 12, 24}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(iso(c.a) + " " + iso(c.b));
        EXPECT_EQ(std::abs(c.a.daysTo(c.b)) <= longestSpan, c.counted);
        for (bool swapped : {false, true})
            EXPECT_EQ(errorOf([&] { swapped ? difference(c.b, c.a) : difference(c.a, c.b); }), c.counted ? 0 : rt::ErrOverflow);
    }
    EXPECT_EQ(difference({1900, 1, 1}, {1989, 9, 18}).years, 89);
    EXPECT_EQ(difference({1900, 1, 1}, {1989, 9, 18}).months, 8);
    const QString expected = "10/03/1404 and 12/24/2025 are more than 32767 days apart.\r\n\r\n"
                             "Calculate Difference counts up to 32767 days (about 89 years and 8 months) between two dates.";
    EXPECT_EQ(tooFarApartText({2025, 12, 24}, {1404, 10, 3}), expected);
    EXPECT_EQ(tooFarApartText({1404, 10, 3}, {2025, 12, 24}), expected);
}

TEST(DateArithmetic, AddAndSubtractDays)
{
    struct Case {
        QDate from;
        double days;
        QDate to;
        const char* text;
    };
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
    EXPECT_EQ(errorOf([] { addDays({9999, 12, 1}, 31); }), rt::ErrOverflow);
    EXPECT_EQ(errorOf([] { addDays({100, 1, 10}, -10); }), rt::ErrOverflow);
    EXPECT_EQ(errorOf([] { addDays({2020, 1, 1}, 1e300); }), rt::ErrOverflow);
}

TEST(DateText, EnglishNamesWhateverTheLocale)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(longText({2021, 4, 1}), "Thursday, April 01, 2021");
    EXPECT_EQ(shortText({2024, 1, 31}), "01/31/2024");
    EXPECT_EQ(stampText(QDateTime({2024, 3, 5}, {14, 5, 9})), "03/05/2024 @ 14:05:09");
    QLocale::setDefault(saved);
    EXPECT_EQ(longTimeText({15, 4, 5}), "3:04:05 PM");
}

// The locale's long time without its zone, and nothing that only framed or led to the zone; its
// digits 0-9 as every other number the program writes, its words (AM/PM) the locale's own.
TEST(DateText, LongTimeInEveryLocale)
{
    struct Case {
        const char* locale;
        const char* text;
    };
    const Case cases[] = {
        {"en_US", "3:04:05 PM"},     {"de_DE", "15:04:05"},         {"fa_IR", "15:04:05"},   // "H:mm:ss (t)"
        {"es_ES", "15:04:05"},       {"ca_ES", "15:04:05"},         {"hr_HR", "15:04:05"},   // "(t)" too
        {"ar_EG", "3:04:05 \u0645"}, {"ur_IN", "3:04:05 PM"},       {"bn_BD", "3:04:05 PM"}, // digits of other scripts
        {"mr_IN", "3:04:05 PM"},     {"my_MM", "15:04:05"},         {"zh_CN", "15:04:05"},   // zone first
        {"zh_HK", "\u4E0B\u53483:04:05"}, {"be_BY", "15:04:05"},   {"sq_AL", "3:04:05 E PASDITES"},  // "[t]", ", t"
        {"nds_DE", "Klock 15.04:05"}, {"fr_CA", "15 h 04 min 05 s"}, {"C", "15:04:05"},       // quoted words kept
    };
    for (const Case& c : cases) {
        const InLocale locale(c.locale);
        EXPECT_EQ(longTimeText({15, 4, 5}), QString::fromUtf8(c.text)) << c.locale;
    }
    // Every locale Qt knows: no empty brackets, no dangling separator, only the digits 0-9.
    for (const QLocale& each : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QLocale::setDefault(each);
        const QString text = longTimeText({15, 4, 5});
        const bool clean = !text.contains(QLatin1String("()")) && !text.contains(QLatin1String("[]")) &&
                           !text.endsWith(QLatin1Char(',')) && text == text.trimmed() &&
                           std::all_of(text.cbegin(), text.cend(), [](QChar ch) {
                               return ch.category() != QChar::Number_DecimalDigit || (ch >= u'0' && ch <= u'9');
                           });
        EXPECT_TRUE(clean) << each.name().toStdString() << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(u'4') && text.contains(u'5')) << each.name().toStdString() << ": " << text.toStdString();
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

TEST(DateText, TypedDates)
{
    struct Case {
        const char* text;
        QDate date;
    };
    const Case cases[] = {
        {"03/10/2021", {2021, 3, 10}},     {"3/1/2021", {2021, 3, 1}},   {" 12-31-1999 ", {1999, 12, 31}},
        {"12.31.1999", {1999, 12, 31}},    {"2/29/24", {2024, 2, 29}},   {"1/1/30", {1930, 1, 1}},
        {"2021-03-10", {2021, 3, 10}},     {"1/1/100", {100, 1, 1}},     {"12 / 31 / 1999", {1999, 12, 31}},
        {"March 10, 2021", {2021, 3, 10}}, {"Mar 10 2021", {2021, 3, 10}}, {"10 March 2021", {2021, 3, 10}},
        // Blanks around a date, as a pasted one often has; month, day and year as eight digits;
        // Arabic-Indic and Persian digits.
        {" 05/06/2026 ", {2026, 5, 6}},    {"05/06/2026 ", {2026, 5, 6}}, {"\t2026-05-06\n", {2026, 5, 6}},
        {"12242025", {2025, 12, 24}},      {" 05062026 ", {2026, 5, 6}},
        {"٠٥/٠٦/٢٠٢٦", {2026, 5, 6}},
        {"۰۵۰۶۲۰۲۶", {2026, 5, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(readAs(c.text), iso(c.date)) << c.text;
    for (const char* bad : {"", "abc", "2/30/2021", "13/1/2021", "1/1", "1/1/2021/5", "0/0/0", "1/2-2021", "1/1/2021.",
                            "001/1/2021", "1/1/20211", "1.1.2021 12:00", "1224202", "122420255", "13242025",
                            "12312", "1224 2025", "hello"})
        EXPECT_EQ(readAs(bad), "error 13") << bad;
    EXPECT_EQ(readAs("1/1/99"), "1999-01-01");
    EXPECT_EQ(readAs("12/31/0099"), "error 6");
}

// The digits typed so far into one part of a month/day/year box (0 month, 1 day, 2 year), open
// or closed by a "/": whether they can still become that part.
TEST(DateText, TypedPartSoFar)
{
    struct Case {
        int part;
        const char* digits;
        bool closed;
        bool can;
    };
    const Case cases[] = {
        {0, "", false, true},   {0, "0", false, true},  {0, "1", true, true},   {0, "12", false, true},
        {0, "", true, false},   {0, "0", true, false},  {0, "13", false, false}, {0, "00", false, false},
        {0, "123", false, false}, {1, "3", false, true}, {1, "31", true, true},  {1, "32", false, false},
        {1, "0", true, false},  {2, "", false, true},   {2, "2025", false, true}, {2, "20251", false, false},
        {2, "2025", true, false}, {2, "2a", false, false}, {0, "١", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(typedPartCanGoOn(c.part, QString::fromUtf8(c.digits), c.closed), c.can)
            << c.part << " \"" << c.digits << "\"" << (c.closed ? " closed" : "");
}

// The dates the tools take run from 01/01/0100 to 12/31/9999; a date outside them is refused with
// Overflow (6), a text that is no date with Type mismatch (13), and the window then says which
// form and range it takes.
TEST(DateText, RangeOfTypedDates)
{
    struct Case {
        const char* locale;
        const char* text;
        const char* read;  // the ISO date, or the error
    };
    const Case cases[] = {
        {"en_US", "01/01/0100", "0100-01-01"}, {"en_US", "12/31/0099", "error 6"},   {"en_US", "12/31/9999", "9999-12-31"},
        {"en_US", "1/1/10000", "error 13"},    {"en_US", "12/24/025", "error 6"},    {"en_US", "12/24/25", "2025-12-24"},
        {"en_US", "0099-12-31", "error 6"},    {"en_US", "1404/10/03", "error 13"},  {"de_DE", "31.12.99", "1999-12-31"},
        {"de_DE", "31.12.099", "error 6"},     {"fa_IR", "12/24/025", "error 6"},    {"fa_IR", "12/24/2025", "2025-12-24"},
        // A "/" date is month/day/year in every locale: a year first is no date there, and a
        // year-first date with "-" is the ISO form, in the Gregorian calendar.
        {"fa_IR", "1404/10/03", "error 13"},   {"fa_IR", "0099/10/03", "error 13"}, {"fa_IR", "0099-10-03", "error 6"},
    };
    for (const Case& c : cases) {
        const InLocale locale(c.locale);
        EXPECT_EQ(readAs(c.text), c.read) << c.locale << " " << c.text;
    }
    EXPECT_EQ(iso(firstDate()), "0100-01-01");
    EXPECT_EQ(iso(lastDate()), "9999-12-31");
    const InLocale persian("fa_IR");
    EXPECT_EQ(typedDateHint(), "Type the date as mm/dd/yyyy (month/day/year), from 01/01/0100 through 12/31/9999.");
}

// Month/day/year with "/" in every locale; every "." or "-" date in the order of the locale's
// short date; ISO and English month names everywhere. A date that does not fit its one order is
// refused, never read in another order.
TEST(DateText, TypedDatesInEveryLocale)
{
    const QDate christmas(2025, 12, 24);
    const QDate mar4(2025, 3, 4), apr3(2025, 4, 3);
    struct Case {
        const char* locale;
        const char* text;
        QDate date;  // none: Type mismatch
    };
    const Case cases[] = {
        {"en_US", "12/24/2025", christmas}, {"en_US", "12.24.25", christmas},  {"en_US", "03.04.2025", mar4},
        {"en_US", "24/12/2025", {}},        {"en_US", "24.12.2025", {}},       {"en_US", "2025/12/24", {}},
        {"de_DE", "24.12.25", christmas},   {"de_DE", "24.12.2025", christmas}, {"de_DE", "03.04.2025", apr3},
        {"de_DE", "03/04/2025", mar4},      {"de_DE", "24/12/2025", {}},        {"de_DE", "24-12-2025", christmas},
        {"de_DE", "05/03/2025", QDate(2025, 5, 3)}, {"de_DE", "13/03/2025", {}}, {"de_DE", "05.03.2025", QDate(2025, 3, 5)},
        {"de_DE", "12.24.2025", {}},        {"de_DE", "12-24-2025", {}},        {"de_DE", "24. Dezember 2025", {}},
        {"de_CH", "24.12.25", christmas},   {"ru_RU", "24.12.2025", christmas},
        {"fr_FR", "24/12/2025", {}},        {"fr_FR", "03/04/2025", mar4},     {"fr_FR", "03.04.2025", apr3},
        {"fr_FR", "24 décembre 2025", {}},  {"es_ES", "24/12/25", {}},         {"es_ES", "12/24/25", christmas},
        {"pt_BR", "24/12/2025", {}},        {"en_GB", "24/12/2025", {}},       {"en_GB", "12/24/2025", christmas},
        {"hi_IN", "24/12/25", {}},          {"hi_IN", "24-12-25", christmas},
        {"nl_NL", "24-12-2025", christmas}, {"nl_NL", "12-24-2025", {}},
        {"C", "24.12.2025", christmas},     {"C", "24/12/2025", {}},           {"C", "03.04.2025", apr3},
        {"C", "12/24/2025", christmas},     {"C", "12.24.2025", {}},
        // Year first; the locale's own way of writing it; the marks a right-to-left date holds.
        {"ja_JP", "2025/12/24", {}},        {"zh_CN", "2025.12.24", christmas}, {"ja_JP", "12/24/2025", christmas},
        {"hu_HU", "2025. 12. 24.", christmas}, {"ko_KR", "25. 12. 24.", christmas}, {"ko_KR", "25/12/24", {}},
        {"fa_IR", "2025/12/24", {}},        {"fa_IR", "12/24/2025", christmas}, {"ar_EG", "24/12/2025", {}},
        {"ar_EG", "13/01/2025", {}},        {"ar_EG", "12\u200F/24\u200F/2025", christmas},
        // Arabic-Indic and Persian digits, as number boxes take them; other scripts' digits are refused.
        {"ar_EG", "\u0661\u0662/\u0662\u0664/\u0662\u0660\u0662\u0665", christmas},
        {"ar_EG", "\u0662\u0664/\u0661\u0662/\u0662\u0660\u0662\u0665", {}},
        {"fa_IR", "\u06f1\u06f2/\u06f2\u06f4/\u06f2\u06f0\u06f2\u06f5", christmas},
        {"fa_IR", "\u06f1\u06f4\u06f0\u06f4/\u06f1\u06f0/\u06f0\u06f3", {}},
        {"fa_IR", "1404/10/03", {}},
        {"hi_IN", "\u0968\u096a/\u0967\u0968/\u0968\u0966\u0968\u096b", {}},
        // ISO and English month names read the same everywhere.
        {"de_DE", "2025-12-24", christmas}, {"ar_EG", "2025-12-24", christmas}, {"fr_FR", "December 24, 2025", christmas},
        {"de_DE", "24 Dec 2025", christmas}, {"ru_RU", "Dec 24 2025", christmas},
    };
    for (const Case& c : cases) {
        const InLocale locale(c.locale);
        EXPECT_EQ(readAs(c.text), c.date.isValid() ? iso(c.date) : "error 13") << c.locale << " " << c.text;
    }
}
