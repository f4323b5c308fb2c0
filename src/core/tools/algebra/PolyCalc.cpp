#include "tools/algebra/PolyCalc.h"

#include "platform/CheckedMath.h"

namespace algebra {

CubicProduct multiplyCubics(const std::array<double, 8>& in)
{
    const double a = in[0], b = in[1], c = in[2], d = in[3], e = in[4], f = in[5], g = in[6], h = in[7];
    CubicProduct p;
    for (int k = 0; k < 4; ++k)
        for (int j = 0; j < 4; ++j) p.partial[size_t(4 * k + j)] = rt::mul(in[size_t(7 - k)], in[size_t(3 - j)]);
    using rt::add;
    using rt::mul;
    p.coefficient[6] = mul(h, d);
    p.coefficient[5] = add(mul(g, d), mul(h, c));
    p.coefficient[4] = add(add(mul(g, c), mul(h, b)), mul(f, d));
    p.coefficient[3] = add(add(add(mul(g, b), mul(h, a)), mul(f, c)), mul(e, d));
    p.coefficient[2] = add(add(mul(f, b), mul(g, a)), mul(e, c));
    p.coefficient[1] = add(mul(e, b), mul(f, a));
    p.coefficient[0] = mul(e, a);
    return p;
}

std::array<double, 18> syntheticDivision(const std::array<double, 7>& in)
{
    std::array<double, 18> cell{};
    for (size_t j = 0; j < 7; ++j) cell[j] = in[j];
    cell[12] = cell[1];
    for (size_t k = 1; k <= 5; ++k) {
        cell[6 + k] = rt::mul(cell[11 + k], cell[0]);
        cell[12 + k] = rt::add(cell[6 + k], cell[1 + k]);
    }
    return cell;
}

QString termText(int power, int blanks)
{
    if (power <= 0) return QString();
    const QString raised = power > 1 ? QStringLiteral("<sup>%1</sup>").arg(power) : QString();
    return QStringLiteral("x") + raised + QString(QStringLiteral("&nbsp;")).repeated(blanks) + QLatin1Char('+');
}

} // namespace algebra
