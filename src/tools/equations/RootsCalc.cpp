#include "tools/equations/RootsCalc.h"

#include "platform/CheckedMath.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <cmath>
#include <cstdlib>
#include <numeric>

namespace equations {

namespace {

const QString kNoFactors = QStringLiteral("No integral factors");

bool whole(double x) { return std::isfinite(x) && x == std::trunc(x); }

double discriminant(double a, double b, double c) { return rt::sub(rt::mul(b, b), rt::mul(rt::mul(4, a), c)); }

// The common factor of whole coefficients, divided out of them in place: the largest whole
// number from the smallest magnitude down to 2 that divides every magnitude (their greatest
// common divisor), or 1 when there is none. The magnitudes are held in 32 bits while searched.
double divideCommonFactor(std::initializer_list<double*> coefficients)
{
    double bound = std::fabs(**coefficients.begin());
    for (double* x : coefficients) bound = std::min(bound, std::fabs(*x));
    if (bound < 2) return 1;
    int32_t divisor = 0;
    for (double* x : coefficients) divisor = std::gcd(divisor, rt::toInt32(std::fabs(*x)));
    if (divisor < 2) return 1;
    for (double* x : coefficients) *x /= divisor;
    return divisor;
}

// The fraction n/d in lowest terms, numerator and denominator held in 16 bits.
void reduce(int16_t& n, int16_t& d)
{
    const int g = std::gcd(int(n), int(d));
    if (g < 2) return;
    n = int16_t(n / g);
    d = int16_t(d / g);
}

// The factor (d x - n) of the root n/d.
QString linearFactor(double numerator, double denominator)
{
    int16_t n = rt::toInt16(numerator);
    int16_t d = rt::toInt16(denominator);
    reduce(n, d);
    const QString sign = n > 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString lead = d == 1 ? QStringLiteral("x") : QString::number(d) + QStringLiteral("x");
    return QStringLiteral("(") + lead + sign + QString::number(std::abs(int(n))) + QStringLiteral(")");
}

// b and c both non-zero.
QString trinomial(double a, double b, double c)
{
    if (!isPSq(discriminant(a, b, c))) return kNoFactors;
    const double gcf = divideCommonFactor({&a, &b, &c});
    const bool negative = a < 0;
    if (negative) {
        a = -a;
        b = -b;
        c = -c;
    }
    QString text;
    if (gcf != 1) text = (negative ? QStringLiteral("-") : QString()) + rt::str(gcf) + QStringLiteral(" * ");
    else if (negative) text = QStringLiteral("-1 * ");
    const double root = rt::sqrt(discriminant(a, b, c));
    const double twoA = rt::mul(2, a);
    return text + linearFactor(rt::add(-b, root), twoA) + QStringLiteral(" * ") + linearFactor(rt::sub(-b, root), twoA);
}

// c = 0: x is a factor.
QString withFactorX(double a, double b)
{
    const double gcf = divideCommonFactor({&a, &b});
    QString text;
    if (a < 0) text = QStringLiteral("-");
    if (gcf != 1) text += rt::str(gcf);
    const QString bigA = rt::str(rt::round(std::fabs(a), 5));
    const QString bigB = rt::str(rt::round(std::fabs(b), 5));
    if (a == 1 || a == -1) {
        const bool plus = (a == 1) == (b >= 0);
        return text + QStringLiteral("x * (x ") + (plus ? QStringLiteral("+ ") : QStringLiteral("- ")) + bigB
               + QStringLiteral(")");
    }
    const bool sameSign = (a > 0) == (b > 0);
    return text + QStringLiteral("x * (") + bigA + (sameSign ? QStringLiteral("x + ") : QStringLiteral("x - ")) + bigB
           + QStringLiteral(")");
}

// b = 0: a difference of two squares, or no factors.
QString differenceOfSquares(double a, double c)
{
    const double gcf = divideCommonFactor({&a, &c});
    QString text;
    if (a >= 0 && gcf != 1) text = rt::str(gcf) + QStringLiteral(" * ");
    else if (a < 0) text = gcf != 1 ? QStringLiteral("-") + rt::str(gcf) + QStringLiteral(" * ") : QStringLiteral(" -1 * ");
    // Both squares are tested whichever sign a has.
    const bool squareA = isPSq(std::fabs(a));
    const bool squareC = isPSq(std::fabs(c));
    const bool opposite = (a > 0 && c < 0) || (a < 0 && c > 0);
    if (!opposite || !squareA || !squareC) return kNoFactors;
    const QString p = rt::str(rt::sqrt(std::fabs(a)));
    const QString q = rt::str(rt::sqrt(std::fabs(c)));
    if (std::fabs(a) == 1) return text + QStringLiteral("(x + ") + q + QStringLiteral(") * (x - ") + q + QStringLiteral(")");
    return text + QStringLiteral("(") + p + QStringLiteral("x + ") + q + QStringLiteral(") * (") + p + QStringLiteral("x - ")
           + q + QStringLiteral(")");
}

} // namespace

QuadraticRoots quadraticRoots(double a, double b, double c)
{
    QuadraticRoots r;
    r.discriminant = discriminant(a, b, c);
    if (r.discriminant >= 0) {
        const double root = rt::sqrt(r.discriminant);
        const double twoA = rt::mul(2, a);
        r.x1 = rt::div(rt::add(-b, root), twoA);
        r.x2 = rt::div(rt::sub(-b, root), twoA);
        return r;
    }
    r.real = false;
    r.x1 = r.x2 = rt::div(-b, rt::mul(2, a));
    r.im = rt::div(rt::sqrt(-r.discriminant), rt::mul(2, std::fabs(a)));
    return r;
}

bool isPSq(double p)
{
    // The counter of the scan passes 32767 once 32767^2 <= p.
    if (p >= 32767.0 * 32767.0) rt::raise(rt::ErrOverflow);
    if (p < 0 || !whole(p)) return false;
    const double root = std::floor(std::sqrt(p));
    return root * root == p || (root + 1) * (root + 1) == p;
}

QString factorText(double a, double b, double c)
{
    // Fractional coefficients have no integral factors; the integer arithmetic below would
    // factor their rounded values.
    if (!whole(a) || !whole(b) || !whole(c)) return kNoFactors;
    QString factors;
    if (b != 0 && c != 0)
        factors = trinomial(a, b, c);
    else if (b != 0)
        factors = withFactorX(a, b);
    else
        factors = differenceOfSquares(a, c);
    return factors == kNoFactors ? factors : QStringLiteral("Factors to:   ") + factors;
}

} // namespace equations
