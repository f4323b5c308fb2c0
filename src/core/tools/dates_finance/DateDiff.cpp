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
    // Whole months: the month boundaries crossed, less one when E's day has not reached S's.
    // The days are then counted from S moved on by those months (to the month's last day where
    // the month is shorter), so 02/29 to the next 02/28 is 11 months and 30 days.
    int totalMonths = (e.year() - s.year()) * 12 + e.month() - s.month();
    if (e.day() < s.day()) --totalMonths;
    const int years = totalMonths / 12;
    const int months = totalMonths % 12;
    const qint64 days = s.addMonths(totalMonths).daysTo(e);
    d.years = rt::toInt16(years);
    d.months = rt::toInt16(months);
    d.days = rt::toInt16(double(days));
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
