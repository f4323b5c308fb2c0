#pragma once
// The polynomial tools' calculations: the product of two cubics with its sixteen partial
// products, and the synthetic division of a quintic by x - r.
#include <QString>
#include <array>
#include <gmpxx.h>

namespace algebra {

struct CubicProduct {
    // partial[4k + j] = (coefficient of x^k in the second factor) x (coefficient of x^j in the first).
    std::array<double, 16> partial{};
    // coefficient[i] belongs to x^(6 - i).
    std::array<double, 7> coefficient{};
};

// in = a, b, c, d (first factor, x^3 down to the constant), then e, f, g, h (second factor).
// Worked out in exact rationals, each result the double nearest it: (x - 0.1)(x^2 + 0.1x +
// 0.01) has an x term of exactly 0. Raises Overflow for a result beyond a double.
struct ExactCubicProduct {
    std::array<mpq_class, 16> partial;
    std::array<mpq_class, 7> coefficient;
};
ExactCubicProduct multiplyCubicsExactly(const std::array<mpq_class, 8>& in);
CubicProduct multiplyCubics(const std::array<double, 8>& in);
CubicProduct shown(const ExactCubicProduct& exact);

// in = r, then the coefficients of x^5 down to the constant. The tableau's cells: 0 = r,
// 1..6 the coefficients, 7..11 the products, 12..17 the running sums (12..16 the quotient's
// coefficients of x^4 down to the constant, 17 the remainder). Worked out in exact rationals,
// so the remainder of an exact factor is 0 ("EVEN"); each cell shown is the double nearest it,
// Overflow for one beyond a double.
std::array<mpq_class, 18> divideSyntheticallyExactly(const std::array<mpq_class, 7>& in);
std::array<double, 18> syntheticDivision(const std::array<double, 7>& in);
std::array<double, 18> shown(const std::array<mpq_class, 18>& cells);

// The rich text of a term "x" with its power raised after it and the plus sign: power 1 has
// no raised digit, power 0 gives nothing.
QString termText(int power, int blanks);

} // namespace algebra
