/*
 * Writes factorials, permutations and combinations as finished text blocks, with the blank lines
 * included. The counts are quotients of whole factorials in doubles, so the size of n! sets the
 * limit and not the size of the result: 171 items taken 1 at a time already overflow.
 */
#include "tools/statistics/ProbCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"

#include <QStringList>

namespace stats {

namespace {

// Must stand before the functions that use it, which build their line breaks from it.
const QString kCrLf = QStringLiteral("\r\n");

QString factorialLine(int16_t n, double factorial)
{
    return rt::str(int(n)) + QStringLiteral(" Factorial (") + rt::str(int(n)) + QStringLiteral("!)  =  ")
           + rt::str(factorial);
}

} // namespace

QString factorialText(int16_t n) { return kCrLf + kCrLf + factorialLine(n, Factorial(n)); }

QString permutationsText(int16_t n, int16_t r)
{
    // Subtracting in doubles can't wrap around; the result is narrowed to 16 bits only afterwards.
    const int16_t d = rt::toInt16(double(n) - double(r));
    const double nPr = rt::div(Factorial(n), Factorial(d));
    // For n = 5 and r = 2, d is 3: nPr is 120 / 6 = 20 and nCr is 120 / (6 * 2) = 10, the 2!
    // orders of each choice being divided out.
    const double nCr = rt::div(Factorial(n), rt::mul(Factorial(d), Factorial(r)));
    const double factorial = Factorial(n);
    return kCrLf + QStringLiteral("Total Permutations (") + rt::str(int(n)) + QStringLiteral(" P ") + rt::str(int(r))
           + QStringLiteral(") = ") + rt::str(nPr) + kCrLf + kCrLf + QStringLiteral("Total Combinations (")
           + rt::str(int(n)) + QStringLiteral(" C ") + rt::str(int(r)) + QStringLiteral(") = ") + rt::str(nCr) + kCrLf
           + kCrLf + factorialLine(n, factorial);
}

QString probabilityDefinitions()
{
    return QStringList{
        QStringLiteral("Permutations (nPr)"),
        QStringLiteral("Calculates the number of ways 'n' items can be arranged 'r' at a time, where the order matters. "),
        QString(),
        QStringLiteral("Combinations (nCr)"),
        QStringLiteral("Calculates the number of ways 'n' items can be arranged 'r' at a time, but where the order "
                       "does not matter. "),
        QString(),
        QStringLiteral("nPr = n! / (n-r)!      nCr = n! / r! (n-r)!"),
        QString(),
        QStringLiteral("Factorial. n! = n * (n - 1) * (n - 2) ... 1"),
    }.join(kCrLf);
}

} // namespace stats
