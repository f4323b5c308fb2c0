#include "tools/arithmetic/RatioCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/NumberRoutines.h"

namespace arith {

QString ratioLine(double a, double b)
{
    const double x = rt::div(a, b);
    const double y = rt::div(b, a);
    return QStringLiteral("A:B   =   (") + FormatNum(x, 5) + QStringLiteral(" : 1)   =   (1 : ") + FormatNum(y, 5)
           + QStringLiteral(")");
}

ProportionResult solveProportion(const std::array<QString, 4>& boxes)
{
    ProportionResult result;
    const bool hasC = !boxes[2].isEmpty();
    const bool hasD = !boxes[3].isEmpty();
    if (boxes[0].isEmpty() || boxes[1].isEmpty()) {
        result.message = QStringLiteral("You must have values for both 'A' and 'B' for known");
        return result;
    }
    if (!hasC && !hasD) {
        result.message = QStringLiteral("Must have at least a value for 'C' or 'D'");
        return result;
    }
    if (hasC && hasD) {
        result.message = QStringLiteral("Can't have values for both 'C' and 'D'");
        return result;
    }
    const double a = rt::toDouble(boxes[0]);
    const double b = rt::toDouble(boxes[1]);
    if (b == 0) {
        result.message = QStringLiteral("B can not equal zero");
        result.focus = 1;
        return result;
    }
    if (hasC) {
        const double c = rt::toDouble(boxes[2]);
        const double d = rt::div(rt::mul(c, b), a);
        result.unknown = 3;
        result.value = FormatNum(d, 5);
        result.line = QStringLiteral("D  =  (B * C / A)  =  ") + result.value;
        return result;
    }
    const double d = rt::toDouble(boxes[3]);
    if (d == 0) {
        result.message = QStringLiteral("D can not equal zero");
        result.focus = 3;
        return result;
    }
    const double c = rt::div(rt::mul(d, a), b);
    result.unknown = 2;
    result.value = FormatNum(c, 5);
    result.line = QStringLiteral("C  =  (A * D / B)  =  ") + result.value;
    return result;
}

} // namespace arith
