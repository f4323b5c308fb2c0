// The quadratic and cubic root finders over coefficients of every size a double holds: roots of
// very different sizes, a dominant or a tiny coefficient, uniform scales near the ends of the
// double range. Each root found is checked against the typed polynomial in extended precision:
// the kind of roots against the sign of the discriminant, each root against the root it leads to
// under Newton's method there, and the set of roots against the coefficients.
#include "CubicShown.h"
#include "platform/NumberRoutines.h"
#include "platform/RuntimeError.h"
#include "tools/equations/CubicCalc.h"
#include "tools/equations/RootsCalc.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <vector>

namespace {

using Complex = std::complex<long double>;
using Polynomial = std::vector<long double>;  // highest power first

constexpr long double kEpsilon = 0x1p-52L;

Complex value(const Polynomial& p, Complex z)
{
    Complex sum = 0;
    for (long double c : p) sum = sum * z + c;
    return sum;
}

Complex slope(const Polynomial& p, Complex z)
{
    Complex sum = 0;
    const size_t n = p.size() - 1;
    for (size_t i = 0; i < n; ++i) sum = sum * z + p[i] * (long double)(n - i);
    return sum;
}

// The sum of the terms' sizes at z: what rounding in evaluating p(z) is measured against.
long double termSize(const Polynomial& p, Complex z)
{
    long double sum = 0;
    const long double r = std::abs(z);
    for (long double c : p) sum = sum * r + std::fabs(c);
    return sum;
}

// The root Newton's method in extended precision leads to from z.
Complex refined(const Polynomial& p, Complex z)
{
    long double last = INFINITY;
    for (int i = 0; i < 200; ++i) {
        const Complex d = slope(p, z);
        if (d == Complex(0)) break;
        const Complex step = value(p, z) / d;
        if (!(std::abs(step) < last) && i > 3) break;
        last = std::abs(step);
        z -= step;
    }
    return z;
}

// How far rounding in the coefficients may move the root z, relative to its size.
long double conditioning(const Polynomial& p, Complex z)
{
    const long double s = std::abs(z) * std::abs(slope(p, z));
    return s == 0 ? INFINITY : termSize(p, z) / s;
}

// Whether the found root is the root it refines to, in every digit a window shows (seven
// significant ones) but for what the root's conditioning allows.
bool rightRoot(const Polynomial& p, Complex found, std::string& why)
{
    const Complex exact = refined(p, found);
    const long double size = std::abs(exact);
    const long double allowed = size == 0 ? 0 : 64 * kEpsilon * conditioning(p, exact) * size;
    // Backward error: found is a root of coefficients within rounding of the typed ones.
    const long double terms = termSize(p, found);
    const long double residual = terms == 0 ? 0 : std::abs(value(p, found)) / terms;
    const bool real = std::fabs(found.real() - exact.real()) <= 1E-9L * std::fabs(exact.real()) + allowed;
    const bool imag = std::fabs(found.imag() - exact.imag()) <= 1E-9L * std::fabs(exact.imag()) + allowed;
    if (real && imag && residual <= 1E-12L) return true;
    std::ostringstream out;
    out.precision(16);
    out << "root " << double(found.real()) << " + " << double(found.imag()) << "i, refined " << double(exact.real())
        << " + " << double(exact.imag()) << "i, residual " << double(residual) << "; ";
    why += out.str();
    return false;
}

// Whether the roots are those of p, each once: their elementary symmetric functions are the
// coefficients (Vieta).
bool rootsOf(const Polynomial& p, const std::vector<Complex>& roots, std::string& why)
{
    std::vector<Complex> exact;
    for (Complex z : roots) exact.push_back(refined(p, z));
    // (x - z1)(x - z2)... expanded, against p / p[0].
    std::vector<Complex> product{1};
    std::vector<long double> sizes{1};
    for (Complex z : exact) {
        std::vector<Complex> next(product.size() + 1, 0);
        std::vector<long double> nextSize(product.size() + 1, 0);
        for (size_t i = 0; i < product.size(); ++i) {
            next[i] += product[i];
            next[i + 1] -= product[i] * z;
            nextSize[i] += sizes[i];
            nextSize[i + 1] += sizes[i] * std::abs(z);
        }
        product = next;
        sizes = nextSize;
    }
    for (size_t i = 1; i < product.size(); ++i)
        if (std::abs(product[i] - p[i] / p[0]) > 1E-9L * sizes[i]) {
            why += "the roots are not all the polynomial's; ";
            return false;
        }
    return true;
}

// The cubic's discriminant decides the kind: 1 three real roots, -1 one real and a pair, 0 too
// close to 0 to tell in extended precision (a double root within rounding).
int cubicKind(const Polynomial& p)
{
    const long double a = p[0], b = p[1], c = p[2], d = p[3];
    const long double terms[] = {18 * a * b * c * d, -4 * b * b * b * d, b * b * c * c, -4 * a * c * c * c, -27 * a * a * d * d};
    long double sum = 0, size = 0;
    for (long double t : terms) {
        sum += t;
        size += std::fabs(t);
    }
    if (std::fabs(sum) <= 1E-15L * size) return 0;
    return sum > 0 ? 1 : -1;
}

int quadraticKind(const Polynomial& p)
{
    const long double b2 = p[1] * p[1], ac = 4 * p[0] * p[2];
    if (std::fabs(b2 - ac) <= 1E-15L * (b2 + std::fabs(ac))) return 0;
    return b2 > ac ? 1 : -1;
}

// Whether the complex pair of a cubic with one real root lies within a few roundings of the
// coefficients of a double real root, so that either may be shown: the cubic is a (x - r)((x -
// m)^2 + s^2), and joining the pair changes its value near m by a s^2 (|m - r| + s), against
// the terms' sizes there. The real root is the one of the three found farthest from the others.
bool pairJoinableByRounding(const Polynomial& p, std::array<double, 3> found)
{
    std::sort(found.begin(), found.end());
    const double single = found[1] - found[0] > found[2] - found[1] ? found[0] : found[2];
    const long double r = refined(p, single).real();
    const long double m = (-p[1] / p[0] - r) / 2;
    const long double square = r == 0 ? p[2] / p[0] - m * m : -p[3] / (p[0] * r) - m * m;
    if (square <= 0) return true;
    const long double s = std::sqrt(square);
    return std::fabs(p[0]) * square * (std::fabs(m - r) + s) <= 4 * kEpsilon * termSize(p, m);
}

// What is wrong with the cubic's roots as found, or "" when nothing is.
std::string cubicFault(double a, double b, double c, double d)
{
    using K = equations::CubicRoots;
    const Polynomial p{a, b, c, d};
    K r;
    try {
        r = equations::cubicRoots(a, b, c, d);
    } catch (const rt::RuntimeError& error) {
        return "error " + error.description().toStdString();
    }
    std::string why;
    int kind = cubicKind(p);
    if (kind < 0 && r.kind == K::ThreeReal && pairJoinableByRounding(p, {r.x1, r.x2, r.x3})) kind = 0;
    if ((kind > 0 && r.kind != K::ThreeReal) || (kind < 0 && r.kind != K::OneReal) || (kind != 0 && r.kind == K::Identical))
        why += "wrong kind " + std::to_string(int(r.kind)) + "; ";
    std::vector<Complex> roots;
    if (r.kind == K::OneReal)
        roots = {Complex(r.x1), Complex(r.re, r.im), Complex(r.re, -r.im)};
    else
        roots = {Complex(r.x1), Complex(r.x2), Complex(r.x3)};
    if (r.kind == K::ThreeReal && !(r.x1 >= r.x3 && r.x3 >= r.x2)) why += "not largest, smallest, middle; ";
    if (r.kind == K::OneReal && !(r.im > 0)) why += "no positive imaginary part; ";
    if (kind != 0) {
        for (Complex z : roots) rightRoot(p, z, why);
        rootsOf(p, roots, why);
    }
    return why;
}

std::string quadraticFault(double a, double b, double c)
{
    const Polynomial p{a, b, c};
    equations::QuadraticRoots r;
    try {
        r = equations::quadraticRoots(a, b, c);
    } catch (const rt::RuntimeError& error) {
        return "error " + error.description().toStdString();
    }
    std::string why;
    const int kind = quadraticKind(p);
    if ((kind > 0 && !r.real) || (kind < 0 && r.real)) why += "wrong kind; ";
    if (kind == 0) return why;
    std::vector<Complex> roots = r.real ? std::vector<Complex>{r.x1, r.x2} : std::vector<Complex>{{r.x1, r.im}, {r.x1, -r.im}};
    // x1 takes the plus sign of the square root: the larger root when a > 0.
    if (r.real && (r.x1 >= r.x2) != (a > 0) && r.x1 != r.x2) why += "roots swapped; ";
    for (Complex z : roots) rightRoot(p, z, why);
    rootsOf(p, roots, why);
    return why;
}

// Runs a family of cases from a fixed seed and expects no fault, naming the first few.
template <size_t N>
void sweep(const char* family, int count, unsigned seed, const std::function<std::array<double, N>(std::mt19937_64&)>& draw)
{
    std::mt19937_64 random(seed);
    int faults = 0;
    std::string first;
    for (int i = 0; i < count; ++i) {
        const std::array<double, N> k = draw(random);
        const std::string why = N == 4 ? cubicFault(k[0], k[1], k[2], k[N - 1]) : quadraticFault(k[0], k[1], k[N - 1]);
        if (why.empty()) continue;
        if (++faults <= 3) {
            std::ostringstream out;
            out.precision(17);
            for (double x : k) out << x << ", ";
            first += "\n  " + out.str() + why;
        }
    }
    EXPECT_EQ(faults, 0) << family << " (" << count << " cases), first:" << first;
}

double uniform(std::mt19937_64& random, double low, double high) { return std::uniform_real_distribution<double>(low, high)(random); }

// A magnitude from low to high, evenly spread over the powers of ten, with a random sign.
double spread(std::mt19937_64& random, double low, double high)
{
    const double x = std::pow(10.0, uniform(random, std::log10(low), std::log10(high)));
    return uniform(random, -1, 1) < 0 ? -x : x;
}

double plain(std::mt19937_64& random)
{
    const double x = uniform(random, -10, 10);
    return x == 0 ? 1 : x;
}

using Cubic = std::array<double, 4>;
using Quadratic = std::array<double, 3>;

TEST(RootsAtEveryScale, CubicsWithADominantOrATinyCoefficient)
{
    sweep<4>("dominant b, 100 to 1E6", 1000, 1, [](std::mt19937_64& r) {
        return Cubic{plain(r), spread(r, 100, 1E6), plain(r), plain(r)};
    });
    sweep<4>("small a, 1E-6 to 1E-2", 1000, 2, [](std::mt19937_64& r) {
        return Cubic{spread(r, 1E-6, 1E-2), plain(r), plain(r), plain(r)};
    });
    sweep<4>("one coefficient times 1E8 or 1E-8", 1500, 3, [](std::mt19937_64& r) {
        Cubic k{plain(r), plain(r), plain(r), plain(r)};
        k[size_t(r() % 4)] *= r() % 2 ? 1E8 : 1E-8;
        return k;
    });
    sweep<4>("tiny root, d 1E-12 to 1E-4", 1000, 4, [](std::mt19937_64& r) {
        return Cubic{plain(r), plain(r), plain(r), spread(r, 1E-12, 1E-4)};
    });
    sweep<4>("every coefficient 1E-12 to 1E12", 1000, 5, [](std::mt19937_64& r) {
        return Cubic{spread(r, 1E-12, 1E12), spread(r, 1E-12, 1E12), spread(r, 1E-12, 1E12), spread(r, 1E-12, 1E12)};
    });
}

TEST(RootsAtEveryScale, UniformScalesNearTheEndsOfTheDoubleRange)
{
    sweep<4>("cubics times 1E-300 to 1E300", 1000, 6, [](std::mt19937_64& r) {
        const double scale = spread(r, 1E-300, 1E300);
        return Cubic{plain(r) * scale, plain(r) * scale, plain(r) * scale, plain(r) * scale};
    });
    // b^2 beyond a double is an overflow, so the quadratics stay below 1E150.
    sweep<3>("quadratics times 1E-300 to 1E150", 1000, 7, [](std::mt19937_64& r) {
        const double scale = spread(r, 1E-300, 1E150);
        return Quadratic{plain(r) * scale, plain(r) * scale, plain(r) * scale};
    });
    sweep<3>("quadratics, each coefficient 1E-150 to 1E150", 1000, 8, [](std::mt19937_64& r) {
        return Quadratic{spread(r, 1E-150, 1E150), spread(r, 1E-150, 1E150), spread(r, 1E-150, 1E150)};
    });
}

} // namespace

namespace {

QStringList shownCubic(double a, double b, double c, double d)
{
    return cubicshown::shownFor(equations::cubicRoots(a, b, c, d));
}
using cubicshown::pairShown;
using cubicshown::realShown;

// Roots of very different sizes, a small or a dominant coefficient and tiny uniform scales, each
// with every digit shown right; and the worked examples of the cubic form.
TEST(RootsAtEveryScale, CubicsShowEveryDigitRight)
{
    const struct {
        double a, b, c, d;
        QStringList shown;
    } cases[] = {
        {1, 1000000, 1, 1, pairShown("-1.0E+6", "-4.999995E-7", "9.999999E-4")},
        {1, 300000, 1, 1, pairShown("-3.0E+5", "-1.666661E-6", "0.001826")},
        {1, 100000, 1, 1, pairShown("-99999.99999", "-4.99995E-6", "0.003162")},
        {1E-8, 1, -3, 2, realShown("2", "-1.0E+8", "1")},
        {1E-6, 1, -3, 2, realShown("1.999992", "-1.000003E+6", "1.000001")},
        {1, -3, 2, -1E-10, realShown("2", "5.0E-11", "1")},
        {2E-108, 3E-108, -1E-108, 5E-108, pairShown("-2.228028", "0.364014", "0.994767")},
        {1E-200, -6E-200, 11E-200, -6E-200, realShown("3", "1", "2")},
        {1E200, -6E200, 11E200, -6E200, realShown("3", "1", "2")},
        // Roots a double holds, from coefficients whose powers it does not.
        {1, 1E200, 1, 1, pairShown("-1.0E+200", "-5.0E-201", "1.0E-100")},
        {1, 0, 0, 1E-300, pairShown("-1.0E-100", "5.0E-101", "8.660254E-101")},
        // The worked examples.
        {1, -6, 11, -6, realShown("3", "1", "2")},
        {1, -3, 3, -1, {"3 Identical Real Roots", "X(1) =  1", "X(2) =  1", "X(3) =  1"}},
        {1, 0, 0, -1, pairShown("1", "-0.5", "0.866025")},
        {1, 0, -3, 2, realShown("1", "-2", "1")},
        {1, 0, -3, -2, realShown("2", "-1", "-1")},
        {1, 1, 1, 1, pairShown("-1", "0", "1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c << ", " << c.d);
        try {
            EXPECT_EQ(shownCubic(c.a, c.b, c.c, c.d).join(" | ").toStdString(), c.shown.join(" | ").toStdString());
        } catch (const rt::RuntimeError& error) {
            ADD_FAILURE() << error.description().toStdString();
        }
    }
}

// Coefficients whose b^2 and 4ac lie below the doubles' range: the roots as for ordinary sizes,
// the discriminant shown as it is ("0" only when it is 0). b^2 beyond the range still overflows.
TEST(RootsAtEveryScale, QuadraticsShowTheirDiscriminantAtAnySize)
{
    const struct {
        double a, b, c;
        const char *d, *x1, *x2, *im;
    } cases[] = {
        {1E-160, -3E-160, 2E-160, "1.0E-320", "2", "1", nullptr},
        {1E-200, 1E-200, 1E-200, "-3.0E-400", "-0.5", "-0.5", "0.866025"},
        {1E-200, 2E-200, 1E-200, "0", "-1", "-1", nullptr},
        {-2E-300, 0, 8E-300, "6.4E-599", "-2", "2", nullptr},
        {1E-300, 0, 1E300, "-4", "0", "0", "1.0E+300"},
        {1, -3, 2, "1", "2", "1", nullptr},
        {1, 40000, 1, "1.6E+9", "-2.5E-5", "-39999.999975", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b << ", " << c.c);
        const equations::QuadraticRoots r = equations::quadraticRoots(c.a, c.b, c.c);
        EXPECT_EQ(equations::discriminantText(r), c.d);
        EXPECT_EQ(r.real, c.im == nullptr);
        EXPECT_EQ(FormatNum(r.x1, r.real ? 8 : 6), c.x1);
        EXPECT_EQ(FormatNum(r.x2, r.real ? 8 : 6), c.x2);
        if (c.im) {
            EXPECT_EQ(FormatNum(r.im, 6), c.im);
        }
    }
    try {
        equations::quadraticRoots(1, 1E200, 1);
        ADD_FAILURE() << "no error for b^2 = 1E+400";
    } catch (const rt::RuntimeError& error) {
        EXPECT_EQ(error.number(), rt::ErrOverflow);
    }
}

} // namespace
