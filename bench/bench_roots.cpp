// Times the root finders behind module 8: 100,000 cubics and 100,000 quadratics, a mix of
// ordinary coefficients, one dominant coefficient and tiny or huge uniform scales, and prints
// the time per solve.
#include "platform/RuntimeError.h"
#include "tools/equations/CubicCalc.h"
#include "tools/equations/RootsCalc.h"

#include <QElapsedTimer>
#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr int kCount = 100000;

// Coefficients from a fixed seed: a quarter each of plain values, a dominant one, a small
// leading one and a plain polynomial times a tiny power of ten.
template <size_t N>
std::vector<std::array<double, N>> coefficients(unsigned seed)
{
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> plain(-10, 10), power(-8, 8);
    std::vector<std::array<double, N>> all(kCount);
    for (int i = 0; i < kCount; ++i) {
        std::array<double, N>& c = all[size_t(i)];
        for (double& x : c) x = plain(random);
        if (c[0] == 0) c[0] = 1;
        switch (i % 4) {
        case 1: c[1 + size_t(i / 4) % (N - 1)] *= std::pow(10.0, std::fabs(power(random))); break;
        case 2: c[0] *= std::pow(10.0, -std::fabs(power(random))); break;
        case 3: for (double& x : c) x *= 1E-150; break;
        default: break;
        }
    }
    return all;
}

template <class Solve, size_t N>
void time(const char* what, const std::vector<std::array<double, N>>& all, Solve&& solve)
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
    std::printf("%-22s %8.1f ns per solve  (%d errors, checksum %g)\n", what, ns / kCount, errors, sum);
}

} // namespace

int main()
{
    const auto cubics = coefficients<4>(1);
    const auto quadratics = coefficients<3>(2);
    for (int run = 0; run < 3; ++run) {
        time("100,000 cubics", cubics, [](const std::array<double, 4>& c) {
            const equations::CubicRoots r = equations::cubicRoots(c[0], c[1], c[2], c[3]);
            return r.x1 + r.im;
        });
        time("100,000 quadratics", quadratics, [](const std::array<double, 3>& c) {
            const equations::QuadraticRoots r = equations::quadraticRoots(c[0], c[1], c[2]);
            return r.x1 + r.im;
        });
    }
    return 0;
}
