/*
 * Works out the gap between two dates, as a count of days and as years, months and days, and words
 * the results for display. The dates may come in either order, since difference sorts them first.
 * The end date of a sum reaches addSubText already worked out.
 */
#include "tools/dates_finance/DateDiff.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "tools/dates_finance/DateText.h"

#include <cmath>

namespace dates {

Difference difference(const QDate& a, const QDate& b)
{
    const QDate& s = a <= b ? a : b;
    const QDate& e = a <= b ? b : a;
    Difference d;
    d.total = rt::toInt16(double(s.daysTo(e)));
    const int monthBoundaries = (e.year() - s.year()) * 12 + e.month() - s.month();
    int years = e.year() - s.year();
    if (s.month() > e.month() || (s.month() == e.month() && s.day() > e.day())) --years;
    int months = 0;
    // Equal months need their own branch, because the remainder would be 0 and taking one off
    // would give -1. From 15 March 2020 to 10 March 2022 is 1 year, 11 months and 26 days (10 + 31
    // - 15).
    if (s.month() == e.month())
        months = e.day() < s.day() ? 11 : 0;
    else
        months = monthBoundaries % 12 - (s.day() > e.day() ? 1 : 0);
    // Borrowing a month counts the start month's real length, 29 days for a leap February,
    // so the breakdown agrees with the count of days.
    const int days = e.day() >= s.day() ? e.day() - s.day() : e.day() + s.daysInMonth() - s.day();
    d.years = rt::toInt16(years);
    d.months = rt::toInt16(months);
    d.days = rt::toInt16(days);
    return d;
}

QString differenceText(const Difference& d)
{
    return QStringLiteral("There are %1 days between these dates\r\n\r\n%2 Years, %3 Months, %4 Days")
        .arg(d.total)
        .arg(d.years)
        .arg(d.months)
        .arg(d.days);
}

QString addSubText(const QDate& from, double days, const QDate& to)
{
    return longText(from) + (days >= 0 ? QStringLiteral("  plus ") : QStringLiteral("  minus ")) + rt::str(std::fabs(days))
           + QStringLiteral(" days is \r\n\r\n") + longText(to);
}

} // namespace dates
