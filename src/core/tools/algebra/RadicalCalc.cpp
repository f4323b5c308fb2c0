#include "tools/algebra/RadicalCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace algebra {
namespace {

const QString kPlusMinus = QString(QChar(0xB1));

int coverLeft(const std::array<int, 11>& lefts, int length)
{
    return lefts[size_t(std::clamp(length, 0, 10))];
}

} // namespace

Radical simplifyRadical(int32_t x, int32_t n)
{
    Radical r;
    const bool negative = x < 0;
    const bool even = n % 2 == 0;
    const double magnitude = std::fabs(double(x));
    const double v = rt::pow(magnitude, 1.0 / n);
    const double r5 = rt::round(v, 5);
    const QString head = QStringLiteral("Actual Value =  ");
    if (!negative && !even) {
        r.actual = head + rt::str(r5);
    } else if (!negative) {
        r.actual = head + kPlusMinus + QLatin1Char(' ') + rt::str(r5);
    } else if (even) {
        r.actual = head + kPlusMinus + QLatin1Char(' ') + rt::str(r5) + QStringLiteral(" i");
        r.italic = true;
    } else {
        r.actual = head + rt::str(-r5);
    }
    r.actualTip = negative && even ? QStringLiteral(" IMAGINARY ") : QStringLiteral(" REAL ");

    // The largest i whose n-th power does not pass |x|. A power beyond the range of a double
    // simply passes every 32-bit number, so very large roots end the count at once.
    int64_t k = 1;
    for (int64_t i = 1; std::pow(double(i), double(n)) <= magnitude; ++i) k = i;

    // Tried from the largest down, the first i whose power divides |x| is the factor. Held in
    // 64 bits, so that (-2)^31 still comes out as a whole factor.
    int64_t factor = 1;
    int64_t rest = x;
    for (int64_t i = k; i >= 1; --i) {
        const auto power = int64_t(std::llround(std::pow(double(i), double(n))));
        if ((rest < 0 ? -rest : rest) % power == 0) {
            factor *= i;
            rest /= power;
        }
    }

    if (rest == 1 || rest == -1) {
        r.outTip = QStringLiteral(" Perfect Root ");
    } else {
        r.out = QString::number(rest < 0 ? -rest : rest);
        r.outTip = QStringLiteral(" Remaining Value ");
    }
    const QString f = QString::number(factor);
    if (!negative) {
        r.factor = factor > 1 ? f : QString();
        r.factorTip = factor > 1 ? QStringLiteral(" Factor ") : QStringLiteral(" No Perfect Factors ");
    } else if (even) {
        r.factor = factor > 1 ? f + QStringLiteral(" i") : QStringLiteral("i");
        r.factorTip = factor > 1 ? QStringLiteral(" Factor ") : QStringLiteral(" No Perfect Factors ");
        if (factor > 1) r.actualTip = QStringLiteral(" Imaginary ");
    } else {
        r.factor = QLatin1Char('-') + f;
        r.factorTip = factor > 1 ? QStringLiteral(" Factor ") : QStringLiteral(" Factor out -1 ");
        if (factor > 1) r.actualTip = QStringLiteral(" Real ");
    }
    return r;
}

int inputCoverLeft(int length)
{
    return coverLeft({2200, 2500, 2650, 2800, 2950, 3150, 3300, 3450, 3650, 3800, 4100}, length);
}

int outputCoverLeft(int length)
{
    return coverLeft({2200, 2600, 2750, 2900, 3050, 3200, 3350, 3500, 3650, 3800, 4100}, length);
}

} // namespace algebra
