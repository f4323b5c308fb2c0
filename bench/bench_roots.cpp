// Times the root finders behind module 8: 100,000 cubics and 100,000 quadratics, a mix of
// ordinary coefficients, one dominant coefficient and tiny or huge uniform scales, and prints
// the time per solve.
#include "platform/RuntimeError.h"
#include "tools/equations/CubicCalc.h"
#include "tools/equations/RootsCalc.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kCount = 100000;

const char* const kFamilies[] = {"plain", "one dominant", "small leading", "times 1E-150"};

// Coefficients from a fixed seed, a quarter of the count from each family: plain values from -10
// to 10, one of them but the leading one up to 1E8 times larger, the leading one up to 1E8
// times smaller, and plain values times 1E-150.
template <size_t N>
std::vector<std::array<double, N>> coefficients(unsigned seed, int family)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> plain(-10, 10), power(0, 8);
    std::vector<std::array<double, N>> all(kCount / 4);
    for (size_t i = 0; i < all.size(); ++i) {
        std::array<double, N>& c = all[i];
        for (double& x : c) x = plain(random);
        if (c[0] == 0) c[0] = 1;
        switch (family) {
        case 1: c[1 + i % (N - 1)] *= std::pow(10.0, power(random)); break;
        case 2: c[0] /= std::pow(10.0, power(random)); break;
        case 3: for (double& x : c) x *= 1E-150; break;
        default: break;
        }
    }
    return all;
}

template <class Solve, size_t N>
double time(const char* what, const std::vector<std::array<double, N>>& all, Solve&& solve)
{
    double sum = 0;
    int errors = 0;
    QElapsedTimer timer;
    timer.start();
    for (const std::array<double, N>& c : all) {
        try {
            sum += solve(c);
        } catch (const rt::RuntimeError&) {
            ++errors;
        }
    }
    const double ns = double(timer.nsecsElapsed());
    std::printf("  %-26s %8.1f ns per solve  (%d errors, checksum %g)\n", what, ns / double(all.size()), errors, sum);
    return ns;
}

} // namespace

int main()
{
    const auto cubic = [](const std::array<double, 4>& c) {
        const equations::CubicRoots r = equations::cubicRoots(c[0], c[1], c[2], c[3]);
        return r.x1 + r.im;
    };
    const auto quadratic = [](const std::array<double, 3>& c) {
        const equations::QuadraticRoots r = equations::quadraticRoots(c[0], c[1], c[2]);
        return r.x1 + r.im;
    };
    // The machine may be busy: the best of five runs is the one to read.
    for (int run = 0; run < 5; ++run) {
        double cubics = 0, quadratics = 0;
        std::printf("run %d\n", run + 1);
        for (int family = 0; family < 4; ++family) {
            cubics += time((QByteArray("cubic, ") + kFamilies[family]).constData(), coefficients<4>(unsigned(family + 1), family), cubic);
            quadratics += time((QByteArray("quadratic, ") + kFamilies[family]).constData(), coefficients<3>(unsigned(family + 11), family), quadratic);
        }
        std::printf("  100,000 cubics:     %.1f ns per solve\n", cubics / kCount);
        std::printf("  100,000 quadratics: %.1f ns per solve\n", quadratics / kCount);
    }
    return 0;
}
