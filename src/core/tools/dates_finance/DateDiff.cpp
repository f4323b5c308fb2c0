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
    // Whole years and months as the calendar counts them: a year or month is not complete
    // until E's month and day reach S's.
    const bool dayNotReached = e.day() < s.day();
    int years = e.year() - s.year();
    if (s.month() > e.month() || (s.month() == e.month() && dayNotReached)) --years;
    int months = 0;
    if (s.month() == e.month())
        months = dayNotReached ? 11 : 0;
    else
        months = ((e.year() - s.year()) * 12 + e.month() - s.month()) % 12 - (dayNotReached ? 1 : 0);
    // Days: the difference of the days of the month, borrowing S's month when E's day is
    // earlier. A leap February lends 29 days, so the breakdown agrees with the count above it.
    const int days = dayNotReached ? e.day() + s.daysInMonth() - s.day() : e.day() - s.day();
    d.years = rt::toInt16(years);
    d.months = rt::toInt16(months);
    d.days = rt::toInt16(days);
    return d;
}

QString tooFarApartText(const QDate& a, const QDate& b)
{
    const QDate& s = a <= b ? a : b;
    const QDate& e = a <= b ? b : a;
    return QStringLiteral("%1 and %2 are more than %3 days apart.\r\n\r\n"
                          "Calculate Difference counts up to %3 days (about 89 years and 8 months) between two dates.")
        .arg(shortText(s), shortText(e))
        .arg(longestSpan);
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
