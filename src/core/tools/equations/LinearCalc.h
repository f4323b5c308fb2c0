#pragma once
// Systems of two or three linear equations solved by determinants (Cramer's rule).
#include <array>
#include <optional>

namespace equations {

// Equation i reads a[i] X + b[i] Y = c[i].
struct Linear2 {
    std::array<double, 2> a{}, b{}, c{};
};
// Equation i reads a[i] X + b[i] Y + c[i] Z = d[i].
struct Linear3 {
    std::array<double, 3> a{}, b{}, c{}, d{};
};

struct Solution2 {
    double x, y;
};
struct Solution3 {
    double x, y, z;
};

// Nothing when the determinant is exactly 0. An overflow raises the run-time error.
std::optional<Solution2> solveLinear(const Linear2& s);
std::optional<Solution3> solveLinear(const Linear3& s);

} // namespace equations
