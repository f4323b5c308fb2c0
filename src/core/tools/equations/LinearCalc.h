#pragma once
// Systems of linear equations solved by determinants (Cramer's rule), in exact rationals.
#include <gmpxx.h>
#include <optional>
#include <vector>

namespace equations {

// Equation i reads rows[i][0] X + rows[i][1] Y (+ rows[i][2] Z) = rows[i].back(): n rows of n
// coefficients and the constant. The numbers are the exact values typed, so a system whose rows
// are proportional ("0.1 0.3 | 1" and "0.3 0.9 | 3") has a determinant of exactly 0.
// Nothing when the determinant is 0; otherwise the nearest double of each unknown, and Overflow
// for one beyond a double.
std::optional<std::vector<double>> solveLinear(const std::vector<std::vector<mpq_class>>& rows);

} // namespace equations
