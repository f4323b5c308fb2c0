#include "tools/equations/RootFinder.h"

#include "platform/CheckedMath.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace equations::roots {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// A coefficient of the quotient that cancels to within this many roundings of its two terms is
// 0: the root divided out carries a rounding of its own.
constexpr double kCancelled = 4 * kEpsilon;
// Newton's steps this small beside y are near a root, where a step that stops shrinking
// is rounding.
constexpr double kNear = 0x1p-20;
// A root whose conditioning is above this is checked against the one bisection finds.
constexpr double kSingle = 1E4;
// A polished root leaves a value no larger than this many roundings of the terms summed.
constexpr double kResidualWithin = 4 * kEpsilon;

int exponentOf(double x)
{
    int e = 0;
    std::frexp(x, &e);
    return e;
}

int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// p(y) and p'(y) for |y| <= 1, or for larger y the reversed polynomial, z^3 p(1/z) and its
// derivative at z = 1/y, with the sum of the terms' sizes, so that neither overflows.
struct Value {
    double p = 0, slope = 0, size = 0;
    bool reversed = false;
};

// k0 x^3 + k1 x^2 + k2 x + k3 by Horner's rule with the rounding error of every product and sum
// recovered exactly (a fused multiply-add and Knuth's two-sum) and carried along: as accurate as
// Horner's rule in twice the precision. A root polished on plain Horner values stops where their
// rounding hides p, which near a second root that close can be far from the root's own double.
double compensatedHorner(const double k[4], double x)
{
    double sum = k[0], error = 0;
    for (int i = 1; i < 4; ++i) {
        const double product = sum * x;
        const double productError = std::fma(sum, x, -product);
        const double next = product + k[i];
        const double back = next - product;
        const double sumError = (product - (next - back)) + (k[i] - back);
        sum = next;
        error = error * x + (productError + sumError);
    }
    return sum + error;
}

Value evaluate(const double c[4], double y)
{
    Value v;
    v.reversed = std::fabs(y) > 1;
    double k[4];
    double x = y;
    if (v.reversed) {
        std::reverse_copy(c, c + 4, k);
        x = 1 / y;
    } else {
        std::copy(c, c + 4, k);
    }
    const double ax = std::fabs(x);
    v.p = compensatedHorner(k, x);
    v.slope = (3 * k[0] * x + 2 * k[1]) * x + k[2];
    v.size = ((std::fabs(k[0]) * ax + std::fabs(k[1])) * ax + std::fabs(k[2])) * ax + std::fabs(k[3]);
    return v;
}

// The Newton step at y, p(y) / p'(y); false where the derivative is 0 or the step is no number.
// For |y| > 1, with q(z) = z^3 p(1/z): p(y) / p'(y) = y q / (3 q - z q').
bool newtonStep(const double c[4], double y, double& step)
{
    const Value v = evaluate(c, y);
    const double slope = v.reversed ? 3 * v.p - v.slope / y : v.slope;
    if (slope == 0) return false;
    step = v.reversed ? y * (v.p / slope) : v.p / slope;
    return std::isfinite(step);
}

// The sign of p(y) times that of c0: -1 left of every real root, 1 right of them all.
int signAt(const double c[4], double y)
{
    const Value v = evaluate(c, y);
    double p = v.reversed && y < 0 ? -v.p : v.p;
    if (c[0] < 0) p = -p;
    return p > 0 ? 1 : p < 0 ? -1 : 0;
}

bool isRoot(const double c[4], double y)
{
    const Value v = evaluate(c, y);
    return std::isfinite(v.p) && std::fabs(v.p) <= kResidualWithin * v.size;
}

// How many times a relative change in the coefficients the root y moves by, relative to its
// size: the terms' sizes over |y p'(y)|. Large at a double root, and at the middle of a complex
// pair close to the real line, where Newton's method may settle without a root.
double conditioning(const double c[4], double y)
{
    const Value v = evaluate(c, y);
    const double slope = v.reversed ? 3 * v.p - v.slope / y : v.slope * y;
    return slope == 0 ? INFINITY : v.size / std::fabs(slope);
}

// Newton's method from y until, close to a root, its step stops shrinking: from then on
// rounding moves it, and y is as near the root as the arithmetic can tell.
double polished(const double c[4], double y)
{
    double last = INFINITY;
    for (int i = 0; i < 100; ++i) {
        double step = 0;
        if (!newtonStep(c, y, step)) break;
        if (!(std::fabs(step) < last) && std::fabs(step) <= kNear * std::fabs(y)) break;
        last = std::fabs(step);
        y -= step;
    }
    return y;
}

// A real root by bisection between bounds of all roots, taking Newton steps that stay inside
// and shrink: slower than polishing, but sure of an end from any start.
double bracketedRoot(const double c[4])
{
    const double a = std::fabs(c[0]);
    double bound = 2 * std::max({std::fabs(c[1]) / a, std::sqrt(std::fabs(c[2]) / a), std::cbrt(std::fabs(c[3]) / (2 * a))});
    if (!std::isfinite(bound)) bound = DBL_MAX;
    double low = -bound, high = bound;
    double y = 0, lastStep = high - low;
    for (int i = 0; i < 4000; ++i) {
        const int sign = signAt(c, y);
        if (sign == 0) return y;
        (sign < 0 ? low : high) = y;
        double step = 0;
        double next = low / 2 + high / 2;
        if (newtonStep(c, y, step) && std::fabs(step) < lastStep / 2 && y - step > low && y - step < high) next = y - step;
        lastStep = std::fabs(next - y);
        if (next == y || next <= low || next >= high) {
            next = low / 2 + high / 2;
            if (next <= low || next >= high) break;
        }
        y = next;
    }
    return y;
}

// A start for the real root that deflation divides out, from the cubic formula: the real root
// when there is one, else the root farthest from the other two, which is single and so
// polishes to full precision. Not a number where the formula's powers overflow.
double formulaStart(const double c[4])
{
    const double b = c[1] / c[0], k = c[2] / c[0], d = c[3] / c[0];
    const double shift = b / 3;
    const double f = k - b * shift;
    const double g = (2 * b * b * b / 27 - b * k / 3) + d;
    const double h = g * g / 4 + f * f * f / 27;
    if (h > 0) {
        const double half = -g / 2;
        const double root = std::sqrt(h);
        double s = 0, u = 0;
        if (half >= 0) {
            s = std::cbrt(half + root);
            u = s == 0 ? 0 : -f / (3 * s);
        } else {
            u = std::cbrt(half - root);
            s = -f / (3 * u);
        }
        return s + u - shift;
    }
    const double i = std::sqrt(std::max(0.0, g * g / 4 - h));
    const double j = std::cbrt(i);
    const double angle = i == 0 ? 0 : std::acos(std::clamp(-g / (2 * i), -1.0, 1.0)) / 3;
    const double m = std::cos(angle), n = std::sqrt(3.0) * std::sin(angle);
    const double y[3] = {2 * j * m - shift, -j * (m + n) - shift, -j * (m - n) - shift};
    double best = y[0], widest = -1;
    for (int t = 0; t < 3; ++t) {
        const double gap = std::min(std::fabs(y[t] - y[(t + 1) % 3]), std::fabs(y[t] - y[(t + 2) % 3]));
        if (gap > widest) {
            widest = gap;
            best = y[t];
        }
    }
    return best;
}

// The quadratic's roots in the precision of F: double for the quadratic tool, extended for the
// cubic's quotient, the part of whose discriminant that tells a close pair apart can lie below
// a double's rounding of its coefficients.
template <typename F>
Quadratic quadraticIn(F c0, F c1, F c2)
{
    if (c0 == 0) rt::raise(rt::ErrOverflow);
    // c1^2 - 4 c0 c2 with the rounding of each product recovered by a fused multiply-add.
    const F square = c1 * c1, product = 4 * c0 * c2;
    const F squareError = std::fma(c1, c1, -square), productError = std::fma(4 * c0, c2, -product);
    const F discriminant = (square - product) + (squareError - productError);

    Quadratic q;
    q.discriminant = double(discriminant);
    if (discriminant >= 0) {
        // -c1 and the square root added with one sign, so nothing cancels.
        const F root = std::sqrt(discriminant);
        const F half = -(c1 + (std::signbit(c1) ? -root : root)) / 2;
        q.large = rt::checked(double(half / c0));
        q.small = half == 0 ? 0 : rt::checked(double(c2 / half));
        return q;
    }
    q.real = false;
    q.re = rt::checked(double(-c1 / 2 / c0));
    q.im = rt::checked(double(std::sqrt(-discriminant) / 2 / std::fabs(c0)));
    if (q.re == 0) q.re = 0;
    return q;
}

} // namespace

Scaled rescale(const double* coefficients, int degree)
{
    Scaled s;
    s.degree = degree;
    for (int i = 0; i <= degree; ++i)
        if (!std::isfinite(coefficients[i])) rt::raise(rt::ErrOverflow);
    if (coefficients[0] == 0) rt::raise(rt::ErrDivisionByZero);
    int last = degree;
    while (last > 0 && coefficients[last] == 0) --last;
    // Balance the first coefficient against the last non-zero one: c0 2^(n s) near c_last 2^((n - last) s).
    if (last > 0) s.shift = floorDiv(exponentOf(coefficients[last]) - exponentOf(coefficients[0]), last);
    s.scale = INT_MIN;
    for (int i = 0; i <= degree; ++i)
        if (coefficients[i] != 0) s.scale = std::max(s.scale, exponentOf(coefficients[i]) + s.shift * (degree - i));
    for (int i = 0; i <= degree; ++i) s.c[i] = std::ldexp(coefficients[i], s.shift * (degree - i) - s.scale);
    return s;
}

double unscaled(double y, int shift)
{
    const double x = std::ldexp(y, shift);
    if (!std::isfinite(x)) rt::raise(rt::ErrOverflow);
    return x == 0 ? 0 : x;
}

Quadratic solveQuadratic(double c0, double c1, double c2) { return quadraticIn(c0, c1, c2); }

Cubic solveCubic(const double c[4])
{
    Cubic result;
    // One real root r, polished on the cubic itself, then the quotient q of the cubic by (y - r),
    // worked out and solved in extended precision: its coefficients may lie beyond a double's
    // range apart from their common scale (x^3 + 1E200 x^2 + x + 1 leaves x^2 + 1E-200 x +
    // 1E-200), and a close pair's discriminant below a double's rounding of them.
    double r = 0;
    long double q[3] = {c[0], c[1], c[2]};
    if (c[3] != 0) {
        r = formulaStart(c);
        if (std::isfinite(r)) r = polished(c, r);
        // Where that found no root, or one that is not clearly single, the root by bisection,
        // which changes the sign of p, unless it is no better.
        if (!std::isfinite(r) || !isRoot(c, r) || conditioning(c, r) > kSingle) {
            const double sure = polished(c, bracketedRoot(c));
            if (!std::isfinite(r) || !isRoot(c, r) || conditioning(c, sure) < conditioning(c, r)) r = sure;
        }
        // The quotient's first coefficient is c0 and its last -c3 / r, both as accurate as r;
        // the middle one comes from the top (c1 + r c0) or from the bottom ((q2 - c2) / r),
        // whichever sums the smaller terms, so that a root of any size divides out stably.
        const long double root = r;
        long double k[3] = {c[0], 0, -c[3] / root};
        const long double top = c[1] + root * c[0], bottom = k[2] - c[2];
        const long double topTerms = std::fabs(c[1]) + std::fabs(root * c[0]);
        const long double bottomTerms = std::fabs(k[2]) + std::fabs(c[2]);
        if (topTerms <= bottomTerms / std::fabs(root))
            k[1] = std::fabs(top) <= kCancelled * topTerms ? 0 : top;
        else
            k[1] = std::fabs(bottom) <= kCancelled * bottomTerms ? 0 : bottom / root;
        int largest = INT_MIN;
        for (long double x : k)
            if (x != 0) largest = std::max(largest, std::ilogb(x));
        for (int i = 0; i < 3; ++i) q[i] = std::ldexp(k[i], -largest);
    }
    const Quadratic pair = quadraticIn(q[0], q[1], q[2]);
    if (!pair.real) {
        result.kind = Cubic::OneReal;
        result.y[0] = r;
        result.re = pair.re;
        result.im = pair.im;
        return result;
    }
    // Three real roots as the trigonometric form orders them: largest, smallest, middle.
    double y[3] = {r, pair.large, pair.small};
    std::sort(y, y + 3);
    result.kind = Cubic::ThreeReal;
    result.y[0] = y[2];
    result.y[1] = y[0];
    result.y[2] = y[1];
    return result;
}

} // namespace equations::roots
