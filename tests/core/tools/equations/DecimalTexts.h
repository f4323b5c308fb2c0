#pragma once
// Decimal texts of exact values, as a student would type them, for the sweeps of decimal ties.
#include "platform/ExactNumber.h"

#include <QString>
#include <gmpxx.h>

namespace sweep {

// The exact decimal text of x, whose denominator divides a power of ten: 1/8 is "0.125".
inline QString decimal(mpq_class x)
{
    x.canonicalize();
    int places = 0;
    while (x.get_den() != 1) {
        x *= 10;
        x.canonicalize();
        ++places;
    }
    // Padded with zeros to at least one digit before the point, then split around it.
    QString digits = QString::fromStdString(mpz_class(abs(x.get_num())).get_str());
    if (places > 0) {
        digits = digits.rightJustified(places + 1, QLatin1Char('0'));
        digits = digits.left(digits.size() - places) + QLatin1Char('.') + digits.right(places);
    }
    return (sgn(x) < 0 ? QStringLiteral("-") : QString()) + digits;
}

// A text read as the exact value it spells, as a window reads its box.
inline mpq_class typed(const QString& text) { return rt::exactNumber(text); }
inline mpq_class typed(const char* text) { return rt::exactNumber(QString::fromLatin1(text)); }

} // namespace sweep
