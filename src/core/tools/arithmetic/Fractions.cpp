#include "tools/arithmetic/Fractions.h"

#include <numeric>

namespace arith {

int32_t gcd(int32_t a, int32_t b) { return std::gcd(a, b); }

int32_t reduce(int32_t& n, int32_t& d)
{
    if (n <= 0 || d <= 0) return 1;
    const int32_t factor = gcd(n, d);
    n /= factor;
    d /= factor;
    return factor;
}

bool isMixed(int32_t n, int32_t d)
{
    // Every number is a multiple of 1 and -1 (and -1 would overflow the remainder of the least).
    if (d == 0 || d == 1 || d == -1) return false;
    return n % d != 0 && n >= d;
}

QString mixedText(int32_t n, int32_t d, int blanks)
{
    return QString::number(n / d) + QString(blanks, QLatin1Char(' ')) + fractionText(n % d, d);
}

QString fractionText(int32_t n, int32_t d) { return QString::number(n) + QLatin1Char('/') + QString::number(d); }

} // namespace arith
