/*
 * States a ratio both ways and solves a proportion for its missing term, on exact rationals that
 * are rounded when written out. The proportion first checks which boxes are blank, then reads A
 * and B, then whichever of C and D was given. Refusals return early with a message, so value and
 * line are filled in just for a solved proportion.
 */
#include "tools/arithmetic/RatioCalc.h"

#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactShown.h"

namespace arith {

QString ratioLine(double a, double b)
{
    // The quotients of the decimals typed, so that 0.3 : 300 is 0.001 : 1 exactly.
    const mpq_class exactA = rt::shortestDecimal(a), exactB = rt::shortestDecimal(b);
    // 3 : 4 gives x = 0.75 and y = 1.33333. Each value is a divisor in one of the two quotients,
    // so neither may be 0.
    const QString x = rt::shownFormatNum(rt::exactQuotient(exactA, exactB), 5);
    const QString y = rt::shownFormatNum(rt::exactQuotient(exactB, exactA), 5);
    return QStringLiteral("A:B   =   (") + x + QStringLiteral(" : 1)   =   (1 : ") + y + QStringLiteral(")");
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
    // Past this test exactly one of C and D is filled in, so hasC alone decides which is solved
    // for.
    if (hasC && hasD) {
        result.message = QStringLiteral("Can't have values for both 'C' and 'D'");
        return result;
    }
    // The unknown is worked out on the decimals typed.
    const mpq_class a = rt::exactNumber(boxes[0]);
    const mpq_class b = rt::exactNumber(boxes[1]);
    // Tested before the branch, so a B of 0 is refused even when D is the unknown and A is the
    // divisor.
    if (sgn(b) == 0) {
        result.message = QStringLiteral("B can not equal zero");
        result.focus = 1;
        return result;
    }
    if (hasC) {
        const mpq_class c = rt::exactNumber(boxes[2]);
        result.unknown = 3;
        // 2 : 3 = 4 : D gives 4 * 3 / 2 = 6.
        result.value = rt::shownFormatNum(rt::exactQuotient(c * b, a), 5);
        result.line = QStringLiteral("D  =  (B * C / A)  =  ") + result.value;
        return result;
    }
    const mpq_class d = rt::exactNumber(boxes[3]);
    // D is no divisor in the formula below; the test refuses a ratio C : D whose second term is 0.
    if (sgn(d) == 0) {
        result.message = QStringLiteral("D can not equal zero");
        result.focus = 3;
        return result;
    }
    result.unknown = 2;
    // 2 : 3 = C : 6 gives 6 * 2 / 3 = 4.
    result.value = rt::shownFormatNum(rt::exactQuotient(d * a, b), 5);
    result.line = QStringLiteral("C  =  (A * D / B)  =  ") + result.value;
    return result;
}

} // namespace arith
