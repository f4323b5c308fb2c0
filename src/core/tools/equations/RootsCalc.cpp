#include "tools/equations/RootsCalc.h"

#include "platform/CheckedMath.h"
#include "platform/ExactNumber.h"
#include "platform/ExactQuantities.h"
#include "platform/ExactRoots.h"
#include "platform/ExactShown.h"
#include "platform/MpfrNumber.h"
#include "platform/NumberRoutines.h"
#include "platform/NumberText.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace equations {

namespace {

const QString kNoFactors = QStringLiteral("No integral factors");

bool whole(double x) { return std::isfinite(x) && x == std::trunc(x); }

double discriminant(double a, double b, double c) { return rt::sub(rt::mul(b, b), rt::mul(rt::mul(4, a), c)); }

// A factoring: its text and the coefficients of the product it stands for. Fractional
// coefficients are factored in whole-number arithmetic too, and the product tells whether that
// rounding kept the quadratic.
struct Factoring {
    QString text;
    double a = 0, b = 0, c = 0;
};

// The largest divisor of g that is at most limit (0 when none is 2 or more).
int32_t largestDivisorUpTo(int32_t g, double limit)
{
    int32_t best = 0;
    for (int32_t k = 1; int64_t(k) * k <= g; ++k) {
        if (g % k != 0) continue;
        for (int32_t d : {k, g / k})
            if (d >= 2 && d <= limit && d > best) best = d;
    }
    return best;
}

// The common factor of the coefficients, divided out of them in place, or 1 when there is none.
// A counter runs from the smallest magnitude down to 2 in whole steps, keeping the fraction of
// its start; it is the factor at the first step where every magnitude, rounded to a whole
// number, is divisible by the counter rounded the same way. For whole coefficients that is
// their greatest common divisor. The magnitudes are held in 32 bits while searched.
double divideCommonFactor(std::initializer_list<double*> coefficients)
{
    double bound = std::fabs(**coefficients.begin());
    for (double* x : coefficients) bound = std::min(bound, std::fabs(*x));
    if (bound < 2) return 1;
    int32_t g = 0;
    for (double* x : coefficients) g = std::gcd(g, rt::toInt32(std::fabs(*x)));
    // The rounded counter falls as the counter does, so the first step that divides is the one
    // whose rounded value is the largest divisor of g it reaches.
    double factor = 0;
    for (double limit = std::nearbyint(bound); factor == 0;) {
        const int32_t divisor = largestDivisorUpTo(g, limit);
        if (divisor == 0) return 1;
        for (double steps : {std::floor(bound - divisor), std::ceil(bound - divisor)}) {
            const double counter = bound - steps;
            if (steps >= 0 && counter >= 2 && std::nearbyint(counter) == divisor) {
                factor = counter;
                break;
            }
        }
        limit = divisor - 1;
    }
    for (double* x : coefficients) *x = rt::div(*x, factor);
    return factor;
}

// The fraction n/d in lowest terms, numerator and denominator held in 16 bits.
void reduce(int16_t& n, int16_t& d)
{
    const int g = std::gcd(int(n), int(d));
    if (g < 2) return;
    n = int16_t(n / g);
    d = int16_t(d / g);
}

// The factor (d x - n) of the root n/d, with n and d in lowest terms.
QString linearFactor(double numerator, double denominator, int16_t& n, int16_t& d)
{
    n = rt::toInt16(numerator);
    d = rt::toInt16(denominator);
    reduce(n, d);
    const QString sign = n > 0 ? QStringLiteral(" - ") : QStringLiteral(" + ");
    const QString lead = d == 1 ? QStringLiteral("x") : QString::number(d) + QStringLiteral("x");
    return QStringLiteral("(") + lead + sign + QString::number(std::abs(int(n))) + QStringLiteral(")");
}

// b and c both non-zero.
Factoring trinomial(double a, double b, double c)
{
    if (!isPSq(discriminant(a, b, c))) return {kNoFactors};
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
    int16_t n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    text += linearFactor(rt::add(-b, root), twoA, n1, d1) + QStringLiteral(" * ");
    text += linearFactor(rt::sub(-b, root), twoA, n2, d2);
    // m (d1 x - n1)(d2 x - n2)
    const double m = negative ? -gcf : gcf;
    return {text, m * d1 * d2, -m * (double(d1) * n2 + double(d2) * n1), m * n1 * n2};
}

// c = 0: x is a factor.
Factoring withFactorX(double a, double b)
{
    const double gcf = divideCommonFactor({&a, &b});
    QString text;
    if (a < 0) text = QStringLiteral("-");
    if (gcf != 1) text += rt::str(gcf);
    const double m = a < 0 ? -gcf : gcf;
    // Written to five places as the decimals they read as: 1.000055 is a half, 1.00006.
    const double bigA = rt::shownRounded(std::fabs(a), 5);
    const double bigB = rt::shownRounded(std::fabs(b), 5);
    if (a == 1 || a == -1) {
        const bool plus = (a == 1) == (b >= 0);
        text += QStringLiteral("x * (x ") + (plus ? QStringLiteral("+ ") : QStringLiteral("- ")) + rt::str(bigB)
                + QStringLiteral(")");
        return {text, m, m * (plus ? std::fabs(b) : -std::fabs(b)), 0};
    }
    const bool sameSign = (a > 0) == (b > 0);
    text += QStringLiteral("x * (") + rt::str(bigA) + (sameSign ? QStringLiteral("x + ") : QStringLiteral("x - "))
            + rt::str(bigB) + QStringLiteral(")");
    // The five places are the text's; the factoring itself is exact.
    return {text, m * std::fabs(a), m * (sameSign ? std::fabs(b) : -std::fabs(b)), 0};
}

// b = 0: a difference of two squares, or no factors.
Factoring differenceOfSquares(double a, double c)
{
    const double gcf = divideCommonFactor({&a, &c});
    QString text;
    if (a >= 0 && gcf != 1) text = rt::str(gcf) + QStringLiteral(" * ");
    else if (a < 0) text = gcf != 1 ? QStringLiteral("-") + rt::str(gcf) + QStringLiteral(" * ") : QStringLiteral(" -1 * ");
    // Both squares are tested whichever sign a has.
    const bool squareA = isPSq(std::fabs(a));
    const bool squareC = isPSq(std::fabs(c));
    const bool opposite = (a > 0 && c < 0) || (a < 0 && c > 0);
    if (!opposite || !squareA || !squareC) return {kNoFactors};
    const double p = rt::sqrt(std::fabs(a));
    const double q = rt::sqrt(std::fabs(c));
    if (std::fabs(a) == 1)
        text += QStringLiteral("(x + ") + rt::str(q) + QStringLiteral(") * (x - ") + rt::str(q) + QStringLiteral(")");
    else
        text += QStringLiteral("(") + rt::str(p) + QStringLiteral("x + ") + rt::str(q) + QStringLiteral(") * (")
                + rt::str(p) + QStringLiteral("x - ") + rt::str(q) + QStringLiteral(")");
    // m (p x + q)(p x - q)
    const double m = a < 0 ? -gcf : gcf;
    return {text, m * p * p, 0, -m * q * q};
}

// Whether the product is the quadratic itself, but for the last bits of the arithmetic.
bool sameQuadratic(const Factoring& f, double a, double b, double c)
{
    const double scale = std::max({std::fabs(a), std::fabs(b), std::fabs(c)});
    const double tolerance = scale * 1e-9;
    return std::fabs(f.a - a) <= tolerance && std::fabs(f.b - b) <= tolerance && std::fabs(f.c - c) <= tolerance;
}

// More bits than any root shown needs: the roots worked out from them round to the double
// nearest the exact root but for roots within 2^-250 of a half-way point between doubles.
constexpr mpfr_prec_t kRootBits = 256;

double finite(double x)
{
    if (!std::isfinite(x)) rt::raise(rt::ErrOverflow);
    return x;
}

// Two real roots, D > 0 and not a perfect square: the larger in size -(b + sign(b) sqrt(D)) / 2a,
// whose terms never cancel, and the smaller c / (a times the larger).
void irrationalRoots(const mpq_class& a, const mpq_class& b, const mpq_class& c, const mpq_class& d, QuadraticRoots& r)
{
    rt::MpfrNumber large(kRootBits), small(kRootBits);
    mpfr_set_q(large.get(), d.get_mpq_t(), MPFR_RNDN);
    mpfr_sqrt(large.get(), large.get(), MPFR_RNDN);
    if (sgn(b) < 0) mpfr_neg(large.get(), large.get(), MPFR_RNDN);
    mpfr_add_q(large.get(), large.get(), b.get_mpq_t(), MPFR_RNDN);
    const mpq_class minusTwoA = -2 * a;
    mpfr_div_q(large.get(), large.get(), minusTwoA.get_mpq_t(), MPFR_RNDN);
    const mpq_class cOverA = c / a;
    mpfr_set_q(small.get(), cOverA.get_mpq_t(), MPFR_RNDN);
    mpfr_div(small.get(), small.get(), large.get(), MPFR_RNDN);
    // x1 takes the plus sign of the square root: the root of larger size when b < 0.
    const double bigger = finite(mpfr_get_d(large.get(), MPFR_RNDN));
    const double smaller = finite(mpfr_get_d(small.get(), MPFR_RNDN));
    r.x1 = sgn(b) < 0 ? bigger : smaller;
    r.x2 = sgn(b) < 0 ? smaller : bigger;
}

} // namespace

QuadraticRoots quadraticRoots(const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    if (sgn(a) == 0) rt::raise(rt::ErrDivisionByZero);
    const mpq_class fourAC = 4 * a * c;
    // As the textbook formula needs them: b^2 and 4ac within a double.
    rt::shownDouble(b * b);
    rt::shownDouble(fourAC);
    const mpq_class d = b * b - fourAC;
    QuadraticRoots r;
    r.discriminant = rt::shownDouble(d);
    r.exactDiscriminant = d;
    if (sgn(d) != 0) {
        // D as a mantissa and a power of two, which hold it also below the doubles' range.
        rt::MpfrNumber scaled(64);
        mpfr_set_q(scaled.get(), d.get_mpq_t(), MPFR_RNDN);
        long exponent = 0;
        r.scaledDiscriminant = mpfr_get_d_2exp(&exponent, scaled.get(), MPFR_RNDN);
        r.discriminantExponent = int(exponent);
    }
    r.real = sgn(d) >= 0;
    if (!r.real) {
        r.x1 = r.x2 = rt::shownDouble(-b / (2 * a));
        r.im = rt::nearestSqrt(-d / (4 * a * a));
        return r;
    }
    mpq_class root;
    if (rt::rationalSqrt(d, root)) {
        r.x1 = rt::shownDouble((root - b) / (2 * a));
        r.x2 = rt::shownDouble((-root - b) / (2 * a));
        return r;
    }
    irrationalRoots(a, b, c, d, r);
    return r;
}

QuadraticRoots quadraticRoots(double a, double b, double c)
{
    for (double x : {a, b, c})
        if (!std::isfinite(x)) rt::raise(rt::ErrOverflow);
    return quadraticRoots(mpq_class(a), mpq_class(b), mpq_class(c));
}

QString discriminantText(const QuadraticRoots& roots)
{
    const double d = roots.discriminant;
    if (d == 0 ? roots.scaledDiscriminant == 0 : std::fabs(d) >= DBL_MIN)
        return rt::shownFormatNum(roots.exactDiscriminant, 2);
    // Below the normal doubles: the value in extended precision, whose exponent reaches far
    // enough, written as FormatNum writes a small number.
    const long double value = std::ldexp(static_cast<long double>(roots.scaledDiscriminant), roots.discriminantExponent);
    const int power = int(std::floor(std::log10(std::fabs(value))));
    const double mantissa = double(value / std::pow(10.0L, power));
    // "3.0E+0", or "1.0E+1" where the rounding carries.
    const QString text = rt::format(mantissa, QStringLiteral("0.0#E+0"));
    const qsizetype e = text.indexOf(u'E');
    const int exponent = text.mid(e + 1).toInt() + power;
    return text.left(e + 1) + (exponent < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(std::abs(exponent));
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
    Factoring factors;
    if (b != 0 && c != 0)
        factors = trinomial(a, b, c);
    else if (b != 0)
        factors = withFactorX(a, b);
    else
        factors = differenceOfSquares(a, c);
    // Fractional coefficients are factored with rounded whole numbers: a factoring that
    // rounding made wrong is no factoring.
    if (factors.text == kNoFactors || !sameQuadratic(factors, a, b, c)) return kNoFactors;
    return QStringLiteral("Factors to:   ") + factors.text;
}

} // namespace equations
