#include "tools/equations/CubicFactor.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <cmath>

namespace factoring {
namespace {

int16_t add16(int a, int b) { return rt::toInt16(double(a) + b); }
int16_t mul16(int a, int b) { return rt::toInt16(double(a) * b); }
int16_t abs16(int a) { return rt::toInt16(std::fabs(double(a))); }
QString text(int x) { return rt::str(x); }

// "( X - 3" for the zero 3, "( X + 2" for -2 (the zero 0 gives "( X - 0").
QString linearFactor(int16_t zero)
{
    return (zero >= 0 ? QStringLiteral("( X - ") : QStringLiteral("( X + ")) + text(std::abs(zero));
}

// Synthetic division of q[0] x^3 + ... + q[3] by (x - r): the quotient row, remainder last.
std::array<int16_t, 4> divide(const std::array<int16_t, 4>& p, int16_t r)
{
    std::array<int16_t, 4> q{};
    q[0] = p[0];
    for (size_t i = 1; i < 4; ++i) q[i] = add16(p[i], mul16(q[i - 1], r));
    return q;
}

// Every integer zero of the cubic. A nonzero integer zero divides the lowest nonzero
// coefficient, so the search runs over -|a*k| .. |a*k| with k that coefficient; when d is 0
// this finds the zeros of the quotient as well as x = 0.
std::vector<int16_t> integerZeros(const std::array<int16_t, 4>& p)
{
    int16_t lowest = 0;
    for (int i = 3; i >= 1 && lowest == 0; --i) lowest = p[size_t(i)];
    const int bound = abs16(mul16(p[0], lowest));
    std::vector<int16_t> zeros;
    for (int x = -bound; x <= bound; ++x) {
        const double value = std::pow(double(x), 3) * p[0] + double(x) * x * p[1] + mul16(p[2], x) + p[3];
        if (value == 0) zeros.push_back(static_cast<int16_t>(x));
    }
    return zeros;
}

} // namespace

CubicFactoring factorCubic(int16_t a, int16_t b, int16_t c, int16_t d)
{
    std::array<int16_t, 4> p{a, b, c, d};
    int16_t largest = 0;
    for (int16_t v : p) largest = std::max(largest, abs16(v));
    int16_t common = 1;
    for (int n = largest; n >= 2; --n) {
        if (std::all_of(p.begin(), p.end(), [n](int16_t v) { return v % n == 0; })) {
            for (int16_t& v : p) v = static_cast<int16_t>(v / n);
            common = static_cast<int16_t>(n);
        }
    }
    const bool negated = p[0] < 0;
    if (negated)
        for (int16_t& v : p) v = static_cast<int16_t>(-v);

    CubicFactoring out;
    if (common != 1) out.factor = (negated ? QStringLiteral("-") : QString()) + text(common) + QStringLiteral(" * ");
    else if (negated) out.factor = QStringLiteral("-1 * ");

    out.zerosFound = integerZeros(p);
    const std::vector<int16_t>& z = out.zerosFound;
    switch (z.size()) {
    case 0:
        out.zeros = QStringLiteral("No Integral Zeros");
        out.factor = QStringLiteral("May have non-integral factors");
        out.info = QStringLiteral("No way to solve without using cubic formula");
        break;
    case 1: {
        const auto q = divide(p, z[0]);
        out.quotient = q;
        out.factor += linearFactor(z[0]) + QStringLiteral(" ) * ");
        out.factor += q[0] == 1 ? QStringLiteral("( X^2 ") : QStringLiteral("( ") + text(q[0]) + QStringLiteral("X^2 ");
        if (q[1] < 0) out.factor += q[1] == -1 ? QStringLiteral("- X ") : QStringLiteral("- ") + text(abs16(q[1])) + QStringLiteral("X ");
        else out.factor += q[1] == 1 ? QStringLiteral("+ X ") : QStringLiteral("+ ") + text(q[1]) + QStringLiteral("X ");
        out.factor += (q[2] < 0 ? QStringLiteral(" - ") : QStringLiteral(" + ")) + text(abs16(q[2])) + QStringLiteral(" )") +
                      QStringLiteral("  R ") + text(q[3]);
        out.zeros = QStringLiteral("Has 1 integral zero at X = ") + text(z[0]);
        const int16_t discriminant = add16(mul16(q[1], q[1]), -mul16(mul16(q[0], 4), q[2]));
        out.info = discriminant < 0 ? QStringLiteral("Will not factor to real values")
                                    : QStringLiteral("May still factor to non-integral factors. D = ") + text(discriminant);
        break;
    }
    case 2: {
        const auto q = divide(p, z[0]);
        out.factor += linearFactor(z[0]) + QStringLiteral(" ) * ") + linearFactor(z[1]) + QStringLiteral(" ) * ");
        const int16_t s1 = q[0];
        const int16_t s2 = add16(q[1], mul16(s1, z[1]));
        const int16_t s3 = add16(q[2], mul16(s2, z[1]));
        out.quotient = {q[0], q[1], q[2], q[3]};
        out.factor += QStringLiteral("( ") + text(s1) + (s2 < 0 ? QStringLiteral("X - ") : QStringLiteral("X + ")) +
                      text(abs16(s2)) + QStringLiteral(" )  R ") + text(s3);
        out.zeros = QStringLiteral("Has 2 integral zeros at X = ") + text(z[0]) + QStringLiteral(", ") + text(z[1]);
        out.info = QStringLiteral("Completely Factored");
        break;
    }
    default:
        out.factor += linearFactor(z[0]) + QStringLiteral(" ) * ") + linearFactor(z[1]) + QStringLiteral(" ) * ") +
                      linearFactor(z[2]) + QStringLiteral(" )");
        out.zeros = QStringLiteral("Has 3 integral zeros at X = ") + text(z[0]) + QStringLiteral(", ") + text(z[1]) +
                    QStringLiteral(", ") + text(z[2]);
        out.info = QStringLiteral("Factors Completely");
        break;
    }
    return out;
}

} // namespace factoring
