#pragma once
// The span between two dates as a count of days and as whole years, months and days, and the
// text the date-difference tool shows for it.
#include <QDate>
#include <QString>
#include <cstdint>

namespace dates {

struct Difference {
    int16_t total = 0;  // days from the earlier date to the later
    int16_t years = 0;
    int16_t months = 0;
    int16_t days = 0;
};

// The order of the two dates does not matter. Spans beyond 32767 days raise Overflow (6).
Difference difference(const QDate& a, const QDate& b);

// "There are 420 days between these dates", a blank line, "1 Years, 1 Months, 26 Days".
QString differenceText(const Difference& d);

// "Friday, January 01, 2021  plus 90 days is ", a blank line, "Thursday, April 01, 2021".
QString addSubText(const QDate& from, double days, const QDate& to);

} // namespace dates
