// The cubic's roots for its coefficients exactly as given (declared in CubicCalc.h). The kind is
// the sign of the discriminant, worked out in whole numbers; a double or triple root is then a
// rational. Every number shown, a root or a pair's real and imaginary part, is found as the
// double nearest it by comparing it with the half-way points between doubles (NearestDouble.h).
// Each comparison is decided exactly and at once: the sign of the cubic or of its slope at a
// rational, and for a pair's imaginary part the sign of a number a + b sqrt(w) with a, b and w
// whole. No root is approximated on the way, so no closeness to a half-way point and no size of
// the typed numbers makes the search longer than about 64 comparisons a number.
#include "tools/equations/CubicCalc.h"

#include "platform/RuntimeError.h"
#include "tools/equations/NearestDouble.h"
#include "tools/equations/RootFinder.h"

#include <algorithm>
#include <cmath>
#include <mpfr.h>

namespace equations {

namespace {

using Q = mpq_class;
using Z = mpz_class;

// The precisions of the bounds tried before whole numbers: a sign that cancels to 2^-16000 of
// its terms is all but certainly 0 or nearly, which only the whole numbers tell.
constexpr mpfr_prec_t kPrecisions[] = {64, 512, 4096, 16384};

// Bounds of a whole number, freed with their scope.
struct Bounds {
    mpfr_t low, high;
    Bounds(const Z& x, mpfr_prec_t precision)
    {
        mpfr_inits2(precision, low, high, static_cast<mpfr_ptr>(nullptr));
        mpfr_set_z(low, x.get_mpz_t(), MPFR_RNDD);
        mpfr_set_z(high, x.get_mpz_t(), MPFR_RNDU);
    }
    ~Bounds() { mpfr_clears(low, high, static_cast<mpfr_ptr>(nullptr)); }
    Bounds(const Bounds&) = delete;
    Bounds& operator=(const Bounds&) = delete;
};

// sign(k[0] n^deg + k[1] n^(deg-1) m + ... + k[deg] m^deg), m > 0, from bounds of each term in
// `precision` bits: 0 where they do not tell.
int boundedPolynomialSign(std::initializer_list<const Z*> k, const Z& n, const Z& m, mpfr_prec_t precision)
{
    const unsigned long degree = k.size() - 1;
    mpfr_t low, high, termLow, termHigh, power;
    mpfr_inits2(precision, low, high, termLow, termHigh, power, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_zero(low, 1);
    mpfr_set_zero(high, 1);
    {
        Bounds bn(Z(abs(n)), precision), bm(m, precision);
        unsigned long i = 0;
        for (const Z* c : k) {
            const int sign = sgn(*c) * (sgn(n) < 0 && (degree - i) % 2 == 1 ? -1 : 1);
            if (sgn(*c) != 0 && (sgn(n) != 0 || i == degree)) {
                Bounds bc(Z(abs(*c)), precision);
                // |term| from below and above, then with its sign.
                mpfr_pow_ui(power, bn.low, degree - i, MPFR_RNDD);
                mpfr_mul(termLow, bc.low, power, MPFR_RNDD);
                mpfr_pow_ui(power, bm.low, i, MPFR_RNDD);
                mpfr_mul(termLow, termLow, power, MPFR_RNDD);
                mpfr_pow_ui(power, bn.high, degree - i, MPFR_RNDU);
                mpfr_mul(termHigh, bc.high, power, MPFR_RNDU);
                mpfr_pow_ui(power, bm.high, i, MPFR_RNDU);
                mpfr_mul(termHigh, termHigh, power, MPFR_RNDU);
                if (sign > 0) {
                    mpfr_add(low, low, termLow, MPFR_RNDD);
                    mpfr_add(high, high, termHigh, MPFR_RNDU);
                } else {
                    mpfr_sub(low, low, termHigh, MPFR_RNDD);
                    mpfr_sub(high, high, termLow, MPFR_RNDU);
                }
            }
            ++i;
        }
    }
    const int bounded = mpfr_sgn(low) > 0 ? 1 : mpfr_sgn(high) < 0 ? -1 : 0;
    mpfr_clears(low, high, termLow, termHigh, power, static_cast<mpfr_ptr>(nullptr));
    return bounded;
}

// The same sign, from bounds where they tell, which they do but near a root, else exactly.
int polynomialSign(std::initializer_list<const Z*> k, const Z& n, const Z& m)
{
    for (const mpfr_prec_t precision : kPrecisions)
        if (const int bounded = boundedPolynomialSign(k, n, m, precision)) return bounded;
    Z sum = 0, mPower = 1;
    for (const Z* c : k) {
        sum = sum * n + *c * mPower;
        mPower *= m;
    }
    return sgn(sum);
}

// The cubic with whole coefficients a, b, c, d, a positive and no common factor: the given one
// times a non-zero rational, so with the same roots. Its values and slopes at a rational n / m
// are taken times m^3 and m^2, whole numbers whose signs are theirs.
struct WholeCubic {
    Z a, b, c, d;
    Z slope[3]; // 3a, 2b, c

    int sign(const Z& n, const Z& m) const { return polynomialSign({&a, &b, &c, &d}, n, m); }
    int sign(const Q& x) const { return sign(x.get_num(), x.get_den()); }
    int slopeSign(const Q& x) const { return polynomialSign({&slope[0], &slope[1], &slope[2]}, x.get_num(), x.get_den()); }
    // sign(x + b / 3a): which side of the point between the critical points x lies.
    int sideOfMiddle(const Q& x) const { return sgn(3 * a * x.get_num() + b * x.get_den()); }
};

WholeCubic wholeCubic(const std::array<Q, 4>& c)
{
    Z common = 1;
    for (const Q& x : c) mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), x.get_den_mpz_t());
    Z k[4];
    for (size_t i = 0; i < 4; ++i) k[i] = c[i].get_num() * (common / c[i].get_den());
    Z factor = 0;
    for (const Z& x : k) mpz_gcd(factor.get_mpz_t(), factor.get_mpz_t(), x.get_mpz_t());
    if (sgn(k[0]) < 0) factor = -factor;
    for (Z& x : k) mpz_divexact(x.get_mpz_t(), x.get_mpz_t(), factor.get_mpz_t());
    return {k[0], k[1], k[2], k[3], {3 * k[0], 2 * k[1], k[2]}};
}

// With z = 3a x + b the cubic becomes 27a^2 p(x) = z^3 - 3 D0 z + D1, D0 = b^2 - 3ac and
// D1 = 2b^3 - 9abc + 27a^2 d, and 27a^2 times the discriminant is 4 D0^3 - D1^2: positive for
// three real roots, negative for one and a complex pair, 0 where two or three meet.
struct Depressed {
    Z d0, d1;
};

Depressed depressed(const WholeCubic& p)
{
    return {p.b * p.b - 3 * p.a * p.c, ((2 * p.b * p.b - 9 * p.a * p.c) * p.b) + 27 * p.a * p.a * p.d};
}

// sign(x + |y| sqrt(w)) from bounds in `precision` bits, 0 where they do not tell.
int boundedSign(const Z& x, const Z& y, const Z& w, mpfr_prec_t precision)
{
    Bounds bx(x, precision), by(Z(abs(y)), precision), bw(w, precision);
    mpfr_sqrt(bw.low, bw.low, MPFR_RNDD);
    mpfr_sqrt(bw.high, bw.high, MPFR_RNDU);
    mpfr_mul(by.low, by.low, bw.low, MPFR_RNDD);
    mpfr_mul(by.high, by.high, bw.high, MPFR_RNDU);
    mpfr_add(bx.low, bx.low, by.low, MPFR_RNDD);
    mpfr_add(bx.high, bx.high, by.high, MPFR_RNDU);
    if (mpfr_sgn(bx.low) > 0) return 1;
    if (mpfr_sgn(bx.high) < 0) return -1;
    return 0;
}

// sign(x + y sqrt(w)), w > 0. Bounds tell all but near-cancelling terms, which squares decide.
int signWithRoot(const Z& x, const Z& y, const Z& w)
{
    const int sx = sgn(x), sy = sgn(y);
    if (sx == 0 || sy == 0 || sx == sy) return sx != 0 ? sx : sy;
    for (const mpfr_prec_t precision : kPrecisions)
        if (const int bounded = sy > 0 ? boundedSign(x, y, w, precision) : -boundedSign(Z(-x), y, w, precision)) return bounded;
    return sx * sgn(Z(x * x - y * y * w));
}

double checked(double x)
{
    if (!std::isfinite(x)) rt::raise(rt::ErrOverflow);
    return x;
}

// Where the numbers sought about lie, from the root finder in doubles: the real parts of the
// three roots, ascending, and of a cubic with a complex pair its real root and the pair. Not
// numbers where the coefficients or the roots do not fit a double; the search then starts from
// the whole range.
struct Estimates {
    double sorted[3] = {NAN, NAN, NAN};
    double single = NAN, re = NAN, im = NAN;
};

double estimateOf(const Q& x)
{
    mpfr_t near;
    mpfr_init2(near, 64);
    mpfr_set_q(near, x.get_mpq_t(), MPFR_RNDN);
    const double estimate = mpfr_get_d(near, MPFR_RNDN);
    mpfr_clear(near);
    return estimate;
}

Estimates estimates(const std::array<Q, 4>& c)
{
    Estimates e;
    double typed[4];
    for (size_t i = 0; i < 4; ++i) typed[i] = estimateOf(c[i]);
    if (typed[0] == 0 || !std::isfinite(typed[0])) return e;
    try {
        const roots::Scaled scaled = roots::rescale(typed, 3);
        const roots::Cubic found = roots::solveCubic(scaled.c);
        const auto x = [&](double y) { return roots::unscaled(y, scaled.shift); };
        double y[3] = {x(found.y[0]), x(found.y[1]), x(found.y[2])};
        if (found.kind == roots::Cubic::OneReal) {
            y[1] = y[2] = e.re = x(found.re);
            e.im = x(found.im);
        }
        e.single = y[0];
        std::sort(y, y + 3);
        std::copy(y, y + 3, e.sorted);
        // Of three real roots, the single one is the farthest from the other two.
        if (found.kind == roots::Cubic::ThreeReal) e.single = y[1] - y[0] > y[2] - y[1] ? y[0] : y[2];
    } catch (const rt::RuntimeError&) {
        // Roots or steps beyond a double: the search starts from nothing.
        return Estimates{};
    }
    return e;
}

// Three distinct real roots r1 < r2 < r3 lie either side of the critical points c1 < c2, where
// the slope is 0: r1 < c1 < r2 < c2 < r3. p is negative left of r1, positive from r1 to r2,
// negative from r2 to r3. sign(h - ci) from the slope's sign at h and h's side of their middle.
int sideOfFirstCritical(const WholeCubic& p, const Q& h)
{
    if (p.sideOfMiddle(h) >= 0) return 1;
    return -p.slopeSign(h);
}

int sideOfSecondCritical(const WholeCubic& p, const Q& h)
{
    if (p.sideOfMiddle(h) <= 0) return -1;
    return p.slopeSign(h);
}

CubicRoots threeRealRoots(const WholeCubic& p, const Estimates& e)
{
    const CompareWith compare[3] = {
        [&](const Q& h) { return sideOfFirstCritical(p, h) >= 0 ? 1 : p.sign(h); },
        [&](const Q& h) {
            if (sideOfFirstCritical(p, h) <= 0) return -1;
            if (sideOfSecondCritical(p, h) >= 0) return 1;
            return -p.sign(h);
        },
        [&](const Q& h) { return sideOfSecondCritical(p, h) <= 0 ? -1 : p.sign(h); },
    };
    double x[3];
    for (size_t i = 0; i < 3; ++i) x[i] = checked(nearestDoubleBy(compare[i], e.sorted[i]));
    CubicRoots r;
    r.kind = CubicRoots::ThreeReal;
    r.x1 = x[2];
    r.x2 = x[0];
    r.x3 = x[1];
    return r;
}

// The pair left by the real root r: a x^2 + (b + a r) x + (c + b r + a r^2), whose roots are
// re +- im i. With z = 3a r + b, the real root of G(z) = z^3 - 3 D0 z + D1, re = -(b + a r) / 2a
// and im^2 = (z^2 - 4 D0) / 12a^2.
struct PairEstimate {
    double re, im;
};

// The pair from the real root x in 64 bits: re = -(b/a + x) / 2, im^2 = (3x^2 + 2x b/a + 4c/a - (b/a)^2) / 4.
PairEstimate pairEstimate(const WholeCubic& p, double x)
{
    mpfr_t b, c, t, u;
    mpfr_inits2(64, b, c, t, u, static_cast<mpfr_ptr>(nullptr));
    mpfr_set_z(t, p.a.get_mpz_t(), MPFR_RNDN);
    mpfr_set_z(b, p.b.get_mpz_t(), MPFR_RNDN);
    mpfr_div(b, b, t, MPFR_RNDN);
    mpfr_set_z(c, p.c.get_mpz_t(), MPFR_RNDN);
    mpfr_div(c, c, t, MPFR_RNDN);
    PairEstimate e{};
    mpfr_add_d(t, b, x, MPFR_RNDN);
    mpfr_div_si(t, t, -2, MPFR_RNDN);
    e.re = mpfr_get_d(t, MPFR_RNDN);
    mpfr_set_d(t, 3 * x, MPFR_RNDN);
    mpfr_mul_2ui(u, b, 1, MPFR_RNDN);
    mpfr_add(t, t, u, MPFR_RNDN);
    mpfr_mul_d(t, t, x, MPFR_RNDN);
    mpfr_mul_2ui(u, c, 2, MPFR_RNDN);
    mpfr_add(t, t, u, MPFR_RNDN);
    mpfr_sqr(u, b, MPFR_RNDN);
    mpfr_sub(t, t, u, MPFR_RNDN);
    // Where the terms cancel to the rounding of x, im is far below re and unknown: the search
    // then halves the whole range rather than walk from a number made of rounding.
    mpfr_mul_2si(u, u, -40, MPFR_RNDN);
    if (mpfr_cmpabs(t, u) < 0) {
        e.im = NAN;
    } else {
        if (mpfr_sgn(t) < 0) mpfr_set_zero(t, 1);
        mpfr_sqrt(t, t, MPFR_RNDN);
        mpfr_div_2ui(t, t, 1, MPFR_RNDN);
        e.im = mpfr_get_d(t, MPFR_RNDN);
    }
    mpfr_clears(b, c, t, u, static_cast<mpfr_ptr>(nullptr));
    return e;
}

CubicRoots oneRealRoot(const WholeCubic& p, const Estimates& e)
{
    const Depressed g = depressed(p);
    CubicRoots r;
    r.kind = CubicRoots::OneReal;
    r.x1 = checked(nearestDoubleBy([&](const Q& h) { return p.sign(h); }, e.single));
    const PairEstimate pe = std::isfinite(e.re) && std::isfinite(e.im) ? PairEstimate{e.re, e.im} : pairEstimate(p, r.x1);
    // re > h exactly where r < t = -(2a h + b) / a, so sign(h - re) = -sign(p(t)).
    r.re = checked(nearestDoubleBy(
        [&](const Q& h) {
            const Z &n = h.get_num(), &m = h.get_den();
            return -p.sign(Z(-(2 * p.a * n + p.b * m)), Z(p.a * m));
        },
        pe.re));
    // For h = n / m > 0, im > h exactly where z^2 > W / m^2, W = 4 D0 m^2 + 12a^2 n^2. For W > 0
    // that is z beyond +-u, u = sqrt(W) / m: z > u where G(u) < 0, z < -u where G(-u) > 0, and
    // m^3 G(+-u) = D1 m^3 +- (D0 m^2 + 12a^2 n^2) sqrt(W).
    r.im = checked(nearestDoubleBy(
        [&](const Q& h) {
            if (sgn(h) <= 0) return -1;
            const Z &n = h.get_num(), &m = h.get_den();
            const Z m2 = m * m, an2 = 12 * p.a * p.a * n * n;
            const Z w = 4 * g.d0 * m2 + an2;
            if (sgn(w) < 0) return -1;
            if (sgn(w) == 0) return sgn(g.d1) == 0 ? 0 : -1;
            const Z x = g.d1 * m2 * m, y = g.d0 * m2 + an2;
            const int above = signWithRoot(x, y, w), below = signWithRoot(x, Z(-y), w);
            if (above < 0 || below > 0) return -1;
            if (above == 0 || below == 0) return 0;
            return 1;
        },
        pe.im));
    return r;
}

} // namespace

CubicRoots cubicRoots(const std::array<mpq_class, 4>& coefficients)
{
    if (sgn(coefficients[0]) == 0) rt::raise(rt::ErrDivisionByZero);
    const WholeCubic p = wholeCubic(coefficients);
    const Depressed g = depressed(p);
    const int kind = sgn(Z(4 * g.d0 * g.d0 * g.d0 - g.d1 * g.d1));
    if (kind == 0) {
        const Q a(p.a), b(p.b), c(p.c), d(p.d);
        CubicRoots r;
        if (sgn(g.d0) == 0) {
            // a (x - m)^3 with m = -b / 3a.
            r.kind = CubicRoots::Identical;
            r.x1 = r.x2 = r.x3 = checked(nearestDoubleOf(Q(-b / (3 * a))));
            return r;
        }
        // a (x - m)^2 (x - s): both rational.
        const Q square(g.d0);
        const double m = checked(nearestDoubleOf(Q((9 * a * d - b * c) / (2 * square))));
        const double s = checked(nearestDoubleOf(Q((4 * a * b * c - 9 * a * a * d - b * b * b) / (a * square))));
        r.kind = CubicRoots::ThreeReal;
        r.x1 = std::max(m, s);
        r.x2 = std::min(m, s);
        r.x3 = m;
        return r;
    }
    const Estimates e = estimates(coefficients);
    return kind > 0 ? threeRealRoots(p, e) : oneRealRoot(p, e);
}

} // namespace equations
