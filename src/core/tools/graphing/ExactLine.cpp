/*
 * Parallelism, crossings and sides of a curve are settled here on rational numbers, and a value
 * becomes a double or a rounded text only when it is handed out.
 */
#include "tools/graphing/ExactLine.h"

#include "platform/ExactShown.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

namespace graphing {

ExactLine standardFormLine(const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    if (sgn(b) == 0) rt::raise(rt::ErrDivisionByZero);
    return {-a / b, c / b};
}

std::optional<Point> crossing(const ExactLine& first, const ExactLine& second)
{
    if (first.m == second.m) return std::nullopt;
    // For y = 2x + 1 and y = -x + 4 this is (4 - 1) / (2 + 1) = 1, and y is then 3.
    const mpq_class x = (second.b - first.b) / (first.m - second.m);
    return Point{rt::shownDouble(x), rt::shownDouble(first.m * x + first.b)};
}

LineLabels lineLabels(const ExactLine& line)
{
    // Supplies the angle and the wording for slope 0; both intercept numbers are replaced below
    // from the exact line.
    LineLabels labels = lineLabels(Line{rt::shownDouble(line.m), rt::shownDouble(line.b)});
    if (sgn(line.m) != 0)
        labels.xInt = QStringLiteral("x-int = ") + rt::shownRoundedText(mpq_class(-line.b / line.m), 3);
    labels.yInt = rt::shownRoundedText(line.b, 3) + QStringLiteral(" = y-int");
    return labels;
}

int sideOf(const mpq_class& y, const mpq_class& yc) { return sgn(y - yc); }

} // namespace graphing
