// The cubic's roots for its coefficients exactly as given (declared in CubicCalc.h). The kind is
// the sign of the discriminant, worked out in exact rationals; a double or triple root is then a
// rational and shown from its exact value. Each distinct root is isolated on the exact
// polynomial: a bracket whose ends the polynomial's sign tells apart, closed by Newton's method
// (bisection where a step does not halve it), until every number in it has one nearest double,
// the one shown. A complex pair is bounded from the real root's bracket the same way.
#include "tools/equations/CubicCalc.h"

#include "platform/ExactNumber.h"
#include "platform/RuntimeError.h"
#include "tools/equations/RootFinder.h"

#include <algorithm>
#include <cmath>
#include <mpfr.h>
#include <optional>

namespace equations {

namespace {

using Q = mpq_class;

// More than any root needs: Newton's method doubles the digits each step, and bisection gives
// one bit a step across the whole range of a double.
constexpr int kSteps = 4000;

// The cubic with whole coefficients, the first positive: the given one times a non-zero
// rational, so with the same roots. p is negative left of every real root, positive right. At
// x = n / d it is worked out as d^3 p(x) in whole numbers, so no fraction is reduced on the way.
struct WholeCubic {
    mpz_class k[4];

    mpz_class scaledValue(const Q& x) const
    {
        const mpz_class &n = x.get_num(), &d = x.get_den();
        return ((k[0] * n + k[1] * d) * n + k[2] * d * d) * n + k[3] * d * d * d;
    }
    Q value(const Q& x) const
    {
        const mpz_class& d = x.get_den();
        Q v(scaledValue(x), d * d * d);
        v.canonicalize();
        return v;
    }
    Q slope(const Q& x) const
    {
        const mpz_class &n = x.get_num(), &d = x.get_den();
        Q v((3 * k[0] * n + 2 * k[1] * d) * n + k[2] * d * d, d * d);
        v.canonicalize();
        return v;
    }
    int sign(const Q& x) const { return sgn(scaledValue(x)); }
};

WholeCubic wholeCubic(const std::array<Q, 4>& c)
{
    mpz_class common = 1;
    for (const Q& x : c) mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), x.get_den_mpz_t());
    WholeCubic p;
    for (int i = 0; i < 4; ++i) p.k[i] = c[size_t(i)].get_num() * (common / c[size_t(i)].get_den());
    if (sgn(p.k[0]) < 0)
        for (mpz_class& x : p.k) x = -x;
    return p;
}

// 18abcd - 4b^3 d + b^2 c^2 - 4ac^3 - 27a^2 d^2: positive for three real roots, negative for one
// and a complex pair, 0 where two or three meet.
mpz_class discriminant(const WholeCubic& p)
{
    const mpz_class &a = p.k[0], &b = p.k[1], &c = p.k[2], &d = p.k[3];
    return 18 * a * b * c * d - 4 * b * b * b * d + b * b * c * c - 4 * a * c * c * c - 27 * a * a * d * d;
}

// About log2 |x|, to within one; x not 0.
long sizeOf(const Q& x)
{
    return long(mpz_sizeinbase(x.get_num_mpz_t(), 2)) - long(mpz_sizeinbase(x.get_den_mpz_t(), 2));
}

Q powerOfTwo(long e)
{
    Q x = 1;
    if (e >= 0) mpq_mul_2exp(x.get_mpq_t(), x.get_mpq_t(), mp_bitcnt_t(e));
    else mpq_div_2exp(x.get_mpq_t(), x.get_mpq_t(), mp_bitcnt_t(-e));
    return x;
}

// x rounded to a multiple of 2^e, so that the points Newton's method visits stay short.
Q onGrid(const Q& x, long e)
{
    Q scaled = x / powerOfTwo(e);
    mpz_class whole;
    mpz_fdiv_q(whole.get_mpz_t(), scaled.get_num_mpz_t(), scaled.get_den_mpz_t());
    return Q(whole) * powerOfTwo(e);
}

// The one root between lo and hi (lo == hi once it is found exactly); rising where p is
// negative left of it.
struct Bracket {
    Q lo, hi;
    bool rising = true;
    bool exact() const { return lo == hi; }
};

// Which side of the bracket's root x lies: -1 left, 1 right, 0 on it.
int side(const WholeCubic& p, const Bracket& b, const Q& x)
{
    const int s = p.sign(x);
    return b.rising ? s : -s;
}

// Closes the bracket to x where x lies inside it.
void narrow(const WholeCubic& p, Bracket& b, const Q& x)
{
    if (!(b.lo < x && x < b.hi)) return;
    const int s = side(p, b, x);
    if (s == 0) b.lo = b.hi = x;
    else (s < 0 ? b.lo : b.hi) = x;
}

// A bracket of the one root in (lower, upper) (an end not given is infinite), from x inside:
// steps doubling from x towards the root until p changes sign.
Bracket bracketFrom(const WholeCubic& p, bool rising, const Q& x, const std::optional<Q>& lower,
                    const std::optional<Q>& upper)
{
    Bracket b{x, x, rising};
    const int s = side(p, b, x);
    if (s == 0) return b;
    Q width = powerOfTwo(sgn(x) == 0 ? -1074 : sizeOf(x) - 40);
    Q& near = s < 0 ? b.lo : b.hi;
    Q& far = s < 0 ? b.hi : b.lo;
    const std::optional<Q>& limit = s < 0 ? upper : lower;
    for (;;) {
        const Q y = s < 0 ? Q(x + width) : Q(x - width);
        if (limit && (s < 0 ? y >= *limit : y <= *limit)) {
            far = *limit;
            return b;
        }
        const int t = side(p, b, y);
        if (t == 0) {
            b.lo = b.hi = y;
            return b;
        }
        if (t != s) {
            far = y;
            return b;
        }
        near = y;
        width *= 2;
    }
}

// Newton's method from x, kept inside the bracket, until `done` holds for it or the root is
// found exactly. Near the root a step's size bounds how far off the point it leads to is, so
// the bracket closes around that point to a fraction of the step.
template <class Done>
void refine(const WholeCubic& p, Bracket& b, Q x, Done&& done)
{
    bool bisect = false;
    for (int i = 0; i < kSteps && !b.exact() && !done(b); ++i) {
        const Q width = b.hi - b.lo;
        if (bisect || !(b.lo < x && x < b.hi)) x = (b.lo + b.hi) / 2;
        narrow(p, b, x);
        if (b.exact()) return;
        const Q slope = p.slope(x);
        bool stepped = false;
        if (sgn(slope) != 0) {
            const Q step = p.value(x) / slope;
            if (sgn(step) != 0) {
                const long size = sizeOf(step);
                const Q next = onGrid(x - step, size - 12);
                if (b.lo < next && next < b.hi) {
                    const Q around = powerOfTwo(size - 4);
                    narrow(p, b, next - around);
                    narrow(p, b, next + around);
                    x = next;
                    stepped = true;
                }
            }
        }
        // A step that does not halve the bracket is followed by bisection.
        bisect = !stepped || 2 * (b.hi - b.lo) > width;
    }
}

// The double nearest the bracket's root: the one all of the bracket shares.
double nearestOf(const Bracket& b)
{
    if (b.exact()) return rt::nearestDouble(b.lo);
    double x = 0;
    if (rt::sharedNearestDouble(b.lo, b.hi, x)) return x;
    return rt::nearestDouble((b.lo + b.hi) / 2);
}

bool shown(const Bracket& b)
{
    double x = 0;
    return rt::sharedNearestDouble(b.lo, b.hi, x);
}

double checked(double x)
{
    if (!std::isfinite(x)) rt::raise(rt::ErrOverflow);
    return x;
}

// Where the roots about lie, from the root finder in doubles: the real parts of the three,
// ascending, and the one real root of a cubic with a complex pair. Not numbers where the
// coefficients or the roots do not fit a double.
struct Estimates {
    double sorted[3] = {NAN, NAN, NAN};
    double single = NAN;
};

Estimates estimates(const std::array<Q, 4>& c)
{
    Estimates e;
    double typed[4];
    for (int i = 0; i < 4; ++i) typed[i] = rt::nearestDouble(c[i]);
    if (typed[0] == 0 || !std::isfinite(typed[0])) return e;
    try {
        const roots::Scaled scaled = roots::rescale(typed, 3);
        const roots::Cubic found = roots::solveCubic(scaled.c);
        const auto x = [&](double y) { return roots::unscaled(y, scaled.shift); };
        double y[3] = {x(found.y[0]), x(found.y[1]), x(found.y[2])};
        if (found.kind == roots::Cubic::OneReal) y[1] = y[2] = x(found.re);
        e.single = y[0];
        std::sort(y, y + 3);
        std::copy(y, y + 3, e.sorted);
        // Of three real roots, the single one is the farthest from the other two.
        if (found.kind == roots::Cubic::ThreeReal) e.single = y[1] - y[0] > y[2] - y[1] ? y[0] : y[2];
    } catch (const rt::RuntimeError&) {
        // Roots or steps beyond a double: the exact search starts from nothing and tells.
        return Estimates{};
    }
    return e;
}

// x as an exact start inside (lower, upper), else `fallback`.
Q startAt(double x, const std::optional<Q>& lower, const std::optional<Q>& upper, const Q& fallback)
{
    if (!std::isfinite(x)) return fallback;
    const Q q(x);
    if ((lower && q <= *lower) || (upper && q >= *upper)) return fallback;
    return q;
}

// The critical points of p, where p' = 0, as rationals close enough that p is positive at the
// left one and negative at the right one, as it is at the true ones when p has three distinct
// real roots: they part the roots. False where no precision tells them apart.
bool criticalPoints(const WholeCubic& p, Q& left, Q& right)
{
    const Q a(p.k[0]), b(p.k[1]), c(p.k[2]);
    const Q quarter = b * b - 3 * a * c;
    for (mpfr_prec_t precision = 64; precision <= (1 << 16); precision *= 2) {
        mpfr_t root;
        mpfr_init2(root, precision);
        mpfr_set_q(root, quarter.get_mpq_t(), MPFR_RNDN);
        mpfr_sqrt(root, root, MPFR_RNDN);
        Q s;
        mpfr_get_q(s.get_mpq_t(), root);
        mpfr_clear(root);
        // -b and the root added with one sign, so nothing cancels; the other by Vieta.
        const Q half = sgn(b) < 0 ? Q(s - b) : Q(-b - s);
        const Q first = half / (3 * a), second = c / half;
        left = std::min(first, second);
        right = std::max(first, second);
        if (p.sign(left) > 0 && p.sign(right) < 0) return true;
    }
    return false;
}

CubicRoots threeRealRoots(const WholeCubic& p, const Estimates& e)
{
    Q left, right;
    if (!criticalPoints(p, left, right)) rt::raise(rt::ErrOverflow);
    const Q gap = right - left;
    const Q starts[3] = {startAt(e.sorted[0], std::nullopt, left, Q(left - gap)),
                         startAt(e.sorted[1], left, right, Q((left + right) / 2)),
                         startAt(e.sorted[2], right, std::nullopt, Q(right + gap))};
    Bracket brackets[3] = {bracketFrom(p, true, starts[0], std::nullopt, left), {left, right, false},
                           bracketFrom(p, true, starts[2], right, std::nullopt)};
    double x[3];
    for (int i = 0; i < 3; ++i) {
        refine(p, brackets[i], starts[i], shown);
        x[i] = checked(nearestOf(brackets[i]));
    }
    CubicRoots r;
    r.kind = CubicRoots::ThreeReal;
    r.x1 = x[2];
    r.x2 = x[0];
    r.x3 = x[1];
    return r;
}

// The pair left by the real root r: a x^2 + (b + a r) x + (c + b r + a r^2), whose roots are
// re +- im i with re = -(b + a r) / 2a, im^2 = (3a^2 r^2 + 2ab r + 4ac - b^2) / 4a^2. Bounds of
// both over the real root's bracket: re falls as r rises, im^2 is least at r = -b / 3a.
struct PairBounds {
    Q reLow, reHigh, squareLow, squareHigh;
};

PairBounds pairBounds(const WholeCubic& p, const Bracket& b)
{
    const Q a(p.k[0]), bb(p.k[1]), c(p.k[2]);
    const auto re = [&](const Q& r) { return Q(-(bb + a * r) / (2 * a)); };
    const auto square = [&](const Q& r) { return Q((3 * a * a * r * r + 2 * a * bb * r + 4 * a * c - bb * bb) / (4 * a * a)); };
    PairBounds pb{re(b.hi), re(b.lo), square(b.lo), square(b.hi)};
    if (pb.squareLow > pb.squareHigh) std::swap(pb.squareLow, pb.squareHigh);
    const Q vertex = -bb / (3 * a);
    if (b.lo < vertex && vertex < b.hi) pb.squareLow = square(vertex);
    return pb;
}

CubicRoots oneRealRoot(const WholeCubic& p, const Estimates& e)
{
    const Q start = std::isfinite(e.single) ? Q(e.single) : Q(0);
    Bracket b = bracketFrom(p, true, start, std::nullopt, std::nullopt);
    double re = 0, im = 0;
    refine(p, b, start, [&](const Bracket& now) {
        if (!shown(now)) return false;
        const PairBounds pb = pairBounds(p, now);
        return rt::sharedNearestDouble(pb.reLow, pb.reHigh, re) && rt::sharedNearestSqrt(pb.squareLow, pb.squareHigh, im);
    });
    CubicRoots r;
    r.kind = CubicRoots::OneReal;
    r.x1 = checked(nearestOf(b));
    const PairBounds pb = pairBounds(p, b);
    if (!rt::sharedNearestDouble(pb.reLow, pb.reHigh, re)) re = rt::nearestDouble((pb.reLow + pb.reHigh) / 2);
    if (!rt::sharedNearestSqrt(pb.squareLow, pb.squareHigh, im)) im = std::sqrt(rt::nearestDouble(pb.squareHigh));
    r.re = checked(re);
    r.im = checked(im);
    return r;
}

} // namespace

CubicRoots cubicRoots(const std::array<mpq_class, 4>& coefficients)
{
    if (sgn(coefficients[0]) == 0) rt::raise(rt::ErrDivisionByZero);
    const WholeCubic p = wholeCubic(coefficients);
    const Q a(p.k[0]), b(p.k[1]), c(p.k[2]), d(p.k[3]);
    const int kind = sgn(discriminant(p));
    if (kind == 0) {
        CubicRoots r;
        const Q square = b * b - 3 * a * c;
        if (sgn(square) == 0) {
            // a (x - m)^3 with m = -b / 3a.
            r.kind = CubicRoots::Identical;
            r.x1 = r.x2 = r.x3 = checked(rt::nearestDouble(-b / (3 * a)));
            return r;
        }
        // a (x - m)^2 (x - s): both rational.
        const double m = checked(rt::nearestDouble((9 * a * d - b * c) / (2 * square)));
        const double s = checked(rt::nearestDouble((4 * a * b * c - 9 * a * a * d - b * b * b) / (a * square)));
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
