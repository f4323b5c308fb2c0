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
// The locale's long time format without a time-zone name: "2:05:09 PM" in the US.
QString longTimeText(const QTime& time);

// A typed date: month/day/year with "/", "-" or "." between (two-digit years 00 to 29 are
// 2000 to 2029, 30 to 99 are 1930 to 1999), the locale's short date, an ISO date or a date
// with an English month name ("January 15, 2020"). Raises Type mismatch (13) for anything
// else and Overflow (6) outside the accepted range.
QDate parseTyped(const QString& text);

// The date a whole number of days (possibly fractional) after date; the time of day is
// dropped. Raises Overflow (6) outside the accepted range.
QDate addDays(const QDate& date, double days);

} // namespace dates
