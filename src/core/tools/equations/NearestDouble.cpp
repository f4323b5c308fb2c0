#include "tools/equations/NearestDouble.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <mpfr.h>

namespace equations {

namespace {

// The doubles in their order as whole numbers: a double's bits, negated for a negative one, so
// that neighbours are one apart and -0 is 0. The infinities are the ends.
using Key = std::int64_t;
constexpr Key kInfinity = Key(0x7FF0000000000000);

Key keyOf(double x)
{
    const Key bits = std::bit_cast<Key>(std::fabs(x));
    return std::signbit(x) ? -bits : bits;
}

double doubleOf(Key k)
{
    const double size = std::bit_cast<double>(k < 0 ? -k : k);
    return k < 0 ? -size : size;
}

// The point between the doubles of keys k and k + 1: the middle of two finite ones, or the
// number from which a double rounds to an infinity, 2^1024 - 2^970.
mpq_class halfwayAbove(Key k)
{
    if (k + 1 == kInfinity || k == -kInfinity) {
        mpq_class limit = 1;
        mpq_mul_2exp(limit.get_mpq_t(), limit.get_mpq_t(), 1024);
        mpq_class step = 1;
        mpq_mul_2exp(step.get_mpq_t(), step.get_mpq_t(), 970);
        limit -= step;
        return k < 0 ? mpq_class(-limit) : limit;
    }
    mpq_class h = mpq_class(doubleOf(k)) + mpq_class(doubleOf(k + 1));
    mpq_div_2exp(h.get_mpq_t(), h.get_mpq_t(), 1);
    return h;
}

// Differences of keys span up to 2^64: they are taken without sign.
std::uint64_t distance(Key low, Key high) { return std::uint64_t(high) - std::uint64_t(low); }

} // namespace

double nearestDoubleBy(const CompareWith& compare, double estimate)
{
    // The answer is the least key whose upper half-way point is not below x. lo's is below x;
    // hi's is not (the infinity's counts as above everything), and `tie` when it is x itself.
    Key lo = -kInfinity - 1, hi = kInfinity;
    bool tie = false;
    const auto atOrAbove = [&](Key k) {
        const int s = compare(halfwayAbove(k));
        if (s < 0) {
            lo = k;
            return false;
        }
        hi = k;
        tie = s == 0;
        return true;
    };
    // From an estimate, steps doubling away from it until x is passed.
    if (std::isfinite(estimate)) {
        const bool above = atOrAbove(keyOf(estimate));
        for (std::uint64_t step = 1; step < distance(lo, hi); step *= 2) {
            if (above ? !atOrAbove(Key(std::uint64_t(hi) - step)) : atOrAbove(Key(std::uint64_t(lo) + step))) break;
        }
    }
    while (distance(lo, hi) > 1) atOrAbove(lo + Key(distance(lo, hi) / 2));
    // On a half-way point the double with the even last bit.
    Key k = hi;
    if (tie && (k < 0 ? -k : k) % 2 != 0) ++k;
    return k == 0 ? 0.0 : doubleOf(k);
}

double nearestDoubleOf(const mpq_class& x)
{
    mpfr_t near;
    mpfr_init2(near, 64);
    mpfr_set_q(near, x.get_mpq_t(), MPFR_RNDN);
    const double estimate = mpfr_get_d(near, MPFR_RNDN);
    mpfr_clear(near);
    return nearestDoubleBy([&](const mpq_class& h) { const int s = cmp(h, x); return (s > 0) - (s < 0); }, estimate);
}

} // namespace equations
