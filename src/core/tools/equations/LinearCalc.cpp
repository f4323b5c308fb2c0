#include "tools/equations/LinearCalc.h"

#include "platform/CheckedMath.h"

namespace equations {

namespace {

// p*q - r*s, checked.
double cross(double p, double q, double r, double s) { return rt::sub(rt::mul(p, q), rt::mul(r, s)); }

} // namespace

std::optional<Solution2> solveLinear(const Linear2& s)
{
    const auto& [a1, a2] = s.a;
    const auto& [b1, b2] = s.b;
    const auto& [d1, d2] = s.c;
    const double det = cross(a1, b2, a2, b1);
    if (det == 0) return std::nullopt;
    return Solution2{rt::div(cross(d1, b2, d2, b1), det), rt::div(cross(a1, d2, a2, d1), det)};
}

std::optional<Solution3> solveLinear(const Linear3& s)
{
    const auto& [a1, a2, a3] = s.a;
    const auto& [b1, b2, b3] = s.b;
    const auto& [c1, c2, c3] = s.c;
    const auto& [d1, d2, d3] = s.d;
    // Cofactor expansion along the first row, each determinant in the same order of terms.
    auto expand = [](double m1, double x1, double m2, double x2, double m3, double x3) {
        return rt::add(rt::sub(rt::mul(m1, x1), rt::mul(m2, x2)), rt::mul(m3, x3));
    };
    const double det = expand(cross(c3, b2, c2, b3), a1, cross(c3, a2, c2, a3), b1, cross(b3, a2, a3, b2), c1);
    if (det == 0) return std::nullopt;
    const double dx = expand(cross(c3, b2, c2, b3), d1, cross(d2, c3, c2, d3), b1, cross(d2, b3, b2, d3), c1);
    const double dy = expand(cross(d2, c3, c2, d3), a1, cross(c3, a2, c2, a3), d1, cross(a2, d3, d2, a3), c1);
    const double dz = expand(cross(b2, d3, d2, b3), a1, cross(a2, d3, d2, a3), b1, cross(b3, a2, a3, b2), d1);
    return Solution3{rt::div(dx, det), rt::div(dy, det), rt::div(dz, det)};
}

} // namespace equations
