#pragma once
// Dates of the dates tools: the clock they read, the texts they write (English day and month
// names whatever the locale), the dates a user may type, and the range of dates they accept.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>

namespace dates {

// The earliest and latest date the tools accept (years 100 to 9999).
QDate firstDate();
QDate lastDate();
bool inRange(const QDate& date);
// What a typed date must be, said when one is refused: "Type the date as mm/dd/yyyy
// (month/day/year), from 01/01/0100 through 12/31/9999."
QString typedDateHint();
// The same for a box that takes a narrower range of dates.
QString typedDateHint(const QDate& first, const QDate& last);

// The current date and time; tests may set a clock of their own (an empty one restores the
// system clock).
QDateTime now();
void setClock(std::function<QDateTime()> clock);

// "01/31/2024"
QString shortText(const QDate& date);
// "Wednesday, January 31, 2024"
QString longText(const QDate& date);
// "01/31/2024 @ 14:05:09"
QString stampText(const QDateTime& when);
// The locale's long time format without a time-zone name, written with the digits 0-9 as every
// other number: "2:05:09 PM" in the US, "14:05:09" in Iran, "2:05:09 م" in Egypt.
QString longTimeText(const QTime& time);

// A typed or pasted date, read the same way by every date box. Three numbers with "/" between
// them are month/day/year in every locale, as the tools ask for them (de_DE "13/03/2025" and
// fa_IR "1404/10/03" are no dates), and so are eight digits alone ("12242025"); three numbers
// with "." or "-" between them are read in the order of the locale's short date (de_DE
// "24.12.25" is December 24).
// Two-digit years 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999. ISO dates
// ("2025-12-24") and English month names ("January 15, 2020", "15 Jan 2020") are read in every
// locale. Blanks around the date are dropped. Raises Type mismatch (13) for anything else, never
// reading the numbers in another order, and Overflow (6) outside the accepted range.
QDate parseTyped(const QString& text);

// Whether the digits typed so far into one part of a month/day/year date (0 month, 1 day,
// 2 year) can still become that part; closed: a "/" has ended the part. A month of 1 to 12 and a
// day of 1 to 31 once two digits or a "/" close them, a year of at most four digits that no "/"
// follows ("1", "0" and "12" can be months; "13", "00" and a closed "0" or "" cannot).
bool typedPartCanGoOn(int part, const QString& digits, bool closed);

// The date a whole number of days (possibly fractional) after date; the time of day is
// dropped. Raises Overflow (6) outside the accepted range.
QDate addDays(const QDate& date, double days);

} // namespace dates
