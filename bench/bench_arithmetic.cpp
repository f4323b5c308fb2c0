// Times the whole-number work of the arithmetic tools at the top of the 32-bit range: the
// prime test and factoring of the largest primes and of numbers with large prime factors, the
// LCM and GCF of two large numbers, and the reduction of a nine-digit fraction.
#include "tools/arithmetic/DecimalFraction.h"
#include "tools/arithmetic/PrimeFactors.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

template <class F>
void time(const char* what, F&& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    std::printf("%-58s %9.3f ms\n", what, timer.nsecsElapsed() / 1e6);
}

} // namespace

int main()
{
    time("prime test and lists of 2147483647 (prime)", [] { arith::analyse(2147483647, true); });
    time("prime test and lists of 2147483629 (prime)", [] { arith::analyse(2147483629, false); });
    time("lists of 46327 x 46337 (two large prime factors)", [] { arith::analyse(46327 * 46337, true); });
    time("lists of 2147483646 (many small factors)", [] { arith::analyse(2147483646, true); });
    time("LCM and GCF of 2147483646 and 1073741823", [] {
        arith::leastCommonMultiple(2147483646, 1073741823);
        arith::greatestCommonFactor(2147483646, 1073741823);
    });
    time("0.999999937 to a fraction in lowest terms",
         [] { arith::decimalToFraction({QStringLiteral("NR"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("999999937")}); });
    return 0;
}
