/*
 * Evaluates one of six logarithm or power functions of x and builds the texts of the formula that
 * shows it. The switch picks the arithmetic and the texts peculiar to the function; the value is
 * then formatted once and put in the logarithm or the power half of the result, the other half
 * staying empty.
 */
#include "tools/algebra/LogCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"

namespace algebra {

LogFormula logFormula(int type, double x, int16_t base)
{
    LogFormula f;
    const QString n = QString::number(base);
    const QString X = rt::shownFormatNum(x, 3);
    double y = 0;
    switch (type) {
    case LnType:
        y = rt::log(x);
        f.log = QStringLiteral("Ln(") + X + QLatin1Char(')');
        break;
    case Log10Type:
        y = rt::div(rt::log(x), rt::log(10));
        f.log = QStringLiteral("Log(") + X + QLatin1Char(')');
        break;
    case LogNType:
        // Change of base: x = 8 with base 2 gives 2.0794 / 0.6931 = 3. Base 1 makes the divisor ln
        // 1 = 0.
        y = rt::div(rt::log(x), rt::log(base));
        f.base = n;
        f.log = QStringLiteral("Log(") + X + QLatin1Char(')');
        break;
    case ExpType:
        y = rt::exp(x);
        f.root = QStringLiteral("(e)");
        break;
    case Pow10Type:
        y = rt::pow(10, x);
        f.root = QStringLiteral("(10)");
        break;
    default:
        y = rt::pow(base, x);
        f.root = QLatin1Char('(') + n + QLatin1Char(')');
        break;
    }
    const QString answer = QStringLiteral("=  ") + FormatNum(y, 8);
    if (isLogarithm(type)) {
        f.logAnswer = answer;
    } else {
        f.exponent = rt::str(x);
        f.powAnswer = answer;
    }
    return f;
}

} // namespace algebra
