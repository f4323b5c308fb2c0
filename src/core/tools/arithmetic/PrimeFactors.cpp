/*
 * Splits a number into primes and factor pairs by trial division, finds the least common multiple
 * and greatest common factor of two numbers, and lays the results out as report lines. The report
 * computes none of this itself: its caller hands over the finished lists and both values.
 */
#include "tools/arithmetic/PrimeFactors.h"

#include "platform/NumberText.h"
#include "platform/RuntimeError.h"
#include "tools/arithmetic/Fractions.h"

#include <limits>

namespace arith {

bool IsPrime(int32_t n)
{
    if (n < 2) return false;
    // i is 64-bit because i * i can pass the 32-bit limit before the loop ends: for n =
    // 2,147,483,647 the last test is 46,341 squared, 2,147,488,281.
    for (int64_t i = 2; i * i <= n; ++i)
        if (n % i == 0) return false;
    return true;
}

PrimeAnalysis analyse(int32_t n, bool single)
{
    PrimeAnalysis a;
    a.prime = IsPrime(n);
    a.primeFactors << QStringLiteral("1");
    if (a.prime) {
        a.primeFactors << QString::number(n);
        a.primeTip = QStringLiteral(" 1 * %1 ").arg(n);
        a.pairs << (single ? QStringLiteral(" 1 * %1") : QStringLiteral("1 * %1")).arg(n);
        return a;
    }
    // Each factor found in ascending order is prime; what is left at the end is one more.
    QString product = QStringLiteral(" 1 * ");
    auto add = [&](int32_t factor) {
        a.primeFactors << QString::number(factor);
        product += QString::number(factor) + QStringLiteral(" * ");
    };
    int32_t rest = n;
    // The bound shrinks with rest. For 12, i = 2 is taken twice and leaves 3; then 3 * 3 > 3 ends
    // the loop and the leftover 3 is added below.
    for (int64_t i = 2; i * i <= rest; ++i) {
        while (rest % i == 0) {
            add(static_cast<int32_t>(i));
            rest /= static_cast<int32_t>(i);
        }
    }
    // rest is 1 when the last prime was divided out in the loop, as for 4, or when n is 1.
    if (rest > 1) add(rest);
    // Cuts the last "* " but keeps the blank before it; for n = 1 this leaves " 1 ".
    a.primeTip = product.left(product.size() - 2);
    // Stopping at the square root lists each pair once, smaller factor first; 36 ends with "6 *
    // 6".
    for (int64_t i = 1; i * i <= n; ++i)
        if (n % i == 0) a.pairs << QStringLiteral("%1 * %2").arg(i).arg(n / i);
    return a;
}

int32_t greatestCommonFactor(int32_t a, int32_t b) { return gcd(a, b); }

int32_t leastCommonMultiple(int32_t a, int32_t b)
{
    // Dividing first keeps the product small, and 64 bits hold it until the range test: 12 and 18
    // give 12 / 6 * 18 = 36. The two numbers must not both be 0, as their gcd of 0 is the divisor.
    const int64_t lcm = static_cast<int64_t>(a) / gcd(a, b) * b;
    if (lcm > std::numeric_limits<int32_t>::max()) rt::raise(rt::ErrOverflow);
    return static_cast<int32_t>(lcm);
}

QString grouped(double x) { return rt::format(x, QStringLiteral("#,###,###,###")); }

QStringList primeReport(const PrimePanel& first, const PrimePanel* second, int32_t lcm, int32_t gcf)
{
    QStringList lines{QString(), QString(),
                      QStringLiteral("Prime Factors, Factor Pairs, Least Common Multiple & Greatest Common Factor"),
                      QString()};
    auto panel = [&lines](const PrimePanel& p) {
        const QString number = grouped(rt::toDouble(p.number));
        lines << QStringLiteral("Prime factors of:  ") + number << p.primeFactors.join(QStringLiteral(", "))
              << QString() << QStringLiteral("Factor Pairs of:  ") + number;
        lines << p.pairs;
    };
    panel(first);
    // With a null second, lcm and gcf are ignored.
    if (second) {
        lines << QString() << QString();
        panel(*second);
        lines << QString() << QString() << QStringLiteral("The Least Common Multiple (LCM) = %1").arg(lcm) << QString()
              << QStringLiteral("The Greatest Common Factor (GCF) = %1").arg(gcf);
    }
    return lines;
}

} // namespace arith
