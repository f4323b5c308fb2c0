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

// The most days between two dates that difference() counts: its counts are 16-bit.
inline constexpr int longestSpan = 32767;

// The order of the two dates does not matter. Spans beyond longestSpan days raise Overflow (6).
Difference difference(const QDate& a, const QDate& b);

// Why two dates further apart than that have no difference: "01/01/1900 and 12/31/2000 are more
// than 32767 days apart. ..." with the longest span counted.
QString tooFarApartText(const QDate& a, const QDate& b);

// "There are 420 days between these dates", a blank line, "1 Years, 1 Months, 26 Days".
QString differenceText(const Difference& d);

// "Friday, January 01, 2021  plus 90 days is ", a blank line, "Thursday, April 01, 2021".
QString addSubText(const QDate& from, double days, const QDate& to);

} // namespace dates
