#include "platform/ExactFraction.h"

#include "platform/ExactNumber.h"

namespace rt {

ExactFract exactFraction(const QString& text)
{
    const qsizetype slash = text.indexOf(QLatin1Char('/'));
    if (slash < 0) return {text.isEmpty() ? mpq_class(0) : exactNumber(text)};
    if (text.indexOf(QLatin1Char('/'), slash + 1) >= 0) return {0, FractError::Invalid};
    const mpq_class denominator = exactNumber(text.mid(slash + 1));
    if (sgn(denominator) == 0) return {0, FractError::ZeroDenominator};
    return {exactNumber(text.left(slash)) / denominator};
}

} // namespace rt
