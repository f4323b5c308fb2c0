/*
 * Turns two values, a mean and a standard deviation into z-scores, the probability between them,
 * and the texts and bar sizes that show it. normalBetween takes the z-scores as exact fractions
 * for display, passes their sizes as doubles to normalArea, and combines the two areas according
 * to their signs. The main bar shows the whole range from 0 to 1, and a second bar enlarges
 * probabilities near either end.
 */
#include "tools/statistics/NormalCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"

#include <QStringList>
#include <cmath>

namespace stats {

double normalArea(double x)
{
    // The approximation holds for x of 0 or more, which is why normalBetween passes absolute
    // values.
    const double t = rt::div(1, rt::add(1, rt::mul(0.2316419, x)));
    const double z = (1 / std::sqrt(6.283185306)) * rt::exp(-rt::mul(x, x) / 2);
    const double s = 0.31938153 * t - 0.356563782 * std::pow(t, 2) + 1.781477937 * std::pow(t, 3)
                     - 1.821255978 * std::pow(t, 4) + 1.330274429 * std::pow(t, 5);
    // z * s is the tail beyond x, so 1 less the tail less the lower half leaves the area from 0 to
    // x. At x = 0, t is 1, z about 0.3989 and s about 1.2533; their product is nearly 0.5 and the
    // area nearly 0.
    return 1 - z * s - 0.5;
}

NormalResult normalBetween(double v1, double v2, double mean, double sd)
{
    NormalResult r;
    // The quotients in doubles raise Division by zero and Overflow; the z-scores themselves are
    // taken on the decimals typed, so that one that is a half at the fourth place rounds to the
    // even neighbour as it is.
    rt::div(rt::sub(v1, mean), sd);
    rt::div(rt::sub(v2, mean), sd);
    const mpq_class exactMean = rt::shortestDecimal(mean), exactSd = rt::shortestDecimal(sd);
    const mpq_class z1 = rt::exactQuotient(rt::shortestDecimal(v1) - exactMean, exactSd);
    const mpq_class z2 = rt::exactQuotient(rt::shortestDecimal(v2) - exactMean, exactSd);
    r.z1 = rt::shownDouble(z1);
    r.z2 = rt::shownDouble(z2);
    const double a1 = normalArea(std::fabs(r.z1));
    const double a2 = normalArea(std::fabs(r.z2));
    // Zero counts as positive: two values on the same side subtract their areas.
    const bool sameSide = (r.z1 < 0) == (r.z2 < 0);
    // Scores of -1 and 1 add 0.3413 twice for about 0.6827; scores of 1 and 2 subtract, 0.4772 -
    // 0.3413 = 0.1359. The absolute value lets v1 and v2 come in either order.
    r.p = sameSide ? std::fabs(a2 - a1) : std::fabs(a1 + a2);

    const double percent = r.p * 100;
    // The empty first entry makes the text start with a line break.
    r.text = QStringList{
        QString(),
        QStringLiteral("     z(1) =  ") + rt::shownRoundedText(z1, 3),
        QStringLiteral("     z(2) =  ") + rt::shownRoundedText(z2, 3),
        QStringLiteral("     P(x) =  ") + rt::str(rt::round(r.p, 8)),
        QStringLiteral("     P(x) =  ") + rt::str(rt::round(percent, 5)) + QStringLiteral(" %"),
        QStringLiteral("     NOT P(x) =  ") + rt::str(rt::round(100 - percent, 5)) + QStringLiteral(" %"),
    }.join(QStringLiteral("\r\n"));

    const float pf = float(r.p);
    r.barWidth = pf * kBarScale;
    const QString shown = QStringLiteral(" ") + rt::str(rt::round(percent, 3));
    r.barTip = shown + QStringLiteral(" % ");
    // This test must precede the one for 0.9, which these values would pass too. The last
    // hundredth fills the whole scale: p = 0.995 gives (99.5 - 99) * 7880 = 3940 twips.
    if (r.p > 0.99) {
        r.magnifierWidth = float(percent - 99) * kBarScale;
        r.magnifierColour = 0xFF;
        r.range = QStringLiteral("[99 - 100]");
        r.magnifierTip = shown + QStringLiteral(" % ");
    } else if (r.p > 0.9) {
        // The top tenth is stretched tenfold: p = 0.95 gives (9.5 - 9) * 7880 = 3940 twips.
        r.magnifierWidth = float(r.p * 10 - 9) * kBarScale;
        r.magnifierColour = 0xFF00;
        r.range = QStringLiteral("[90 - 100]");
        r.magnifierTip = shown + QStringLiteral(" % ");
    } else if (r.p <= 0.1) {
        r.magnifierWidth = float(r.p * 10) * kBarScale;
        r.magnifierColour = 0xFFFF;
        r.range = QStringLiteral("[0 - 10]");
        r.magnifierTip = shown + QStringLiteral(" %");
    }
    // Above 0.1 and up to 0.9 no branch sets a range, so the enlarged bar stays off.
    r.magnifier = !r.range.isEmpty();
    return r;
}

} // namespace stats
