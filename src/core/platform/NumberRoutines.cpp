#include "platform/NumberRoutines.h"

#include "platform/CheckedMath.h"
#include "platform/FormatPattern.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <limits>

double Factorial(int16_t n)
{
    double product = 1;
    for (int i = 2; i <= n; ++i) product = rt::mul(product, i);
    return product;
}

int32_t RoundNum(double& x)
{
    const double whole = std::trunc(x);
    const double fraction = std::fabs(x) - std::fabs(whole);
    if (x >= 0)
        x = fraction >= 0.5 ? whole + 1 : whole;
    else
        x = fraction >= 0.5 ? whole - 1 : whole;
    if (x > std::numeric_limits<int32_t>::max() || x < std::numeric_limits<int32_t>::min())
        rt::raise(rt::ErrOverflow);
    return static_cast<int32_t>(x);
}

namespace {

constexpr double kDegreesPerRadian = 180 / kPi;

// The arcsine through the arctangent; at exactly 1 and -1 the quotient would divide by zero,
// so those give their exact angles.
double arcSinRadians(double x)
{
    if (std::fabs(x) > 1) rt::raise(rt::ErrInvalidCall);
    const double rest = 1 - x * x;
    if (rest == 0) return x > 0 ? 90 / kDegreesPerRadian : -90 / kDegreesPerRadian;
    return std::atan(x / std::sqrt(rest));
}

} // namespace

double ArcSinD(double x)
{
    if (std::fabs(x) == 1) return x > 0 ? 90.0 : -90.0;
    return arcSinRadians(x) * 180 / kPi;
}

double ArcCosD(double x)
{
    if (x == 1) return 0.0;
    if (x == -1) return 180.0;
    return (-arcSinRadians(x) + 2 * std::atan(1.0)) * 180 / kPi;
}

double ArcTanD(double x) { return std::atan(x) * 180 / kPi; }

QString FormatNum(double x, int16_t n)
{
    rt::checked(x);
    const double size = std::fabs(x);
    if (size > 100000 || (size < 0.001 && x != 0)) {
        const QString pattern = QStringLiteral("0.0") + QString(std::max(0, n - 1), QLatin1Char('#'))
                                + QStringLiteral("E+0");
        return rt::format(x, pattern);
    }
    return rt::str(rt::round(x, std::max<int>(0, n)));
}

FractValue FractVal(const QString& text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) return {text.isEmpty() ? 0.0 : rt::toDouble(text)};
    if (text.indexOf(QLatin1Char('/'), slash + 1) >= 0) return {0, FractError::Invalid};
    const double denominator = rt::toDouble(text.mid(slash + 1));
    if (denominator == 0) return {0, FractError::ZeroDenominator};
    return {rt::div(rt::toDouble(text.left(slash)), denominator)};
}

QString fractMessage(FractError error)
{
    switch (error) {
    case FractError::Invalid: return QStringLiteral("Invalid fraction");
    case FractError::ZeroDenominator: return QStringLiteral("Denominator of fraction can't = 0");
    case FractError::None: break;
    }
    return QString();
}
