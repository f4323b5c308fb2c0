#include "tools/equations/EquationInput.h"

#include "platform/NumberList.h"

namespace equations {

QStringList coefficientReport(const QString& title, const QStringList& coefficients, int blankLines,
                              const QString& result)
{
    QStringList lines = {QString(), QString(), title,
                         QStringLiteral("with coefficients [a,b,c] = [") + rt::numberList(coefficients, rt::ListSpacing::Around) +
                             QStringLiteral("]")};
    for (int i = 0; i < blankLines; ++i) lines << QString();
    return lines + result.split(QLatin1Char('\n'));
}

} // namespace equations
