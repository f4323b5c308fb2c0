/*
 * Multiplies two cubics and divides a quintic by x - r in rational arithmetic. The entry points
 * that take doubles run exactOf, the exact routine and the matching shown overload in that order,
 * so rounding comes once, at the end, and never feeds a later step.
 */
#include "tools/algebra/PolyCalc.h"

#include "platform/ExactShown.h"
#include "platform/RuntimeError.h"

#include <cmath>

namespace algebra {

namespace {

template <size_t N>
std::array<mpq_class, N> exactOf(const std::array<double, N>& in)
{
    std::array<mpq_class, N> exact;
    for (size_t i = 0; i < N; ++i) {
        // A rational has no form for infinity or NaN, so these must be stopped before the
        // assignment below.
        if (!std::isfinite(in[i])) rt::raise(rt::ErrOverflow);
        exact[i] = in[i];
    }
    return exact;
}

} // namespace

ExactCubicProduct multiplyCubicsExactly(const std::array<mpq_class, 8>& in)
{
    const mpq_class &a = in[0], &b = in[1], &c = in[2], &d = in[3], &e = in[4], &f = in[5], &g = in[6], &h = in[7];
    ExactCubicProduct p;
    // The input runs from the highest power down, hence the reversed indices: k = 1, j = 2 puts g
    // * b in partial[6].
    for (size_t k = 0; k < 4; ++k)
        for (size_t j = 0; j < 4; ++j) p.partial[4 * k + j] = in[7 - k] * in[3 - j];
    // Each coefficient sums the partial products whose powers k + j agree; coefficient[6] is the
    // constant, h * d.
    p.coefficient[6] = h * d;
    p.coefficient[5] = g * d + h * c;
    p.coefficient[4] = g * c + h * b + f * d;
    p.coefficient[3] = g * b + h * a + f * c + e * d;
    p.coefficient[2] = f * b + g * a + e * c;
    p.coefficient[1] = e * b + f * a;
    p.coefficient[0] = e * a;
    return p;
}

CubicProduct shown(const ExactCubicProduct& exact)
{
    CubicProduct p;
    for (size_t i = 0; i < 16; ++i) p.partial[i] = rt::shownDouble(exact.partial[i]);
    for (size_t i = 0; i < 7; ++i) p.coefficient[i] = rt::shownDouble(exact.coefficient[i]);
    return p;
}

CubicProduct multiplyCubics(const std::array<double, 8>& in) { return shown(multiplyCubicsExactly(exactOf(in))); }

std::array<mpq_class, 18> divideSyntheticallyExactly(const std::array<mpq_class, 7>& in)
{
    std::array<mpq_class, 18> cell;
    for (size_t j = 0; j < 7; ++j) cell[j] = in[j];
    cell[12] = cell[1];
    // Each product needs the running sum to its left, so the columns go in order. With r = 2 and
    // x^5 - 32 the sums are 1, 2, 4, 8, 16 and the remainder 0.
    for (size_t k = 1; k <= 5; ++k) {
        cell[6 + k] = cell[11 + k] * cell[0];
        cell[12 + k] = cell[6 + k] + cell[1 + k];
    }
    return cell;
}

std::array<double, 18> shown(const std::array<mpq_class, 18>& cells)
{
    std::array<double, 18> cell{};
    for (size_t k = 0; k < 18; ++k) cell[k] = rt::shownDouble(cells[k]);
    return cell;
}

std::array<double, 18> syntheticDivision(const std::array<double, 7>& in) { return shown(divideSyntheticallyExactly(exactOf(in))); }

QString termText(int power, int blanks)
{
    if (power <= 0) return QString();
    const QString raised = power > 1 ? QStringLiteral("<sup>%1</sup>").arg(power) : QString();
    return QStringLiteral("x") + raised + QString(QStringLiteral("&nbsp;")).repeated(blanks) + QLatin1Char('+');
}

} // namespace algebra
